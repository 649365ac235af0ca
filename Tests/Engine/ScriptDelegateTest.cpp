// Weak references, script delegates, the sparse-delegate storage and the
// actor's begin-overlap event.
#include "Engine/World.h"
#include "EngineTestClasses.h"
#include "GameFramework/BoxActor.h"
#include "UObject/SparseDelegate.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// The listener is declared before the world, so its function is on ATestActor before a test spawns
// anything and stays there until the world has been destroyed. The suite set-up runs before either
// member is constructed, which the listener's initialiser relies on.
class ScriptDelegateTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureEngineStarted(); }
    FRecordingListener Listener{ATestActor::StaticClass()};
    UWorld World;
};
} // namespace

// Destroying the actor must make the weak reference resolve to null even though its own stored
// value never changes; it is const here.
TEST_F(ScriptDelegateTest, WeakReferenceStopsResolvingWhenItsObjectGoes)
{
    AActor* Actor = World.SpawnActor<ATestActor>(FName(), FTransform());
    const FWeakObjectPtr Weak(Actor);
    EXPECT_EQ(Weak.Get(), Actor);
    EXPECT_EQ(FWeakObjectPtr(Actor), Weak);
    World.DestroyActor(Actor);
    EXPECT_EQ(Weak.Get(), nullptr);

    // Freed slots are reused: the old reference stays dead whatever lands there.
    for (int32 Index = 0; Index < 8; ++Index)
        World.SpawnActor<ATestActor>(FName(), FTransform());
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_EQ(FWeakObjectPtr(nullptr).Get(), nullptr);
    // A default-constructed reference was never given an object, a state the class can report
    // separately from a reference whose object has gone.
    EXPECT_TRUE(FWeakObjectPtr().IsExplicitlyNull());
}

