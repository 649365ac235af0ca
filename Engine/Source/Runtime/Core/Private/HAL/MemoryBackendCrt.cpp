// The C runtime store, for sanitizer builds: every block comes from
// posix_memalign/realloc so the sanitizers track it, and a registry of live
// blocks answers IsLiveBlock exactly and stops a free of anything else (a
// double free, or a block of the C heap handed to FMemory::Free).
//
// The registry allocates with the C heap itself, never through FMemory or the
// global operators, which would recurse into it. It stores addresses
// complemented, so that LeakSanitizer does not count the registry as a
// reference and still reports leaked blocks. Under ThreadSanitizer its lock
// and bookkeeping are hidden from the race detector: otherwise every pair of
// threads that allocate would appear synchronised and real races between
// them would go unreported.
#include "HAL/MemoryBackend.h"

#if !PELLORK_ALLOCATOR_MIMALLOC

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

#if defined(__SANITIZE_THREAD__)
extern "C" void AnnotateIgnoreSyncBegin(const char* File, int Line);
extern "C" void AnnotateIgnoreSyncEnd(const char* File, int Line);
extern "C" void AnnotateIgnoreReadsBegin(const char* File, int Line);
extern "C" void AnnotateIgnoreReadsEnd(const char* File, int Line);
extern "C" void AnnotateIgnoreWritesBegin(const char* File, int Line);
extern "C" void AnnotateIgnoreWritesEnd(const char* File, int Line);
#endif

// The sanitizers' allocators end the process on an impossible request unless
// told to fail it; failing it lets the engine allocator report exhaustion in
// its own words in these builds too.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}
#endif

namespace Pellork::MemoryBackend
{
namespace
{
template <typename T>
struct TCrtAllocator
{
    using value_type = T;
    TCrtAllocator() = default;
    template <typename U>
    TCrtAllocator(const TCrtAllocator<U>&)
    {
    }
    T* allocate(SIZE_T Num)
    {
        void* Block = std::malloc(Num * sizeof(T));
        checkf(Block != nullptr, "FMemory: the live-block registry ran out of memory");
        return static_cast<T*>(Block);
    }
    void deallocate(T* Block, SIZE_T)
    {
        std::free(Block);
    }
    template <typename U>
    bool operator==(const TCrtAllocator<U>&) const
    {
        return true;
    }
};

// Key: the complemented address; value: the requested size (for realloc of
// over-aligned blocks, which the C runtime cannot do itself).
using FLiveBlockMap = std::unordered_map<UPTRINT, SIZE_T, std::hash<UPTRINT>, std::equal_to<UPTRINT>,
                                         TCrtAllocator<std::pair<const UPTRINT, SIZE_T>>>;

struct FRegistry
{
    std::mutex Mutex;
    FLiveBlockMap Blocks;
};

// Created on first use and never destroyed: blocks are freed by static
// destructors after any ordinary static registry would be gone.
FRegistry& Registry()
{
    alignas(FRegistry) static unsigned char Storage[sizeof(FRegistry)];
    static FRegistry* Instance = new (Storage) FRegistry();
    return *Instance;
}

UPTRINT KeyOf(const void* Ptr)
{
    return ~reinterpret_cast<UPTRINT>(Ptr);
}

// Holds the registry's lock, as no synchronisation in ThreadSanitizer's eyes.
class FRegistryLock
{
public:
    // The registry is fetched first, while its one-time creation is still
    // visible as synchronisation.
    FRegistryLock()
        : Mutex(Registry().Mutex)
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreSyncBegin(__FILE__, __LINE__);
#endif
        Mutex.lock();
    }
    ~FRegistryLock()
    {
        Mutex.unlock();
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreSyncEnd(__FILE__, __LINE__);
#endif
    }
    FRegistryLock(const FRegistryLock&) = delete;
    FRegistryLock& operator=(const FRegistryLock&) = delete;

private:
    std::mutex& Mutex;
};

// Hides the registry's own reads and writes from ThreadSanitizer: the lock
// that orders them is hidden too. Only the registry's accesses: the blocks
// themselves stay visible.
class FRegistryAccess
{
public:
    FRegistryAccess()
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
#endif
    }
    ~FRegistryAccess()
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
#endif
    }
    FRegistryAccess(const FRegistryAccess&) = delete;
    FRegistryAccess& operator=(const FRegistryAccess&) = delete;
};

void* AllocateAligned(SIZE_T Count, uint32 Alignment)
{
    void* Block = nullptr;
    const SIZE_T EffectiveAlignment = std::max<SIZE_T>(Alignment, NaturalAlignment);
    const int Error = posix_memalign(&Block, EffectiveAlignment, std::max<SIZE_T>(Count, 1));
    if (Error != 0)
    {
        errno = Error;
        return nullptr;
    }
    return Block;
}
} // namespace

void* Malloc(SIZE_T Count, uint32 Alignment)
{
    checkf(Alignment == 0 || IsPowerOfTwo(Alignment), "FMemory: alignment %u is not a power of two", Alignment);
    void* Block = AllocateAligned(Count, Alignment);
    if (Block != nullptr)
    {
        FRegistryLock Lock;
        FRegistryAccess Access;
        Registry().Blocks.emplace(KeyOf(Block), Count);
    }
    return Block;
}

void* Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
    checkf(Alignment == 0 || IsPowerOfTwo(Alignment), "FMemory: alignment %u is not a power of two", Alignment);
    if (Original == nullptr)
        return Malloc(Count, Alignment);

    // Held across the C runtime's call: once it releases Original, another
    // thread may receive the same address and register it.
    FRegistryLock Lock;
    SIZE_T OriginalCount = 0;
    {
        FRegistryAccess Access;
        const auto Found = Registry().Blocks.find(KeyOf(Original));
        checkf(Found != Registry().Blocks.end(), "FMemory::Realloc: %p is not a live block of the engine allocator",
               Original);
        OriginalCount = Found->second;
    }

    void* Result = nullptr;
    if (Alignment <= NaturalAlignment)
    {
        // The C runtime's realloc keeps 16-byte alignment on this platform.
        Result = std::realloc(Original, Count);
    }
    else if ((reinterpret_cast<UPTRINT>(Original) & (Alignment - 1)) == 0 && Count <= OriginalCount)
    {
        Result = Original; // shrinking in place keeps the alignment
    }
    else
    {
        Result = AllocateAligned(Count, Alignment);
        if (Result != nullptr)
        {
            std::memcpy(Result, Original, std::min(Count, OriginalCount));
            std::free(Original);
        }
    }
    if (Result == nullptr)
        return nullptr; // Original stays live, as the C runtime leaves it

    FRegistryAccess Access;
    Registry().Blocks.erase(KeyOf(Original));
    Registry().Blocks.emplace(KeyOf(Result), Count);
    return Result;
}

void Free(void* Original)
{
    if (Original == nullptr)
        return;
    {
        FRegistryLock Lock;
        FRegistryAccess Access;
        const SIZE_T Erased = Registry().Blocks.erase(KeyOf(Original));
        checkf(Erased == 1,
               "FMemory::Free: %p is not a live block of the engine allocator (freed twice, or allocated "
               "elsewhere: a C heap block goes to free())",
               Original);
    }
    std::free(Original);
}

bool IsLiveBlock(const void* Ptr)
{
    FRegistryLock Lock;
    FRegistryAccess Access;
    return Registry().Blocks.count(KeyOf(Ptr)) != 0;
}
} // namespace Pellork::MemoryBackend

#endif
