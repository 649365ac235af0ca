// USceneComponent: a component with a transform, relative to the component
// it is attached to (or to the world when it has none).
//
// The world transform is kept up to date: every change of the relative
// transform or of the attachment recomputes it for the component and
// everything attached below it. Game thread only.
#pragma once

#include "Components/ActorComponent.h"
#include "Containers/Array.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"

class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent)

public:
    USceneComponent();
    explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

    const FVector& GetRelativeLocation() const { return RelativeLocation; }
    const FQuat& GetRelativeRotation() const { return RelativeRotation; }
    const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
    void SetRelativeLocation(const FVector& NewLocation);
    void SetRelativeRotation(const FRotator& NewRotation) { SetRelativeRotation(NewRotation.Quaternion()); }
    void SetRelativeRotation(const FQuat& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale);
    void SetRelativeTransform(const FTransform& NewTransform);

    // Places the component in the world; only for a component without an
    // attach parent, whose relative transform is its world transform.
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldTransform(const FTransform& NewTransform);

    // Attaches to Parent (null: detaches), keeping the relative transform.
    void SetupAttachment(USceneComponent* Parent);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }

    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    // The component's up axis in world space: (0, 0, 1) turned by the world
    // rotation; a unit vector; location and scale play no part.
    FVector GetUpVector() const { return ComponentToWorld.GetRotation().GetUpVector(); }

protected:
    // Called after the world transform has changed.
    virtual void OnUpdateTransform() {}

private:
    void UpdateComponentToWorld();

    FVector RelativeLocation = FVector::ZeroVector;
    FQuat RelativeRotation = FQuat::Identity;
    FVector RelativeScale3D = FVector::OneVector;
    USceneComponent* AttachParent = nullptr;
    TArray<USceneComponent*> AttachChildren;
    FTransform ComponentToWorld;
};

UClass* Z_Construct_UClass_USceneComponent();
