/*
 * Builds an actor from a capsule as its root and a movement component that moves this capsule.
 * BeginPlay picks the starting movement mode from the world's floor height. LaunchCharacter works
 * out a final velocity, passes it to the movement component and then reports the launch to the
 * world's observer.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/ObjectInitializer.h"

ACharacter::ACharacter() : ACharacter(FObjectInitializer::Get()) {}

ACharacter::ACharacter(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(FName("CollisionCylinder"));
    CapsuleComponent->SetCapsuleSize(34.0, 88.0);
    RootComponent = CapsuleComponent;
    CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(FName("CharMoveComp"));
    // Without this link StartMovementMode and TickMovement return at once.
    CharacterMovement->UpdatedComponent = CapsuleComponent;
}

FVector ACharacter::GetVelocity() const
{
    return CharacterMovement ? CharacterMovement->Velocity : FVector::ZeroVector;
}

void ACharacter::BeginPlay()
{
    Super::BeginPlay();
    if (CharacterMovement && GetWorld())
        CharacterMovement->StartMovementMode(GetWorld()->GetSettings().FloorZ);
}

void ACharacter::LaunchCharacter(const FVector& LaunchVelocity, bool bXYOverride, bool bZOverride)
{
    if (!CharacterMovement)
        return;
    FVector FinalVelocity = LaunchVelocity;
    const FVector Velocity = GetVelocity();
    // An axis without override adds to the current velocity. With velocity (100, 0, -50), a launch
    // of (0, 0, 400) gives (100, 0, 350), or (100, 0, 400) with bZOverride.
    if (!bXYOverride)
    {
        FinalVelocity.X += Velocity.X;
        FinalVelocity.Y += Velocity.Y;
    }
    if (!bZOverride)
        FinalVelocity.Z += Velocity.Z;
    CharacterMovement->Launch(FinalVelocity);
    // Reports the velocity as requested, not the sum passed to Launch.
    OnLaunched(LaunchVelocity, bXYOverride, bZOverride);
}

void ACharacter::OnLaunched(FVector LaunchVelocity, bool bXYOverride, bool bZOverride)
{
    if (UWorld* CharacterWorld = GetWorld())
    {
        if (IWorldObserver* Observer = CharacterWorld->GetObserver())
            Observer->OnLaunched(this, LaunchVelocity, bXYOverride, bZOverride);
    }
}
