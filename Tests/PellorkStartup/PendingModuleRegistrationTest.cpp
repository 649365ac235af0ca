// Runs before any module look-up: nothing in this executable loads, queries
// or searches modules, so the pending list is as static initialisation left it.
#include "Pellork.h"
#include "PellorkPendingEntry.h"

#include "Containers/StringConv.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Returns null when there is no entry. The result points into the module manager's own list, so it
// is valid only while that list is not changed.
const FModuleManager::FPendingStaticModule* FindPellorkEntry()
{
    const FPellorkPendingEntries Found = FindPellorkPendingEntries();
    // A non-fatal expectation, since gtest's ASSERT macros can only be used in functions returning
    // void. The caller still gets the last entry and goes on.
    EXPECT_LE(Found.Count, 1) << "registered twice";
    return Found.Last;
}
} // namespace

TEST(PendingModuleRegistrationTest, StaticInitialisationLeavesTheUnresolvedPellorkEntryLast)
{
    // Bound by reference because the entry is identified by its address; a copied array would hold
    // its elements elsewhere and the comparison below could never succeed.
    const TArray<FModuleManager::FPendingStaticModule>& Pending = FModuleManager::Get().GetPendingStaticallyLinkedModules();
    const FModuleManager::FPendingStaticModule* Entry = FindPellorkEntry();
    ASSERT_NE(Entry, nullptr);
    // With four pending entries this compares against &Pending[3]. The null assertion above also
    // ensures that the list is not empty, so Num() - 1 is a valid index.
    EXPECT_EQ(Entry, &Pending[Pending.Num() - 1]) << "the module registrant is the last static initialiser";

    EXPECT_EQ(Entry->Name.GetNumber(), 0u);
    EXPECT_TRUE(Entry->Name.IsLiteralWide());

    const FModuleManager::FInitializeStaticallyLinkedModule& Initializer = Entry->Initializer;
    ASSERT_TRUE(Initializer.IsBound());
    EXPECT_EQ(Initializer.GetAllocatedUnits(), 3);
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Initializer.GetStorage()));
    EXPECT_TRUE(Initializer.GetHandle().IsValid());
}

TEST(PendingModuleRegistrationTest, TheEntryIsBoundToTheRegistrantsFactory)
{
    const FModuleManager::FPendingStaticModule* Entry = FindPellorkEntry();
    ASSERT_NE(Entry, nullptr);
    const auto* Instance = Entry->Initializer.GetDelegateInstance();
    ASSERT_NE(Instance, nullptr);

    // A second delegate with the same object and method supplies the expected program counter,
    // which the test could not write down as a constant.
    const FModuleManager::FInitializeStaticallyLinkedModule Reference =
        FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(&GPellorkModuleRegistrant,
                                                                     &FPellorkModuleRegistrant::InitializeModule);
    EXPECT_EQ(Instance->GetUObject(), nullptr);
    EXPECT_EQ(Instance->GetObjectForTimerManager(), &GPellorkModuleRegistrant);
    EXPECT_EQ(Instance->GetBoundProgramCounterForTimerManager(),
              Reference.GetDelegateInstance()->GetBoundProgramCounterForTimerManager());
    EXPECT_TRUE(Instance->HasSameObject(&GPellorkModuleRegistrant));
    // The address of an unrelated object must be refused, which shows that the check above does
    // not simply accept every pointer.
    EXPECT_FALSE(Instance->HasSameObject(&Reference));
    EXPECT_FALSE(Instance->IsCompactable());
    EXPECT_TRUE(Instance->IsSafeToExecute());
    // Handles identify a delegate instance, not its target: the same binding made twice still
    // gives two different handles.
    EXPECT_NE(Instance->GetHandle(), Reference.GetHandle());
}
