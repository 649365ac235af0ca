/*
 * Pins down the conventions of the rotation, quaternion, vector and transform types with worked
 * values and algebraic identities. Rotators are checked against a table of axis turns and against
 * closed-form axes, both by way of their quaternions. The transform tests build on that convention
 * and add the order of scale, rotation and translation, the inverse, and composition of child with
 * parent. Comparisons mostly go through ExpectNear, which allows a small error per component.
 */
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace
{
constexpr double Tol = 1.e-9;

// Compares component by component, so a failure shows which one is off. A Tolerance of 0.0 demands
// exact equality.
void ExpectNear(const FVector& Actual, const FVector& Expected, double Tolerance = Tol)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}

struct FRotationCase
{
    const char* Name;
    // Braced values are in the order pitch, yaw, roll, in degrees.
    FRotator Rotation;
    FVector Input;
    FVector Expected;
};

// Forward is +X, right is +Y and up is +Z.
const FVector Fwd = FVector::ForwardVector;
const FVector Right = FVector::RightVector;
const FVector Up = FVector::UpVector;

TEST(RotatorTest, TurnsAxesAsTheEngineConventionSays)
{
    // For roll 90 then yaw 90, roll tips up from +Z to +Y and yaw then carries +Y to -X. In the
    // opposite order yaw would leave up alone and the result would be +Y, so the combined rows fix
    // the order as well as the signs.
    const FRotationCase Cases[] = {
        {"pitch -90 tips up onto +X", {-90, 0, 0}, Up, {1, 0, 0}},
        {"pitch 90 raises forward to +Z", {90, 0, 0}, Fwd, {0, 0, 1}},
        {"pitch 90 leaves right alone", {90, 0, 0}, Right, Right},
        {"roll 90 tips up onto +Y", {0, 0, 90}, Up, {0, 1, 0}},
        {"roll 90 turns right to -Z", {0, 0, 90}, Right, {0, 0, -1}},
        {"roll 90 leaves forward alone", {0, 0, 90}, Fwd, Fwd},
        {"yaw 90 turns forward to +Y", {0, 90, 0}, Fwd, {0, 1, 0}},
        {"yaw 90 turns right to -X", {0, 90, 0}, Right, {-1, 0, 0}},
        {"yaw 90 leaves up alone", {0, 90, 0}, Up, Up},
        // Combined: roll first, then pitch, then yaw.
        {"roll 90 then yaw 90 takes up to -X", {0, 90, 90}, Up, {-1, 0, 0}},
        {"pitch 90 then yaw 90 keeps forward at +Z", {90, 90, 0}, Fwd, {0, 0, 1}},
        {"roll 90 then pitch 90 takes right to +X", {90, 0, 90}, Right, {1, 0, 0}},
        {"roll 90 then pitch 90 takes up to +Y", {90, 0, 90}, Up, {0, 1, 0}},
        {"pitch -90 then yaw 90 takes up to +Y", {-90, 90, 0}, Up, {0, 1, 0}},
        {"yaw 45 halves forward between X and Y", {0, 45, 0}, Fwd, {std::sqrt(0.5), std::sqrt(0.5), 0}},
    };
    for (const FRotationCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The rotator can turn a vector through its quaternion or directly, and both routes must
        // give the same answer.
        ExpectNear(Case.Rotation.Quaternion().RotateVector(Case.Input), Case.Expected);
        ExpectNear(Case.Rotation.RotateVector(Case.Input), Case.Expected);
    }
}

