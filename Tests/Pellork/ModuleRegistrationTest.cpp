/*
 * Checks how the game module registers itself with the module manager, how its delegate creates
 * module objects, and how these are released. Most tests wrap a few calls in an allocation
 * recorder and then examine the events, so the recorder is stopped before the test does unrelated
 * work. The module manager is shared by the whole process: the first test adds an entry to its
 * pending list, and the last expects loading Pellork to leave that list empty.
 */
#include "Pellork.h"

#include "AllocationRecorder.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace
{
using FInitializer = FModuleManager::FInitializeStaticallyLinkedModule;

// A raw delegate doesn't own its target. Binding to the global registrant is fine because that
// object lives as long as the process.
FInitializer PellorkInitializer()
{
    return FInitializer::CreateRaw(&GPellorkModuleRegistrant, &FPellorkModuleRegistrant::InitializeModule);
}

// Delegate storage is released by a reallocation to zero bytes, so that counts as a free as well.
// Block is only compared, so it may already be gone.
bool Freed(const FAllocationRecorder& Recorder, const void* Block)
{
    for (const FAllocationEvent& Event : Recorder)
    {
        if ((Event.Kind == FAllocationEvent::EKind::Free ||
             (Event.Kind == FAllocationEvent::EKind::Realloc && Event.Count == 0)) &&
            Event.Original == Block)
        {
            return true;
        }
    }
    return false;
}
} // namespace

TEST(ModuleRegistrationTest, ARegistrantAllocatesTwiceAndKeepsOnlyTheEntrysCopy)
{
    // Static storage: the entry stays bound to the registrant for the rest
    // of the process, as the real registrant's does.
    alignas(FPellorkModuleRegistrant) static unsigned char Storage[sizeof(FPellorkModuleRegistrant)];
    // The pending entry keeps this pointer and not a copy of the text, as the check on GetEither
    // shows, so the characters must live as long as the entry.
    static const TCHAR* const Name = TEXT("Pellork");

    FModuleManager& Manager = FModuleManager::Get();
    const int32 NumBefore = Manager.GetPendingStaticallyLinkedModules().Num();

    FAllocationRecorder Recorder;
    // Placement new keeps the registrant's own memory out of the recording. Its destructor is not
    // run, since the manager's entry still points to it.
    FPellorkModuleRegistrant* Registrant = ::new (Storage) FPellorkModuleRegistrant(Name);
    Recorder.Stop();
    ASSERT_FALSE(Recorder.Overflowed());

    // Only the delegate storage interests us; the pending list may have
    // had to grow as well.
    std::vector<FAllocationEvent> Allocations;
    for (const FAllocationEvent& Event : Recorder)
    {
        // 48 bytes are the 3 units of 16 bytes that the entry reports below. Frees are left out
        // here and looked up separately by Freed.
        if (Event.Kind != FAllocationEvent::EKind::Free && Event.Count == 48)
        {
            Allocations.push_back(Event);
        }
    }
    const TArray<FModuleManager::FPendingStaticModule>& Pending = Manager.GetPendingStaticallyLinkedModules();
    ASSERT_EQ(Pending.Num(), NumBefore + 1);
    // New entries go at the end: with one entry before, the count becomes 2 and the new one has
    // index 1.
    const FModuleManager::FPendingStaticModule& Entry = Pending[NumBefore];

    ASSERT_EQ(Allocations.size(), 2u) << "exactly two 48-byte allocations";
    const FAllocationEvent& Local = Allocations[0];
    const FAllocationEvent& Copy = Allocations[1];
    for (const FAllocationEvent* Event : {&Local, &Copy})
    {
        EXPECT_EQ(Event->Kind, FAllocationEvent::EKind::Realloc);
        EXPECT_EQ(Event->Original, nullptr);
        EXPECT_EQ(Event->Alignment, FMemory::DEFAULT_ALIGNMENT);
    }
    // The first block belongs to the delegate built by the constructor, the second to the copy in
    // the list. Only the second may outlive the constructor.
    EXPECT_EQ(Copy.Result, Entry.Initializer.GetStorage());
    EXPECT_TRUE(Freed(Recorder, Local.Result)) << "the local delegate's storage is released";
    EXPECT_FALSE(Freed(Recorder, Copy.Result));

    EXPECT_EQ(Entry.Name.GetEither(), uint64(UPTRINT(Name)) | FLazyName::LiteralBit);
    EXPECT_EQ(Entry.Name.GetNumber(), 0u);
    EXPECT_TRUE(Entry.Name.IsLiteralWide());
    EXPECT_EQ(Entry.Initializer.GetAllocatedUnits(), 3);
    EXPECT_TRUE(Entry.Initializer.GetHandle().IsValid());
    EXPECT_TRUE(Entry.Initializer.GetDelegateInstance()->HasSameObject(Registrant));
}

