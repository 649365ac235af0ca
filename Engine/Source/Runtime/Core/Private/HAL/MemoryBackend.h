// The block store under FMemory, chosen at build time:
// - PELLORK_ALLOCATOR_MIMALLOC=1: mimalloc. The request paths are inline so
//   that FMemory adds nothing but its observer test and result check.
// - PELLORK_ALLOCATOR_MIMALLOC=0: the C runtime's aligned allocation plus a
//   registry of live blocks, so sanitizers see every block and a free of a
//   block that is not ours stops at once (sanitizer builds only).
//
// Every function is safe from any thread and from the first static
// initialiser on. Malloc/Realloc return null only on exhaustion, with errno
// describing the failure. Count is never 0 for Realloc (FMemory releases
// instead); Malloc(0) yields a distinct minimal block.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#if PELLORK_ALLOCATOR_MIMALLOC
#include <mimalloc.h>
#endif

namespace Pellork::MemoryBackend
{
// mimalloc hands out blocks of 16 bytes or more on 16-byte boundaries, so any
// request for at most 16 is served by its plain path once it asks for 16 bytes.
inline constexpr uint32 NaturalAlignment = 16;

inline bool IsPowerOfTwo(uint32 Value)
{
    return Value != 0 && (Value & (Value - 1)) == 0;
}

#if PELLORK_ALLOCATOR_MIMALLOC

inline void* Malloc(SIZE_T Count, uint32 Alignment)
{
    if (Alignment <= NaturalAlignment) [[likely]]
        return mi_malloc(Count < NaturalAlignment ? NaturalAlignment : Count);
    checkf(IsPowerOfTwo(Alignment), "FMemory: alignment %u is not a power of two", Alignment);
    return mi_malloc_aligned(Count, Alignment);
}

inline void* Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
    if (Alignment <= NaturalAlignment) [[likely]]
        return mi_realloc(Original, Count < NaturalAlignment ? NaturalAlignment : Count);
    checkf(IsPowerOfTwo(Alignment), "FMemory: alignment %u is not a power of two", Alignment);
    return mi_realloc_aligned(Original, Count, Alignment);
}

inline void Free(void* Original)
{
    mi_free(Original);
}

#else

void* Malloc(SIZE_T Count, uint32 Alignment);
void* Realloc(void* Original, SIZE_T Count, uint32 Alignment);
void Free(void* Original);

#endif

// True when Ptr is the start of a live block of this store.
bool IsLiveBlock(const void* Ptr);
} // namespace Pellork::MemoryBackend
