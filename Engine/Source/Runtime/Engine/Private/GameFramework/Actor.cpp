#include "GameFramework/Actor.h"

#include "UObject/ObjectInitializer.h"

AActor::AActor() : AActor(FObjectInitializer::Get()) {}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
