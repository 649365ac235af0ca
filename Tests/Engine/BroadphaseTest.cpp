#include "Collision/Broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace
{
using FPairs = std::vector<std::pair<uint32, uint32>>;

FPairs BruteForcePairs(const std::map<uint32, FBox>& Proxies)
{
    FPairs Pairs;
    for (auto A = Proxies.begin(); A != Proxies.end(); ++A)
    {
        for (auto B = std::next(A); B != Proxies.end(); ++B)
        {
            if (A->second.Intersect(B->second))
            {
                Pairs.emplace_back(A->first, B->first);
            }
        }
    }
    return Pairs; // map order makes these sorted already
}

// Boxes of mixed sizes, some snapped to cell boundaries (exact touches and
// boxes ending exactly on a cell edge), some huge enough to skip the grid.
class FRandomProxies
{
public:
    explicit FRandomProxies(uint32 Seed) : Rng(Seed) {}

    FBox Next()
    {
        std::uniform_real_distribution<double> Coord(-2000.0, 2000.0);
        std::uniform_real_distribution<double> Size(1.0, 400.0);
        std::uniform_int_distribution<int> Kind(0, 19);
        const int K = Kind(Rng);
        if (K == 0)
        {
            const FVector C(Coord(Rng), Coord(Rng), 0);
            return FBox::BuildAABB(C, {3000, 50, 10}); // spans many cells
        }
        FVector Min(Coord(Rng), Coord(Rng), Coord(Rng) * 0.05);
        FVector Extent(Size(Rng), Size(Rng), Size(Rng));
        if (K < 6)
        {
            // Snap to a coarse lattice that shares the grid's boundaries.
            const auto Snap = [](double V) { return std::round(V / 128.0) * 128.0; };
            Min = {Snap(Min.X), Snap(Min.Y), Snap(Min.Z)};
            Extent = {Snap(Extent.X) + 128, Snap(Extent.Y) + 128, 128};
        }
        return {Min, Min + Extent};
    }

    std::mt19937 Rng;
};

TEST(BroadphaseTest, MatchesBruteForceOnRandomSets)
{
    for (const double CellSize : {64.0, 256.0, 1000.0})
    {
        SCOPED_TRACE(CellSize);
        FRandomProxies Random(99);
        FBroadphase Broadphase(CellSize);
        std::map<uint32, FBox> Truth;
        std::uniform_int_distribution<uint32> AnyId;
        for (int Index = 0; Index < 600; ++Index)
        {
            // Ids are arbitrary, not dense, and come in random order.
            const uint32 Id = Index == 0 ? 0xFFFFFFFFu : Index == 1 ? 0u : AnyId(Random.Rng);
            const FBox Box = Random.Next();
            Broadphase.SetProxy(Id, Box);
            Truth[Id] = Box;
        }
        FPairs Pairs;
        Broadphase.ComputePairs(Pairs);
        const FPairs Expected = BruteForcePairs(Truth);
        EXPECT_GT(Expected.size(), 100u);
        EXPECT_EQ(Pairs, Expected);
        EXPECT_EQ(Broadphase.Num(), static_cast<int32>(Truth.size()));
    }
}

TEST(BroadphaseTest, TouchingBoxesPairOnceAcrossSharedCells)
{
    FBroadphase Broadphase(100.0);
    // Two boxes meeting on the cell boundary x = 100, both spanning four cells.
    Broadphase.SetProxy(7, {{50, -50, -50}, {100, 50, 50}});
    Broadphase.SetProxy(3, {{100, -50, -50}, {150, 50, 50}});
    Broadphase.SetProxy(5, {{100.001, 60, 0}, {120, 70, 10}});
    FPairs Pairs;
    Broadphase.ComputePairs(Pairs);
    EXPECT_EQ(Pairs, (FPairs{{3, 7}}));
}

TEST(BroadphaseTest, TracksMovesAndRemovals)
{
    FRandomProxies Random(5);
    FBroadphase Broadphase;
    std::map<uint32, FBox> Truth;
    for (uint32 Id = 0; Id < 400; ++Id)
    {
        Truth[Id * 3 + 1] = Random.Next();
        Broadphase.SetProxy(Id * 3 + 1, Truth[Id * 3 + 1]);
    }
    std::uniform_real_distribution<double> Step(-40.0, 40.0);
    std::uniform_int_distribution<int> Coin(0, 9);
    FPairs Pairs;
    for (int Tick = 0; Tick < 30; ++Tick)
    {
        SCOPED_TRACE(Tick);
        for (auto It = Truth.begin(); It != Truth.end();)
        {
            const int Roll = Coin(Random.Rng);
            if (Roll == 0)
            {
                EXPECT_TRUE(Broadphase.RemoveProxy(It->first));
                EXPECT_FALSE(Broadphase.HasProxy(It->first));
                It = Truth.erase(It);
                continue;
            }
            const FVector Delta(Step(Random.Rng), Step(Random.Rng), 0);
            It->second = {It->second.Min + Delta, It->second.Max + Delta};
            Broadphase.SetProxy(It->first, It->second);
            ++It;
        }
        // Re-add some ids, removed ones included.
        for (int Add = 0; Add < 20; ++Add)
        {
            const uint32 Id = std::uniform_int_distribution<uint32>(0, 1500)(Random.Rng);
            Truth[Id] = Random.Next();
            Broadphase.SetProxy(Id, Truth[Id]);
        }
        Broadphase.ComputePairs(Pairs);
        ASSERT_EQ(Pairs, BruteForcePairs(Truth));
        ASSERT_EQ(Broadphase.Num(), static_cast<int32>(Truth.size()));
        for (uint32 Id = 0; Id <= 1500; ++Id)
        {
            ASSERT_EQ(Broadphase.HasProxy(Id), Truth.contains(Id)) << Id;
        }
    }
    EXPECT_FALSE(Broadphase.RemoveProxy(100000));
}

// Proxies that stop moving rest in a grid of their own and wake when they
// move again; pairs must come out the same whichever side each one is on,
// through removals and re-adds of resting and moving proxies alike.
TEST(BroadphaseTest, RestingAndWakingProxiesMatchBruteForce)
{
    FRandomProxies Random(21);
    FBroadphase Broadphase(128.0);
    std::map<uint32, FBox> Truth;
    for (uint32 Id = 0; Id < 500; ++Id)
    {
        Truth[Id] = Random.Next();
        Broadphase.SetProxy(Id, Truth[Id]);
    }
    std::uniform_real_distribution<double> Step(-30.0, 30.0);
    std::uniform_int_distribution<int> Roll(0, 99);
    FPairs Pairs;
    for (int Tick = 0; Tick < 40; ++Tick)
    {
        SCOPED_TRACE(Tick);
        // Phases: everyone still, a few moving, about half moving.
        const int MovePercent = Tick % 10 < 3 ? 0 : Tick % 10 < 6 ? 5 : 50;
        for (auto It = Truth.begin(); It != Truth.end();)
        {
            const int R = Roll(Random.Rng);
            if (R == 0 && Tick % 4 == 1)
            {
                ASSERT_TRUE(Broadphase.RemoveProxy(It->first));
                It = Truth.erase(It);
                continue;
            }
            if (R < MovePercent)
            {
                const FVector Delta(Step(Random.Rng), Step(Random.Rng), 0);
                It->second = {It->second.Min + Delta, It->second.Max + Delta};
            }
            // Setting an unchanged box must not disturb a resting proxy.
            if (R < MovePercent || R > 90)
            {
                Broadphase.SetProxy(It->first, It->second);
            }
            ++It;
        }
        if (Tick % 7 == 3)
        {
            const uint32 Id = std::uniform_int_distribution<uint32>(0, 700)(Random.Rng);
            Truth[Id] = Random.Next();
            Broadphase.SetProxy(Id, Truth[Id]);
        }
        Broadphase.ComputePairs(Pairs);
        ASSERT_EQ(Pairs, BruteForcePairs(Truth));
    }
}

// The grid works on float copies of the boxes: boxes one double step apart,
// touching exactly, at zero, or far beyond float range still pair exactly.
TEST(BroadphaseTest, PairsStayExactBeyondFloatPrecision)
{
    const double Near = 1000.0 + 1e-9;
    const double Huge = 1e39;
    const std::map<uint32, FBox> Truth{
        {1, {{0, 0, 0}, {1000, 10, 10}}},
        {2, {{1000, 0, 0}, {1010, 10, 10}}},                      // touches 1 exactly
        {3, {{Near, 20, 0}, {1010, 30, 10}}},                     // misses 4 by 1e-9
        {4, {{990, 20, 0}, {1000, 30, 10}}},
        {5, {{-Huge, -Huge, -Huge}, {-Huge * 0.5, -Huge * 0.5, 0}}}, // far out, spans everything below
        {6, {{-Huge, -Huge, -Huge}, {-Huge, -Huge, -Huge}}},      // a point at its corner
        {7, {{Huge, Huge, Huge}, {Huge * 2, Huge * 2, Huge * 2}}},
        {8, {{Huge * 1.5, Huge * 1.5, Huge * 1.5}, {Huge * 3, Huge * 3, Huge * 3}}},
        {9, {{0, 0, -5}, {5, 5, 0}}},                             // meets 1 at z = 0
    };
    for (const double CellSize : {1.0, 320.0})
    {
        SCOPED_TRACE(CellSize);
        FBroadphase Broadphase(CellSize);
        for (const auto& [Id, Box] : Truth)
        {
            Broadphase.SetProxy(Id, Box);
        }
        FPairs Pairs;
        for (int Tick = 0; Tick < 3; ++Tick) // moving, then resting
        {
            Broadphase.ComputePairs(Pairs);
            EXPECT_EQ(Pairs, BruteForcePairs(Truth));
        }
    }
}

// Float copies of boxes that miss or overlap by less than the float rounding
// overlap on their own; only the exact boxes may decide those pairs, on
// either side of zero and at any magnitude.
TEST(BroadphaseTest, GapsAndOverlapsWithinFloatRoundingStayExact)
{
    for (const double Magnitude : {1e-30, 1.0, 777.0, 1e6, 3e30})
    {
        for (const double Sign : {1.0, -1.0})
        {
            SCOPED_TRACE(Magnitude * Sign);
            std::map<uint32, FBox> Truth;
            uint32 Id = 0;
            for (const double Gap : {0x1p-40, 0x1p-26, 0x1p-23, 0x1p-22, 0x1p-21, 0x1p-20, 0x1p-18})
            {
                for (const double Side : {1.0, -1.0}) // a gap, then an overlap of the same size
                {
                    const double Edge = Sign * Magnitude;
                    const double Width = Magnitude * 0.25;
                    const double Lane = static_cast<double>(Id) * 10.0; // one pair per lane
                    Truth[Id++] = {{Edge - Width, Lane, 0}, {Edge, Lane + 1, 1}};
                    Truth[Id++] = {{Edge + Side * Magnitude * Gap, Lane, 0}, {Edge + Width, Lane + 1, 1}};
                }
            }
            for (const double CellSize : {1.0, 320.0})
            {
                FBroadphase Broadphase(CellSize);
                for (const auto& [ProxyId, Box] : Truth)
                {
                    Broadphase.SetProxy(ProxyId, Box);
                }
                FPairs Pairs;
                for (int Tick = 0; Tick < 2; ++Tick) // moving, then resting
                {
                    Broadphase.ComputePairs(Pairs);
                    EXPECT_EQ(Pairs, BruteForcePairs(Truth)) << CellSize;
                }
            }
        }
    }
}

TEST(BroadphaseTest, OutputDoesNotDependOnInsertionOrder)
{
    FRandomProxies Random(11);
    std::vector<std::pair<uint32, FBox>> Proxies;
    for (uint32 Id = 0; Id < 300; ++Id)
    {
        Proxies.emplace_back(Id * 7919u, Random.Next());
    }
    FBroadphase Forward;
    for (const auto& [Id, Box] : Proxies)
    {
        Forward.SetProxy(Id, Box);
    }
    FBroadphase Shuffled;
    std::shuffle(Proxies.begin(), Proxies.end(), Random.Rng);
    for (const auto& [Id, Box] : Proxies)
    {
        Shuffled.SetProxy(Id, Box);
    }
    FPairs A, B;
    Forward.ComputePairs(A);
    Shuffled.ComputePairs(B);
    EXPECT_FALSE(A.empty());
    EXPECT_EQ(A, B);
}

// A crowd at one spot has a pair for every two: one more pair than allowed
// gives none, whether the pairs come from moving proxies, from remembered
// resting ones, from both or from oversized ones, and a call that allows
// them all then finds them all.
TEST(BroadphaseTest, GivesNoPairsPastTheBoundAndRecovers)
{
    struct FCase
    {
        const char* Name;
        FVector Extent;
        // Calls before the bounded ones: none leaves the proxies moving, one
        // lets them rest (the bounded call builds the resting grid).
        int32 CallsBefore;
        // Moved after those calls, so the bounded call has both kinds.
        bool bMoveHalf;
        // Removed first: slots are no longer in id order.
        bool bRemoveOne;
    };
    const FCase Cases[] = {
        {"moving", {5, 5, 5}, 0, false, false},
        {"resting", {5, 5, 5}, 1, false, false},
        {"resting and moving", {5, 5, 5}, 1, true, false},
        {"oversized", {2000, 2000, 5}, 0, false, false},
        {"slots out of id order", {5, 5, 5}, 1, true, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FBroadphase Broadphase(100.0);
        std::map<uint32, FBox> Truth;
        for (uint32 Index = 0; Index < 40; ++Index)
        {
            const uint32 Id = Index * 5 + 2;
            Truth[Id] = FBox::BuildAABB(FVector(Index * 0.1, 0, 0), Case.Extent);
            Broadphase.SetProxy(Id, Truth[Id]);
        }
        if (Case.bRemoveOne)
        {
            Broadphase.RemoveProxy(2);
            Truth.erase(2);
        }
        FPairs Pairs;
        for (int32 Call = 0; Call < Case.CallsBefore; ++Call)
        {
            EXPECT_TRUE(Broadphase.ComputePairs(Pairs));
        }
        if (Case.bMoveHalf)
        {
            for (auto& [Id, Box] : Truth)
            {
                if (Id % 2 == 0)
                {
                    Box = {Box.Min + FVector(1, 0, 0), Box.Max + FVector(1, 0, 0)};
                    Broadphase.SetProxy(Id, Box);
                }
            }
        }
        const FPairs Expected = BruteForcePairs(Truth);
        ASSERT_EQ(Expected.size(), Truth.size() * (Truth.size() - 1) / 2);
        Pairs = {{1, 2}};
        EXPECT_FALSE(Broadphase.ComputePairs(Pairs, Expected.size() - 1));
        EXPECT_TRUE(Pairs.empty());
        EXPECT_TRUE(Broadphase.ComputePairs(Pairs, Expected.size()));
        EXPECT_EQ(Pairs, Expected);
    }
}

TEST(BroadphaseTest, EmptyAndSingleProxyGiveNoPairs)
{
    FBroadphase Broadphase;
    FPairs Pairs{{1, 2}};
    Broadphase.ComputePairs(Pairs);
    EXPECT_TRUE(Pairs.empty());
    Broadphase.SetProxy(1, {{0, 0, 0}, {1, 1, 1}});
    Broadphase.ComputePairs(Pairs);
    EXPECT_TRUE(Pairs.empty());
}

TEST(BroadphaseDeathTest, RejectsInvertedBox)
{
    FBroadphase Broadphase;
    EXPECT_DEATH(Broadphase.SetProxy(1, {{1, 0, 0}, {0, 1, 1}}), "Min <= Max");
}
} // namespace
