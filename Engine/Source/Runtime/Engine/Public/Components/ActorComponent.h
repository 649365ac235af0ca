// UActorComponent: a part of an actor. A component made inside an actor (its
// outer) belongs to that actor, which lists it among its components; the
// world destroys an actor's components with it.
#pragma once

#include "UObject/Object.h"

class AActor;
class UWorld;

class UActorComponent : public UObject
{
    DECLARE_CLASS(UActorComponent, UObject)

public:
    UActorComponent();
    explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

    // The actor this component belongs to, or null outside an actor.
    AActor* GetOwner() const { return OwnerPrivate; }
    UWorld* GetWorld() const;

private:
    AActor* OwnerPrivate = nullptr;
};

UClass* Z_Construct_UClass_UActorComponent();
