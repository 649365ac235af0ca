/*
 * Checks the overlap and distance functions for oriented boxes and capsules, first against
 * hand-computed cases and then against independent calculations on random input. The tables place
 * shapes just inside and just outside contact and ask each question in both argument orders. The
 * random tests compare closed-form distances with a numerical search, look for shared points in
 * boxes reported apart, and compare the fast tests for unrotated shapes with the general ones.
 * Touching counts as overlapping throughout.
 */
#include "Collision/ShapeOverlap.h"
#include "Math/Rotator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
const double Root2 = std::sqrt(2.0);

FOrientedBox MakeBox(const FVector& Center, const FRotator& Rotation, const FVector& Extent)
{
    return {Center, Rotation.Quaternion(), Extent};
}

// HalfHeight runs from the centre to the tip of the cap. The inner segment is therefore shorter by
// the radius: 88 with radius 34 leaves 54 on each side.
FCapsuleShape MakeCapsule(const FVector& Center, const FRotator& Rotation, double Radius, double HalfHeight)
{
    return {Center, Rotation.Quaternion(), Radius, HalfHeight};
}

struct FBoxBoxCase
{
    const char* Name;
    FOrientedBox A;
    FOrientedBox B;
    bool bOverlap;
};

TEST(ShapeOverlapTest, BoxVersusBox)
{
    const FVector Unit(1, 1, 1);
    const FOrientedBox Origin = MakeBox({0, 0, 0}, {0, 0, 0}, Unit);
    const FRotator Odd(17, 41, -63);
    const FQuat OddQ = Odd.Quaternion();
    // The unit box's corner (1, 1) lies 1.41 from a centre at (2, 2) and 0.85 from one at (1.6,
    // 1.6). The yawed box's face is 1 from its centre along that diagonal, so the first pair is
    // 0.41 apart and the second overlaps. In the crossed-edge pairs each box reaches sqrt 2 along
    // X, so they meet at a distance of 2 * sqrt 2.
    const FBoxBoxCase Cases[] = {
        {"axis-aligned, faces touching", Origin, MakeBox({2, 0, 0}, {}, Unit), true},
        {"axis-aligned, corners touching", Origin, MakeBox({2, 2, 2}, {}, Unit), true},
        {"axis-aligned, small gap", Origin, MakeBox({2.001, 0, 0}, {}, Unit), false},
        {"axis-aligned, gap on Z only", Origin, MakeBox({0.5, 0.5, 2.5}, {}, {1, 1, 0.4}), false},
        {"contained", Origin, MakeBox({0.1, -0.2, 0.3}, {10, 20, 30}, {0.2, 0.2, 0.2}), true},
        {"containing", MakeBox({0.1, -0.2, 0.3}, {10, 20, 30}, {0.2, 0.2, 0.2}), Origin, true},
        // Bounds overlap but the yawed box's face stays 0.41 clear of the corner.
        {"yawed 45 off the corner", Origin, MakeBox({2, 2, 0}, {0, 45, 0}, Unit), false},
        {"yawed 45 into the corner", Origin, MakeBox({1.6, 1.6, 0}, {0, 45, 0}, Unit), true},
        // Only the cross of a vertical edge and a horizontal edge separates these.
        {"crossed edges, just apart", MakeBox({0, 0, 0}, {0, 45, 0}, Unit),
         MakeBox({2 * Root2 + 0.01, 0, 0}, {45, 0, 0}, Unit), false},
        {"crossed edges, just meeting", MakeBox({0, 0, 0}, {0, 45, 0}, Unit),
         MakeBox({2 * Root2 - 0.01, 0, 0}, {45, 0, 0}, Unit), true},
        // Same odd rotation: every edge of one parallels an edge of the other.
        {"parallel rotated, side by side apart", {{0, 0, 0}, OddQ, Unit}, {OddQ.GetAxisY() * 2.001, OddQ, Unit}, false},
        {"parallel rotated, side by side overlapping", {{0, 0, 0}, OddQ, Unit}, {OddQ.GetAxisY() * 1.999, OddQ, Unit},
         true},
        {"parallel rotated, diagonal apart", {{0, 0, 0}, OddQ, Unit},
         {(OddQ.GetAxisX() + OddQ.GetAxisZ()) * 2.001, OddQ, Unit}, false},
        {"flat box through a box", Origin, MakeBox({0, 0, 0.5}, {0, 30, 0}, {5, 5, 0}), true},
    };
    for (const FBoxBoxCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(ShapesOverlap(Case.A, Case.B), Case.bOverlap);
        // The answer may not depend on which box comes first, although the two orders project onto
        // the axes from different sides.
        EXPECT_EQ(ShapesOverlap(Case.B, Case.A), Case.bOverlap);
        // Overlapping shapes must have overlapping bounds, or a check of the bounds done first
        // would lose real overlaps. The reverse does not hold, so cases that are apart are left
        // out.
        if (Case.bOverlap)
        {
            EXPECT_TRUE(Case.A.GetAABB().Intersect(Case.B.GetAABB()));
        }
    }
}

