#include "HAL/EngineAllocator.h"

#include "HAL/MemoryBackend.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace
{
// Constant-initialised, so it is valid before any dynamic initialiser runs.
// Loaded relaxed: installation is only required to be seen by requests that
// start after it (the header says to install while other threads are quiet).
std::atomic<IMemoryObserver*> GMemoryObserver{nullptr};

// Kept out of line so the request paths stay small. Formats into a stack
// buffer and writes it in one call: nothing here may allocate, and the
// process is ended with _Exit because exit handlers could allocate again.
[[noreturn]] __attribute__((noinline, cold)) void ReportOutOfMemory(SIZE_T Count, uint32 Alignment)
{
    const int LastError = errno;
    char Message[512];
    const int Length = std::snprintf(Message, sizeof(Message),
                                     "Ran out of memory allocating %llu bytes with alignment %u. Last error msg: %s.\n",
                                     static_cast<unsigned long long>(Count), Alignment, std::strerror(LastError));
    if (Length > 0)
    {
        const SIZE_T ToWrite = static_cast<SIZE_T>(Length) < sizeof(Message) ? static_cast<SIZE_T>(Length)
                                                                               : sizeof(Message) - 1;
        [[maybe_unused]] const ssize_t Written = ::write(STDERR_FILENO, Message, ToWrite);
    }
    std::_Exit(EXIT_FAILURE);
}
} // namespace

namespace
{
void* AllocateOrDie(SIZE_T Count, uint32 Alignment)
{
    void* Result = Pellork::MemoryBackend::Malloc(Count, Alignment);
    if (Result == nullptr) [[unlikely]]
        ReportOutOfMemory(Count, Alignment);
    return Result;
}

__attribute__((noinline, cold)) void* MallocObserved(IMemoryObserver* Observer, SIZE_T Count, uint32 Alignment)
{
    void* Result = AllocateOrDie(Count, Alignment);
    Observer->OnMalloc(Result, Count, Alignment);
    return Result;
}
} // namespace

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment) noexcept
{
    // The observer is tested before the request, so the common path keeps
    // nothing live across the backend's call but what the failure report needs.
    if (IMemoryObserver* Observer = GMemoryObserver.load(std::memory_order_relaxed)) [[unlikely]]
        return MallocObserved(Observer, Count, Alignment);
    return AllocateOrDie(Count, Alignment);
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment) noexcept
{
    void* Result = nullptr;
    if (Count == 0)
    {
        Pellork::MemoryBackend::Free(Original);
    }
    else
    {
        Result = Pellork::MemoryBackend::Realloc(Original, Count, Alignment);
        if (Result == nullptr) [[unlikely]]
            ReportOutOfMemory(Count, Alignment);
    }
    if (IMemoryObserver* Observer = GMemoryObserver.load(std::memory_order_relaxed)) [[unlikely]]
        Observer->OnRealloc(Original, Result, Count, Alignment);
    return Result;
}

void FMemory::Free(void* Original) noexcept
{
    // Reported before the release, while the block still exists, so that an
    // observer may still inspect it; this also keeps the release a tail call.
    if (IMemoryObserver* Observer = GMemoryObserver.load(std::memory_order_relaxed)) [[unlikely]]
        Observer->OnFree(Original);
    Pellork::MemoryBackend::Free(Original);
}

void FMemory::SetObserver(IMemoryObserver* Observer)
{
    GMemoryObserver.store(Observer, std::memory_order_relaxed);
}

bool FMemory::IsAllocatorBlock(const void* Ptr)
{
    return Ptr != nullptr && Pellork::MemoryBackend::IsLiveBlock(Ptr);
}
