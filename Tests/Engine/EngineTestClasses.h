// Test-only engine classes in "/Script/EngineTests", registered by their
// class accessors alone (no class construction: nothing here needs it), and
// helpers that give a class a reflected native function at run time.
#pragma once

#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "UObject/Class.h"

#include <vector>

// A plain actor; "OnHit" (AActor*, AActor*) is added to it by
// FRecordingListener.
class ATestActor : public AActor
{
    DECLARE_CLASS(ATestActor, AActor)

public:
    using AActor::AActor;
};

// Two overlapping boxes made by the constructor, the second attached to the
// first 10 units along X; the constructor sets no root.
class ATwoBoxActor : public AActor
{
    DECLARE_CLASS(ATwoBoxActor, AActor)

public:
    ATwoBoxActor();
    class UBoxComponent* BoxA = nullptr;
    class UBoxComponent* BoxB = nullptr;
};

// A character whose LaunchCharacter override records each call, then runs
// the engine's.
class ATestCharacter : public ACharacter
{
    DECLARE_CLASS(ATestCharacter, ACharacter)

public:
    using ACharacter::ACharacter;

    struct FLaunch
    {
        FVector Velocity;
        bool bXYOverride;
        bool bZOverride;
    };
    void LaunchCharacter(const FVector& LaunchVelocity, bool bXYOverride, bool bZOverride) override
    {
        LaunchCalls.push_back({LaunchVelocity, bXYOverride, bZOverride});
        ACharacter::LaunchCharacter(LaunchVelocity, bXYOverride, bZOverride);
    }
    void OnLaunched(FVector LaunchVelocity, bool bXYOverride, bool bZOverride) override
    {
        LaunchedEvents.push_back({LaunchVelocity, bXYOverride, bZOverride});
        ACharacter::OnLaunched(LaunchVelocity, bXYOverride, bZOverride);
    }

    std::vector<FLaunch> LaunchCalls;
    std::vector<FLaunch> LaunchedEvents;
};

// A character made without a movement component.
class ATestStillCharacter : public ATestCharacter
{
    DECLARE_CLASS(ATestStillCharacter, ATestCharacter)

public:
    ATestStillCharacter() { CharacterMovement = nullptr; }
};

// Gives a class a reflected native function "OnHit" with the parameters of
// OnActorBeginOverlap, recording each call; removes it again on destruction.
class FRecordingListener
{
public:
    struct FCall
    {
        UObject* Self;
        AActor* OverlappedActor;
        AActor* OtherActor;
    };

    explicit FRecordingListener(UClass* Class, const char* FunctionName = "OnHit");
    ~FRecordingListener();
    FRecordingListener(const FRecordingListener&) = delete;
    FRecordingListener& operator=(const FRecordingListener&) = delete;

    FName GetFunctionName() const { return Name; }
    static std::vector<FCall>& Calls();

private:
    UClass* Class;
    FName Name;
    UFunction* Function;
};

// Runs the engine's object-system start-up once per test program.
void EnsureEngineStarted();