// The engine's rotation matrix, written out from angles: its rows are the
// rotated X, Y and Z axes. An independent derivation of the same convention.
TEST(RotatorTest, QuaternionMatchesClosedFormAxesForAnyAngles)
{
    // The fixed seed keeps the generator's sequence the same on every run.
    std::mt19937 Rng(1234);
    // Two full turns cover pitches beyond 90 degrees and angles that need wrapping.
    std::uniform_real_distribution<double> Angle(-360.0, 360.0);
    for (int Iteration = 0; Iteration < 200; ++Iteration)
    {
        // C++ leaves the order of these three draws open, so which angle gets which number may
        // vary by compiler. The expected values are computed from R itself and do not depend on
        // it.
        const FRotator R(Angle(Rng), Angle(Rng), Angle(Rng));
        const double D = std::numbers::pi / 180.0;
        const double SP = std::sin(R.Pitch * D), CP = std::cos(R.Pitch * D);
        const double SY = std::sin(R.Yaw * D), CY = std::cos(R.Yaw * D);
        const double SR = std::sin(R.Roll * D), CR = std::cos(R.Roll * D);
        const FQuat Q = R.Quaternion();
        SCOPED_TRACE(testing::Message() << "P " << R.Pitch << " Y " << R.Yaw << " R " << R.Roll);
        // With yaw 90 and the other angles 0, CP is 1, CY is 0 and SY is 1, giving (0, 1, 0) as in
        // the table above.
        ExpectNear(Q.RotateVector(Fwd), {CP * CY, CP * SY, SP});
        ExpectNear(Q.RotateVector(Right), {SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP});
        // With roll 90 and the other angles 0, SR is 1 and CR is 0, which leaves (0, 1, 0): up
        // tips onto +Y.
        ExpectNear(Q.RotateVector(Up), {-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP});
        // A quaternion that was not of unit length could not be relied on to keep the lengths of
        // the vectors it turns.
        EXPECT_NEAR(Q.SizeSquared(), 1.0, Tol);
    }
}

TEST(QuatTest, MultiplyAppliesRightOperandFirstAndInverseUndoes)
{
    // A and B turn about different axes, so their product depends on the order and a swapped
    // multiplication would show.
    const FQuat A = FRotator(10, 20, 30).Quaternion();
    const FQuat B = FRotator(-40, 75, 5).Quaternion();
    const FVector V(3, -4, 5);
    ExpectNear((A * B).RotateVector(V), A.RotateVector(B.RotateVector(V)));
    ExpectNear(A.UnrotateVector(A.RotateVector(V)), V);
    ExpectNear(A.Inverse().RotateVector(V), A.UnrotateVector(V));
    ExpectNear((A * A.Inverse()).RotateVector(V), V);
    // Identity must give the vector back exactly, without rounding.
    ExpectNear(FQuat::Identity.RotateVector(V), V, 0.0);
    EXPECT_TRUE((A * FQuat::Identity).Equals(A));
    // q and -q are one rotation.
    EXPECT_TRUE(A.Equals(FQuat(-A.X, -A.Y, -A.Z, -A.W)));
    EXPECT_FALSE(A.Equals(B));
}

TEST(VectorTest, ProductsAndNormals)
{
    ExpectNear(Fwd.Cross(Right), Up, 0.0);
    // 4 - 10 + 18 is 12, and the size below is the root of 9 + 16 + 144 = 169. These small whole
    // numbers are exact in a double, so equality is fair.
    EXPECT_EQ(FVector(1, 2, 3).Dot(FVector(4, -5, 6)), 12.0);
    EXPECT_EQ(FVector(3, 4, 12).Size(), 13.0);
    ExpectNear(FVector(0, 3, 4).GetSafeNormal(), {0, 0.6, 0.8});
    // A vector this short, though not zero, counts as having no direction and gives the zero
    // vector instead of being scaled up.
    EXPECT_EQ(FVector(1.e-5, 0, 0).GetSafeNormal(), FVector::ZeroVector);
    EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
}

