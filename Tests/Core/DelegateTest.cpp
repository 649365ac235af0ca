/*
 * Tests the delegate's binding, execution, storage and handles through raw method bindings. A
 * binding is an instance object built in storage that the delegate owns, measured in 16-byte
 * units. Storage tests wrap an operation in an FAllocationRecorder and stop it before checking, so
 * the recorded events belong to that operation. Payload types of different sizes select how many
 * units a binding needs, and a destruction counter shows when an old instance ends.
 */
#include "Delegates/Delegate.h"

#include "AllocationRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace
{
// The running total is kept between calls, so the expected results in a test build on the calls
// before them. The methods differ in arithmetic, so a result also tells which one ran.
class FCounter
{
public:
    int32 Add(int32 Amount) { return Total += Amount; }
    int32 AddTwice(int32 Amount) { return Total += 2 * Amount; }
    int32 Peek(int32 Offset) const { return Total + Offset; }
    int32 AddWithPayload(int32 Amount, int32 Extra) { return Total += Amount * Extra; }

    int32 Total = 0;
};

// A payload whose destruction is visible; the same size as a pointer, so an
// instance carrying it still takes three units.
struct FDestroyProbe
{
    explicit FDestroyProbe(int32* InDestroyed)
        : Destroyed(InDestroyed)
    {
    }
    // Copies share the counter of the original, so every temporary made while binding adds to it
    // as well. Tests reset the counter before the step they measure.
    FDestroyProbe(const FDestroyProbe&) = default;
    ~FDestroyProbe() { ++*Destroyed; }
    int32* Destroyed;
};

// Its 32 bytes push the instance past the three-unit size, so a target can start out with larger
// storage than a plain binding needs.
struct FWidePayload
{
    int64 Words[4] = {};
};

using FIntDelegate = TDelegate<int32(int32)>;
using FRawInstance = FIntDelegate::TRawMethodDelegate<FCounter>;

class FProbeUser
{
public:
    int32 Run(int32 Amount, FDestroyProbe) { return Amount; }
    int32 RunWide(int32 Amount, FWidePayload) { return Amount; }
};

// Fixes the sizes that the allocation tests expect: 48 bytes are three units of 16. A change in
// the instance layout stops the build here before those tests fail.
static_assert(sizeof(FRawInstance) == 48 && FDelegateBase::UnitsFor(sizeof(FRawInstance)) == 3,
              "a raw method binding takes three 16-byte units");
static_assert(FDelegateBase::UnitsFor(sizeof(FIntDelegate::TRawMethodDelegate<FProbeUser, FDestroyProbe>)) == 3);
static_assert(FDelegateBase::UnitsFor(sizeof(FIntDelegate::TRawMethodDelegate<FProbeUser, FWidePayload>)) == 5);
} // namespace

TEST(DelegateTest, RawBindingsExecuteOnTheirObject)
{
    FCounter Counter;
    FIntDelegate Delegate = FIntDelegate::CreateRaw(&Counter, &FCounter::Add);
    ASSERT_TRUE(Delegate.IsBound());
    EXPECT_EQ(Delegate.Execute(3), 3);
    EXPECT_EQ(Delegate.Execute(4), 7);

    const FCounter& ConstCounter = Counter;
    FIntDelegate ConstDelegate = FIntDelegate::CreateRaw(&ConstCounter, &FCounter::Peek);
    // Peek leaves the total alone: 7 from the two calls above plus the offset 1 gives 8.
    EXPECT_EQ(ConstDelegate.Execute(1), 8);

    FIntDelegate WithPayload;
    WithPayload.BindRaw(&Counter, &FCounter::AddWithPayload, 10);
    // The call argument comes first and the payload bound earlier follows it: 7 + 2 * 10 = 27.
    EXPECT_EQ(WithPayload.Execute(2), 27);

    FIntDelegate Unbound;
    EXPECT_FALSE(Unbound.IsBound());
    EXPECT_FALSE(Unbound.GetHandle().IsValid());
}

