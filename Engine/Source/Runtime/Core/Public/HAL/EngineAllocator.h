// The engine allocator. Every engine container, string and delegate allocates
// through it directly; the program's global operator new/delete (defined by
// the game module) forward to it as well.
//
// Contract:
// - sets itself up on first use, so it serves the very first static
//   initialiser of the program; safe to call from any thread afterwards;
// - Malloc/Realloc never return null for a non-zero size: on exhaustion the
//   allocator prints "Ran out of memory allocating %llu bytes with alignment
//   %u. Last error msg: %s." to stderr and ends the process;
// - Alignment 0 (DEFAULT_ALIGNMENT) leaves the choice to the allocator
//   (at least 16 for blocks of 16 bytes or more, 8 below);
// - Realloc to 0 bytes releases the block and returns null; Free(nullptr)
//   does nothing.
#pragma once

#include "CoreTypes.h"

// Sees every request that reaches the engine allocator, for tests. At most
// one observer is installed at a time; it is called on the requesting thread
// and must not allocate through the engine allocator itself. Each call is
// reported once, as made: Realloc only as OnRealloc (also when it allocates
// from null or releases to 0 bytes), Free(nullptr) as OnFree(nullptr).
class IMemoryObserver
{
public:
    virtual ~IMemoryObserver() = default;
    virtual void OnMalloc(void* Result, SIZE_T Count, uint32 Alignment) = 0;
    virtual void OnRealloc(void* Original, void* Result, SIZE_T Count, uint32 Alignment) = 0;
    virtual void OnFree(void* Original) = 0;
};

struct FMemory
{
    static constexpr uint32 DEFAULT_ALIGNMENT = 0;

    static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT) noexcept;
    static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT) noexcept;
    static void Free(void* Original) noexcept;

    // Test support. Installing or removing the observer is not synchronised
    // with requests in flight on other threads; do it while they are quiet.
    static void SetObserver(IMemoryObserver* Observer);
    // True when Ptr is the start of a live block handed out by this allocator.
    // Costly (it may walk the heap). Exact for live blocks; with mimalloc, a
    // freed block is recognised as freed only while its page still belongs to
    // the calling thread, and blocks of the C heap (which mimalloc also
    // serves) count as the allocator's.
    static bool IsAllocatorBlock(const void* Ptr);
};
