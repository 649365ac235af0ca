/*
 * Builds a world-space capsule from a transform and bounds it, treating it as a segment along
 * local Z swept by a radius.
 */
#include "Collision/CapsuleShape.h"

#include <cmath>

FCapsuleShape FCapsuleShape::FromTransform(const FTransform& ComponentToWorld, double LocalRadius,
                                           double LocalHalfHeight)
{
    // A single scale for both sizes keeps the cross-section round under non-uniform scaling.
    const double Scale = ComponentToWorld.GetMinimumAxisScale();
    return {ComponentToWorld.GetTranslation(), ComponentToWorld.GetRotation(), std::abs(LocalRadius) * Scale,
            std::abs(LocalHalfHeight) * Scale};
}

FVector FCapsuleShape::GetSegmentTop() const
{
    return Center + Rotation.GetAxisZ() * GetSegmentHalfLength();
}

FVector FCapsuleShape::GetSegmentBottom() const
{
    return Center - Rotation.GetAxisZ() * GetSegmentHalfLength();
}

FBox FCapsuleShape::GetAABB() const
{
    const FVector Axis = Rotation.GetAxisZ().GetAbs();
    // With the axis along world X, segment half length 50 and radius 20 give (70, 20, 20).
    const FVector WorldExtent = Axis * GetSegmentHalfLength() + FVector(Radius, Radius, Radius);
    return FBox::BuildAABB(Center, WorldExtent);
}
