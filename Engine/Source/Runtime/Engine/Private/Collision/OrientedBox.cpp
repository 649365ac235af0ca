/*
 * Places a locally sized box in the world and derives the axis-aligned box that encloses it.
 */
#include "Collision/OrientedBox.h"

FOrientedBox FOrientedBox::FromTransform(const FTransform& ComponentToWorld, const FVector& LocalExtent)
{
    return {ComponentToWorld.GetTranslation(), ComponentToWorld.GetRotation(),
            LocalExtent.GetAbs() * ComponentToWorld.GetScale3D().GetAbs()};
}

FBox FOrientedBox::GetAABB() const
{
    const FVector AxisX = Rotation.GetAxisX().GetAbs();
    const FVector AxisY = Rotation.GetAxisY().GetAbs();
    const FVector AxisZ = Rotation.GetAxisZ().GetAbs();
    // Yawed 45 degrees, extents (10, 10, 5) grow to about (14.1, 14.1, 5).
    const FVector WorldExtent = AxisX * Extent.X + AxisY * Extent.Y + AxisZ * Extent.Z;
    return FBox::BuildAABB(Center, WorldExtent);
}
