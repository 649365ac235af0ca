// A bump collider in a world: characters tagged "Enemy" that walk into its
// box are launched on that frame, and again each time they come back.
#include "BumpColliderTestSupport.h"
#include "Components/BoxComponent.h"
#include "EngineObjectSystem.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
class BumpColliderWorld : public testing::Test
{
protected:
    static void SetUpTestSuite() { InitEngineObjectSystem(); }
    void SetUp() override
    {
        Log.World = &World;
        World.SetObserver(&Log);
        Collider = World.SpawnActor<ABumpCollider>(FName("Bumper"), FTransform(FVector(0, 0, 20)));
        Collider->BumperTrigger->SetBoxExtent(FVector(100, 100, 20));
    }

    ARecordingCharacter* SpawnWalker(const char* Name, double Y, bool bEnemy)
    {
        auto* Walker = static_cast<ARecordingCharacter*>(
            World.SpawnActor(ARecordingCharacter::StaticClass(), FName(Name), FTransform(FVector(-300, Y, 88))));
        if (bEnemy)
            Walker->Tags.Add(FName("Enemy"));
        Walker->GetCharacterMovement()->Velocity = FVector(100, 0, 0);
        return Walker;
    }

    FBumpEventLog Log;
    UWorld World;
    ABumpCollider* Collider = nullptr;
};
} // namespace

TEST_F(BumpColliderWorld, EnemyWalkingInIsLaunchedOnThatFrameAndAgainWhenItComesBack)
{
    ARecordingCharacter* Enemy = SpawnWalker("Enemy", 0, true);
    ARecordingCharacter* Friend = SpawnWalker("Friend", -90, false);
    World.BeginPlay();
    EXPECT_TRUE(Collider->OnActorBeginOverlap.IsBound());

    // The capsule's side reaches the box (x = -134) after 1.66 s.
    uint64 BeginFrame = 0;
    for (int32 Frame = 0; Frame < 40 && Log.Launches.empty(); ++Frame)
    {
        World.Tick(0.1);
        if (!Log.Begins.empty() && BeginFrame == 0)
            BeginFrame = World.GetFrameNumber();
    }
    ASSERT_EQ(Log.Launches.size(), 1u);
    EXPECT_EQ(Log.Launches[0].Character, Enemy);
    EXPECT_EQ(Log.Launches[0].Velocity, FVector(0, 0, 1000));
    EXPECT_EQ(Log.Launches[0].Frame, BeginFrame); // launched on the frame the overlap began
    EXPECT_EQ(Log.Launches[0].Frame, 17u);
    EXPECT_TRUE(Friend->LaunchCalls.empty()); // it entered too, untagged

    // The next frame applies it: straight up, the walk discarded.
    World.Tick(0.1);
    UCharacterMovementComponent* Movement = Enemy->GetCharacterMovement();
    EXPECT_TRUE(Movement->IsFalling());
    EXPECT_EQ(Movement->Velocity, FVector(0, 0, 1000 - 98.0));

    // Up out of the box and back down into it: launched again.
    for (int32 Frame = 0; Frame < 40 && Log.Launches.size() < 2; ++Frame)
        World.Tick(0.1);
    ASSERT_EQ(Log.Launches.size(), 2u);
    EXPECT_EQ(Log.Launches[1].Character, Enemy);
    EXPECT_EQ(Enemy->LaunchCalls.size(), 2u);
}
