// The process-wide object array: every live object has a slot (its index).
// A slot's serial number moves on each time an object leaves it, so a weak
// reference that keeps (index, serial number) notices that its object is gone
// even after the slot has been reused.
//
// Thread rules: created on first use; adding and removing are serialised by
// a lock; IndexToObject reads without one (the storage never moves), so a
// reader on another thread sees a slot either before or after a change.
#pragma once

#include "CoreTypes.h"

#include <atomic>

class UObject;

struct FUObjectItem
{
    std::atomic<UObject*> Object{nullptr};
    // Starts at 1; moves on when the object leaves. 0 is never a live serial.
    std::atomic<int32> SerialNumber{1};
};

class FUObjectArray
{
public:
    static FUObjectArray& Get();

    // Gives Object a free slot (freed slots are reused) and returns its index.
    int32 AllocateIndex(UObject* Object);
    // Empties the slot and moves its serial number on.
    void FreeIndex(int32 Index);

    // The slot at Index, or null when Index was never handed out.
    FUObjectItem* IndexToObject(int32 Index) const;
    // The object at Index when its serial number still is Serial, else null.
    UObject* IndexToObject(int32 Index, int32 Serial) const;
    // The serial number of the slot at Index (0 when Index was never handed
    // out): what a weak reference keeps beside the index.
    int32 GetSerialNumber(int32 Index) const;
    // Slots handed out so far (live or freed).
    int32 GetObjectArrayNum() const { return NumSlots.load(std::memory_order_acquire); }
    // Objects alive right now.
    int32 GetObjectArrayNumAlive() const;

private:
    FUObjectArray();

    static constexpr int32 ChunkSize = 64 * 1024;
    static constexpr int32 MaxChunks = 1024;

    std::atomic<FUObjectItem*> Chunks[MaxChunks] = {};
    std::atomic<int32> NumSlots{0};
    std::atomic<int32> NumAlive{0};
    struct FFreeList;
    FFreeList* FreeList = nullptr;
};
