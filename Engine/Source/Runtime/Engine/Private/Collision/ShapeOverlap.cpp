#include "Collision/ShapeOverlap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Cross axes of edges closer to parallel than this (sin^2 of the angle) are
// skipped: they are near zero length, so their projections are rounding noise,
// and the face axes already separate every such configuration.
constexpr double ParallelSinSquared = 1.e-12;

double Clamp01(double Value)
{
    return std::clamp(Value, 0.0, 1.0);
}

double PointSegmentDistanceSquared(const FVector& P, const FVector& A, const FVector& B)
{
    const FVector D = B - A;
    const double LengthSquared = D.SizeSquared();
    const double T = LengthSquared > 0.0 ? Clamp01((P - A).Dot(D) / LengthSquared) : 0.0;
    return (A + D * T - P).SizeSquared();
}

// Squared distance from a local point to the box [-E, E], one axis at a time.
double AxisExcessSquared(double Coordinate, double Extent)
{
    const double Excess = std::abs(Coordinate) - Extent;
    return Excess > 0.0 ? Excess * Excess : 0.0;
}
} // namespace

bool ShapesOverlap(const FOrientedBox& A, const FOrientedBox& B)
{
    const std::array<FVector, 3> AxesA{A.Rotation.GetAxisX(), A.Rotation.GetAxisY(), A.Rotation.GetAxisZ()};
    const std::array<FVector, 3> AxesB{B.Rotation.GetAxisX(), B.Rotation.GetAxisY(), B.Rotation.GetAxisZ()};
    const std::array<double, 3> ExtA{A.Extent.X, A.Extent.Y, A.Extent.Z};
    const std::array<double, 3> ExtB{B.Extent.X, B.Extent.Y, B.Extent.Z};
    const FVector Offset = B.Center - A.Center;

    // Projections need not be normalised: every term scales with |Axis| alike.
    const auto Separates = [&](const FVector& Axis)
    {
        double RadiusA = 0.0;
        double RadiusB = 0.0;
        for (int K = 0; K < 3; ++K)
        {
            RadiusA += ExtA[K] * std::abs(AxesA[K].Dot(Axis));
            RadiusB += ExtB[K] * std::abs(AxesB[K].Dot(Axis));
        }
        return std::abs(Offset.Dot(Axis)) > RadiusA + RadiusB;
    };

    for (int I = 0; I < 3; ++I)
    {
        if (Separates(AxesA[I]) || Separates(AxesB[I]))
        {
            return false;
        }
    }
    for (int I = 0; I < 3; ++I)
    {
        for (int J = 0; J < 3; ++J)
        {
            const FVector Axis = AxesA[I].Cross(AxesB[J]);
            if (Axis.SizeSquared() > ParallelSinSquared && Separates(Axis))
            {
                return false;
            }
        }
    }
    return true;
}

