// AActor and its components: tags, up vector, tick defaults, default
// subobjects, begin play.
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "EngineTestClasses.h"
#include "GameFramework/BoxActor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/Stack.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// World is a plain member, and gtest builds a new fixture object for each test, so no test sees
// actors another one spawned. SetUpTestSuite runs once, before the first of these objects exists,
// so the engine is already started when a UWorld is constructed.
class ActorTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureEngineStarted(); }
    UWorld World;
};

// Compares axis by axis, because a quarter turn built from pi / 2 leaves tiny rounding errors
// where the exact result would be 0 or 1. Failures are non-fatal and point into this helper, so
// loops need a SCOPED_TRACE to tell which case failed.
void ExpectNear(const FVector& Actual, const FVector& Expected, double Tolerance = 1e-9)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
} // namespace

TEST_F(ActorTest, ActorHasTagComparesEntryAndNumber)
{
    AActor* Actor = World.SpawnActor<ATestActor>(FName(), FTransform());
    // A trailing "_3" is split off as the name's number, so "Enemy_3" shares its entry with
    // "Enemy" but not its number. "_03" has a leading zero and stays part of the text, which makes
    // it a different entry.
    Actor->Tags = {FName("Enemy_3"), FName("friendly")};
    EXPECT_FALSE(Actor->ActorHasTag(FName("Enemy")));
    EXPECT_TRUE(Actor->ActorHasTag(FName("Enemy_3")));
    EXPECT_FALSE(Actor->ActorHasTag(FName("Enemy_03")));
    EXPECT_TRUE(Actor->ActorHasTag(FName("FRIENDLY"))); // names ignore letter case
    EXPECT_FALSE(Actor->ActorHasTag(FName()));
    // With the none name really in the array, the next check can fail only by rejecting that name,
    // not by missing it. The count of 3 shows that the array itself does take it.
    Actor->Tags.Add(FName());
    EXPECT_FALSE(Actor->ActorHasTag(FName())); // the none name is never a tag
    EXPECT_EQ(Actor->Tags.Num(), 3);
}

