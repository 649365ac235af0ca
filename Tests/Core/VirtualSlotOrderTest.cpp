// Code built against the delegate and module interfaces calls their virtual
// operations by slot, so the declaration order is a binary contract. Under
// the Itanium C++ ABI (GCC, Clang) a pointer to a virtual member function
// holds 1 + the byte offset of its vtable entry; a virtual destructor takes
// the first two entries (complete and deleting).
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
template <typename MemberPtr>
int64 VTableEntry(MemberPtr Member)
{
    static_assert(sizeof(MemberPtr) == 2 * sizeof(void*), "Itanium member function pointer");
    std::ptrdiff_t Words[2];
    std::memcpy(Words, &Member, sizeof(Words));
    EXPECT_EQ(Words[0] & 1, 1) << "not a virtual function";
    return int64((Words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
}

// Slot N (N >= 1) follows the destructor's two entries.
constexpr int64 EntryOfSlot(int64 Slot) { return Slot + 1; }
} // namespace

TEST(VirtualSlotOrderTest, DelegateInstanceOperationsSitInTheirSlots)
{
    using FInstance = IBaseDelegateInstance<int32(int32)>;
    const int64 Entries[] = {
        VTableEntry(&FInstance::GetUObject),
        VTableEntry(&FInstance::GetObjectForTimerManager),
        VTableEntry(&FInstance::GetBoundProgramCounterForTimerManager),
        VTableEntry(&FInstance::HasSameObject),
        VTableEntry(&FInstance::IsCompactable),
        VTableEntry(&FInstance::IsSafeToExecute),
        VTableEntry(&FInstance::GetHandle),
        VTableEntry(&FInstance::CreateCopy),
        VTableEntry(&FInstance::Execute),
        VTableEntry(&FInstance::ExecuteIfSafe),
    };
    for (int64 Slot = 1; Slot <= 10; ++Slot)
    {
        EXPECT_EQ(Entries[Slot - 1], EntryOfSlot(Slot)) << "slot " << Slot;
    }
}

TEST(VirtualSlotOrderTest, ModuleOperationsSitInTheirSlots)
{
    const int64 Entries[] = {
        VTableEntry(&IModuleInterface::StartupModule),
        VTableEntry(&IModuleInterface::PreUnloadCallback),
        VTableEntry(&IModuleInterface::PostLoadCallback),
        VTableEntry(&IModuleInterface::ShutdownModule),
        VTableEntry(&IModuleInterface::SupportsDynamicReloading),
        VTableEntry(&IModuleInterface::SupportsAutomaticShutdown),
        VTableEntry(&IModuleInterface::IsGameModule),
    };
    for (int64 Slot = 1; Slot <= 7; ++Slot)
    {
        EXPECT_EQ(Entries[Slot - 1], EntryOfSlot(Slot)) << "slot " << Slot;
    }
}

TEST(ModuleInterfaceTest, DefaultsAnswerTheUsualValues)
{
    FDefaultModuleImpl Module;
    FDefaultGameModuleImpl GameModule;
    IModuleInterface& Plain = Module;
    IModuleInterface& Game = GameModule;
    EXPECT_TRUE(Plain.SupportsDynamicReloading());
    EXPECT_TRUE(Plain.SupportsAutomaticShutdown());
    EXPECT_FALSE(Plain.IsGameModule());
    EXPECT_TRUE(Game.SupportsDynamicReloading());
    EXPECT_TRUE(Game.SupportsAutomaticShutdown());
    EXPECT_TRUE(Game.IsGameModule());
}