struct FBoxCapsuleCase
{
    const char* Name;
    FOrientedBox Box;
    FCapsuleShape Capsule;
    bool bOverlap;
};

TEST(ShapeOverlapTest, BoxVersusCapsule)
{
    const FVector Slab(100, 100, 20);
    // The slab's top is at Z 20 and its side at X 100, so a standing capsule touches at 20 + 88 =
    // 108 above and 100 + 34 = 134 beside. Centred at (120, 0, 104), its segment ends at Z 50, and
    // the slab's edge is sqrt(20² + 30²) = 36.06 away, more than the radius.
    const FOrientedBox Floor = MakeBox({0, 0, 0}, {}, Slab);
    // The faces stay 100 from the centre along the diagonals, while the bounds grow to 141.4. A
    // capsule at (120, 120) has its axis 169.7 out and its surface 135.7, so it is clear; at (90,
    // 90) the surface is 93.3 out and inside the box.
    const FOrientedBox Diamond = MakeBox({0, 0, 0}, {0, 45, 0}, Slab);
    // Box rolled 45 about X: its top is an edge along X at height 100 * sqrt 2.
    const FOrientedBox Ridge = MakeBox({0, 0, 0}, {0, 0, 45}, {100, 100, 100});
    const FRotator Lying(0, 0, 90); // capsule axis along Y
    const FRotator Tilt(30, 20, 10);
    const FOrientedBox Tilted = MakeBox({50, -20, 10}, Tilt, Slab);
    const FVector TiltedUp = Tilt.RotateVector(FVector::UpVector);
    const FVector Corner = Tilted.Center + Tilt.RotateVector(Slab);
    // The box's own (1, 1, 1) diagonal points away from all three faces at this corner, so the
    // corner stays the nearest point however far out the sphere is moved.
    const FVector CornerOut = Tilt.RotateVector(FVector(1, 1, 1)).GetSafeNormal();
    // Rotated coordinates are rounded, so exact contact cannot be asked for here. The cases sit
    // this far on either side of it instead.
    const double Eps = 1.e-7;

    // The ridge cases use a half height of 300, so the segment reaches 266 each way, past the
    // ridge's ends at 100. Testing just the segment's end points would miss that contact.
    const FBoxCapsuleCase Cases[] = {
        {"standing on top, touching", Floor, MakeCapsule({0, 0, 108}, {}, 34, 88), true},
        {"standing above, clear", Floor, MakeCapsule({0, 0, 108.01}, {}, 34, 88), false},
        {"sunk into the top", Floor, MakeCapsule({30, 90, 100}, {}, 34, 88), true},
        {"beside, touching", Floor, MakeCapsule({134, 0, 0}, {}, 34, 88), true},
        {"beside the edge's rounded cap, clear", Floor, MakeCapsule({120, 0, 108 - 4}, {}, 34, 88), false},
        {"lying through the middle", Floor, MakeCapsule({0, 0, 0}, Lying, 34, 500), true},
        // Bounds overlap near the empty corner of the diamond's bounds.
        {"near a rotated box, bounds overlap only", Diamond, MakeCapsule({120, 120, 0}, {}, 34, 88), false},
        {"against a rotated box's face", Diamond, MakeCapsule({90, 90, 0}, {}, 34, 88), true},
        // End cap resting on a tilted face: the capsule stands along the face normal.
        {"end on tilted face, just clear", Tilted, MakeCapsule(Tilted.Center + TiltedUp * (20 + 88 + Eps), Tilt, 34, 88),
         false},
        {"end on tilted face, just touching", Tilted,
         MakeCapsule(Tilted.Center + TiltedUp * (20 + 88 - Eps), Tilt, 34, 88), true},
        // A sphere off the corner along the diagonal: the corner is the nearest point.
        {"sphere off a rotated corner, clear", Tilted, MakeCapsule(Corner + CornerOut * (34 + Eps), {}, 34, 20), false},
        {"sphere off a rotated corner, touching", Tilted, MakeCapsule(Corner + CornerOut * (34 - Eps), {}, 34, 20),
         true},
        // Nearest points lie inside the segment, not at its ends.
        {"lying across a ridge, clear", Ridge, MakeCapsule({0, 0, 100 * Root2 + 34 + Eps}, {0, 90, 90}, 34, 300),
         false},
        {"lying across a ridge, touching", Ridge, MakeCapsule({0, 0, 100 * Root2 + 34 - Eps}, {0, 90, 90}, 34, 300),
         true},
    };
    for (const FBoxCapsuleCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(ShapesOverlap(Case.Box, Case.Capsule), Case.bOverlap);
        EXPECT_EQ(ShapesOverlap(Case.Capsule, Case.Box), Case.bOverlap);
    }
    // These two clear cases have overlapping bounds, so the exact shape test and not a bounds
    // check has to tell them apart.
    EXPECT_TRUE(Diamond.GetAABB().Intersect(MakeCapsule({120, 120, 0}, {}, 34, 88).GetAABB()));
    EXPECT_TRUE(Tilted.GetAABB().Intersect(MakeCapsule(Corner + CornerOut * (34 + Eps), {}, 34, 20).GetAABB()));
}