TEST(TransformTest, UnitAxisIgnoresScaleAndScaledAxisKeepsIt)
{
    const FRotator Rotations[] = {{0, 0, 0}, {-90, 0, 0}, {0, 0, 90}, {33, -71, 12}};
    // Uneven, negative and tiny scales: a unit axis must have length 1 under all of them.
    const FVector Scales[] = {{1, 1, 1}, {2, 3, 0.5}, {-1, 4, 10}, {0.001, 0.001, 0.001}};
    for (const FRotator& R : Rotations)
    {
        for (const FVector& S : Scales)
        {
            const FTransform T(R, FVector(100, -200, 300), S);
            const FVector UpAxis = T.GetUnitAxis(EAxis::Z);
            EXPECT_NEAR(UpAxis.Size(), 1.0, Tol);
            ExpectNear(UpAxis, R.RotateVector(Up));
            // The scaled axis has the length of its own scale component, so a Z scale of 0.5 gives
            // 0.5.
            EXPECT_NEAR(T.GetScaledAxis(EAxis::Z).Size(), std::abs(S.Z), Tol);
            // The X scale of -1 must not flip this axis; the sign belongs to the scaled axis only.
            ExpectNear(T.GetUnitAxis(EAxis::X), R.RotateVector(Fwd));
        }
    }
    EXPECT_EQ(FTransform::Identity.GetUnitAxis(EAxis::None), FVector::ZeroVector);
}

TEST(TransformTest, PositionsRoundTripThroughInverse)
{
    const FTransform T(FRotator(25, 140, -60), FVector(5, 6, 7), FVector(2, 0.5, 3));
    const FVector Points[] = {{0, 0, 0}, {1, 2, 3}, {-100, 50, 1000}};
    for (const FVector& P : Points)
    {
        // The inverse has to undo the steps in reverse order, which the uneven scale and the
        // rotation together make visible. Vectors go the same way but skip the translation.
        ExpectNear(T.InverseTransformPosition(T.TransformPosition(P)), P);
        ExpectNear(T.InverseTransformVector(T.TransformVector(P)), P);
    }
    // Scale, then rotate, then translate.
    const FTransform Simple(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 2, 2));
    // (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and moves to (10, 2, 0). The vector below
    // stops before the move.
    ExpectNear(Simple.TransformPosition(Fwd), {10, 2, 0});
    ExpectNear(Simple.TransformVector(Fwd), {0, 2, 0});
}

TEST(TransformTest, ZeroScaleInverseGivesZeroNotNaN)
{
    const FTransform Flat(FQuat::Identity, FVector(1, 1, 1), FVector(1, 1, 0));
    // Removing the translation gives (2, 2, 8). The zero Z scale cannot be divided out, so that
    // component becomes 0 rather than infinity or NaN.
    const FVector Local = Flat.InverseTransformPosition(FVector(3, 3, 9));
    ExpectNear(Local, {2, 2, 0}, 0.0);
}

TEST(TransformTest, ChildTimesParentAppliesChildFirst)
{
    // The parent's scale is uniform. An uneven one over a rotated child can produce shear, which a
    // single rotation, translation and scale cannot express.
    const FTransform Parent(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2, 2, 2));
    const FTransform Child(FRotator(-90, 0, 0), FVector(10, 0, 0), FVector(1, 1, 3));
    const FTransform World = Child * Parent;
    const FVector Points[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {3, -2, 5}};
    for (const FVector& P : Points)
    {
        ExpectNear(World.TransformPosition(P), Parent.TransformPosition(Child.TransformPosition(P)));
    }
    // A child pitched -90 under a yawed parent: its up axis is the parent's forward.
    ExpectNear(World.GetUnitAxis(EAxis::Z), {0, 1, 0});
    // The child's origin (10, 0, 0) doubles to (20, 0, 0), turns to (0, 20, 0) and shifts by 100
    // in X.
    ExpectNear(World.GetTranslation(), {100, 20, 0});
    ExpectNear(World.GetScale3D(), {2, 2, 6});
    EXPECT_TRUE((FTransform::Identity * Parent).Equals(Parent));
    EXPECT_TRUE((Parent * FTransform::Identity).Equals(Parent));
}
} // namespace
