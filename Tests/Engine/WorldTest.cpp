// UWorld: spawning, destruction, frames, life spans and overlap events.
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "EngineTestClasses.h"
#include "GameFramework/BoxActor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct FEventLog : IWorldObserver
{
    void OnBeginOverlap(AActor* Actor, AActor* Other) override { Begins.emplace_back(Actor, Other); }
    void OnActorDestroyed(AActor* Actor) override { Destroyed.push_back(Actor); }
    std::vector<std::pair<AActor*, AActor*>> Begins;
    std::vector<AActor*> Destroyed;
};

class WorldTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureEngineStarted(); }
    void SetUp() override { World.SetObserver(&Log); }

    ABoxActor* SpawnBox(const FVector& Location, const FVector& Extent, const FQuat& Rotation = FQuat::Identity)
    {
        ABoxActor* Box = World.SpawnActor<ABoxActor>(FName(), FTransform(Rotation, Location));
        Box->GetBoxComponent()->SetBoxExtent(Extent);
        return Box;
    }

    FEventLog Log;
    UWorld World;
};
} // namespace

TEST_F(WorldTest, SpawnRefusesWhatCannotBeAnActorInThisWorld)
{
    struct FCase
    {
        const char* Name;
        UClass* Class;
        FName ActorName;
        const char* Error;
    };
    World.SpawnActor<ABoxActor>(FName("Taken"), FTransform());
    const FCase Cases[] = {
        {"null class", nullptr, FName(), "no class"},
        {"not an actor", UBoxComponent::StaticClass(), FName(), "is not an actor class"},
        {"abstract", UPrimitiveComponent::StaticClass(), FName(), "is not an actor class"},
        {"name in use", ABoxActor::StaticClass(), FName("Taken"), "already exists"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        std::string Error;
        EXPECT_EQ(World.SpawnActor(Case.Class, Case.ActorName, FTransform(), &Error), nullptr);
        EXPECT_NE(Error.find(Case.Error), std::string::npos) << Error;
    }
    EXPECT_EQ(World.GetActors().Num(), 1);

    // Another world has its own names.
    UWorld Other;
    EXPECT_NE(Other.SpawnActor<ABoxActor>(FName("Taken"), FTransform()), nullptr);
}

TEST_F(WorldTest, SpawnNamesPlacesAndRootsTheActor)
{
    ABoxActor* First = World.SpawnActor<ABoxActor>(FName(), FTransform(FVector(1, 2, 3)));
    ABoxActor* Second = World.SpawnActor<ABoxActor>(FName(), FTransform());
    // "<ClassName>_<N>", N counting on per class (in this process).
    EXPECT_EQ(First->GetFName().GetPlainNameString(), "BoxActor");
    EXPECT_EQ(Second->GetFName().GetPlainNameString(), "BoxActor");
    EXPECT_EQ(Second->GetFName().GetNumber(), First->GetFName().GetNumber() + 1);
    EXPECT_EQ(First->GetActorLocation(), FVector(1, 2, 3));

    // Without a root from its constructor, the first scene component becomes it.
    ATwoBoxActor* Pair = World.SpawnActor<ATwoBoxActor>(FName(), FTransform(FVector(4, 5, 6)));
    EXPECT_EQ(Pair->GetRootComponent(), Pair->BoxA);
    EXPECT_EQ(Pair->BoxB->GetComponentLocation(), FVector(14, 5, 6));
    AActor* Rootless = World.SpawnActor<ATestActor>(FName("Rootless"), FTransform(FVector(4, 5, 6)));
    EXPECT_EQ(Rootless->GetRootComponent(), nullptr); // it has no component at all
    ASSERT_EQ(World.GetActors().Num(), 4);
    EXPECT_EQ(World.GetActors()[0], First);
    EXPECT_EQ(World.GetActors()[3], Rootless);
    EXPECT_EQ(Rootless->GetOuter(), reinterpret_cast<UObject*>(World.GetPackage()));
}

TEST_F(WorldTest, FramesCountAndLifeSpansEnd)
{
    AActor* Short = World.SpawnActor<ABoxActor>(FName(), FTransform());
    AActor* Forever = World.SpawnActor<ABoxActor>(FName(), FTransform());
    Short->SetLifeSpan(0.3);
    Forever->SetLifeSpan(0.0);
    World.BeginPlay();
    EXPECT_EQ(World.GetFrameNumber(), 0u);
    World.Tick(0.1);
    World.Tick(0.1);
    EXPECT_EQ(World.GetActors().Num(), 2);
    World.Tick(0.1); // 0.1 * 3 falls a hair short of 0.3 in doubles
    EXPECT_EQ(World.GetFrameNumber(), 3u);
    EXPECT_NEAR(World.GetTimeSeconds(), 0.3, 1e-12);
    ASSERT_EQ(World.GetActors().Num(), 1);
    EXPECT_EQ(World.GetActors()[0], Forever);
    ASSERT_EQ(Log.Destroyed.size(), 1u);
    EXPECT_EQ(Log.Destroyed[0], Short);
}

TEST_F(WorldTest, DestroyingAnActorDestroysItsComponentsAndNothingElse)
{
    const int32 AliveBefore = FUObjectArray::Get().GetObjectArrayNumAlive();
    ACharacter* Character = World.SpawnActor<ACharacter>(FName(), FTransform());
    AActor* Box = World.SpawnActor<ABoxActor>(FName(), FTransform());
    EXPECT_EQ(FUObjectArray::Get().GetObjectArrayNumAlive(), AliveBefore + 5);
    const FWeakObjectPtr Capsule(Character->GetCapsuleComponent());
    World.DestroyActor(Character);
    World.DestroyActor(nullptr);
    EXPECT_EQ(Capsule.Get(), nullptr);
    EXPECT_EQ(FUObjectArray::Get().GetObjectArrayNumAlive(), AliveBefore + 2);
    EXPECT_EQ(World.GetActors().Num(), 1);
    EXPECT_EQ(World.GetActors()[0], Box);
    {
        UWorld Temporary;
        Temporary.SpawnActor<ACharacter>(FName(), FTransform());
    }
    EXPECT_EQ(FUObjectArray::Get().GetObjectArrayNumAlive(), AliveBefore + 2);
}

TEST_F(WorldTest, BeginOverlapIsRaisedOnBothActorsOncePerMeeting)
{
    FRecordingListener Listener(ATestCharacter::StaticClass());
    ABoxActor* Box = SpawnBox(FVector(0, 0, 20), FVector(100, 100, 20));
    ATestCharacter* Walker = World.SpawnActor<ATestCharacter>(FName(), FTransform(FVector(-300, 0, 88)));
    UCharacterMovementComponent* Movement = Walker->GetCharacterMovement();
    Movement->Velocity = FVector(83, 0, 0);
    FScriptDelegate Delegate;
    Delegate.BindUFunction(Walker, Listener.GetFunctionName());
    Walker->OnActorBeginOverlap.AddUnique(Delegate);

    World.BeginPlay();
    World.Tick(1.0);
    EXPECT_TRUE(Log.Begins.empty());
    // At x = -134 the capsule's side touches the box: touching overlaps.
    World.Tick(1.0);
    ASSERT_EQ(Log.Begins.size(), 2u);
    EXPECT_EQ(Log.Begins[0], std::make_pair(static_cast<AActor*>(Box), static_cast<AActor*>(Walker)));
    EXPECT_EQ(Log.Begins[1], std::make_pair(static_cast<AActor*>(Walker), static_cast<AActor*>(Box)));
    ASSERT_EQ(FRecordingListener::Calls().size(), 1u);
    EXPECT_EQ(FRecordingListener::Calls()[0].OverlappedActor, Walker);
    EXPECT_EQ(FRecordingListener::Calls()[0].OtherActor, Box);

    // Staying inside raises nothing more; leaving and coming back begins again.
    Movement->Velocity = FVector::ZeroVector;
    World.Tick(1.0);
    World.Tick(1.0);
    EXPECT_EQ(Log.Begins.size(), 2u);
    Movement->Velocity = FVector(300, 0, 0);
    World.Tick(1.0);
    EXPECT_EQ(Log.Begins.size(), 2u);
    Movement->Velocity = FVector(-300, 0, 0);
    World.Tick(1.0);
    EXPECT_EQ(Log.Begins.size(), 4u);
    EXPECT_EQ(FRecordingListener::Calls().size(), 2u);
}

TEST_F(WorldTest, OverlapNeedsEventsOnBothComponentsAndAnotherActor)
{
    // Two boxes of one actor overlap each other: never an event.
    ATwoBoxActor* Pair = World.SpawnActor<ATwoBoxActor>(FName(), FTransform(FVector(500, 0, 0)));
    ABoxActor* A = SpawnBox(FVector(0, 0, 0), FVector(50, 50, 50));
    ABoxActor* B = SpawnBox(FVector(60, 0, 0), FVector(50, 50, 50));
    B->GetBoxComponent()->bGenerateOverlapEvents = false;
    World.BeginPlay();
    EXPECT_TRUE(Log.Begins.empty());
    B->GetBoxComponent()->bGenerateOverlapEvents = true;
    World.Tick(0.1);
    ASSERT_EQ(Log.Begins.size(), 2u);
    EXPECT_EQ(Log.Begins[0].first, A);

    // Both boxes of one actor meeting another actor: one begin, not two.
    Log.Begins.clear();
    Pair->GetRootComponent()->SetWorldLocation(FVector(0, 200, 0));
    ABoxActor* Wide = SpawnBox(FVector(0, 300, 0), FVector(200, 100, 50));
    World.Tick(0.1);
    ASSERT_EQ(Log.Begins.size(), 2u);
    EXPECT_EQ(Log.Begins[0], std::make_pair(static_cast<AActor*>(Pair), static_cast<AActor*>(Wide)));
}

TEST_F(WorldTest, RotatedBoxesOverlapExactlyNotByTheirBounds)
{
    // A box turned 45 degrees about Z: its bounds reach x = 70.7, the solid
    // only at its corner. A second box whose bounds meet the first's bounds
    // but not the solid gives no event; moved in, it does.
    const FQuat Turned = FQuat::FromAxisAngle(FVector(0, 0, 1), std::numbers::pi / 4);
    ABoxActor* Diamond = SpawnBox(FVector(0, 0, 0), FVector(50, 50, 50), Turned);
    ABoxActor* Near = SpawnBox(FVector(100, 60, 0), FVector(40, 10, 50));
    World.BeginPlay();
    EXPECT_TRUE(Log.Begins.empty());
    Near->GetRootComponent()->SetWorldLocation(FVector(100, 0, 0));
    World.Tick(0.1);
    ASSERT_EQ(Log.Begins.size(), 2u);
    EXPECT_EQ(Log.Begins[0].first, Diamond);
}

TEST_F(WorldTest, DestroyFromAnEventWaitsForTheStepAndSilencesTheActor)
{
    // A listener on the first box that destroys both boxes: the second gets
    // no event of its own, and both go when the overlap step is done.
    static UWorld* CurrentWorld = nullptr;
    static int32 Calls = 0;
    CurrentWorld = &World;
    Calls = 0;
    FRecordingListener Listener(ABoxActor::StaticClass(), "Destroyer");
    UFunction* Destroyer = ABoxActor::StaticClass()->FindFunctionByName(Listener.GetFunctionName());
    Destroyer->Func = [](UObject*, FFrame& Stack, void* const)
    {
        P_GET_OBJECT(AActor, Overlapped);
        P_GET_OBJECT(AActor, Other);
        P_FINISH;
        ++Calls;
        CurrentWorld->DestroyActor(Other);
        CurrentWorld->DestroyActor(Other); // twice while pending is harmless
        CurrentWorld->DestroyActor(Overlapped);
        EXPECT_TRUE(Other->IsActorBeingDestroyed());
        EXPECT_NE(Other->GetRootComponent(), nullptr); // still whole until the step ends
    };
    ABoxActor* First = SpawnBox(FVector(0, 0, 0), FVector(32, 32, 32));
    ABoxActor* Second = SpawnBox(FVector(10, 0, 0), FVector(32, 32, 32));
    for (ABoxActor* Box : {First, Second})
    {
        FScriptDelegate Delegate;
        Delegate.BindUFunction(Box, Listener.GetFunctionName());
        Box->OnActorBeginOverlap.AddUnique(Delegate);
    }

    World.BeginPlay();
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Log.Begins.size(), 1u); // the first box's event only
    EXPECT_EQ(World.GetActors().Num(), 0);
    EXPECT_EQ(Log.Destroyed.size(), 2u);
}