struct FCapsuleCapsuleCase
{
    const char* Name;
    FCapsuleShape A;
    FCapsuleShape B;
    bool bOverlap;
};

// Two capsules overlap when their segments are no farther apart than the sum of the radii, here 34
// + 34 = 68. Standing end to end they touch at 88 + 88 = 176.
TEST(ShapeOverlapTest, CapsuleVersusCapsule)
{
    const FCapsuleShape Standing = MakeCapsule({0, 0, 0}, {}, 34, 88);
    const FRotator AlongY(0, 0, 90);
    const FRotator AlongX(90, 0, 0);
    // For the end-cap case the upper segment starts at Z 120 - 54 = 66, so the distance is
    // sqrt(50² + 66²) = 82.8 and the pair is apart. The last two cases tilt one axis by a tiny
    // angle, where a closest-point formula that divides by a nearly zero value could go wrong.
    const FCapsuleCapsuleCase Cases[] = {
        {"side by side, touching", Standing, MakeCapsule({68, 0, 0}, {}, 34, 88), true},
        {"side by side, apart", Standing, MakeCapsule({68.01, 0, 0}, {}, 34, 88), false},
        {"end to end, touching", Standing, MakeCapsule({0, 0, 176}, {}, 34, 88), true},
        {"end to end, apart", Standing, MakeCapsule({0, 0, 176.01}, {}, 34, 88), false},
        {"crossed, touching", MakeCapsule({0, 0, 0}, AlongY, 34, 300), MakeCapsule({0, 0, 68}, AlongX, 34, 300), true},
        {"crossed, apart", MakeCapsule({0, 0, 0}, AlongY, 34, 300), MakeCapsule({0, 0, 68.01}, AlongX, 34, 300), false},
        {"sphere against a capsule's side", MakeCapsule({0, 0, 0}, {}, 34, 10), MakeCapsule({60, 0, 30}, {}, 34, 88),
         true},
        {"sphere off a capsule's end cap", MakeCapsule({0, 0, 0}, {}, 34, 10), MakeCapsule({50, 0, 120}, {}, 34, 88),
         false},
        {"nearly parallel, overlapping", Standing, MakeCapsule({67.99, 0, 0}, {0, 0, 1.e-7}, 34, 88), true},
        {"nearly parallel, apart", Standing, MakeCapsule({68.01, 0, 0}, {0, 0, 1.e-7}, 34, 88), false},
    };
    for (const FCapsuleCapsuleCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(ShapesOverlap(Case.A, Case.B), Case.bOverlap);
        EXPECT_EQ(ShapesOverlap(Case.B, Case.A), Case.bOverlap);
    }
}

