// ABumpCollider: construction, the launch of characters tagged "Enemy", and
// the overlap binding made by BeginPlay.
#include "BumpColliderTestSupport.h"
#include "Components/BoxComponent.h"
#include "EngineObjectSystem.h"
#include "GameFramework/BoxActor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/SparseDelegate.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numbers>

namespace
{
// The object system is initialised once for the suite, while each test gets its own UWorld and so
// starts without colliders or characters from an earlier one. Class objects and their default
// objects outlive a test, so a test that alters them has to put them back.
class BumpColliderTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { InitEngineObjectSystem(); }

    // Spawns without calling BeginPlay, so the overlap event stays unbound until a test calls it.
    // The launch tests don't need the binding, since they call the handler directly.
    ABumpCollider* SpawnCollider(const FTransform& Transform = FTransform())
    {
        return World.SpawnActor<ABumpCollider>(FName(), Transform);
    }
    // Class must be ARecordingCharacter or derive from it, because the static_cast is unchecked.
    // The tag is added after spawning, so the actor already exists without it during construction.
    ARecordingCharacter* SpawnEnemy(UClass* Class = ARecordingCharacter::StaticClass())
    {
        auto* Character = static_cast<ARecordingCharacter*>(World.SpawnActor(Class, FName(), FTransform()));
        Character->Tags.Add(FName("Enemy"));
        return Character;
    }
    // Reads the listener list kept for this actor and event name. IsBound gives just a yes or no,
    // whereas the list also shows duplicates, the bound object and the function name.
    static std::vector<FScriptDelegate> Listeners(const AActor* Collider)
    {
        return FSparseDelegateStorage::GetListeners(Collider, FName("OnActorBeginOverlap"));
    }

    UWorld World;
};

// Tolerance is absolute and applies to each axis separately. A tolerance of 0 still passes for
// equal values, which the zero power case relies on.
void ExpectNear(const FVector& Actual, const FVector& Expected, double Tolerance)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
    EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}
} // namespace

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TEST_F(BumpColliderTest, EveryColliderIncludingTheDefaultHasItsOwnBoxAndDefaults)
{
    ABumpCollider* Made = NewObject<ABumpCollider>(World.GetPackage(), FName("Made"));
    ABumpCollider* Other = NewObject<ABumpCollider>(World.GetPackage(), FName("Other"));
    // The class default object goes through the same checks as the two instances, so a box shared
    // between it and them would show up in the outer and owner checks.
    ABumpCollider* Default = ABumpCollider::StaticClass()->GetDefaultObject<ABumpCollider>();
    for (ABumpCollider* Collider : {Made, Other, Default})
    {
        SCOPED_TRACE(Collider->GetName());
        EXPECT_EQ(Collider->BumpPower, 1000);
        EXPECT_TRUE(Collider->PrimaryActorTick.bCanEverTick);
        EXPECT_TRUE(Collider->PrimaryActorTick.bStartWithTickEnabled);
        EXPECT_EQ(Collider->PrimaryActorTick.TickGroup, TG_PrePhysics);
        EXPECT_EQ(Collider->PrimaryActorTick.TickInterval, 0.0f);
        EXPECT_TRUE(Collider->Tags.IsEmpty());
        // The binding belongs to BeginPlay, so construction alone must leave the event unbound.
        EXPECT_FALSE(Collider->OnActorBeginOverlap.IsBound());
        // The constructor makes no root and attaches nothing.
        EXPECT_EQ(Collider->GetRootComponent(), nullptr);

        UBoxComponent* Box = Collider->BumperTrigger;
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(Box->GetClass(), UBoxComponent::StaticClass());
        EXPECT_EQ(Box->GetFName(), FName("BoxComponent"));
        EXPECT_EQ(Box->GetOuter(), Collider);
        EXPECT_EQ(Box->GetOwner(), Collider);
        EXPECT_TRUE(Box->HasAnyFlags(RF_DefaultSubObject));
        EXPECT_FALSE(Box->HasAnyFlags(RF_Transient)); // made non-transient
        EXPECT_EQ(Box->GetAttachParent(), nullptr);
        EXPECT_TRUE(Box->GetAttachChildren().IsEmpty());
        EXPECT_EQ(Box->BoxExtent, FVector(32, 32, 32)); // untouched
        EXPECT_TRUE(Box->bGenerateOverlapEvents);
        ASSERT_EQ(Collider->GetComponents().Num(), 1);
    }
    EXPECT_NE(Made->BumperTrigger, Other->BumperTrigger);
    EXPECT_NE(Made->BumperTrigger, Default->BumperTrigger);
    // The default object's box is itself a template, so it carries the archetype flag as well.
    EXPECT_TRUE(Default->BumperTrigger->HasAnyFlags(RF_ArchetypeObject));

    // Destroying a collider leaves its box to the engine.
    const FWeakObjectPtr Box(Made->BumperTrigger);
    // The pointer is saved first because Made can't be read once it is destroyed. The weak pointer
    // then shows whether the box survived, and the raw one says which object to expect.
    UBoxComponent* BoxObject = Made->BumperTrigger;
    StaticDestroyObject(Made);
    EXPECT_EQ(Box.Get(), BoxObject);
    StaticDestroyObject(BoxObject);
    // The box goes before its collider here, since its address is read through Other.
    StaticDestroyObject(Other->BumperTrigger);
    StaticDestroyObject(Other);
}

