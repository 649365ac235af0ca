// UCharacterMovementComponent: moves its character's root (the capsule) by a
// velocity, walking on the world's floor or falling under gravity.
//
// The world ticks it once per frame (TickMovement): first a pending launch
// is applied (its velocity replaces the current one and the character
// falls), then the character moves. A zero launch is never applied.
#pragma once

#include "Components/ActorComponent.h"
#include "Math/Vector.h"

class ACharacter;
class UCapsuleComponent;

enum EMovementMode : uint8
{
    MOVE_None,
    MOVE_Walking,
    MOVE_Falling,
};

class UCharacterMovementComponent : public UActorComponent
{
    DECLARE_CLASS(UCharacterMovementComponent, UActorComponent)

public:
    UCharacterMovementComponent();
    explicit UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer);

    // Queues a launch with this velocity for the next movement update.
    void Launch(const FVector& LaunchVelocity) { PendingLaunchVelocity = LaunchVelocity; }
    const FVector& GetPendingLaunchVelocity() const { return PendingLaunchVelocity; }
    // Applies a queued non-zero launch now: velocity := launch, falling.
    // Returns whether there was one.
    bool HandlePendingLaunch();

    // Walking when the capsule's bottom is on or below the floor, else falling.
    void StartMovementMode(double FloorZ);
    // One frame of movement (see the header comment); nothing without a
    // capsule to move.
    void TickMovement(double DeltaSeconds, double GravityZ, double FloorZ);

    void SetMovementMode(EMovementMode NewMode) { MovementMode = NewMode; }
    bool IsFalling() const { return MovementMode == MOVE_Falling; }
    bool IsMovingOnGround() const { return MovementMode == MOVE_Walking; }

    // The capsule this component moves (its character's root).
    UCapsuleComponent* UpdatedComponent = nullptr;
    FVector Velocity = FVector::ZeroVector;
    EMovementMode MovementMode = MOVE_Walking;

private:
    FVector PendingLaunchVelocity = FVector::ZeroVector;
};

UClass* Z_Construct_UClass_UCharacterMovementComponent();