TEST(ModuleRegistrationTest, EachExecutionCreatesANewGameModuleObject)
{
    const FInitializer Initializer = PellorkInitializer();
    // Stopped again before the checks and deletes, so the count covers the two executions alone.
    FAllocationRecorder Recorder;
    IModuleInterface* First = Initializer.Execute();
    IModuleInterface* Second = Initializer.Execute();
    Recorder.Stop();

    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_NE(First, Second);
    ASSERT_EQ(Recorder.Num(), 2) << "one allocation per module object";
    for (const FAllocationEvent& Event : Recorder)
    {
        EXPECT_EQ(Event.Kind, FAllocationEvent::EKind::Malloc);
        EXPECT_EQ(Event.Count, sizeof(FDefaultGameModuleImpl));
        EXPECT_EQ(Event.Alignment, 16u);
    }
    EXPECT_TRUE(FMemory::IsAllocatorBlock(First));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Second));
    // The delegate hands ownership to its caller, which must delete each object.
    delete First;
    delete Second;
}

TEST(ModuleRegistrationTest, TheGameModuleObjectKeepsTheDefaultsButIsAGameModule)
{
    IModuleInterface* Module = PellorkInitializer().Execute();
    // The one pointer is the virtual table's, so there is no state that a callback could change.
    static_assert(sizeof(FDefaultGameModuleImpl) == sizeof(void*), "the module object holds no data");
    {
        FAllocationRecorder Recorder;
        Module->StartupModule();
        Module->PreUnloadCallback();
        Module->PostLoadCallback();
        Module->ShutdownModule();
        EXPECT_TRUE(Module->SupportsDynamicReloading());
        EXPECT_TRUE(Module->SupportsAutomaticShutdown());
        EXPECT_TRUE(Module->IsGameModule());
        Recorder.Stop();
        // No events at all means that the callbacks neither allocate nor free anything.
        EXPECT_EQ(Recorder.Num(), 0);
    }
    delete Module;
}

TEST(ModuleRegistrationTest, DeletingReturnsTheStorageAndDestroyingKeepsIt)
{
    IModuleInterface* Deleted = PellorkInitializer().Execute();
    IModuleInterface* Destroyed = PellorkInitializer().Execute();
    {
        FAllocationRecorder Recorder;
        delete Deleted;
        // Runs the destructor without giving the memory back, so the block must still be known to
        // the allocator until operator delete is called on it below.
        Destroyed->~IModuleInterface();
        Recorder.Stop();
        EXPECT_TRUE(Freed(Recorder, Deleted));
        EXPECT_FALSE(Freed(Recorder, Destroyed));
    }
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Destroyed));
    ::operator delete(static_cast<void*>(Destroyed));
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Destroyed));
}

TEST(ModuleRegistrationTest, TheEngineLoadsQueriesAndShutsDownPellork)
{
    FModuleManager& Manager = FModuleManager::Get();
    const FName Pellork(TEXT("Pellork"));
    IModuleInterface* Module = Manager.LoadModule(Pellork);
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Manager.GetPendingStaticallyLinkedModules().IsEmpty());
    // A second load returns the existing object and doesn't run the initializer again.
    EXPECT_EQ(Manager.LoadModule(Pellork), Module);

    FModuleStatus Status;
    ASSERT_TRUE(Manager.QueryModule(Pellork, Status));
    EXPECT_EQ(Status.Name, Pellork);
    EXPECT_TRUE(Status.bIsLoaded);
    EXPECT_TRUE(Status.bIsGameModule);

    TArray<FName> Found;
    Manager.FindModules(TEXT("Pell*"), Found);
    ASSERT_EQ(Found.Num(), 1);
    EXPECT_EQ(Found[0], Pellork);

    FAllocationRecorder Recorder;
    Manager.ShutdownModulesAtExit();
    Recorder.Stop();
    // Shutdown frees the module object, so from here on Module is good for comparing addresses but
    // not for calls.
    EXPECT_TRUE(Freed(Recorder, Module));
    EXPECT_FALSE(Manager.IsModuleLoaded(Pellork));
}
