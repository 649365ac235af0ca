/*
 * Moves a capsule in straight steps over a flat floor at FloorZ, with gravity while it falls.
 * StartMovementMode chooses between falling and walking by the capsule's height, and TickMovement
 * applies a pending launch, moves the capsule and lands it.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "UObject/ObjectInitializer.h"

UCharacterMovementComponent::UCharacterMovementComponent()
    : UCharacterMovementComponent(FObjectInitializer::Get())
{
}

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer)
{
}

bool UCharacterMovementComponent::HandlePendingLaunch()
{
    // Zero velocity stands for no pending launch.
    if (PendingLaunchVelocity == FVector::ZeroVector)
        return false;
    Velocity = PendingLaunchVelocity;
    MovementMode = MOVE_Falling;
    PendingLaunchVelocity = FVector::ZeroVector;
    return true;
}

void UCharacterMovementComponent::StartMovementMode(double FloorZ)
{
    if (!UpdatedComponent)
        return;
    const double Bottom = UpdatedComponent->GetComponentLocation().Z - UpdatedComponent->GetScaledCapsuleHalfHeight();
    MovementMode = Bottom > FloorZ ? MOVE_Falling : MOVE_Walking;
}

void UCharacterMovementComponent::TickMovement(double DeltaSeconds, double GravityZ, double FloorZ)
{
    if (!UpdatedComponent)
        return;
    // Comes before the mode test, so a launched walker already falls under gravity in this tick.
    HandlePendingLaunch();
    FVector Location = UpdatedComponent->GetComponentLocation();
    if (MovementMode == MOVE_Walking)
    {
        Location += Velocity * DeltaSeconds;
    }
    else if (MovementMode == MOVE_Falling)
    {
        // Velocity changes before the location does: from rest, gravity -980 over 0.1 s gives -98
        // and a drop of 9.8 in the same tick.
        Velocity.Z += GravityZ * DeltaSeconds;
        Location += Velocity * DeltaSeconds;
        const double HalfHeight = UpdatedComponent->GetScaledCapsuleHalfHeight();
        // The velocity test keeps a launch from being ended while the capsule still touches the
        // floor on its way up.
        if (Location.Z - HalfHeight <= FloorZ && Velocity.Z <= 0.0)
        {
            Location.Z = FloorZ + HalfHeight;
            Velocity.Z = 0.0;
            MovementMode = MOVE_Walking;
        }
    }
    else
    {
        return;
    }
    UpdatedComponent->SetWorldLocation(Location);
}
