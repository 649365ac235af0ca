// AActor: the base class of objects placed in a level.
//
// An actor has tags, a root component whose transform is the actor's, the
// components made inside it, tick settings, and the begin-overlap event that
// the world raises when one of its components begins to overlap a component
// of another actor. Actors are made by the engine's object construction
// (UWorld::SpawnActor for actors in play) and destroyed by the world, which
// destroys their components with them.
//
// Game thread only.
#pragma once

#include "Containers/Array.h"
#include "Engine/EngineBaseTypes.h"
#include "Math/Vector.h"
#include "UObject/Object.h"
#include "UObject/SparseDelegate.h"

class AActor;
class UActorComponent;
class USceneComponent;
class UWorld;

// OnActorBeginOverlap: the sparse event with the signature
// (AActor* OverlappedActor, AActor* OtherActor). Its one byte inside the
// actor is the bound flag; its listeners live in the sparse-delegate storage
// under (the actor, "OnActorBeginOverlap").
class FActorBeginOverlapSignature : public FSparseDelegate
{
public:
    // The event's parameter block, handed unchanged to every listener.
    struct FParms
    {
        AActor* OverlappedActor;
        AActor* OtherActor;
    };

    // Bound through AddUniqueDynamic(UserObject, &UserClass::Function): the
    // function's name is taken from the reference's text.
    template <class UserClass>
    void Internal_AddUniqueDynamic(UserClass* UserObject, void (UserClass::*)(AActor*, AActor*),
                                   const TCHAR* FunctionText)
    {
        const FName FunctionName = GetTrimmedMemberFunctionName(FunctionText);
        FScriptDelegate Delegate;
        Delegate.BindUFunction(UserObject, FunctionName);
        AddUnique(Delegate);
    }

    // Adds the listener when bound, ORing the storage's answer into the
    // bound flag.
    void AddUnique(FScriptDelegate Delegate);

    // Calls every bound listener when the flag is set.
    void Broadcast(AActor* OverlappedActor, AActor* OtherActor) const;

    AActor* GetOwner() const;

    // "OnActorBeginOverlap", the name the event's listeners are kept under:
    // one process-wide cell, made on first use under thread-safe one-time
    // initialisation.
    static FName GetDelegateName();
};
static_assert(sizeof(FActorBeginOverlapSignature) == 1, "a sparse event takes one byte in its owner");

// Binds a member function by name: UserObject's class must reflect it.
#define AddUniqueDynamic(UserObject, FuncName) Internal_AddUniqueDynamic(UserObject, FuncName, TEXT(#FuncName))

class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)

public:
    AActor();
    explicit AActor(const FObjectInitializer& ObjectInitializer);
    ~AActor() override;

    // The engine's begin-play work for the actor: raises the script event
    // "ReceiveBeginPlay" when the actor's class has one. The world calls it
    // once per actor (DispatchBeginPlay); overrides call it first.
    virtual void BeginPlay();
    // Per-frame work of an actor that ticks; none by default.
    virtual void Tick(float DeltaSeconds);

    // Runs BeginPlay unless play has begun for this actor already.
    void DispatchBeginPlay();
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
    bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

    // False for the none name; otherwise whether Tags holds the same name
    // (same entry and same number).
    bool ActorHasTag(FName Tag) const;

    USceneComponent* GetRootComponent() const { return RootComponent; }
    void SetRootComponent(USceneComponent* NewRootComponent) { RootComponent = NewRootComponent; }
    // The root component's up vector, or world up (0, 0, 1) without a root.
    FVector GetActorUpVector() const;
    // The root component's location, or the origin without a root.
    FVector GetActorLocation() const;

    // Components made inside this actor, in the order they were made.
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }

    UWorld* GetWorld() const { return World; }
    // Destroyed once that much play time has passed from now; 0: never.
    void SetLifeSpan(double InLifespan);
    double GetLifeSpan() const { return LifeSpan; }

    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    TArray<FName> Tags;
    USceneComponent* RootComponent = nullptr;
    FTickFunction PrimaryActorTick;
    FActorBeginOverlapSignature OnActorBeginOverlap;

private:
    friend class UActorComponent;
    friend class UWorld;

    TArray<UActorComponent*> OwnedComponents;
    UWorld* World = nullptr;
    double LifeSpan = 0.0;
    // Play time at which the life span ends (set by the world).
    double LifeSpanExpiryTime = 0.0;
    bool bActorHasBegunPlay = false;
    bool bActorIsBeingDestroyed = false;
};

// The class constructor of AActor, for the dependency records of classes
// derived from it.
UClass* Z_Construct_UClass_AActor();
