/*
 * Creates a box component as the actor's root, so AActor's location and up vector come from the
 * box.
 */
#include "GameFramework/BoxActor.h"

#include "Components/BoxComponent.h"
#include "UObject/ObjectInitializer.h"

ABoxActor::ABoxActor() : ABoxActor(FObjectInitializer::Get()) {}

ABoxActor::ABoxActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    BoxComponent = CreateDefaultSubobject<UBoxComponent>(FName("BoxComponent"));
    RootComponent = BoxComponent;
}