TEST_F(ScriptDelegateTest, BoundOnlyWithNameTargetAndReflectedFunction)
{
    AActor* Actor = World.SpawnActor<ATestActor>(FName(), FTransform());
    // The listener added its function to ATestActor alone, so this box actor serves as a valid
    // target whose class lacks the function.
    AActor* Box = World.SpawnActor<ABoxActor>(FName(), FTransform());
    struct FCase
    {
        const char* Name;
        UObject* Target;
        FName Function;
        bool bBound;
    };
    const FCase Cases[] = {
        {"bound", Actor, Listener.GetFunctionName(), true},
        {"none name", Actor, FName(), false},
        {"no target", nullptr, Listener.GetFunctionName(), false},
        {"class without the function", Box, Listener.GetFunctionName(), false},
        {"unknown function", Actor, FName("NoSuchFunction"), false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScriptDelegate Delegate;
        Delegate.BindUFunction(Case.Target, Case.Function);
        EXPECT_EQ(Delegate.IsBound(), Case.bBound);
        FActorBeginOverlapSignature::FParms Parms{Actor, Box};
        // ProcessDelegate answers whether it made a call, so its result has to agree with IsBound
        // in each case.
        EXPECT_EQ(Delegate.ProcessDelegate(&Parms), Case.bBound);
    }
    // One record after five cases shows that the four unbound delegates called nothing.
    ASSERT_EQ(FRecordingListener::Calls().size(), 1u);
    EXPECT_EQ(FRecordingListener::Calls()[0].Self, Actor);
    EXPECT_EQ(FRecordingListener::Calls()[0].OverlappedActor, Actor);
    EXPECT_EQ(FRecordingListener::Calls()[0].OtherActor, Box);

    // A delegate whose target goes is no longer bound.
    FScriptDelegate Delegate;
    Delegate.BindUFunction(Actor, Listener.GetFunctionName());
    World.DestroyActor(Actor);
    EXPECT_FALSE(Delegate.IsBound());
}

TEST_F(ScriptDelegateTest, MemberFunctionTextNamesTheFunctionAfterTheLastScope)
{
    EXPECT_EQ(GetTrimmedMemberFunctionName(TEXT("&ABumpCollider::ActorBeginOverlap")), FName("ActorBeginOverlap"));
    EXPECT_EQ(GetTrimmedMemberFunctionName(TEXT("&Game::Inner::AClass::Handler")), FName("Handler"));
    EXPECT_EQ(GetTrimmedMemberFunctionName(TEXT("Handler_2")), FName("Handler_2"));
    // Nothing follows the last scope mark, so the result is the none name. With no scope mark at
    // all, as in the line above, the whole text is the name.
    EXPECT_EQ(GetTrimmedMemberFunctionName(TEXT("&AClass::")), FName());
}

TEST_F(ScriptDelegateTest, UniqueAddAppendsOnceAndAnswersTrueForEveryBoundDelegate)
{
    AActor* Owner = World.SpawnActor<ATestActor>(FName(), FTransform());
    AActor* Other = World.SpawnActor<ATestActor>(FName(), FTransform());
    const FName Event("TestEvent");
    FScriptDelegate ToOwner;
    ToOwner.BindUFunction(Owner, Listener.GetFunctionName());
    FScriptDelegate ToOther;
    ToOther.BindUFunction(Other, Listener.GetFunctionName());
    FScriptDelegate Unbound;
    Unbound.BindUFunction(Owner, FName("NoSuchFunction"));

    // The result tells whether the delegate is bound, not whether the list grew: adding ToOwner
    // twice answers true both times but stores it once.
    EXPECT_TRUE(FSparseDelegateStorage::AddUnique(Owner, Event, ToOwner));
    EXPECT_TRUE(FSparseDelegateStorage::AddUnique(Owner, Event, ToOwner)); // already there: still true
    EXPECT_TRUE(FSparseDelegateStorage::AddUnique(Owner, Event, ToOther));
    EXPECT_FALSE(FSparseDelegateStorage::AddUnique(Owner, Event, Unbound));
    // This failed add uses a second owner with no list yet; the lookup further down checks that it
    // left no listener behind.
    EXPECT_FALSE(FSparseDelegateStorage::AddUnique(Other, Event, Unbound));
    const std::vector<FScriptDelegate> Listeners = FSparseDelegateStorage::GetListeners(Owner, Event);
    ASSERT_EQ(Listeners.size(), 2u);
    EXPECT_EQ(Listeners[0], ToOwner);
    EXPECT_EQ(Listeners[1], ToOther);
    EXPECT_TRUE(FSparseDelegateStorage::GetListeners(Other, Event).empty());
    // Lists are kept per owner and event name together, so another name on the same owner finds
    // nothing.
    EXPECT_TRUE(FSparseDelegateStorage::GetListeners(Owner, FName("OtherEvent")).empty());

    // Raising calls the listeners in order; one whose target is gone is skipped.
    FActorBeginOverlapSignature::FParms Parms{Owner, nullptr};
    // The storage passes the same parameter block to each listener, and the recorded order has to
    // match the order of adding.
    FSparseDelegateStorage::Broadcast(Owner, Event, &Parms);
    ASSERT_EQ(FRecordingListener::Calls().size(), 2u);
    EXPECT_EQ(FRecordingListener::Calls()[0].Self, Owner);
    EXPECT_EQ(FRecordingListener::Calls()[1].Self, Other);
    World.DestroyActor(Other);
    // Drops the two calls of the first broadcast, so the count below belongs to the second one
    // alone.
    FRecordingListener::Calls().clear();
    FSparseDelegateStorage::Broadcast(Owner, Event, &Parms);
    ASSERT_EQ(FRecordingListener::Calls().size(), 1u);
    EXPECT_EQ(FRecordingListener::Calls()[0].Self, Owner);

    // The owner's lists go with it: a later object at the same address
    // starts without listeners.
    World.DestroyActor(Owner);
    EXPECT_TRUE(FSparseDelegateStorage::GetListeners(Owner, Event).empty());
}

TEST_F(ScriptDelegateTest, BeginOverlapEventSetsItsFlagOnlyWhenTheAddSucceeds)
{
    AActor* Actor = World.SpawnActor<ATestActor>(FName(), FTransform());
    FScriptDelegate Unbound;
    Unbound.BindUFunction(Actor, FName("NoSuchFunction"));
    // The event keeps a bound flag apart from the listener storage. An unbound delegate is refused
    // by the storage, and the flag must then stay clear.
    Actor->OnActorBeginOverlap.AddUnique(Unbound);
    EXPECT_FALSE(Actor->OnActorBeginOverlap.IsBound());
    EXPECT_EQ(Actor->OnActorBeginOverlap.GetOwner(), Actor);
    EXPECT_EQ(FActorBeginOverlapSignature::GetDelegateName(), FName("OnActorBeginOverlap"));

    // Not raised while the flag is clear, even with a listener in the storage.
    FScriptDelegate Bound;
    Bound.BindUFunction(Actor, Listener.GetFunctionName());
    // Adding straight to the storage bypasses the event object, which leaves a stored listener
    // with the flag still clear.
    FSparseDelegateStorage::AddUnique(Actor, FActorBeginOverlapSignature::GetDelegateName(), Bound);
    Actor->OnActorBeginOverlap.Broadcast(Actor, nullptr);
    EXPECT_TRUE(FRecordingListener::Calls().empty());

    // The listener is already stored, so this add appends nothing, but the storage still answers
    // true and the flag is set. That is why the broadcast below makes exactly one call.
    Actor->OnActorBeginOverlap.AddUnique(Bound);
    EXPECT_TRUE(Actor->OnActorBeginOverlap.IsBound());
    Actor->OnActorBeginOverlap.AddUnique(Unbound); // a failed add leaves the flag set
    EXPECT_TRUE(Actor->OnActorBeginOverlap.IsBound());
    Actor->OnActorBeginOverlap.Broadcast(Actor, nullptr);
    EXPECT_EQ(FRecordingListener::Calls().size(), 1u);
}