namespace
{
// The segment from Start to End in the box's own space, against [-Extent, Extent].
double LocalSegmentBoxDistanceSquared(const FVector& Start, const FVector& End, const FVector& Extent)
{
    // In box space the squared distance f(t) from P(t) = Start + t * Dir to the
    // box is a sum of per-axis terms, each zero while the coordinate lies
    // within the slab and a square of a linear function outside it. f is
    // convex and, between the at most six slab crossings, a single quadratic
    // whose minimum has a closed form. The least of those minima is exact.
    // Only magnitudes and comparisons of the coordinates matter, never the
    // sign of a zero, which is what lets an unrotated box skip the rotation.
    const std::array<double, 3> S{Start.X, Start.Y, Start.Z};
    const std::array<double, 3> D{End.X - Start.X, End.Y - Start.Y, End.Z - Start.Z};
    const std::array<double, 3> E{Extent.X, Extent.Y, Extent.Z};

    const auto DistanceSquaredAt = [&](double T)
    {
        double Sum = 0.0;
        for (int K = 0; K < 3; ++K)
        {
            Sum += AxisExcessSquared(S[K] + D[K] * T, E[K]);
        }
        return Sum;
    };

    std::array<double, 8> Breaks{};
    int BreakCount = 0;
    Breaks[BreakCount++] = 0.0;
    Breaks[BreakCount++] = 1.0;
    for (int K = 0; K < 3; ++K)
    {
        if (D[K] == 0.0)
        {
            continue;
        }
        for (const double Face : {-E[K], E[K]})
        {
            const double T = (Face - S[K]) / D[K];
            if (T > 0.0 && T < 1.0)
            {
                Breaks[BreakCount++] = T;
            }
        }
    }
    for (int I = 1; I < BreakCount; ++I)
    {
        for (int J = I; J > 0 && Breaks[J - 1] > Breaks[J]; --J)
        {
            std::swap(Breaks[J - 1], Breaks[J]);
        }
    }

    double Best = DistanceSquaredAt(0.0);
    for (int Index = 0; Index + 1 < BreakCount && Best > 0.0; ++Index)
    {
        const double Lo = Breaks[Index];
        const double Hi = Breaks[Index + 1];
        const double Mid = 0.5 * (Lo + Hi);
        // f(t) = sum over axes outside their slab of (Base + Slope * t)^2.
        double SlopeDotBase = 0.0;
        double SlopeSquared = 0.0;
        for (int K = 0; K < 3; ++K)
        {
            const double Coordinate = S[K] + D[K] * Mid;
            if (Coordinate > E[K] || Coordinate < -E[K])
            {
                const double Base = S[K] - (Coordinate > E[K] ? E[K] : -E[K]);
                SlopeDotBase += D[K] * Base;
                SlopeSquared += D[K] * D[K];
            }
        }
        const double T = SlopeSquared > 0.0 ? std::clamp(-SlopeDotBase / SlopeSquared, Lo, Hi) : Lo;
        Best = std::min({Best, DistanceSquaredAt(T), DistanceSquaredAt(Hi)});
    }
    return Best;
}

// PointSegmentDistanceSquared for the segment from (X, Y, BottomZ) to
// (X, Y, TopZ), step for step: the terms it drops are products with an exact
// zero, which change no magnitude.
double PointVerticalSegmentDistanceSquared(const FVector& P, double X, double Y, double BottomZ, double TopZ)
{
    const double DZ = TopZ - BottomZ;
    const double LengthSquared = DZ * DZ;
    const double T = LengthSquared > 0.0 ? Clamp01(((P.Z - BottomZ) * DZ) / LengthSquared) : 0.0;
    const double OffsetX = X - P.X;
    const double OffsetY = Y - P.Y;
    const double OffsetZ = BottomZ + DZ * T - P.Z;
    return OffsetX * OffsetX + OffsetY * OffsetY + OffsetZ * OffsetZ;
}
} // namespace

double SegmentBoxDistanceSquared(const FVector& P0, const FVector& P1, const FOrientedBox& Box)
{
    return LocalSegmentBoxDistanceSquared(Box.Rotation.UnrotateVector(P0 - Box.Center),
                                          Box.Rotation.UnrotateVector(P1 - Box.Center), Box.Extent);
}

bool AlignedBoxesOverlap(const FVector& CenterA, const FVector& ExtentA, const FVector& CenterB,
                         const FVector& ExtentB)
{
    const FVector Offset = CenterB - CenterA;
    return !(std::abs(Offset.X) > ExtentA.X + ExtentB.X) && !(std::abs(Offset.Y) > ExtentA.Y + ExtentB.Y) &&
           !(std::abs(Offset.Z) > ExtentA.Z + ExtentB.Z);
}

bool AlignedBoxUprightCapsuleOverlap(const FVector& BoxCenter, const FVector& BoxExtent,
                                     const FVector& CapsuleCenter, double Radius, double SegmentHalfLength)
{
    const FVector Bottom(CapsuleCenter.X, CapsuleCenter.Y, CapsuleCenter.Z - SegmentHalfLength);
    const FVector Top(CapsuleCenter.X, CapsuleCenter.Y, CapsuleCenter.Z + SegmentHalfLength);
    return LocalSegmentBoxDistanceSquared(Bottom - BoxCenter, Top - BoxCenter, BoxExtent) <= Radius * Radius;
}

