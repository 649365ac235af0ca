// Records the engine allocator requests made on the installing thread while
// it is alive. Storage is fixed: recording never allocates.
#pragma once

#include "HAL/EngineAllocator.h"

#include <array>
#include <thread>

// Fields that do not apply to a kind are filled with null or 0: a Free has no Result and records
// Count and Alignment as 0, and a Malloc has no Original.
struct FAllocationEvent
{
    enum class EKind
    {
        Malloc,
        Realloc,
        Free,
    };

    EKind Kind;
    void* Original; // Realloc and Free
    void* Result;   // Malloc and Realloc
    SIZE_T Count;
    uint32 Alignment;
};

class FAllocationRecorder final : public IMemoryObserver
{
public:
    // Owner and Buffer are initialised before this body runs, so the recorder is ready when the
    // first request arrives.
    FAllocationRecorder() { FMemory::SetObserver(this); }
    ~FAllocationRecorder() override { FMemory::SetObserver(nullptr); }
    // The allocator holds this object's address, so a copy would not be the installed observer.
    FAllocationRecorder(const FAllocationRecorder&) = delete;
    FAllocationRecorder& operator=(const FAllocationRecorder&) = delete;

    void OnMalloc(void* Result, SIZE_T Count, uint32 Alignment) override
    {
        Record({FAllocationEvent::EKind::Malloc, nullptr, Result, Count, Alignment});
    }
    void OnRealloc(void* Original, void* Result, SIZE_T Count, uint32 Alignment) override
    {
        Record({FAllocationEvent::EKind::Realloc, Original, Result, Count, Alignment});
    }
    void OnFree(void* Original) override { Record({FAllocationEvent::EKind::Free, Original, nullptr, 0, 0}); }

    // Stops recording; call before inspecting the events with code that
    // allocates.
    void Stop() { FMemory::SetObserver(nullptr); }

    int32 Num() const { return NumEvents; }
    bool Overflowed() const { return bOverflowed; }
    // Index is not checked; it must be at least 0 and below Num().
    const FAllocationEvent& Event(int32 Index) const { return Buffer[SIZE_T(Index)]; }
    const FAllocationEvent* begin() const { return Buffer.data(); }
    const FAllocationEvent* end() const { return Buffer.data() + NumEvents; }

private:
    void Record(const FAllocationEvent& Event)
    {
        if (std::this_thread::get_id() != Owner)
        {
            return;
        }
        // The first 512 events are kept. The 513th sets the flag and is dropped, and Num() stays
        // at 512, so a test that relies on a complete record has to check Overflowed() as well.
        if (NumEvents == int32(Buffer.size()))
        {
            bOverflowed = true;
            return;
        }
        Buffer[SIZE_T(NumEvents++)] = Event;
    }

    std::thread::id Owner = std::this_thread::get_id();
    std::array<FAllocationEvent, 512> Buffer{};
    int32 NumEvents = 0;
    bool bOverflowed = false;
};