TEST(ShapeOverlapTest, ShapesBuiltFromTransformsUseAbsoluteScale)
{
    const FTransform Mirrored(FRotator(0, 0, 0), FVector(0, 0, 0), FVector(-2, 1, 3));
    // The negative X scale must still give a positive extent: 10 * |-2| = 20. A negative extent
    // would turn the box's bounds inside out.
    const FOrientedBox Box = FOrientedBox::FromTransform(Mirrored, {10, 10, 10});
    EXPECT_EQ(Box.Extent, FVector(20, 10, 30));
    EXPECT_EQ(Box.GetAABB(), FBox({-20, -10, -30}, {20, 10, 30}));
    // Capsules keep their shape: the smallest absolute scale sizes both.
    const FCapsuleShape Capsule = FCapsuleShape::FromTransform(Mirrored, 34, 88);
    // The smallest absolute scale is 1, on Y, so radius and half height stay as given despite the
    // 2 and 3 on the other axes.
    EXPECT_EQ(Capsule.Radius, 34.0);
    EXPECT_EQ(Capsule.HalfHeight, 88.0);
    EXPECT_EQ(Capsule.GetAABB(), FBox({-34, -34, -88}, {34, 34, 88}));
    // A half height below the radius gives a sphere: the segment's half length stops at 0 instead
    // of becoming 20 - 50 = -30, and the bounds reach the full radius of 50.
    const FCapsuleShape Sphere = MakeCapsule({0, 0, 0}, {0, 0, 90}, 50, 20);
    EXPECT_EQ(Sphere.GetSegmentHalfLength(), 0.0);
    const FBox SphereBox = Sphere.GetAABB();
    EXPECT_NEAR(SphereBox.Max.Y, 50.0, 1.e-12);
    EXPECT_NEAR(SphereBox.Max.Z, 50.0, 1.e-12);
}

// Golden-section search on a convex function of one variable over [0, 1].
template <typename FunctionType>
double MinimiseConvex(FunctionType&& F)
{
    // This is the golden ratio's inverse, about 0.618, the share of the interval that each step
    // keeps. After 100 steps the width is about 1e-21 of the start, below what a double can
    // resolve near 1.
    const double InvPhi = (std::sqrt(5.0) - 1.0) / 2.0;
    double Lo = 0.0, Hi = 1.0;
    for (int Step = 0; Step < 100; ++Step)
    {
        const double A = Hi - InvPhi * (Hi - Lo);
        const double B = Lo + InvPhi * (Hi - Lo);
        // A lies left of B. For a convex function a smaller value at A means that a minimum lies
        // left of B, so the part beyond B can go; otherwise the part before A goes.
        if (F(A) < F(B))
        {
            Hi = B;
        }
        else
        {
            Lo = A;
        }
    }
    // A minimum at 0 or 1 is only approached by the shrinking interval, so both ends are evaluated
    // as well.
    return std::min({F(0.0), F(1.0), F(0.5 * (Lo + Hi))});
}

