/*
 * Gives each live object a slot number and turns numbers back into objects without a lock.
 * Allocation and freeing run under the free list's mutex, while readers rely on atomics: slots sit
 * in chunks that never move, and NumSlots only grows. A slot's serial number changes on freeing,
 * which is how FWeakObjectPtr tells a reused slot from its old object.
 */
#include "UObject/UObjectArray.h"

#include "Misc/AssertionMacros.h"

#include <mutex>
#include <vector>

struct FUObjectArray::FFreeList
{
    std::mutex Mutex;
    std::vector<int32> FreeIndices;
};

FUObjectArray::FUObjectArray() : FreeList(new FFreeList) {}

FUObjectArray& FUObjectArray::Get()
{
    // Never destroyed: objects may outlive static destruction.
    static FUObjectArray* Array = new FUObjectArray;
    return *Array;
}

int32 FUObjectArray::AllocateIndex(UObject* Object)
{
    std::lock_guard Lock(FreeList->Mutex);
    int32 Index;
    if (!FreeList->FreeIndices.empty())
    {
        // The slot freed last is reused first; NumSlots does not change then.
        Index = FreeList->FreeIndices.back();
        FreeList->FreeIndices.pop_back();
    }
    else
    {
        Index = NumSlots.load(std::memory_order_relaxed);
        const int32 Chunk = Index / ChunkSize;
        checkf(Chunk < MaxChunks, "The object array is full (%d objects)", MaxChunks * ChunkSize);
        if (!Chunks[Chunk].load(std::memory_order_relaxed))
            Chunks[Chunk].store(new FUObjectItem[ChunkSize], std::memory_order_release);
        // Published after the chunk, so a reader that sees the new count also finds the chunk in
        // place.
        NumSlots.store(Index + 1, std::memory_order_release);
    }
    IndexToObject(Index)->Object.store(Object, std::memory_order_release);
    NumAlive.fetch_add(1, std::memory_order_relaxed);
    return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
    std::lock_guard Lock(FreeList->Mutex);
    FUObjectItem* Item = IndexToObject(Index);
    checkf(Item && Item->Object.load(std::memory_order_relaxed), "Object index %d is not in use", Index);
    Item->Object.store(nullptr, std::memory_order_release);
    // A weak pointer that noted serial 5 no longer matches once the slot holds 6, even after
    // another object moves in.
    int32 Next = Item->SerialNumber.load(std::memory_order_relaxed) + 1;
    if (Next <= 0) // after 2^31 reuses of one slot; 0 stays "never live"
        Next = 1;
    Item->SerialNumber.store(Next, std::memory_order_release);
    FreeList->FreeIndices.push_back(Index);
    NumAlive.fetch_sub(1, std::memory_order_relaxed);
}

FUObjectItem* FUObjectArray::IndexToObject(int32 Index) const
{
    if (Index < 0 || Index >= NumSlots.load(std::memory_order_acquire))
        return nullptr;
    FUObjectItem* Chunk = Chunks[Index / ChunkSize].load(std::memory_order_acquire);
    // Index ChunkSize + 3 is entry 3 of chunk 1.
    return &Chunk[Index % ChunkSize];
}

UObject* FUObjectArray::IndexToObject(int32 Index, int32 Serial) const
{
    const FUObjectItem* Item = IndexToObject(Index);
    if (!Item || Item->SerialNumber.load(std::memory_order_acquire) != Serial)
        return nullptr;
    return Item->Object.load(std::memory_order_acquire);
}

int32 FUObjectArray::GetSerialNumber(int32 Index) const
{
    const FUObjectItem* Item = IndexToObject(Index);
    return Item ? Item->SerialNumber.load(std::memory_order_acquire) : 0;
}

int32 FUObjectArray::GetObjectArrayNumAlive() const
{
    return NumAlive.load(std::memory_order_relaxed);
}
