// ABoxActor ("BoxActor"): an actor whose root is a box ("BoxComponent"),
// for things in a level that are neither characters nor game classes.
#pragma once

#include "GameFramework/Actor.h"

class UBoxComponent;

class ABoxActor : public AActor
{
    DECLARE_CLASS(ABoxActor, AActor)

public:
    ABoxActor();
    explicit ABoxActor(const FObjectInitializer& ObjectInitializer);

    UBoxComponent* GetBoxComponent() const { return BoxComponent; }

private:
    UBoxComponent* BoxComponent = nullptr;
};

UClass* Z_Construct_UClass_ABoxActor();
