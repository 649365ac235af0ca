#include "GameFramework/Actor.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"

#include <algorithm>
#include <cstddef>

// ---------------------------------------------------------------------------
// OnActorBeginOverlap
// ---------------------------------------------------------------------------

AActor* FActorBeginOverlapSignature::GetOwner() const
{
    // The event is a member of exactly one class, AActor, which derives from
    // UObject alone; its offset is fixed for every actor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr SIZE_T Offset = offsetof(AActor, OnActorBeginOverlap);
#pragma GCC diagnostic pop
    return reinterpret_cast<AActor*>(const_cast<uint8*>(reinterpret_cast<const uint8*>(this) - Offset));
}

FName FActorBeginOverlapSignature::GetDelegateName()
{
    static const FName Name("OnActorBeginOverlap");
    return Name;
}

void FActorBeginOverlapSignature::AddUnique(FScriptDelegate Delegate)
{
    const FName DelegateName = GetDelegateName();
    bIsBound |= FSparseDelegateStorage::AddUnique(GetOwner(), DelegateName, Delegate);
}

void FActorBeginOverlapSignature::Broadcast(AActor* OverlappedActor, AActor* OtherActor) const
{
    if (!bIsBound)
        return;
    FParms Parms{OverlappedActor, OtherActor};
    FSparseDelegateStorage::Broadcast(GetOwner(), GetDelegateName(), &Parms);
}

// ---------------------------------------------------------------------------
// AActor
// ---------------------------------------------------------------------------

AActor::AActor() : AActor(FObjectInitializer::Get()) {}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

AActor::~AActor() = default;

void AActor::BeginPlay()
{
    // A script class implements the event as a function of that name; native
    // classes have none, and then there is nothing to raise.
    static const FName NAME_ReceiveBeginPlay("ReceiveBeginPlay");
    if (UFunction* Event = FindFunction(NAME_ReceiveBeginPlay))
        ProcessEvent(Event, nullptr);
}

void AActor::Tick(float) {}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay)
        return;
    // Set first: whatever BeginPlay triggers sees play as begun and cannot
    // start it a second time.
    bActorHasBegunPlay = true;
    BeginPlay();
}

bool AActor::ActorHasTag(FName Tag) const
{
    if (Tag.IsNone())
        return false;
    return std::find(Tags.begin(), Tags.end(), Tag) != Tags.end();
}

FVector AActor::GetActorUpVector() const
{
    return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

FVector AActor::GetActorLocation() const
{
    return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

void AActor::SetLifeSpan(double InLifespan)
{
    LifeSpan = InLifespan > 0.0 ? InLifespan : 0.0;
    if (World)
        World->NotifyLifeSpanChanged(this);
}

void AActor::AddReferencedObjects(UObject* This, FReferenceCollector& Collector)
{
    UObject::AddReferencedObjects(This, Collector);
}
