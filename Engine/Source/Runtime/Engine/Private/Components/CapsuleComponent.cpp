/*
 * Holds a capsule's radius and half height and builds its world-space collision shape on request.
 * The setter brings the two sizes into a valid relation and marks the shape dirty; the world's
 * overlap update then pulls the shape through GetCollisionShape. Sizes are stored unscaled, and
 * the component's scale is applied when they are read.
 */
#include "Components/CapsuleComponent.h"

#include "Misc/AssertionMacros.h"
#include "UObject/ObjectInitializer.h"

#include <algorithm>

UCapsuleComponent::UCapsuleComponent() : UCapsuleComponent(FObjectInitializer::Get()) {}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
    : UPrimitiveComponent(ObjectInitializer)
{
}

void UCapsuleComponent::SetCapsuleSize(double InRadius, double InHalfHeight)
{
    checkf(InRadius >= 0.0 && InHalfHeight >= 0.0, "SetCapsuleSize on %s: sizes must be non-negative (%g, %g)",
           GetName().c_str(), InRadius, InHalfHeight);
    CapsuleRadius = InRadius;
    // The half height counts the rounded ends, so it cannot be below the radius. A smaller value
    // is raised, not rejected: SetCapsuleSize(50, 30) stores 50 and 50.
    CapsuleHalfHeight = std::max(InHalfHeight, InRadius);
    MarkShapeDirty();
}

double UCapsuleComponent::GetScaledCapsuleRadius() const
{
    // One factor for all axes keeps the ends round under uneven scale. With scale (2, 1, 3) the
    // smallest is 1, so a radius of 40 stays 40.
    return CapsuleRadius * GetComponentTransform().GetMinimumAxisScale();
}

double UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    // Uses the same factor as the radius so the proportions hold: 40 by 90 at a smallest scale of
    // 0.5 becomes 20 by 45.
    return CapsuleHalfHeight * GetComponentTransform().GetMinimumAxisScale();
}

FPrimitiveShape UCapsuleComponent::GetCollisionShape() const
{
    FPrimitiveShape Shape;
    Shape.Kind = FPrimitiveShape::EKind::Capsule;
    // The stored sizes go in, not the results of the scaled getters, because the transform passed
    // along already carries the scale.
    Shape.Capsule = FCapsuleShape::FromTransform(GetComponentTransform(), CapsuleRadius, CapsuleHalfHeight);
    return Shape;
}