// Queries the instance through its base interface, the way code does that does not know the bound
// class.
TEST(DelegateTest, RawInstanceAnswersEverySlot)
{
    FCounter Counter;
    FCounter Other;
    FIntDelegate Delegate = FIntDelegate::CreateRaw(&Counter, &FCounter::Add);
    FIntDelegate SameMethod = FIntDelegate::CreateRaw(&Other, &FCounter::Add);
    FIntDelegate OtherMethod = FIntDelegate::CreateRaw(&Counter, &FCounter::AddTwice);
    const IBaseDelegateInstance<int32(int32)>* Instance = Delegate.GetDelegateInstance();
    ASSERT_NE(Instance, nullptr);

    EXPECT_EQ(Instance->GetUObject(), nullptr);
    EXPECT_EQ(Instance->GetObjectForTimerManager(), &Counter);
    // The value identifies the method and not the object: Add bound to another counter gives the
    // same one, AddTwice on the same counter a different one.
    EXPECT_EQ(Instance->GetBoundProgramCounterForTimerManager(),
              SameMethod.GetDelegateInstance()->GetBoundProgramCounterForTimerManager());
    EXPECT_NE(Instance->GetBoundProgramCounterForTimerManager(),
              OtherMethod.GetDelegateInstance()->GetBoundProgramCounterForTimerManager());
    EXPECT_TRUE(Instance->HasSameObject(&Counter));
    EXPECT_FALSE(Instance->HasSameObject(&Other));
    // A null query must not match, even though GetUObject answers null for a raw binding.
    EXPECT_FALSE(Instance->HasSameObject(nullptr));
    EXPECT_FALSE(Instance->IsCompactable());
    EXPECT_TRUE(Instance->IsSafeToExecute());
    EXPECT_TRUE(Instance->GetHandle().IsValid());
    EXPECT_EQ(Instance->GetHandle(), Delegate.GetHandle());
    EXPECT_EQ(Instance->Execute(5), 5);
    // Returns whether the call was made, not the method's result. Both calls add 5, hence the
    // total of 10 below.
    EXPECT_TRUE(Instance->ExecuteIfSafe(5));
    EXPECT_EQ(Counter.Total, 10);
}

TEST(DelegateTest, BindingAllocatesThreeUnitsAndDestructionReleasesThem)
{
    FProbeUser User;
    int32 Destroyed = 0;
    void* Storage = nullptr;
    {
        // Declared outside the delegate's scope, so that it also records the release made by the
        // delegate's destructor.
        FAllocationRecorder Recorder;
        {
            FIntDelegate Delegate;
            Delegate.BindRaw(&User, &FProbeUser::Run, FDestroyProbe(&Destroyed));
            // Noted while the delegate lives, to compare with the recorded events after it is
            // gone.
            Storage = Delegate.GetStorage();
            EXPECT_EQ(Delegate.GetAllocatedUnits(), 3);
            Destroyed = 0; // the temporaries passed while binding
        }
        Recorder.Stop();
        EXPECT_EQ(Destroyed, 1) << "the instance is destroyed in place exactly once";
        ASSERT_EQ(Recorder.Num(), 2);
        const FAllocationEvent& Bind = Recorder.Event(0);
        // Binding and releasing both go through Realloc: from null to 48 bytes to acquire the
        // storage, then from that block to 0 bytes to give it back.
        EXPECT_EQ(Bind.Kind, FAllocationEvent::EKind::Realloc);
        EXPECT_EQ(Bind.Original, nullptr);
        EXPECT_EQ(Bind.Result, Storage);
        EXPECT_EQ(Bind.Count, 48u);
        EXPECT_EQ(Bind.Alignment, FMemory::DEFAULT_ALIGNMENT);
        const FAllocationEvent& Release = Recorder.Event(1);
        EXPECT_EQ(Release.Kind, FAllocationEvent::EKind::Realloc);
        EXPECT_EQ(Release.Original, Storage);
        EXPECT_EQ(Release.Count, 0u);
    }
}

// Runs the same copy over targets with none, the same and more units than the source, since the
// storage the target already holds decides whether the allocator is called.
TEST(DelegateTest, CopyBuildsTheBindingInTheTargetStorage)
{
    struct FCase
    {
        const char* Name;
        int32 TargetUnits; // 0: unbound
    };
    const FCase Cases[] = {
        {"into an unbound delegate", 0},
        {"into a delegate holding three units", 3},
        {"into a delegate holding five units", 5},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FCounter Counter;
        FProbeUser User;
        int32 Destroyed = 0;
        const FIntDelegate Source = FIntDelegate::CreateRaw(&Counter, &FCounter::Add);
        FIntDelegate Target;
        if (Case.TargetUnits == 3)
        {
            Target.BindRaw(&User, &FProbeUser::Run, FDestroyProbe(&Destroyed));
        }
        else if (Case.TargetUnits == 5)
        {
            Target.BindRaw(&User, &FProbeUser::RunWide, FWidePayload{});
        }
        ASSERT_EQ(Target.GetAllocatedUnits(), Case.TargetUnits);
        // Clears what the temporaries added while binding, so that the count covers the copy
        // alone.
        Destroyed = 0;
        void* const OldStorage = Target.GetStorage();

        FAllocationRecorder Recorder;
        Target = Source;
        Recorder.Stop();

        // Equal unit counts need no allocator call: the old instance is destroyed and the new one
        // built in the same block. Otherwise a single Realloc resizes the old storage to 48 bytes,
        // growing it from nothing or shrinking it from five units.
        if (Case.TargetUnits == 3)
        {
            EXPECT_EQ(Destroyed, 1) << "the old binding is destroyed in place";
            EXPECT_EQ(Recorder.Num(), 0) << "three-unit storage is reused";
            EXPECT_EQ(Target.GetStorage(), OldStorage);
        }
        else
        {
            ASSERT_EQ(Recorder.Num(), 1);
            const FAllocationEvent& Event = Recorder.Event(0);
            EXPECT_EQ(Event.Kind, FAllocationEvent::EKind::Realloc);
            EXPECT_EQ(Event.Original, OldStorage);
            EXPECT_EQ(Event.Result, Target.GetStorage());
            EXPECT_EQ(Event.Count, 48u);
            EXPECT_EQ(Event.Alignment, FMemory::DEFAULT_ALIGNMENT);
        }
        EXPECT_EQ(Target.GetAllocatedUnits(), 3);
        // Each delegate owns its block, so sharing one would release it twice.
        EXPECT_NE(Target.GetStorage(), Source.GetStorage());
        EXPECT_EQ(Target.GetHandle(), Source.GetHandle()) << "a copy keeps the handle";
        EXPECT_TRUE(Target.GetDelegateInstance()->HasSameObject(&Counter));
        // Both bindings act on the same counter: the copy brings it to 2, then the source adds 3
        // and returns 5.
        EXPECT_EQ(Target.Execute(2), 2);
        EXPECT_EQ(Source.Execute(3), 5);
    }
}

