// ACharacter: an actor that walks and falls: a capsule root
// ("CollisionCylinder", radius 34, half height 88) moved by its
// CharacterMovement component ("CharMoveComp"). Its location is the centre
// of the capsule.
#pragma once

#include "GameFramework/Actor.h"

class UCapsuleComponent;
class UCharacterMovementComponent;

class ACharacter : public AActor
{
    DECLARE_CLASS(ACharacter, AActor)

public:
    ACharacter();
    explicit ACharacter(const FObjectInitializer& ObjectInitializer);

    UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
    UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
    FVector GetVelocity() const;

    // Also sets the movement's walking or falling for the start of play.
    void BeginPlay() override;

    // Without a movement component: nothing. Otherwise the velocity handed to
    // the movement is LaunchVelocity, with the current horizontal velocity
    // added unless bXYOverride and the current vertical one unless
    // bZOverride; then OnLaunched is raised with the values as passed.
    virtual void LaunchCharacter(const FVector& LaunchVelocity, bool bXYOverride, bool bZOverride);

    // The character's launch event; tells the world's observer.
    virtual void OnLaunched(FVector LaunchVelocity, bool bXYOverride, bool bZOverride);

protected:
    UCapsuleComponent* CapsuleComponent = nullptr;
    // Null in a subclass that makes none; such a character is never launched.
    UCharacterMovementComponent* CharacterMovement = nullptr;
};

UClass* Z_Construct_UClass_ACharacter();
