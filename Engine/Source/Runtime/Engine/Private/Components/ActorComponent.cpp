#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"
#include "UObject/ObjectInitializer.h"

UActorComponent::UActorComponent() : UActorComponent(FObjectInitializer::Get()) {}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    // The actor's own part is built before its subobjects, so it can take
    // the component into its list here.
    OwnerPrivate = Cast<AActor>(GetOuter());
    if (OwnerPrivate)
        OwnerPrivate->OwnedComponents.Add(this);
}

UWorld* UActorComponent::GetWorld() const
{
    return OwnerPrivate ? OwnerPrivate->GetWorld() : nullptr;
}