TEST(DelegateTest, MoveHandsTheStorageOverAndSelfCopyKeepsTheBinding)
{
    FCounter Counter;
    FIntDelegate Source = FIntDelegate::CreateRaw(&Counter, &FCounter::Add);
    // Storage and handle are noted before the moves, since the source no longer has them
    // afterwards.
    void* const Storage = Source.GetStorage();
    const FDelegateHandle Handle = Source.GetHandle();
    {
        FAllocationRecorder Recorder;
        FIntDelegate Moved(std::move(Source));
        FIntDelegate Assigned;
        Assigned = std::move(Moved);
        Recorder.Stop();
        // Two moves without an allocator event: the block passes from Source to Moved to Assigned,
        // and the delegates moved from are left unbound.
        EXPECT_EQ(Recorder.Num(), 0);
        EXPECT_FALSE(Source.IsBound());
        EXPECT_FALSE(Moved.IsBound());
        EXPECT_EQ(Assigned.GetStorage(), Storage);
        EXPECT_EQ(Assigned.GetHandle(), Handle);

        // Copying through the reference is a self-assignment. Destroying the old binding first
        // would destroy the source of the copy too.
        FIntDelegate& Alias = Assigned;
        Assigned = Alias;
        EXPECT_EQ(Assigned.GetStorage(), Storage);
        EXPECT_EQ(Assigned.Execute(1), 1);

        // Assigning an unbound delegate drops the binding and its units.
        Assigned = FIntDelegate();
        EXPECT_FALSE(Assigned.IsBound());
        EXPECT_EQ(Assigned.GetAllocatedUnits(), 0);
    }
}

// A handle identifies one act of binding and not its target: the same object and method bound
// twice give two handles, and rebinding a delegate replaces its handle.
TEST(DelegateTest, NewBindingsTakeNewHandles)
{
    FCounter Counter;
    FIntDelegate First = FIntDelegate::CreateRaw(&Counter, &FCounter::Add);
    FIntDelegate Second = FIntDelegate::CreateRaw(&Counter, &FCounter::Add);
    EXPECT_NE(First.GetHandle(), Second.GetHandle());
    const FDelegateHandle Before = Second.GetHandle();
    Second.BindRaw(&Counter, &FCounter::Add);
    EXPECT_NE(Second.GetHandle(), Before);
}

// Draws 8 * 20000 = 160000 handles concurrently and looks for zeros and repeats in the combined
// list.
TEST(DelegateHandleTest, HandlesAreUniqueAndNeverZeroAcrossThreads)
{
    constexpr int32 NumThreads = 8;
    constexpr int32 PerThread = 20000;
    // Sized before the threads start and not resized while they run, so the references they hold
    // to its elements stay valid and each thread writes to its own vector.
    std::vector<std::vector<uint64>> PerThreadIDs(NumThreads);
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
    {
        // The element is picked while the lambda is created, on the spawning thread, so a later
        // change of ThreadIndex cannot affect it.
        Threads.emplace_back([&IDs = PerThreadIDs[SIZE_T(ThreadIndex)]] {
            IDs.reserve(PerThread);
            for (int32 Index = 0; Index < PerThread; ++Index)
            {
                IDs.push_back(FDelegateHandle(FDelegateHandle::GenerateNewHandle).GetID());
            }
        });
    }
    // The joins must come before the vectors are read: they end the writing and make the results
    // visible to this thread.
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    std::vector<uint64> All;
    for (const std::vector<uint64>& IDs : PerThreadIDs)
    {
        All.insert(All.end(), IDs.begin(), IDs.end());
    }
    EXPECT_EQ(std::count(All.begin(), All.end(), 0u), 0);
    // Sorting brings equal values together, so comparing neighbours finds any repeat.
    std::sort(All.begin(), All.end());
    EXPECT_EQ(std::adjacent_find(All.begin(), All.end()), All.end()) << "a handle was handed out twice";
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateStops)
{
    // An unbound delegate has no instance to call, so Execute must end the process with a message
    // instead of returning a value.
    const FIntDelegate Unbound;
    EXPECT_DEATH((void)Unbound.Execute(1), "unbound delegate");
}
