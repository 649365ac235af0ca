// What the bump collider tests share: a character class that records its
// launches (registered in "/Script/PellorkTests"), one made without a
// movement component, and a world with an observer that records events.
#pragma once

#include "BumpCollider.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

#include <vector>

struct FLaunchRecord
{
    FVector Velocity;
    bool bXYOverride;
    bool bZOverride;
};

// LaunchCalls holds requests and LaunchedEvents holds the launches that the base class announced,
// so comparing them shows where a launch stopped.
class ARecordingCharacter : public ACharacter
{
    DECLARE_CLASS(ARecordingCharacter, ACharacter)

public:
    using ACharacter::ACharacter;

    // Records before calling the base, so a request is logged even if the base does nothing with
    // it.
    void LaunchCharacter(const FVector& LaunchVelocity, bool bXYOverride, bool bZOverride) override
    {
        LaunchCalls.push_back({LaunchVelocity, bXYOverride, bZOverride});
        ACharacter::LaunchCharacter(LaunchVelocity, bXYOverride, bZOverride);
    }
    // Reached through the base LaunchCharacter, which needs a movement component. For
    // AStillCharacter this list stays empty.
    void OnLaunched(FVector LaunchVelocity, bool bXYOverride, bool bZOverride) override
    {
        LaunchedEvents.push_back({LaunchVelocity, bXYOverride, bZOverride});
        ACharacter::OnLaunched(LaunchVelocity, bXYOverride, bZOverride);
    }

    std::vector<FLaunchRecord> LaunchCalls;
    std::vector<FLaunchRecord> LaunchedEvents;
};

class AStillCharacter : public ARecordingCharacter
{
    DECLARE_CLASS(AStillCharacter, ARecordingCharacter)

public:
    // The base constructors have already run, so clearing the pointer here overrides what they
    // set.
    AStillCharacter() { CharacterMovement = nullptr; }
};

struct FBumpEventLog : IWorldObserver
{
    struct FLaunch
    {
        ACharacter* Character;
        FVector Velocity;
        uint64 Frame;
    };
    void OnBeginOverlap(AActor* Actor, AActor* Other) override { Begins.push_back({Actor, Other}); }
    void OnLaunched(ACharacter* Character, const FVector& Velocity, bool, bool) override
    {
        // The frame is read when the launch is announced. World must be set beforehand, otherwise
        // each launch is logged with frame 0.
        Launches.push_back({Character, Velocity, World ? World->GetFrameNumber() : 0});
    }
    UWorld* World = nullptr;
    std::vector<std::pair<AActor*, AActor*>> Begins;
    std::vector<FLaunch> Launches;
};
