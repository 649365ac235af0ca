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

struct FMemory
{
    static constexpr uint32 DEFAULT_ALIGNMENT = 0;

    static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
    static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
    static void Free(void* Original);
};
