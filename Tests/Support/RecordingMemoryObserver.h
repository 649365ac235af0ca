// Records the engine allocator's requests made on the installing thread,
// while installed (RAII). Stores into a fixed array: an observer must not
// allocate through the engine allocator, and every std container does so via
// the global operators. Requests from other threads are ignored, so helper
// threads of the test runner cannot add noise.
#pragma once

#include "HAL/UnrealMemory.h"

#include <array>
#include <cstddef>
#include <thread>

struct FMemoryEvent
{
    enum class EKind
    {
        Malloc,
        Realloc,
        Free
    };
    EKind Kind = EKind::Malloc;
    void* Original = nullptr; // Realloc and Free
    void* Result = nullptr;   // Malloc and Realloc
    SIZE_T Count = 0;
    uint32 Alignment = 0;
};

class FRecordingMemoryObserver final : public IMemoryObserver
{
public:
    static constexpr SIZE_T Capacity = 256;

    FRecordingMemoryObserver()
    {
        FMemory::SetObserver(this);
    }
    ~FRecordingMemoryObserver() override
    {
        FMemory::SetObserver(nullptr);
    }
    FRecordingMemoryObserver(const FRecordingMemoryObserver&) = delete;
    FRecordingMemoryObserver& operator=(const FRecordingMemoryObserver&) = delete;

    void OnMalloc(void* Result, SIZE_T Count, uint32 Alignment) override
    {
        Record({FMemoryEvent::EKind::Malloc, nullptr, Result, Count, Alignment});
    }
    void OnRealloc(void* Original, void* Result, SIZE_T Count, uint32 Alignment) override
    {
        Record({FMemoryEvent::EKind::Realloc, Original, Result, Count, Alignment});
    }
    void OnFree(void* Original) override
    {
        Record({FMemoryEvent::EKind::Free, Original, nullptr, 0, 0});
    }

    SIZE_T Num() const
    {
        return NumEvents;
    }
    const FMemoryEvent& operator[](SIZE_T Index) const
    {
        return Events[Index];
    }
    // Events beyond Capacity are counted but not kept.
    bool Overflowed() const
    {
        return NumEvents > Capacity;
    }
    void Reset()
    {
        NumEvents = 0;
    }

private:
    void Record(const FMemoryEvent& Event)
    {
        if (std::this_thread::get_id() != Owner)
            return;
        if (NumEvents < Capacity)
            Events[NumEvents] = Event;
        ++NumEvents;
    }

    std::thread::id Owner = std::this_thread::get_id();
    std::array<FMemoryEvent, Capacity> Events{};
    SIZE_T NumEvents = 0;
};