bool UprightCapsulesOverlap(const FVector& CenterA, double RadiusA, double SegmentHalfLengthA,
                            const FVector& CenterB, double RadiusB, double SegmentHalfLengthB)
{
    // SegmentSegmentDistanceSquared on two vertical segments: they are
    // parallel, so only its four end-point terms count.
    const double BottomA = CenterA.Z - SegmentHalfLengthA;
    const double TopA = CenterA.Z + SegmentHalfLengthA;
    const double BottomB = CenterB.Z - SegmentHalfLengthB;
    const double TopB = CenterB.Z + SegmentHalfLengthB;
    const double DistanceSquared = std::min(
        {PointVerticalSegmentDistanceSquared(FVector(CenterA.X, CenterA.Y, BottomA), CenterB.X, CenterB.Y, BottomB,
                                             TopB),
         PointVerticalSegmentDistanceSquared(FVector(CenterA.X, CenterA.Y, TopA), CenterB.X, CenterB.Y, BottomB, TopB),
         PointVerticalSegmentDistanceSquared(FVector(CenterB.X, CenterB.Y, BottomB), CenterA.X, CenterA.Y, BottomA,
                                             TopA),
         PointVerticalSegmentDistanceSquared(FVector(CenterB.X, CenterB.Y, TopB), CenterA.X, CenterA.Y, BottomA,
                                             TopA)});
    const double RadiusSum = RadiusA + RadiusB;
    return DistanceSquared <= RadiusSum * RadiusSum;
}

double SegmentSegmentDistanceSquared(const FVector& P0, const FVector& P1, const FVector& Q0, const FVector& Q1)
{
    // The squared distance over (s, t) in [0,1]^2 is convex: its minimum is
    // either the stationary point of the two lines, when that lies inside the
    // square, or on the square's border, i.e. an end point against the other
    // segment. Taking the border always keeps parallel segments exact.
    double Best = std::min({PointSegmentDistanceSquared(P0, Q0, Q1), PointSegmentDistanceSquared(P1, Q0, Q1),
                            PointSegmentDistanceSquared(Q0, P0, P1), PointSegmentDistanceSquared(Q1, P0, P1)});

    const FVector D1 = P1 - P0;
    const FVector D2 = Q1 - Q0;
    const FVector R = P0 - Q0;
    const double A = D1.Dot(D1);
    const double E = D2.Dot(D2);
    const double B = D1.Dot(D2);
    const double Denominator = A * E - B * B;
    if (Best > 0.0 && Denominator > ParallelSinSquared * A * E)
    {
        const double C = D1.Dot(R);
        const double F = D2.Dot(R);
        const double S = (B * F - C * E) / Denominator;
        const double T = (A * F - B * C) / Denominator;
        if (S >= 0.0 && S <= 1.0 && T >= 0.0 && T <= 1.0)
        {
            Best = std::min(Best, (P0 + D1 * S - (Q0 + D2 * T)).SizeSquared());
        }
    }
    return Best;
}

bool ShapesOverlap(const FOrientedBox& Box, const FCapsuleShape& Capsule)
{
    const double DistanceSquared =
        SegmentBoxDistanceSquared(Capsule.GetSegmentBottom(), Capsule.GetSegmentTop(), Box);
    return DistanceSquared <= Capsule.Radius * Capsule.Radius;
}

bool ShapesOverlap(const FCapsuleShape& A, const FCapsuleShape& B)
{
    const double DistanceSquared =
        SegmentSegmentDistanceSquared(A.GetSegmentBottom(), A.GetSegmentTop(), B.GetSegmentBottom(), B.GetSegmentTop());
    const double RadiusSum = A.Radius + B.Radius;
    return DistanceSquared <= RadiusSum * RadiusSum;
}
