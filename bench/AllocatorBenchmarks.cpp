// The program's global operators against what they forward to and against
// the C library's own allocator. Each thread keeps a ring of live blocks and
// replaces the oldest every iteration, so the allocator works with a
// realistic population of blocks and no request can be optimised away.
#include <benchmark/benchmark.h>

#include "CoreTypes.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#if PELLORK_ALLOCATOR_MIMALLOC
#include <mimalloc.h>
#endif

namespace
{
constexpr SIZE_T RingSize = 1024;

template <typename TAllocator>
void ReplaceOldestBlock(benchmark::State& State)
{
    const SIZE_T Size = static_cast<SIZE_T>(State.range(0));
    // On this thread's stack: no cache line is shared with another thread.
    void* Ring[RingSize];
    for (void*& Block : Ring)
        Block = TAllocator::Allocate(Size);
    SIZE_T Oldest = 0;
    for (auto _ : State)
    {
        TAllocator::Release(Ring[Oldest]);
        Ring[Oldest] = TAllocator::Allocate(Size);
        benchmark::DoNotOptimize(Ring[Oldest]);
        Oldest = (Oldest + 1) % RingSize;
    }
    for (void* Block : Ring)
        TAllocator::Release(Block);
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()));
}

struct FGlobalOperators
{
    static void* Allocate(SIZE_T Size)
    {
        return ::operator new(Size);
    }
    static void Release(void* Block)
    {
        ::operator delete(Block);
    }
};

#if PELLORK_ALLOCATOR_MIMALLOC
// mimalloc's plain call: 16-aligned for every size measured here (>= 16).
struct FMimallocDirect
{
    static void* Allocate(SIZE_T Size)
    {
        return mi_malloc(Size);
    }
    static void Release(void* Block)
    {
        mi_free(Block);
    }
};
#endif

// libmimalloc replaces malloc for the whole process, so the C library's own
// allocator is reached through its own symbols.
struct FGlibcMalloc
{
    using FMallocFunction = void* (*)(size_t);
    using FFreeFunction = void (*)(void*);

    static FMallocFunction MallocFunction;
    static FFreeFunction FreeFunction;

    static bool Resolve()
    {
        void* Libc = dlopen("libc.so.6", RTLD_NOLOAD | RTLD_LAZY);
        if (Libc == nullptr)
            return false;
        MallocFunction = reinterpret_cast<FMallocFunction>(dlsym(Libc, "malloc"));
        FreeFunction = reinterpret_cast<FFreeFunction>(dlsym(Libc, "free"));
        return MallocFunction != nullptr && FreeFunction != nullptr;
    }
    static void* Allocate(SIZE_T Size)
    {
        void* Block = MallocFunction(Size);
        if (Block == nullptr)
            std::abort();
        return Block;
    }
    static void Release(void* Block)
    {
        FreeFunction(Block);
    }
};
FGlibcMalloc::FMallocFunction FGlibcMalloc::MallocFunction = nullptr;
FGlibcMalloc::FFreeFunction FGlibcMalloc::FreeFunction = nullptr;

void BM_GlobalNewDelete(benchmark::State& State)
{
    ReplaceOldestBlock<FGlobalOperators>(State);
}

#if PELLORK_ALLOCATOR_MIMALLOC
void BM_EngineAllocatorDirect(benchmark::State& State)
{
    ReplaceOldestBlock<FMimallocDirect>(State);
}
#endif

void BM_LibcMalloc(benchmark::State& State)
{
    if (FGlibcMalloc::MallocFunction == nullptr)
    {
        State.SkipWithError("glibc's malloc could not be resolved");
        return;
    }
    ReplaceOldestBlock<FGlibcMalloc>(State);
}

void Sizes(benchmark::internal::Benchmark* Benchmark)
{
    Benchmark->Arg(16)->Arg(64)->Arg(256)->Arg(4096)->Threads(1)->Threads(8);
}

BENCHMARK(BM_GlobalNewDelete)->Apply(Sizes);
#if PELLORK_ALLOCATOR_MIMALLOC
BENCHMARK(BM_EngineAllocatorDirect)->Apply(Sizes);
#endif
BENCHMARK(BM_LibcMalloc)->Apply(Sizes);

const bool bGlibcResolved = FGlibcMalloc::Resolve();
} // namespace
