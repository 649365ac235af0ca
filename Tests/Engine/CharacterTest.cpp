// ACharacter's launch and the character movement's rules.
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "EngineTestClasses.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
// Test double for the world's observer: it appends each launch report to Launches, so a test can
// check how many arrived and with which arguments.
struct FRecordingObserver : IWorldObserver
{
    struct FLaunch
    {
        ACharacter* Character;
        FVector Velocity;
        bool bXYOverride;
        bool bZOverride;
    };
    void OnLaunched(ACharacter* Character, const FVector& Velocity, bool bXY, bool bZ) override
    {
        Launches.push_back({Character, Velocity, bXY, bZ});
    }
    std::vector<FLaunch> Launches;
};

class CharacterTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureEngineStarted(); }
    // The world is handed the observer's address, so the observer has to stay alive as long as the
    // world may report to it.
    void SetUp() override { World.SetObserver(&Observer); }

    // Spawns a character standing on the floor. The scaled case in the last test shows the
    // unscaled capsule half height to be 88, so a centre at Z 88 puts the capsule's bottom at Z 0.
    ATestCharacter* SpawnWalker(const FVector& Velocity)
    {
        ATestCharacter* Character = World.SpawnActor<ATestCharacter>(FName(), FTransform(FVector(0, 0, 88)));
        Character->GetCharacterMovement()->Velocity = Velocity;
        return Character;
    }

    // Declared before World and therefore destroyed after it, which keeps the pointer given out in
    // SetUp valid while the world is torn down.
    FRecordingObserver Observer;
    UWorld World;
};
} // namespace

// The collider hands the launch velocity over by reference, and a character
// class that overrides the launch receives it in that form (the recording
// characters of these tests do).
static_assert(std::is_same_v<decltype(&ACharacter::LaunchCharacter), void (ACharacter::*)(const FVector&, bool, bool)>);

TEST_F(CharacterTest, LaunchReplacesOrAddsPerOverrideFlag)
{
    struct FCase
    {
        bool bXYOverride;
        bool bZOverride;
        FVector Expected;
    };
    // With X and Y added and Z overridden, the pending velocity is (100 + 1, 200 + 2, 3) = (101,
    // 202, 3). The components all differ, so a swapped flag or axis changes the result.
    const FVector Current(100, 200, 300);
    const FVector Launch(1, 2, 3);
    const FCase Cases[] = {
        {true, true, FVector(1, 2, 3)},
        {false, true, FVector(101, 202, 3)},
        {true, false, FVector(1, 2, 303)},
        {false, false, FVector(101, 202, 303)},
    };
    for (const FCase& Case : Cases)
    {
        ATestCharacter* Character = SpawnWalker(Current);
        // The observer outlives one case while the character is new in each, so without this clear
        // the size check below would fail from the second case on.
        Observer.Launches.clear();
        Character->LaunchCharacter(Launch, Case.bXYOverride, Case.bZOverride);
        EXPECT_EQ(Character->GetCharacterMovement()->GetPendingLaunchVelocity(), Case.Expected);
        EXPECT_EQ(Character->GetCharacterMovement()->Velocity, Current); // applied by the next movement update
        // The event gets the values as passed, not the combined velocity.
        ASSERT_EQ(Character->LaunchedEvents.size(), 1u);
        EXPECT_EQ(Character->LaunchedEvents[0].Velocity, Launch);
        EXPECT_EQ(Character->LaunchedEvents[0].bXYOverride, Case.bXYOverride);
        EXPECT_EQ(Character->LaunchedEvents[0].bZOverride, Case.bZOverride);
        ASSERT_EQ(Observer.Launches.size(), 1u);
        EXPECT_EQ(Observer.Launches[0].Character, Character);
        EXPECT_EQ(Observer.Launches[0].Velocity, Launch);
    }
}

// The launch does reach the recording override, but with no movement component to take the
// velocity neither the character's event nor the observer's report may follow.
TEST_F(CharacterTest, CharacterWithoutMovementIsNeverLaunched)
{
    ATestStillCharacter* Character = World.SpawnActor<ATestStillCharacter>(FName(), FTransform());
    ASSERT_EQ(Character->GetCharacterMovement(), nullptr);
    Character->LaunchCharacter(FVector(0, 0, 1000), true, true);
    EXPECT_TRUE(Character->LaunchedEvents.empty());
    EXPECT_TRUE(Observer.Launches.empty());
    World.BeginPlay();
    World.Tick(0.1); // and moving it is no error
}

