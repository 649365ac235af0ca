/*
 * Maintains a tree of components, each with a relative transform and a cached world transform. The
 * relative setters and SetupAttachment store their change and then refresh the cache, normally
 * through UpdateComponentToWorld, which works from a component down to its descendants. The world
 * setters forward to the relative ones, which is correct only without a parent, where both spaces
 * coincide. AttachParent and the parent's AttachChildren describe the same link and must change
 * together.
 */
#include "Components/SceneComponent.h"

#include "Misc/AssertionMacros.h"
#include "UObject/ObjectInitializer.h"

#include <algorithm>

USceneComponent::USceneComponent() : USceneComponent(FObjectInitializer::Get()) {}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
    // Stored on both paths, because a later full rebuild starts from the relative values and would
    // otherwise undo the move.
    RelativeLocation = NewLocation;
    // Both conditions matter: under a parent the relative location is not the world one, and
    // children would be left behind since this path does not visit them.
    if (!AttachParent && AttachChildren.IsEmpty())
    {
        // A lone root (a walking character's capsule): its world transform
        // is its relative one, of which only the location changed.
        ComponentToWorld.SetTranslation(NewLocation);
        // This path bypasses UpdateComponentToWorld, so the hook has to be called here for a
        // primitive's shape to be marked dirty.
        OnUpdateTransform();
        return;
    }
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation)
{
    RelativeRotation = NewRotation;
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
    RelativeScale3D = NewScale;
    UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
    // All three parts are stored before the single update, so neither the hook nor the children
    // see a half-changed transform.
    RelativeLocation = NewTransform.GetLocation();
    RelativeRotation = NewTransform.GetRotation();
    RelativeScale3D = NewTransform.GetScale3D();
    UpdateComponentToWorld();
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    // Under a parent the location would be taken as an offset: with an unrotated, unscaled parent
    // at X = 100, asking for X = 150 would give 250.
    checkf(!AttachParent, "SetWorldLocation on %s: only a component without an attach parent is placed in the world",
           GetName().c_str());
    SetRelativeLocation(NewLocation);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
    // Same precondition as SetWorldLocation. UWorld::SpawnActor tests GetAttachParent before it
    // calls this.
    checkf(!AttachParent,
           "SetWorldTransform on %s: only a component without an attach parent is placed in the world",
           GetName().c_str());
    SetRelativeTransform(NewTransform);
}

void USceneComponent::SetupAttachment(USceneComponent* Parent)
{
    // Climbs from Parent itself, so attaching a component to itself is caught too. A cycle would
    // make UpdateComponentToWorld recurse without end. A null Parent skips the loop.
    for (const USceneComponent* Above = Parent; Above; Above = Above->AttachParent)
        checkf(Above != this, "Attaching %s to %s would make a cycle", GetName().c_str(), Parent->GetName().c_str());
    if (AttachParent)
    {
        // The old link goes first; otherwise the former parent would still update this component.
        // Attaching again to the same parent moves the entry to the end of the list without
        // duplicating it.
        TArray<USceneComponent*>& Siblings = AttachParent->AttachChildren;
        for (int32 Index = 0; Index < Siblings.Num(); ++Index)
        {
            if (Siblings[Index] == this)
            {
                Siblings.RemoveAt(Index);
                // A component is listed once under its parent, so the search can stop here.
                break;
            }
        }
    }
    // Null detaches. The relative values are kept, not converted, so the component can jump: at
    // relative X = 10 under a plain parent at X = 100, it goes from world X = 110 to 10.
    AttachParent = Parent;
    if (Parent)
        Parent->AttachChildren.Add(this);
    UpdateComponentToWorld();
}

void USceneComponent::UpdateComponentToWorld()
{
    const FTransform Relative(RelativeRotation, RelativeLocation, RelativeScale3D);
    // The relative transform applies first, then the parent's: relative X = 10 under an unrotated
    // parent at X = 100 with scale 2 gives 120. The parent's cache must already be current, which
    // the top-down order ensures.
    ComponentToWorld = AttachParent ? Relative * AttachParent->ComponentToWorld : Relative;
    // Called before the children are refreshed, so an override still finds their old world
    // transforms.
    OnUpdateTransform();
    // The walk iterates the live list, so code reached from OnUpdateTransform must not attach or
    // detach children of a component being walked.
    for (USceneComponent* Child : AttachChildren)
        Child->UpdateComponentToWorld();
}
