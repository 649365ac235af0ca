/*
 * Owns one heap block that holds a delegate instance, with a non-zero DelegateSize as the sign
 * that a live instance sits in it. Allocate ends the old instance and hands back raw storage; the
 * caller must construct a new instance there before Unbind, move assignment or Allocate runs
 * again, because each of these would call its destructor.
 */
#include "Delegates/DelegateBase.h"

#include "Delegates/IDelegateInstance.h"
#include "HAL/EngineAllocator.h"
#include "Misc/AssertionMacros.h"

#include <new>
#include <utility>

FDelegateBase::FDelegateBase(FDelegateBase&& Other) noexcept
    : DelegateAllocation(std::exchange(Other.DelegateAllocation, nullptr))
    , DelegateSize(std::exchange(Other.DelegateSize, 0))
{
}

FDelegateBase& FDelegateBase::operator=(FDelegateBase&& Other) noexcept
{
    if (this != &Other)
    {
        Unbind();
        DelegateAllocation = std::exchange(Other.DelegateAllocation, nullptr);
        DelegateSize = std::exchange(Other.DelegateSize, 0);
    }
    return *this;
}

void FDelegateBase::Unbind()
{
    if (IDelegateInstance* Instance = GetDelegateInstanceProtected())
    {
        Instance->~IDelegateInstance();
        // A request for zero bytes frees the block and returns null, so pointer and size become
        // empty together.
        DelegateAllocation = FMemory::Realloc(DelegateAllocation, 0);
        DelegateSize = 0;
    }
}

void* FDelegateBase::Allocate(SIZE_T InstanceBytes)
{
    check(InstanceBytes > 0);
    if (IDelegateInstance* Instance = GetDelegateInstanceProtected())
    {
        Instance->~IDelegateInstance();
    }
    const int32 NewSize = UnitsFor(InstanceBytes);
    // An equal unit count reuses the block as it is, so rebinding to an instance of similar size
    // costs no request.
    if (DelegateSize != NewSize)
    {
        DelegateAllocation = FMemory::Realloc(DelegateAllocation, SIZE_T(NewSize) * StorageUnitBytes);
        DelegateSize = NewSize;
    }
    return DelegateAllocation;
}

IDelegateInstance* FDelegateBase::GetDelegateInstanceProtected() const
{
    // Every instance derives from IDelegateInstance through single,
    // non-virtual inheritance, so the interface sits at the storage's start.
    return DelegateSize != 0 ? std::launder(static_cast<IDelegateInstance*>(DelegateAllocation)) : nullptr;
}