TEST_F(ActorTest, UpVectorFollowsTheRootsWorldRotationOnly)
{
    struct FCase
    {
        const char* Name;
        FTransform Transform;
        FVector ExpectedUp;
    };
    const double Quarter = std::numbers::pi / 2.0;
    // A quarter turn about +Y carries (0, 0, 1) to (1, 0, 0), and one about +X carries it to (0,
    // -1, 0). Yaw turns about the up axis itself and changes nothing. The uneven scale (3, 0.5, 7)
    // must not stretch the result, hence the unit length check below.
    const FCase Cases[] = {
        {"identity", FTransform(), FVector(0, 0, 1)},
        {"pitched so up is +X", FTransform(FQuat::FromAxisAngle(FVector(0, 1, 0), Quarter), FVector(5, 6, 7)),
         FVector(1, 0, 0)},
        {"rolled so up is -Y", FTransform(FQuat::FromAxisAngle(FVector(1, 0, 0), Quarter), FVector()),
         FVector(0, -1, 0)},
        {"scaled and moved", FTransform(FQuat::Identity, FVector(100, 0, 0), FVector(3, 0.5, 7)), FVector(0, 0, 1)},
        {"yawed", FTransform(FRotator(0, 90, 0), FVector()), FVector(0, 0, 1)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AActor* Actor = World.SpawnActor<ABoxActor>(FName(), Case.Transform);
        ASSERT_NE(Actor->GetRootComponent(), nullptr);
        const FVector Up = Actor->GetActorUpVector();
        ExpectNear(Up, Case.ExpectedUp);
        EXPECT_NEAR(Up.Dot(Up), 1.0, 1e-12);
    }
    // Without a root component there is nowhere to keep the spawn transform: the location reads as
    // zero and up falls back to world Z, although a pitch of 90 was passed in.
    AActor* Rootless = World.SpawnActor<ATestActor>(FName(), FTransform(FRotator(90, 0, 0), FVector(1, 2, 3)));
    EXPECT_EQ(Rootless->GetRootComponent(), nullptr);
    EXPECT_EQ(Rootless->GetActorUpVector(), FVector(0, 0, 1));
    EXPECT_EQ(Rootless->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(ActorTest, AttachedComponentsTakeTheirParentsTransform)
{
    ABoxActor* Actor = World.SpawnActor<ABoxActor>(FName(), FTransform(FVector(10, 0, 0)));
    USceneComponent* Child = NewObject<USceneComponent>(Actor, FName("Child"));
    Child->SetRelativeLocation(FVector(0, 0, 5));
    Child->SetupAttachment(Actor->GetRootComponent());
    ExpectNear(Child->GetComponentLocation(), FVector(10, 0, 5));
    // The root stays at (10, 0, 0) while the turn swings the child's offset from (0, 0, 5) to (5,
    // 0, 0), so the child lands at (15, 0, 0) without being touched itself.
    Actor->GetRootComponent()->SetRelativeRotation(FQuat::FromAxisAngle(FVector(0, 1, 0), std::numbers::pi / 2));
    ExpectNear(Child->GetComponentLocation(), FVector(15, 0, 0));
    ExpectNear(Child->GetUpVector(), FVector(1, 0, 0));
    EXPECT_EQ(Actor->GetComponents().Num(), 2); // the box and the child, both destroyed with the actor
}

TEST_F(ActorTest, NewActorKeepsTheEngineDefaults)
{
    AActor* Actor = World.SpawnActor<ATestActor>(FName(), FTransform());
    EXPECT_FALSE(Actor->PrimaryActorTick.bCanEverTick);
    EXPECT_TRUE(Actor->PrimaryActorTick.bStartWithTickEnabled);
    EXPECT_EQ(Actor->PrimaryActorTick.TickGroup, TG_PrePhysics);
    EXPECT_EQ(Actor->PrimaryActorTick.TickInterval, 0.0f);
    EXPECT_TRUE(Actor->Tags.IsEmpty());
    EXPECT_FALSE(Actor->OnActorBeginOverlap.IsBound());
    EXPECT_FALSE(Actor->HasActorBegunPlay());
    EXPECT_EQ(Actor->GetWorld(), &World);

    UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
    EXPECT_EQ(Box->BoxExtent, FVector(32, 32, 32));
    EXPECT_TRUE(Box->bGenerateOverlapEvents);
    UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(Actor);
    EXPECT_EQ(Capsule->CapsuleRadius, 22.0);
    EXPECT_EQ(Capsule->CapsuleHalfHeight, 44.0);
    EXPECT_EQ(Box->GetOwner(), Actor);
}

TEST_F(ActorTest, DefaultSubobjectsBelongToEachInstance)
{
    ACharacter* A = World.SpawnActor<ACharacter>(FName("A"), FTransform());
    ACharacter* B = World.SpawnActor<ACharacter>(FName("B"), FTransform());
    // The class default object goes through the same checks, since it must own a capsule and
    // movement component too and not share them with the instances.
    ACharacter* Default = ACharacter::StaticClass()->GetDefaultObject<ACharacter>();
    for (ACharacter* Character : {A, B, Default})
    {
        UCapsuleComponent* Capsule = Character->GetCapsuleComponent();
        ASSERT_NE(Capsule, nullptr);
        EXPECT_EQ(Capsule->GetOuter(), Character);
        EXPECT_EQ(Capsule->GetOwner(), Character);
        EXPECT_EQ(Capsule->GetFName(), FName("CollisionCylinder"));
        EXPECT_TRUE(Capsule->HasAnyFlags(RF_DefaultSubObject));
        EXPECT_EQ(Character->GetRootComponent(), Capsule);
        // These differ from the 22 and 44 of a bare capsule component, so they show that the
        // character's own sizes were applied.
        EXPECT_EQ(Capsule->CapsuleRadius, 34.0);
        EXPECT_EQ(Capsule->CapsuleHalfHeight, 88.0);
        ASSERT_NE(Character->GetCharacterMovement(), nullptr);
        EXPECT_EQ(Character->GetCharacterMovement()->GetOuter(), Character);
        EXPECT_EQ(Character->GetCharacterMovement()->UpdatedComponent, Capsule);
    }
    EXPECT_NE(A->GetCapsuleComponent(), B->GetCapsuleComponent());
    EXPECT_NE(A->GetCapsuleComponent(), Default->GetCapsuleComponent());
    EXPECT_TRUE(Default->GetCapsuleComponent()->HasAnyFlags(RF_ArchetypeObject));
}

TEST_F(ActorTest, BeginPlayRunsOnceAndRaisesTheScriptEventWhenThereIsOne)
{
    // A script class's "ReceiveBeginPlay": a script function whose code only
    // returns; its thunk counts the runs.
    static int32 ScriptRuns = 0;
    // The counter is static so that the lambda below can use it without a capture. It therefore
    // outlives the test body and has to be reset in case the test is repeated in one process.
    ScriptRuns = 0;
    UClass* Class = ATestActor::StaticClass();
    UFunction* Event = NewObject<UFunction>(Class, FName("ReceiveBeginPlay"), RF_Transient);
    Event->FunctionFlags = FUNC_Event | FUNC_BlueprintEvent;
    Event->Script = {EX_Return};
    Event->Func = [](UObject* Context, FFrame& Stack, void* const Result)
    {
        ++ScriptRuns;
        UObject::ProcessInternal(Context, Stack, Result);
    };
    Event->StaticLink();
    // The class is shared by the whole process, so from here on every ATestActor can find this
    // event by name until the cleanup at the end removes it.
    Class->AddFunctionToFunctionMap(Event, Event->GetFName());

    AActor* Actor = World.SpawnActor<ATestActor>(FName(), FTransform());
    // This actor's class has no such event, so it begins play without adding to ScriptRuns; that
    // is why the count is 1 and not 2 afterwards.
    AActor* Plain = World.SpawnActor<ABoxActor>(FName(), FTransform());
    EXPECT_EQ(ScriptRuns, 0); // spawning does not begin play
    World.BeginPlay();
    EXPECT_EQ(ScriptRuns, 1);
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_TRUE(Plain->HasActorBegunPlay());
    // Three more ways to reach begin play: the world again, a frame, and a direct dispatch. An
    // actor that has begun play must ignore them all.
    World.BeginPlay();
    World.Tick(0.1);
    Actor->DispatchBeginPlay();
    EXPECT_EQ(ScriptRuns, 1);

    // An actor spawned during play begins play with the next frame.
    AActor* Late = World.SpawnActor<ATestActor>(FName(), FTransform());
    EXPECT_FALSE(Late->HasActorBegunPlay());
    World.Tick(0.1);
    EXPECT_TRUE(Late->HasActorBegunPlay());
    EXPECT_EQ(ScriptRuns, 2);

    // The map entry goes first, while Event can still give its name and before the map would hold
    // a destroyed function. The checks above are all EXPECT, not ASSERT, so a failed one still
    // reaches this cleanup; an early return would leave the event on the class for later tests.
    Class->FuncMap.erase(Event->GetFName());
    StaticDestroyObject(Event);
}