// Turns the point into the box's own axes and clamps each coordinate to the extent, which gives
// the nearest point of the box. With extent (100, 100, 20), the local point (130, 0, 50) clamps to
// (100, 0, 20) and the result is 30² + 30² = 1800. A point inside is its own clamp and gives 0.
double PointBoxDistanceSquared(const FVector& P, const FOrientedBox& Box)
{
    const FVector Local = Box.Rotation.UnrotateVector(P - Box.Center);
    const FVector Clamped(std::clamp(Local.X, -Box.Extent.X, Box.Extent.X),
                          std::clamp(Local.Y, -Box.Extent.Y, Box.Extent.Y),
                          std::clamp(Local.Z, -Box.Extent.Z, Box.Extent.Z));
    return (Local - Clamped).SizeSquared();
}

// The closed forms against a plain numerical search over random rotated cases.
TEST(ShapeOverlapTest, DistancesMatchNumericalSearch)
{
    // A fixed seed makes a run repeatable, so the iteration number printed on failure is enough to
    // find the case again.
    std::mt19937 Rng(42);
    std::uniform_real_distribution<double> Coord(-300.0, 300.0);
    std::uniform_real_distribution<double> Size(0.0, 150.0);
    std::uniform_real_distribution<double> Angle(-180.0, 180.0);
    const auto RandomPoint = [&] { return FVector(Coord(Rng), Coord(Rng), Coord(Rng)); };
    for (int Iteration = 0; Iteration < 2000; ++Iteration)
    {
        // Box centres are drawn within 90 of the origin while segment ends go out to 300, which
        // mixes segments that cross the box with ones that miss it.
        const FOrientedBox Box{RandomPoint() * 0.3, FRotator(Angle(Rng), Angle(Rng), Angle(Rng)).Quaternion(),
                               {Size(Rng), Size(Rng), Size(Rng)}};
        const FVector P0 = RandomPoint();
        // In one iteration out of ten the segment shrinks to a single point, the case where its
        // length is zero.
        const FVector P1 = Iteration % 10 == 0 ? P0 : RandomPoint();
        const double Exact = SegmentBoxDistanceSquared(P0, P1, Box);
        const double Searched =
            MinimiseConvex([&](double T) { return PointBoxDistanceSquared(P0 + (P1 - P0) * T, Box); });
        // Comparing roots puts the tolerance in units of distance rather than of squared distance.
        ASSERT_NEAR(std::sqrt(Exact), std::sqrt(Searched), 1.e-6) << "iteration " << Iteration;

        // The nested search below costs about 203 * 203, or some 41000, distance evaluations, so
        // it runs for one iteration in four.
        if (Iteration % 4 != 0)
        {
            continue;
        }
        const FVector Q0 = RandomPoint();
        // Combined with the check above, this makes every 28th iteration a parallel pair. When the
        // first segment is also a point, as in iteration 140, both segments are points.
        const FVector Q1 = Iteration % 7 == 0 ? Q0 + (P1 - P0) * 0.5 : RandomPoint(); // some parallel pairs
        const double ExactSeg = SegmentSegmentDistanceSquared(P0, P1, Q0, Q1);
        // The inner search finds the distance from a fixed point P to the second segment. That
        // distance is itself convex in S, so the outer search may use the same method.
        const double SearchedSeg = MinimiseConvex(
            [&](double S)
            {
                const FVector P = P0 + (P1 - P0) * S;
                return MinimiseConvex([&](double T) { return (Q0 + (Q1 - Q0) * T - P).SizeSquared(); });
            });
        ASSERT_NEAR(std::sqrt(ExactSeg), std::sqrt(SearchedSeg), 1.e-6) << "iteration " << Iteration;
    }
}