// NewObject leaves the root null, as the test above shows. Spawning through the world fills it in
// with the box, which is what gives the actor a location to report.
TEST_F(BumpColliderTest, SpawnedColliderIsRootedAtItsBoxByTheWorld)
{
    ABumpCollider* Collider = SpawnCollider(FTransform(FVector(1, 2, 3)));
    EXPECT_EQ(Collider->GetRootComponent(), Collider->BumperTrigger);
    EXPECT_EQ(Collider->GetActorLocation(), FVector(1, 2, 3));
}

TEST_F(BumpColliderTest, ConstructionCallbackWithoutMemoryDoesNothing)
{
    // The first argument is the memory to construct in, and it is null. The class callback has to
    // notice that before constructing in place, and the initializer must not report a constructed
    // object.
    FObjectInitializer Nothing(nullptr, ABumpCollider::StaticClass(), FName(), nullptr, RF_NoFlags);
    ABumpCollider::StaticClass()->ClassConstructor(Nothing);
    EXPECT_FALSE(Nothing.IsObjectConstructed());
}

TEST_F(BumpColliderTest, BumpPowerHoldsAnyValue)
{
    ABumpCollider* Collider = SpawnCollider();
    // The field takes the full int32 range, with no clamping and no special meaning for negative
    // or zero values. The launch cases below use both extremes as powers.
    for (const int32 Value : {std::numeric_limits<int32>::min(), -1, 0, std::numeric_limits<int32>::max()})
    {
        Collider->BumpPower = Value;
        EXPECT_EQ(Collider->BumpPower, Value);
    }
}

// ---------------------------------------------------------------------------
// Launch
// ---------------------------------------------------------------------------