TEST_F(WorldTest, ActorsOfSeveralShapesOverlapWhileAnyOfTheirPairsDoes)
{
    // A pair of one-shape actors is one component pair; an actor of two
    // boxes meeting a probe is two, and the actors overlap while either does.
    ATwoBoxActor* Two = World.SpawnActor<ATwoBoxActor>(FName(), FTransform());
    Two->BoxA->SetBoxExtent(FVector(10, 10, 10));
    Two->BoxB->SetBoxExtent(FVector(10, 10, 10));
    Two->BoxB->SetRelativeLocation(FVector(200, 0, 0));
    ABoxActor* Probe = SpawnBox(FVector(-100, 0, 0), FVector(110, 10, 10)); // box A only
    World.BeginPlay();
    ASSERT_EQ(Log.Begins.size(), 2u);
    EXPECT_EQ(Log.Begins[0], std::make_pair(static_cast<AActor*>(Two), static_cast<AActor*>(Probe)));
    for (const double X : {100.0, 300.0}) // both boxes, then box B only
    {
        Probe->GetRootComponent()->SetWorldLocation(FVector(X, 0, 0));
        World.Tick(0.1);
        EXPECT_EQ(Log.Begins.size(), 2u) << X;
    }
    Probe->GetRootComponent()->SetWorldLocation(FVector(600, 0, 0)); // neither
    World.Tick(0.1);
    Probe->GetRootComponent()->SetWorldLocation(FVector(-100, 0, 0));
    World.Tick(0.1);
    EXPECT_EQ(Log.Begins.size(), 4u);
}

