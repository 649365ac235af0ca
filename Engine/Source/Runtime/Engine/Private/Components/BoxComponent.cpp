/*
 * Holds a box's half sizes and builds its world-space collision shape on request. A new extent is
 * stored and the shape marked dirty; the world's overlap update later reads the result through
 * GetCollisionShape, so several changes between two updates cost one refresh.
 */
#include "Components/BoxComponent.h"

#include "Misc/AssertionMacros.h"
#include "UObject/ObjectInitializer.h"

UBoxComponent::UBoxComponent() : UBoxComponent(FObjectInitializer::Get()) {}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer) {}

void UBoxComponent::SetBoxExtent(const FVector& InBoxExtent)
{
    // Zero passes, giving a flat box, while a NaN fails because comparisons with it are false.
    checkf(InBoxExtent.X >= 0.0 && InBoxExtent.Y >= 0.0 && InBoxExtent.Z >= 0.0,
           "SetBoxExtent on %s: extents are half sizes and must be non-negative (%g %g %g)", GetName().c_str(),
           InBoxExtent.X, InBoxExtent.Y, InBoxExtent.Z);
    BoxExtent = InBoxExtent;
    // Without this mark the world would go on testing the old extent until something else, such as
    // a move, marked the component.
    MarkShapeDirty();
}

FPrimitiveShape UBoxComponent::GetCollisionShape() const
{
    FPrimitiveShape Shape;
    Shape.Kind = FPrimitiveShape::EKind::Box;
    // BoxExtent stays in the component's own space and meets the current world transform here, so
    // moving or scaling the component leaves the stored extent alone.
    Shape.Box = FOrientedBox::FromTransform(GetComponentTransform(), BoxExtent);
    return Shape;
}
