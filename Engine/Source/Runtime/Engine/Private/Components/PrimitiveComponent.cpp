/*
 * Links component shapes to the world's overlap update. Shape queries are dispatched on the
 * shape's kind. In the other direction, transform changes arrive through OnUpdateTransform and
 * size changes through direct calls to MarkShapeDirty; both end in a request to the world, which
 * queues the component's proxy and reads its shape again during an overlap update.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/ShapeOverlap.h"
#include "Engine/World.h"
#include "UObject/ObjectInitializer.h"

FBox FPrimitiveShape::GetAABB() const
{
    switch (Kind)
    {
    case EKind::Box:
        return Box.GetAABB();
    case EKind::Capsule:
        return Capsule.GetAABB();
    case EKind::None:
        break;
    }
    // A shape of kind None has no bounds and yields a default box.
    return FBox();
}

// Picks the exact test for the two kinds; a pair in which either shape is None does not overlap.
bool ShapesOverlap(const FPrimitiveShape& A, const FPrimitiveShape& B)
{
    using EKind = FPrimitiveShape::EKind;
    if (A.Kind == EKind::Box)
    {
        if (B.Kind == EKind::Box)
            return ShapesOverlap(A.Box, B.Box);
        if (B.Kind == EKind::Capsule)
            return ShapesOverlap(A.Box, B.Capsule);
    }
    else if (A.Kind == EKind::Capsule)
    {
        // The mixed test takes the box first. Overlap is symmetric, so swapping the arguments
        // leaves the answer unchanged.
        if (B.Kind == EKind::Box)
            return ShapesOverlap(B.Box, A.Capsule);
        if (B.Kind == EKind::Capsule)
            return ShapesOverlap(A.Capsule, B.Capsule);
    }
    return false;
}

UPrimitiveComponent::UPrimitiveComponent() : UPrimitiveComponent(FObjectInitializer::Get()) {}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
    : USceneComponent(ObjectInitializer)
{
}

// Runs after ComponentToWorld has been written, so a shape built from now on sees the new
// placement.
void UPrimitiveComponent::OnUpdateTransform()
{
    MarkShapeDirty();
}

void UPrimitiveComponent::MarkShapeDirty()
{
    // A negative index means the world holds no proxy for this component, as after its actor's
    // removal. Changes made before registration are not lost: registering marks the new proxy
    // dirty itself, and the first refresh reads the current shape.
    if (OverlapProxyIndex < 0)
        return;
    if (UWorld* World = GetWorld())
        World->NotifyShapeChanged(this);
}