// A crowd at one spot holds a pair for every two of its members; past the
// world's limit the update that met it is dropped whole.
TEST(WorldOverlapLimitTest, PassingTheLimitStopsOverlapUpdatesWithNothingHalfDone)
{
    EnsureEngineStarted();
    struct FCase
    {
        const char* Name;
        int32 AtStart;    // boxes at one spot when play begins
        int32 Joining;    // boxes added there before the next frame
        bool bPassedAtStart;
    };
    // 5 boxes make 10 pairs, 6 make 15: the limit is 10.
    const FCase Cases[] = {
        {"at the limit, then past it", 5, 1, false},
        {"past it from the start", 6, 0, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FWorldSettings Settings;
        Settings.MaxOverlapPairs = 10;
        FEventLog Log;
        UWorld World(Settings);
        World.SetObserver(&Log);
        const auto SpawnAtSpot = [&World]
        {
            ABoxActor* Box = World.SpawnActor<ABoxActor>(FName(), FTransform(FVector(0, 0, 0)));
            Box->GetBoxComponent()->SetBoxExtent(FVector(50, 50, 50));
            return Box;
        };
        for (int32 Index = 0; Index < Case.AtStart; ++Index)
            SpawnAtSpot();
        World.BeginPlay();
        EXPECT_EQ(World.HasPassedOverlapLimit(), Case.bPassedAtStart);
        const SIZE_T BeginsAtStart = Case.bPassedAtStart ? 0 : 2 * 10;
        EXPECT_EQ(Log.Begins.size(), BeginsAtStart);

        for (int32 Index = 0; Index < Case.Joining; ++Index)
            SpawnAtSpot();
        World.Tick(0.1);
        EXPECT_TRUE(World.HasPassedOverlapLimit());
        EXPECT_EQ(Log.Begins.size(), BeginsAtStart);

        // Overlaps stay as they were: parting and meeting again begins nothing,
        // and a destroyed actor's pairs go without harm.
        AActor* First = World.GetActors()[0];
        First->GetRootComponent()->SetWorldLocation(FVector(1000, 0, 0));
        World.Tick(0.1);
        First->GetRootComponent()->SetWorldLocation(FVector(0, 0, 0));
        World.Tick(0.1);
        World.DestroyActor(World.GetActors()[1]);
        World.Tick(0.1);
        EXPECT_EQ(Log.Begins.size(), BeginsAtStart);
        EXPECT_EQ(World.GetActors().Num(), Case.AtStart + Case.Joining - 1);
        EXPECT_EQ(World.GetFrameNumber(), 4u);
    }
}
