// FDelegateBase: the storage every delegate keeps its instance in.
//
// Two fields: the instance's storage (from the engine allocator, default
// alignment) and its size in 16-byte units, 0 meaning unbound. Instances are
// built in place through Allocate and destroyed in place; the storage is
// released by a reallocation to 0 bytes.
//
// Not thread-safe: a delegate is changed by one thread at a time.
#pragma once

#include "CoreTypes.h"

class IDelegateInstance;

class FDelegateBase
{
public:
    // The unit in which instance storage is measured.
    static constexpr int32 StorageUnitBytes = 16;

    static constexpr int32 UnitsFor(SIZE_T InstanceBytes)
    {
        return int32((InstanceBytes + StorageUnitBytes - 1) / StorageUnitBytes);
    }

    constexpr FDelegateBase() = default;

    FDelegateBase(FDelegateBase&& Other) noexcept;
    FDelegateBase& operator=(FDelegateBase&& Other) noexcept;
    FDelegateBase(const FDelegateBase&) = delete;
    FDelegateBase& operator=(const FDelegateBase&) = delete;

    ~FDelegateBase() { Unbind(); }

    // Destroys the instance in place and releases the storage.
    void Unbind();

    // Prepares the storage for a new instance of InstanceBytes and returns
    // it: the current instance, if any, is destroyed in place; storage of the
    // right number of units is reused, other storage is reallocated.
    void* Allocate(SIZE_T InstanceBytes);

    IDelegateInstance* GetDelegateInstanceProtected() const;

    void* GetStorage() const { return DelegateAllocation; }
    int32 GetAllocatedUnits() const { return DelegateSize; }

private:
    void* DelegateAllocation = nullptr;
    int32 DelegateSize = 0;
};

// Names the bases a delegate and its instances are built on.
struct FDefaultDelegateUserPolicy
{
    using FDelegateInstanceExtras = IDelegateInstance;
    using FDelegateExtras = FDelegateBase;
};
