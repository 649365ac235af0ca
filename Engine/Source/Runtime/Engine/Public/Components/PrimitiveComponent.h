// UPrimitiveComponent: a scene component with a collision shape, which the
// world's overlap update tests against the shapes of other actors.
//
// A subclass gives its shape in world space (GetCollisionShape); the base has
// none and never overlaps. When its transform changes, a component that the
// world tracks tells the world, so only moved shapes are refreshed.
#pragma once

#include "Collision/CapsuleShape.h"
#include "Collision/OrientedBox.h"
#include "Components/SceneComponent.h"

// A primitive's collision shape in world space.
struct FPrimitiveShape
{
    enum class EKind : uint8
    {
        None,
        Box,
        Capsule,
    };
    EKind Kind = EKind::None;
    FOrientedBox Box{};
    FCapsuleShape Capsule{};

    FBox GetAABB() const;
};

// Exact test of two shapes; None overlaps nothing.
bool ShapesOverlap(const FPrimitiveShape& A, const FPrimitiveShape& B);

class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    UPrimitiveComponent();
    explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);

    // Whether the component takes part in overlap events: a begin of overlap
    // counts only between two components that both have it. On by default,
    // as in the engine.
    bool bGenerateOverlapEvents = true;

    virtual FPrimitiveShape GetCollisionShape() const { return {}; }

protected:
    void OnUpdateTransform() override;
    // Called by shape subclasses when the shape's size changes.
    void MarkShapeDirty();

private:
    friend class UWorld;
    // The world's handle of this component's overlap proxy, -1 when none.
    int32 OverlapProxyIndex = -1;
};

UClass* Z_Construct_UClass_UPrimitiveComponent();