// A separating-axis test that drops a needed axis says "apart" for boxes
// that share points; sample points of one box and look for them in the other.
TEST(ShapeOverlapTest, BoxesReportedApartShareNoPoint)
{
    std::mt19937 Rng(7);
    std::uniform_real_distribution<double> Coord(-3.0, 3.0);
    std::uniform_real_distribution<double> Unit(-1.0, 1.0);
    std::uniform_real_distribution<double> Size(0.2, 2.0);
    std::uniform_real_distribution<double> Angle(-180.0, 180.0);
    int Apart = 0;
    for (int Iteration = 0; Iteration < 3000; ++Iteration)
    {
        const FOrientedBox A{{Coord(Rng), Coord(Rng), Coord(Rng)},
                             FRotator(Angle(Rng), Angle(Rng), Angle(Rng)).Quaternion(),
                             {Size(Rng), Size(Rng), Size(Rng)}};
        const FOrientedBox B{{0, 0, 0}, FRotator(Angle(Rng), Angle(Rng), Angle(Rng)).Quaternion(),
                             {Size(Rng), Size(Rng), Size(Rng)}};
        // Sampling can only disprove an "apart" answer, so overlapping pairs are skipped.
        if (ShapesOverlap(A, B))
        {
            continue;
        }
        ++Apart;
        ASSERT_FALSE(ShapesOverlap(B, A));
        for (int Sample = 0; Sample < 200; ++Sample)
        {
            // Each coordinate is a share between -1 and 1 of A's extent, so the sample lies in A
            // before it is rotated and moved to world space.
            const FVector Local(Unit(Rng) * A.Extent.X, Unit(Rng) * A.Extent.Y, Unit(Rng) * A.Extent.Z);
            const FVector World = A.Center + A.Rotation.RotateVector(Local);
            // A distance of zero would mean that the point lies in both boxes, although they were
            // reported apart.
            ASSERT_GT(PointBoxDistanceSquared(World, B), 0.0) << "iteration " << Iteration;
        }
    }
    // Without enough pairs reported apart, the sampling loop would hardly run and the test would
    // pass without checking anything.
    EXPECT_GT(Apart, 100);
}

