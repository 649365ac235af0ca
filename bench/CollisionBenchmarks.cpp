// Broadphase cost per tick for a crowd walking over a floor: every proxy
// moves a step (600 units/s at 60 ticks/s), then the pairs are listed.
// One character in eleven is a floor collider instead. The floor grows with
// the count, so density (and pairs per proxy) stays the same at every size.
#include "Collision/Broadphase.h"
#include "Collision/CapsuleShape.h"
#include "Collision/OrientedBox.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
constexpr double CharacterRadius = 34.0;
constexpr double CharacterHalfHeight = 88.0;
const FVector ColliderExtent(100.0, 100.0, 20.0);
// Floor area per proxy: about one character AABB overlap for every two characters.
constexpr double AreaPerProxy = 34000.0;
constexpr double StepPerTick = 600.0 / 60.0;

struct FWalker
{
    FVector Position;
    FVector Velocity;
    FVector Extent;
};

void BM_BroadphasePairs(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    const double FloorSize = std::sqrt(Count * AreaPerProxy);
    std::mt19937 Rng(2024);
    std::uniform_real_distribution<double> Coord(0.0, FloorSize);
    std::uniform_real_distribution<double> Heading(0.0, 6.283185307179586);

    std::vector<FWalker> Walkers(Count);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        FWalker& W = Walkers[Index];
        const bool bCollider = Index % 11 == 10;
        // Bounds as the shapes compute them, not written out by hand.
        const FVector Center(Coord(Rng), Coord(Rng), bCollider ? ColliderExtent.Z : CharacterHalfHeight);
        const FBox Bounds = bCollider
                                ? FOrientedBox{Center, FQuat::Identity, ColliderExtent}.GetAABB()
                                : FCapsuleShape{Center, FQuat::Identity, CharacterRadius, CharacterHalfHeight}.GetAABB();
        const double Angle = Heading(Rng);
        W = {Center, FVector(std::cos(Angle), std::sin(Angle), 0.0) * StepPerTick, Bounds.GetExtent()};
    }

    // Cells about 1.6 collider widths (4.7 character widths) across measured fastest.
    FBroadphase Broadphase(320.0);
    std::vector<std::pair<uint32, uint32>> Pairs;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        Broadphase.SetProxy(static_cast<uint32>(Index), FBox::BuildAABB(Walkers[Index].Position, Walkers[Index].Extent));
    }
    Broadphase.ComputePairs(Pairs);

    SIZE_T PairTotal = 0;
    for (auto _ : State)
    {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            FWalker& W = Walkers[Index];
            W.Position += W.Velocity;
            // Turn back at the floor's edges.
            if (W.Position.X < 0.0 || W.Position.X > FloorSize)
            {
                W.Velocity.X = -W.Velocity.X;
            }
            if (W.Position.Y < 0.0 || W.Position.Y > FloorSize)
            {
                W.Velocity.Y = -W.Velocity.Y;
            }
            Broadphase.SetProxy(static_cast<uint32>(Index), FBox::BuildAABB(W.Position, W.Extent));
        }
        Broadphase.ComputePairs(Pairs);
        PairTotal += Pairs.size();
        benchmark::DoNotOptimize(Pairs.data());
    }
    State.counters["pairs"] = benchmark::Counter(static_cast<double>(PairTotal) / State.iterations());
    State.counters["ns_per_proxy"] = benchmark::Counter(
        static_cast<double>(Count) * State.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_BroadphasePairs)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
} // namespace
