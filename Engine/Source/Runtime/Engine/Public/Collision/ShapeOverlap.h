// Exact overlap tests between solid shapes (no tolerance, no approximation).
// Shapes that only touch (distance exactly 0) overlap: a character standing
// flush against a trigger counts as inside it. For rotated shapes, whether an
// exact touch comes out as touching is subject to the rounding of the
// rotation (about 1e-12 of the shapes' size).
// Pure functions; safe to call from any thread.
#pragma once

#include "Collision/CapsuleShape.h"
#include "Collision/OrientedBox.h"

// Separating-axis test over the 15 candidate axes; axes made degenerate by
// parallel edges are skipped (the face axes decide those cases).
bool ShapesOverlap(const FOrientedBox& A, const FOrientedBox& B);
// Distance from the capsule's core segment to the solid box <= radius.
bool ShapesOverlap(const FOrientedBox& Box, const FCapsuleShape& Capsule);
inline bool ShapesOverlap(const FCapsuleShape& Capsule, const FOrientedBox& Box)
{
    return ShapesOverlap(Box, Capsule);
}
// Distance between the core segments <= sum of radii.
bool ShapesOverlap(const FCapsuleShape& A, const FCapsuleShape& B);

// Squared distance between the capsule's core segment and the solid box
// (0 when they meet). Exposed for tests and for callers that need a margin.
double SegmentBoxDistanceSquared(const FVector& P0, const FVector& P1, const FOrientedBox& Box);
// Squared distance between segments [P0,P1] and [Q0,Q1]; either may be a point.
double SegmentSegmentDistanceSquared(const FVector& P0, const FVector& P1, const FVector& Q0, const FVector& Q1);

// Fast forms of the tests above for shapes whose rotation is the identity
// (boxes aligned with the world axes, capsules standing upright), for finite
// values: they give the same answer as the general tests, bit for bit, on
// the shapes built from the same centres and sizes. SegmentHalfLength is the
// capsule's GetSegmentHalfLength().
bool AlignedBoxesOverlap(const FVector& CenterA, const FVector& ExtentA, const FVector& CenterB,
                         const FVector& ExtentB);
bool AlignedBoxUprightCapsuleOverlap(const FVector& BoxCenter, const FVector& BoxExtent,
                                     const FVector& CapsuleCenter, double Radius, double SegmentHalfLength);
bool UprightCapsulesOverlap(const FVector& CenterA, double RadiusA, double SegmentHalfLengthA,
                            const FVector& CenterB, double RadiusB, double SegmentHalfLengthB);