// The fast tests for unrotated shapes must agree with the general tests on
// every input, touching cases included, or the world would report different
// overlaps. Three sources of cases: coarse integer grids (many exact
// touches: faces, edges, corners, end caps), fine random values (rounding
// near the boundary), and shapes moved to exactly the touching distance
// along an axis, with negative zeros and degenerate sizes mixed in.
TEST(ShapeOverlapTest, UnrotatedFastTestsMatchGeneralTests)
{
    std::mt19937 Rng(99);
    std::uniform_int_distribution<int> GridCoord(-6, 6);
    std::uniform_int_distribution<int> GridSize(0, 4);
    std::uniform_real_distribution<double> FineCoord(-150.0, 150.0);
    std::uniform_real_distribution<double> FineSize(0.0, 90.0);
    std::uniform_int_distribution<int> Pick(0, 9);
    int Overlapping = 0;
    int Apart = 0;
    int Touching = 0;
    for (int Iteration = 0; Iteration < 60000; ++Iteration)
    {
        // Source 0 takes coordinates and sizes from the grid, source 1 takes fine values, and
        // source 2 takes fine values and then moves the second shape into contact.
        const int Source = Iteration % 3;
        const auto Coordinate = [&]
        {
            if (Pick(Rng) == 0)
                return -0.0;
            // Grid values are whole multiples of 10, whose sums and differences are exact in a
            // double, so touching shapes on the grid touch without rounding error.
            return Source == 0 ? GridCoord(Rng) * 10.0 : FineCoord(Rng);
        };
        const auto Size = [&]
        {
            // One size in ten is zero, which gives flat boxes and capsules without a radius.
            if (Pick(Rng) == 0)
                return 0.0;
            return Source == 0 ? GridSize(Rng) * 10.0 : FineSize(Rng);
        };
        FVector CenterA(Coordinate(), Coordinate(), Coordinate());
        FVector CenterB(Coordinate(), Coordinate(), Coordinate());
        const FVector ExtentA(Size(), Size(), Size());
        const FVector ExtentB(Size(), Size(), Size());
        const double RadiusA = Size();
        const double RadiusB = Size();
        // Half heights at or below the radius make spheres.
        const double HalfHeightA = Pick(Rng) < 2 ? RadiusA * 0.5 : RadiusA + Size();
        // Two in ten get half the radius as half height and so become spheres. The others get the
        // radius plus a random size, which makes that size the segment's half length.
        const double HalfHeightB = Pick(Rng) < 2 ? RadiusB * 0.5 : RadiusB + Size();
        const FCapsuleShape CapsuleA{CenterA, FQuat::Identity, RadiusA, HalfHeightA};
        FCapsuleShape CapsuleB{CenterB, FQuat::Identity, RadiusB, HalfHeightB};
        if (Source == 2)
        {
            // Side by side, exactly touching in exact arithmetic.
            CapsuleB.Center = FVector(CenterA.X + RadiusA + RadiusB, CenterA.Y, CenterB.Z);
        }
        const FOrientedBox BoxA{CenterA, FQuat::Identity, ExtentA};
        FOrientedBox BoxB{CenterB, FQuat::Identity, ExtentB};
        // B is placed against A's side along Y and level with it in X, but keeps its random Z, so
        // the pair can still be apart in height.
        if (Source == 2)
            BoxB.Center = FVector(CenterA.X, CenterA.Y - ExtentA.Y - ExtentB.Y, CenterB.Z);
        // A separate copy lets source 2 move the capsule onto the box without disturbing the
        // capsule pair set up above.
        FCapsuleShape CapsuleOnBox = CapsuleB;
        // The capsule's lower tip is put at the box's top. A sphere with radius 40 and half height
        // 20 still reaches 40 down, so it sinks 20 in; X and Y stay random, so the capsule may
        // also miss the box.
        if (Source == 2)
            CapsuleOnBox.Center =
                FVector(CenterB.X, CenterB.Y, CenterA.Z + ExtentA.Z + CapsuleB.HalfHeight);

        const bool bCapsules = ShapesOverlap(CapsuleA, CapsuleB);
        // The fast test takes the segment's half length, not the half height. Passing the half
        // height would lengthen each capsule by its radius at both ends.
        ASSERT_EQ(UprightCapsulesOverlap(CapsuleA.Center, CapsuleA.Radius, CapsuleA.GetSegmentHalfLength(),
                                         CapsuleB.Center, CapsuleB.Radius, CapsuleB.GetSegmentHalfLength()),
                  bCapsules)
            << "capsules, iteration " << Iteration;
        const bool bBoxCapsule = ShapesOverlap(BoxA, CapsuleOnBox);
        ASSERT_EQ(AlignedBoxUprightCapsuleOverlap(BoxA.Center, BoxA.Extent, CapsuleOnBox.Center, CapsuleOnBox.Radius,
                                                  CapsuleOnBox.GetSegmentHalfLength()),
                  bBoxCapsule)
            << "box and capsule, iteration " << Iteration;
        const bool bBoxes = ShapesOverlap(BoxA, BoxB);
        ASSERT_EQ(AlignedBoxesOverlap(BoxA.Center, BoxA.Extent, BoxB.Center, BoxB.Extent), bBoxes)
            << "boxes, iteration " << Iteration;

        // Each iteration adds three answers, 180000 in all, to the two counters.
        for (const bool bResult : {bCapsules, bBoxCapsule, bBoxes})
            ++(bResult ? Overlapping : Apart);
        const double RadiusSum = CapsuleA.Radius + CapsuleB.Radius;
        // Exact equality is meant here: it counts the inputs where the computed squared distance
        // is the very limit, and there a "<" in place of "<=" in one of the two tests would make
        // them disagree.
        if (SegmentSegmentDistanceSquared(CapsuleA.GetSegmentBottom(), CapsuleA.GetSegmentTop(),
                                          CapsuleB.GetSegmentBottom(), CapsuleB.GetSegmentTop()) ==
            RadiusSum * RadiusSum)
            ++Touching;
        if (SegmentBoxDistanceSquared(CapsuleOnBox.GetSegmentBottom(), CapsuleOnBox.GetSegmentTop(), BoxA) ==
            CapsuleOnBox.Radius * CapsuleOnBox.Radius)
            ++Touching;
    }
    // The cases reach both answers and the boundary between them.
    EXPECT_GT(Overlapping, 10000);
    EXPECT_GT(Apart, 10000);
    // Enough exact contacts have to occur, or agreement at the boundary would go largely untested
    // even though the test passes.
    EXPECT_GT(Touching, 2000);
}
} // namespace
