// Live-block queries for the mimalloc store. mimalloc has no "is this a live
// block" call: mi_check_owned and mi_is_in_heap_region answer for any address
// inside its pages, freed blocks and interior pointers included. A thread can
// however walk its own heap exactly, so:
// - outside mimalloc's memory: false;
// - inside a page of the calling thread's heap: exact, after collecting the
//   frees other threads have queued for that heap;
// - anywhere else in mimalloc's memory: another thread's heap, an exited
//   thread's abandoned pages, or a page that mimalloc took back after its
//   last block was freed. Those cannot be walked safely from here, so the
//   answer is true: exact for live blocks, too generous for such freed ones.
// Over-aligned blocks (alignment > 16) may start inside mimalloc's block; any
// address in such a block whose remaining usable size reaches the block's end
// is taken as its start. Test support only: the walk costs O(heap size).
#include "HAL/MemoryBackend.h"

#if PELLORK_ALLOCATOR_MIMALLOC

namespace Pellork::MemoryBackend
{
namespace
{
struct FBlockSearch
{
    UPTRINT Address = 0;
    bool bFound = false;
};

bool VisitBlock(const mi_heap_t*, const mi_heap_area_t* Area, void* Block, size_t, void* Arg)
{
    auto* Search = static_cast<FBlockSearch*>(Arg);
    if (Block == nullptr)
        return true; // the area itself, before its blocks
    const UPTRINT Start = reinterpret_cast<UPTRINT>(Block);
    if (Search->Address < Start || Search->Address >= Start + Area->block_size)
        return true;
    const SIZE_T Offset = Search->Address - Start;
    // In a page without over-aligned blocks mi_usable_size ignores the offset,
    // so only the block's own start satisfies this for such blocks.
    Search->bFound = Offset == 0 ||
                     mi_usable_size(reinterpret_cast<const void*>(Search->Address)) + Offset == mi_usable_size(Block);
    return false;
}
} // namespace

bool IsLiveBlock(const void* Ptr)
{
    if (!mi_is_in_heap_region(Ptr))
        return false;
    mi_heap_t* Heap = mi_heap_get_default();
    if (!mi_heap_check_owned(Heap, Ptr))
        return true;
    mi_heap_collect(Heap, false);
    FBlockSearch Search{reinterpret_cast<UPTRINT>(Ptr)};
    mi_heap_visit_blocks(Heap, true, &VisitBlock, &Search);
    return Search.bFound;
}
} // namespace Pellork::MemoryBackend

#endif