TEST_F(CharacterTest, MovementAppliesALaunchThenFallsAndLands)
{
    ATestCharacter* Character = SpawnWalker(FVector(300, 0, 0));
    UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
    World.BeginPlay();
    EXPECT_TRUE(Movement->IsMovingOnGround());

    // Half a second at 300 along X gives 150 units. The expected position is compared exactly, so
    // walking must neither slow the character nor change its height.
    World.Tick(0.5);
    EXPECT_EQ(Character->GetActorLocation(), FVector(150, 0, 88));

    Character->LaunchCharacter(FVector(0, 0, 1000), true, true);
    World.Tick(0.5);
    // velocity := launch (the walk discarded), then one falling step.
    EXPECT_TRUE(Movement->IsFalling());
    // The falling step takes gravity off first, 1000 - 490 = 510, and then moves with the reduced
    // velocity: 88 + 255 = 343. Moving before applying gravity would give 588 instead.
    EXPECT_EQ(Movement->Velocity, FVector(0, 0, 1000 - 980 * 0.5));
    EXPECT_EQ(Character->GetActorLocation(), FVector(150, 0, 88 + 510 * 0.5));

    // By the same step the heights run 353, 118 and then below the floor, so landing is due on the
    // third tick. The limit of 10 keeps a character that never lands from hanging the test.
    for (int32 Frame = 0; Frame < 10 && Movement->IsFalling(); ++Frame)
        World.Tick(0.5);
    EXPECT_TRUE(Movement->IsMovingOnGround());
    // The last falling step would overshoot the floor, so exact equality here checks that landing
    // puts the capsule back on it and clears the vertical velocity.
    EXPECT_EQ(Character->GetActorLocation().Z, 88.0);
    EXPECT_EQ(Movement->Velocity.Z, 0.0);
}

// A zero pending velocity counts as no launch. Even with both override flags set, which would
// otherwise stop the walk, the character keeps its 300 along Y; the launched event is still
// raised.
TEST_F(CharacterTest, ZeroLaunchIsNeverApplied)
{
    ATestCharacter* Character = SpawnWalker(FVector(0, 300, 0));
    World.BeginPlay();
    Character->LaunchCharacter(FVector::ZeroVector, true, true);
    EXPECT_EQ(Character->LaunchedEvents.size(), 1u);
    EXPECT_FALSE(Character->GetCharacterMovement()->HandlePendingLaunch());
    World.Tick(1.0);
    EXPECT_TRUE(Character->GetCharacterMovement()->IsMovingOnGround());
    EXPECT_EQ(Character->GetCharacterMovement()->Velocity, FVector(0, 300, 0));
}

TEST_F(CharacterTest, StartOfPlayFallsWhenTheCapsuleIsAboveTheFloor)
{
    // The capsule's bottom is 0.5 above the floor here, which is already enough to start in
    // falling mode.
    ATestCharacter* High = World.SpawnActor<ATestCharacter>(FName(), FTransform(FVector(0, 0, 88.5)));
    ATestCharacter* OnFloor = World.SpawnActor<ATestCharacter>(FName(), FTransform(FVector(500, 0, 88)));
    // Scale 0.5 halves the half height to 44, so a centre at Z 44 rests on the floor. A check
    // using the unscaled 88 would get this character's height above the floor wrong.
    ATestCharacter* Scaled = World.SpawnActor<ATestCharacter>(
        FName(), FTransform(FQuat::Identity, FVector(1000, 0, 44), FVector(0.5, 0.5, 0.5)));
    World.BeginPlay();
    EXPECT_TRUE(High->GetCharacterMovement()->IsFalling());
    EXPECT_TRUE(OnFloor->GetCharacterMovement()->IsMovingOnGround());
    EXPECT_TRUE(Scaled->GetCharacterMovement()->IsMovingOnGround());
    EXPECT_EQ(Scaled->GetCapsuleComponent()->GetScaledCapsuleHalfHeight(), 44.0);
}
