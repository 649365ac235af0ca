// ABumpCollider: an actor with a box trigger that launches characters tagged
// "Enemy" along its up axis at BumpPower when they begin to overlap it.
#pragma once

#include "GameFramework/Actor.h"
#include "BumpCollider.generated.h"

class UBoxComponent;

UCLASS()
class ABumpCollider : public AActor
{
    GENERATED_BODY()

public:
    // Ticking allowed, BumpPower 1000, and a box subobject "BoxComponent" of
    // its own, neither made the root nor attached.
    ABumpCollider();
    ~ABumpCollider() override;

    // The engine's begin-play work, then binds ActorBeginOverlap by name to
    // this collider's own OnActorBeginOverlap.
    void BeginPlay() override;

    // Launches _OtherActor when it is a character tagged "Enemy": velocity =
    // this collider's up vector times BumpPower, replacing the character's
    // own. _OverlappedActor is not read.
    UFUNCTION()
    void ActorBeginOverlap(AActor* _OverlappedActor, AActor* _OtherActor);

    // Launch speed; any value, negative ones launch downwards.
    UPROPERTY(EditAnywhere)
    int32 BumpPower;

    UPROPERTY(EditAnywhere)
    UBoxComponent* BumperTrigger;
};