TEST_F(BumpColliderTest, LaunchesOnlyCharactersTaggedEnemyAlongTheCollidersUp)
{
    // What enters the box. FName splits "Enemy_3" into the name "Enemy" and a number, so
    // NumberedTag catches a comparison that ignores the number.
    enum class EOther
    {
        None,
        Untagged,
        NumberedTag,
        TaggedBox,
        Enemy,
        EnemyWithoutMovement,
    };
    // How the collider's up direction is set up. None stands for a collider without a root
    // component, which the handler has to cope with.
    enum class ERoot
    {
        Unrotated,
        None,
        UpIsPlusX,
        Scaled,
    };
    // Expected is read just for the cases with bLaunched set; the others leave it empty.
    struct FCase
    {
        const char* Name;
        EOther Other;
        ERoot Root;
        int32 BumpPower;
        bool bLaunched;
        FVector Expected;
    };
    // Both extremes fit a double exactly, so the conversion to a vector component loses nothing:
    // 2147483647 becomes 2147483647.0.
    constexpr int32 Max = std::numeric_limits<int32>::max();
    constexpr int32 Min = std::numeric_limits<int32>::min();
    // bLaunched means that the character's launch event is raised, not that its velocity changes:
    // the zero case has it set although the movement later ignores the launch. The case without a
    // movement component has it clear although LaunchCharacter is still called.
    const FCase Cases[] = {
        {"no tags", EOther::Untagged, ERoot::Unrotated, 1000, false, {}},
        {"tag Enemy_3 only", EOther::NumberedTag, ERoot::Unrotated, 1000, false, {}},
        {"tagged, not a character", EOther::TaggedBox, ERoot::Unrotated, 1000, false, {}},
        {"null other actor", EOther::None, ERoot::Unrotated, 1000, false, {}},
        {"no movement component", EOther::EnemyWithoutMovement, ERoot::Unrotated, 1000, false, {}},
        {"unrotated root", EOther::Enemy, ERoot::Unrotated, 1000, true, FVector(0, 0, 1000)},
        {"no root", EOther::Enemy, ERoot::None, 1000, true, FVector(0, 0, 1000)},
        {"up is +X", EOther::Enemy, ERoot::UpIsPlusX, 1000, true, FVector(1000, 0, 0)},
        {"scaled root", EOther::Enemy, ERoot::Scaled, 1000, true, FVector(0, 0, 1000)},
        {"downwards", EOther::Enemy, ERoot::Unrotated, -500, true, FVector(0, 0, -500)},
        {"zero", EOther::Enemy, ERoot::Unrotated, 0, true, FVector(0, 0, 0)},
        {"largest", EOther::Enemy, ERoot::Unrotated, Max, true, FVector(0, 0, 2147483647.0)},
        {"smallest", EOther::Enemy, ERoot::Unrotated, Min, true, FVector(0, 0, -2147483648.0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // An object made with NewObject is not placed in the world, so its root stays null. The
        // expected launch is then along world +Z, the same as for an unrotated root.
        ABumpCollider* Collider = Case.Root == ERoot::None
                                      ? NewObject<ABumpCollider>(World.GetPackage())
                                      : SpawnCollider();
        // A quarter turn about +Y carries +Z onto +X. The cosine of the rounded angle isn't
        // exactly 0, so the result is compared with a tolerance.
        if (Case.Root == ERoot::UpIsPlusX)
            Collider->GetRootComponent()->SetRelativeRotation(
                FQuat::FromAxisAngle(FVector(0, 1, 0), std::numbers::pi / 2));
        // Uneven scale must not leak into the launch. An up vector multiplied by the Z scale of 9
        // would give 9000 instead of 1000.
        if (Case.Root == ERoot::Scaled)
            Collider->GetRootComponent()->SetRelativeScale3D(FVector(3, 0.25, 9));
        Collider->BumpPower = Case.BumpPower;

        AActor* Other = nullptr;
        // Stays null for the null actor and the tagged box, hence the checks before it is used
        // below.
        ARecordingCharacter* Character = nullptr;
        switch (Case.Other)
        {
        case EOther::None:
            break;
        case EOther::Untagged:
            Other = Character = static_cast<ARecordingCharacter*>(
                World.SpawnActor(ARecordingCharacter::StaticClass(), FName(), FTransform()));
            break;
        case EOther::NumberedTag:
            // SpawnEnemy has already added "Enemy", so the assignment replaces the whole list and
            // leaves "Enemy_3" as the sole tag.
            Other = Character = SpawnEnemy();
            Character->Tags = {FName("Enemy_3")};
            break;
        case EOther::TaggedBox:
            // This actor passes the tag test but is no character, so the tag alone must not lead
            // to a launch.
            Other = World.SpawnActor<ABoxActor>(FName(), FTransform());
            Other->Tags.Add(FName("Enemy"));
            break;
        case EOther::Enemy:
            Other = Character = SpawnEnemy();
            break;
        case EOther::EnemyWithoutMovement:
            Other = Character = SpawnEnemy(AStillCharacter::StaticClass());
            break;
        }
        // A moving start tells overriding from adding: a launch of 1000 must end as (0, 0, 1000),
        // not as (300, -200, 1050).
        if (Character && Character->GetCharacterMovement())
            Character->GetCharacterMovement()->Velocity = FVector(300, -200, 50);

        // Calls the handler directly, without BeginPlay or a real overlap, so a failure here
        // points at the handler and not at the binding.
        Collider->ActorBeginOverlap(Collider, Other);

        if (!Case.bLaunched)
        {
            if (Character)
            {
                // The handler doesn't check for a movement component itself: it calls
                // LaunchCharacter, which is recorded once, and the base version then raises no
                // launch event.
                EXPECT_EQ(Character->LaunchCalls.size(), Case.Other == EOther::EnemyWithoutMovement ? 1u : 0u);
                EXPECT_TRUE(Character->LaunchedEvents.empty());
            }
            // Everything below needs a character with a movement component, which the cases
            // skipped here may lack.
            continue;
        }
        ASSERT_EQ(Character->LaunchCalls.size(), 1u);
        // The tolerance scales with the power: 1000 allows an error of 1e-6, and 0 allows none.
        // Converting to double before std::abs matters for the smallest int32, whose absolute
        // value doesn't fit in an int32.
        ExpectNear(Character->LaunchCalls[0].Velocity, Case.Expected, 1e-9 * std::abs(double(Case.BumpPower)));
        EXPECT_TRUE(Character->LaunchCalls[0].bXYOverride);
        EXPECT_TRUE(Character->LaunchCalls[0].bZOverride);
        ASSERT_EQ(Character->LaunchedEvents.size(), 1u);
        EXPECT_EQ(Character->LaunchedEvents[0].Velocity, Character->LaunchCalls[0].Velocity);
        EXPECT_TRUE(Character->LaunchedEvents[0].bXYOverride && Character->LaunchedEvents[0].bZOverride);

        // When the movement applies the launch, it is the whole velocity;
        // a zero launch is never applied.
        UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
        // LaunchCharacter leaves the launch pending. This call consumes it as the movement update
        // would, and returns whether there was one to apply.
        const bool bApplied = Movement->HandlePendingLaunch();
        EXPECT_EQ(bApplied, Case.BumpPower != 0);
        if (bApplied)
        {
            EXPECT_EQ(Movement->Velocity, Character->LaunchCalls[0].Velocity);
            EXPECT_TRUE(Movement->IsFalling());
        }
        else
        {
            // A pending velocity of zero looks the same as no pending launch, so the walk goes on
            // unchanged.
            EXPECT_EQ(Movement->Velocity, FVector(300, -200, 50));
            EXPECT_TRUE(Movement->IsMovingOnGround());
        }
    }
}

TEST_F(BumpColliderTest, UpVectorAndPowerAreThoseOfTheColliderWhoseHandlerRuns)
{
    ABumpCollider* Collider = SpawnCollider();
    // Tilted by one radian and given a power of 7, so a handler that used the overlapped actor it
    // is passed would produce a visibly different velocity.
    ABumpCollider* Elsewhere = SpawnCollider(FTransform(FQuat::FromAxisAngle(FVector(1, 0, 0), 1.0), FVector()));
    Elsewhere->BumpPower = 7;
    ARecordingCharacter* Enemy = SpawnEnemy();
    Collider->ActorBeginOverlap(Elsewhere, Enemy);
    Collider->BumpPower = 250; // read afresh on every call
    // A null overlapped actor is accepted too, since the handler works from its own object.
    Collider->ActorBeginOverlap(nullptr, Enemy);
    ASSERT_EQ(Enemy->LaunchCalls.size(), 2u);
    EXPECT_EQ(Enemy->LaunchCalls[0].Velocity, FVector(0, 0, 1000));
    EXPECT_EQ(Enemy->LaunchCalls[1].Velocity, FVector(0, 0, 250));
    EXPECT_TRUE(Enemy->ActorHasTag(FName("Enemy"))); // the test changes nothing on the actor
    EXPECT_EQ(Enemy->Tags.Num(), 1);
}

// ---------------------------------------------------------------------------
// Binding
// ---------------------------------------------------------------------------

TEST_F(BumpColliderTest, BeginPlayBindsTheHandlerOnceToTheCollidersOwnEvent)
{
    ABumpCollider* First = SpawnCollider();
    ABumpCollider* Second = SpawnCollider();
    EXPECT_TRUE(Listeners(First).empty()); // nothing before play
    First->BeginPlay();
    // The second call must not add a second listener, or one overlap would launch the character
    // twice.
    First->BeginPlay();
    Second->BeginPlay();
    for (ABumpCollider* Collider : {First, Second})
    {
        EXPECT_TRUE(Collider->OnActorBeginOverlap.IsBound());
        const std::vector<FScriptDelegate> Bound = Listeners(Collider);
        ASSERT_EQ(Bound.size(), 1u);
        EXPECT_EQ(Bound[0].GetUObject(), Collider);
        EXPECT_EQ(Bound[0].GetFunctionName(), FName("ActorBeginOverlap"));
    }

    // Raising one collider's event calls only its handler, with it as the
    // overlapped actor.
    ARecordingCharacter* Enemy = SpawnEnemy();
    // Different powers tell the handlers apart: a launch of 1000 comes from First and one of 5
    // from Second.
    Second->BumpPower = 5;
    First->OnActorBeginOverlap.Broadcast(First, Enemy);
    ASSERT_EQ(Enemy->LaunchCalls.size(), 1u);
    EXPECT_EQ(Enemy->LaunchCalls[0].Velocity, FVector(0, 0, 1000));
    // The character's own event does not reach a collider's handler.
    Enemy->OnActorBeginOverlap.Broadcast(Enemy, First);
    EXPECT_EQ(Enemy->LaunchCalls.size(), 1u);

    // A destroyed collider's listener goes with it; the other still works.
    World.DestroyActor(First);
    EXPECT_TRUE(Listeners(First).empty());
    Second->OnActorBeginOverlap.Broadcast(Second, Enemy);
    ASSERT_EQ(Enemy->LaunchCalls.size(), 2u);
    EXPECT_EQ(Enemy->LaunchCalls[1].Velocity, FVector(0, 0, 5));
}

TEST_F(BumpColliderTest, WithoutTheReflectedFunctionBeginPlayBindsNothing)
{
    UClass* Class = ABumpCollider::StaticClass();
    const FName Name("ActorBeginOverlap");
    // The pointer is kept because erasing the entry removes the function from the name lookup, and
    // the same object has to go back in afterwards.
    UFunction* Function = Class->FuncMap.at(Name);
    Class->FuncMap.erase(Name);
    ABumpCollider* Collider = SpawnCollider();
    Collider->BeginPlay();
    // Binding goes by function name. With the name missing from the map, BeginPlay must finish
    // without adding a listener or marking the event as bound.
    EXPECT_FALSE(Collider->OnActorBeginOverlap.IsBound());
    EXPECT_TRUE(Listeners(Collider).empty());
    // Restored straight away, as the class object is shared with the other tests. The checks above
    // are EXPECT, so a failure doesn't skip this line.
    Class->AddFunctionToFunctionMap(Function, Name);

    // A flag already set stays set.
    Collider->BeginPlay();
    // This time the event is already bound when the function disappears, so a BeginPlay that can't
    // find it must not clear the flag.
    Class->FuncMap.erase(Name);
    Collider->BeginPlay();
    Class->AddFunctionToFunctionMap(Function, Name);
    EXPECT_TRUE(Collider->OnActorBeginOverlap.IsBound());
}
