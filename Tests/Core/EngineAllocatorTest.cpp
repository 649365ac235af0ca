/*
 * Exercises the engine's allocation calls from outside: what they return, what they preserve, what
 * they report to an observer and how they fail. The usual path takes a block from Malloc or
 * Realloc, marks it with Fill, checks the mark with HoldsFill, asks IsAllocatorBlock about the
 * address and gives the block to Free. Two suites take the alignment as a parameter, where 0
 * requests the default. The concurrent test passes blocks between threads through atomic slots.
 * The exhaustion suite runs its requests in child processes, because they are expected to end the
 * process.
 */
#include "HAL/EngineAllocator.h"

#include "AllocationRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
// Alignment must not be 0, since it is the divisor; the callers turn the default request into 8 or
// 16 first.
bool IsAligned(const void* Ptr, SIZE_T Alignment)
{
    return reinterpret_cast<UPTRINT>(Ptr) % Alignment == 0;
}

// Seed 3 writes 3, 10, 17 and so on, modulo 256. Because 7 is odd, the pattern repeats only after
// 256 bytes, so contents shifted by a few bytes no longer match. HoldsFill repeats this formula,
// and the two must change together.
void Fill(void* Block, SIZE_T Count, uint8 Seed)
{
    auto* Bytes = static_cast<uint8*>(Block);
    for (SIZE_T Index = 0; Index < Count; ++Index)
        Bytes[Index] = static_cast<uint8>(Seed + Index * 7);
}

// Count may be smaller than the count that was filled, which is how the realloc test checks the
// surviving prefix. A Count of 0 holds trivially.
bool HoldsFill(const void* Block, SIZE_T Count, uint8 Seed)
{
    const auto* Bytes = static_cast<const uint8*>(Block);
    for (SIZE_T Index = 0; Index < Count; ++Index)
        if (Bytes[Index] != static_cast<uint8>(Seed + Index * 7))
            return false;
    return true;
}

// A request no machine can serve, yet one the allocators pass to the system
// rather than reject as a programming error.
constexpr SIZE_T ImpossibleCount = SIZE_MAX / 2;

// Gives the ownership test an address in static storage, which no allocator handed out.
int GlobalVariable = 0;
} // namespace

class EngineAllocatorAlignment : public testing::TestWithParam<uint32>
{
};

TEST_P(EngineAllocatorAlignment, BlocksAreAlignedWritableAndLive)
{
    const uint32 Alignment = GetParam();
    // The sizes straddle the step in the default promise: 15 bytes need only 8-byte alignment,
    // while 16 and 24 need 16. They run up to 4 MiB, so small and large requests are both covered.
    for (const SIZE_T Count : {SIZE_T{1}, SIZE_T{8}, SIZE_T{15}, SIZE_T{16}, SIZE_T{24}, SIZE_T{100}, SIZE_T{4096},
                               SIZE_T{100000}, SIZE_T{4} << 20})
    {
        SCOPED_TRACE(testing::Message() << "Count " << Count);
        void* Block = FMemory::Malloc(Count, Alignment);
        ASSERT_NE(Block, nullptr);
        // Default alignment promises 16 from 16 bytes up, 8 below.
        const SIZE_T Expected = Alignment != 0 ? Alignment : (Count >= 16 ? 16 : 8);
        EXPECT_TRUE(IsAligned(Block, Expected)) << Block;
        // Writing the full Count shows that the whole requested size is usable, not just its
        // start.
        Fill(Block, Count, 3);
        EXPECT_TRUE(HoldsFill(Block, Count, 3));
        EXPECT_TRUE(FMemory::IsAllocatorBlock(Block));
        FMemory::Free(Block);
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, EngineAllocatorAlignment, testing::Values(0u, 8u, 16u, 64u, 4096u));

TEST(EngineAllocator, ZeroBytesGiveDistinctLiveBlocks)
{
    void* First = FMemory::Malloc(0);
    // A zero-byte request still honours an explicit alignment, so the second block asks for 64.
    void* Second = FMemory::Malloc(0, 64);
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    // Both blocks are live here, so they may not share an address, as they would if empty requests
    // returned one common marker.
    EXPECT_NE(First, Second);
    EXPECT_TRUE(IsAligned(Second, 64));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(First));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Second));
    FMemory::Free(First);
    FMemory::Free(Second);
}

class EngineAllocatorRealloc : public testing::TestWithParam<uint32>
{
};

TEST_P(EngineAllocatorRealloc, KeepsContentsAndAlignmentWhileGrowingAndShrinking)
{
    const uint32 Alignment = GetParam();
    // The sizes whose alignment is checked below are 1 MiB and 24 bytes, both at least 16, so the
    // default promise is always 16 here.
    const SIZE_T Expected = Alignment != 0 ? Alignment : 16;

    // Reallocating null acts as a plain allocation with the given alignment.
    void* Block = FMemory::Realloc(nullptr, 40, Alignment);
    ASSERT_NE(Block, nullptr);
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Block));
    Fill(Block, 40, 11);

    // Far enough to force a move in every backend.
    Block = FMemory::Realloc(Block, 1 << 20, Alignment);
    ASSERT_NE(Block, nullptr);
    EXPECT_TRUE(IsAligned(Block, Expected));
    // Only the first 40 bytes carry over; the rest of the grown block has no defined contents
    // until the next Fill.
    EXPECT_TRUE(HoldsFill(Block, 40, 11));
    Fill(Block, 1 << 20, 12);

    // The refill with seed 12 lets the check after shrinking tell the latest contents from the
    // earlier fill with seed 11.
    Block = FMemory::Realloc(Block, 24, Alignment);
    ASSERT_NE(Block, nullptr);
    EXPECT_TRUE(IsAligned(Block, Expected));
    EXPECT_TRUE(HoldsFill(Block, 24, 12));

    // Reallocating to 0 bytes frees the block and returns null. Block keeps the old address, which
    // is then used only as a value to ask about and is never read through.
    EXPECT_EQ(FMemory::Realloc(Block, 0, Alignment), nullptr);
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Block));
}

INSTANTIATE_TEST_SUITE_P(Alignments, EngineAllocatorRealloc, testing::Values(0u, 16u, 64u, 4096u));

TEST(EngineAllocator, ObserverSeesEveryRequestWithItsArguments)
{
    void* Block = nullptr;
    void* Moved = nullptr;
    {
        // The inner scope ends this recorder's life before the second one is created further down.
        FAllocationRecorder Observer;
        Block = FMemory::Malloc(24, 64);
        Moved = FMemory::Realloc(Block, 5000, 64);
        FMemory::Free(Moved);
        FMemory::Free(nullptr); // accepted, reported, harmless
        // The inner Malloc runs first, so this line adds events 4 and 5. The release is reported
        // as a Realloc with count 0, not as a Free.
        void* Released = FMemory::Realloc(FMemory::Malloc(8), 0);
        EXPECT_EQ(Released, nullptr);

        // The six are Malloc, Realloc, Free, Free of null, Malloc and Realloc. The assertion stops
        // the test here on a mismatch, so the indexed reads below stay in range.
        ASSERT_EQ(Observer.Num(), 6);
        EXPECT_EQ(Observer.Event(0).Kind, FAllocationEvent::EKind::Malloc);
        EXPECT_EQ(Observer.Event(0).Result, Block);
        EXPECT_EQ(Observer.Event(0).Count, 24u);
        EXPECT_EQ(Observer.Event(0).Alignment, 64u);

        EXPECT_EQ(Observer.Event(1).Kind, FAllocationEvent::EKind::Realloc);
        EXPECT_EQ(Observer.Event(1).Original, Block);
        EXPECT_EQ(Observer.Event(1).Result, Moved);
        EXPECT_EQ(Observer.Event(1).Count, 5000u);
        EXPECT_EQ(Observer.Event(1).Alignment, 64u);

        EXPECT_EQ(Observer.Event(2).Kind, FAllocationEvent::EKind::Free);
        EXPECT_EQ(Observer.Event(2).Original, Moved);
        EXPECT_EQ(Observer.Event(3).Kind, FAllocationEvent::EKind::Free);
        EXPECT_EQ(Observer.Event(3).Original, nullptr);

        EXPECT_EQ(Observer.Event(4).Kind, FAllocationEvent::EKind::Malloc);
        EXPECT_EQ(Observer.Event(4).Alignment, FMemory::DEFAULT_ALIGNMENT);
        EXPECT_EQ(Observer.Event(5).Kind, FAllocationEvent::EKind::Realloc);
        // The 8-byte block has no variable in the test, so its address is taken from the result of
        // the event before.
        EXPECT_EQ(Observer.Event(5).Original, Observer.Event(4).Result);
        EXPECT_EQ(Observer.Event(5).Result, nullptr);
        EXPECT_EQ(Observer.Event(5).Count, 0u);
    }
    // Removed: later requests reach nobody.
    FAllocationRecorder Later;
    // Detaches the recorder while it is still alive, so its count staying at 0 shows that requests
    // work with no observer set.
    FMemory::SetObserver(nullptr);
    FMemory::Free(FMemory::Malloc(32));
    EXPECT_EQ(Later.Num(), 0);
}

TEST(EngineAllocatorOwnership, TellsLiveBlocksFromEverythingElse)
{
    // Three kinds of block: small with default alignment, over-aligned, and 8 MiB large.
    void* Small = FMemory::Malloc(32);
    void* Aligned = FMemory::Malloc(100, 4096);
    void* Large = FMemory::Malloc(SIZE_T{8} << 20);
    int StackVariable = 0;

    EXPECT_TRUE(FMemory::IsAllocatorBlock(Small));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Aligned));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Large));

    EXPECT_FALSE(FMemory::IsAllocatorBlock(nullptr));
    EXPECT_FALSE(FMemory::IsAllocatorBlock(&StackVariable));
    EXPECT_FALSE(FMemory::IsAllocatorBlock(&GlobalVariable));
    // Offset 16 lies within the 32-byte block and is itself well aligned, so alignment alone
    // cannot rule it out.
    EXPECT_FALSE(FMemory::IsAllocatorBlock(static_cast<char*>(Small) + 16)) << "inside a block is not a block";

    // Neighbours of the same kinds stay live, so the freed blocks' pages stay
    // in this thread's heap, where mimalloc builds can answer exactly (a page
    // given back to mimalloc whole can no longer be told from another
    // thread's).
    void* SmallNeighbour = FMemory::Malloc(32);
    void* AlignedNeighbour = FMemory::Malloc(100, 4096);
    FMemory::Free(Small);
    FMemory::Free(Aligned);
    FMemory::Free(Large);
    // Large has no live neighbour, so the reasoning above does not cover it and no answer is
    // asserted for it.
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Small));
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Aligned));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(SmallNeighbour));
    EXPECT_TRUE(FMemory::IsAllocatorBlock(AlignedNeighbour));
    FMemory::Free(SmallNeighbour);
    FMemory::Free(AlignedNeighbour);
}

TEST(EngineAllocatorOwnership, CHeapBlocksAreForeignUnlessMimallocIsTheCHeap)
{
    void* CBlock = std::malloc(64);
    ASSERT_NE(CBlock, nullptr);
#if PELLORK_ALLOCATOR_MIMALLOC
    // libmimalloc replaces the C heap of the whole process, so malloc's
    // blocks come from the very store behind the engine allocator and cannot
    // be told apart from its own.
    EXPECT_TRUE(FMemory::IsAllocatorBlock(CBlock));
#else
    EXPECT_FALSE(FMemory::IsAllocatorBlock(CBlock));
#endif
    // The block came from std::malloc, so it goes back through std::free and not through FMemory.
    std::free(CBlock);
}

TEST(EngineAllocatorOwnership, FollowsBlocksAcrossThreads)
{
    void* Remote = nullptr;
    // The join makes the write to Remote visible here. It also means the block has outlived the
    // thread that made it.
    std::thread([&] { Remote = FMemory::Malloc(48); }).join();
    EXPECT_TRUE(FMemory::IsAllocatorBlock(Remote)) << "a live block of another thread";
    FMemory::Free(Remote);

    void* Local = FMemory::Malloc(48);
    // The join orders the other thread's free before the query below.
    std::thread([&] { FMemory::Free(Local); }).join();
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Local)) << "a block of this thread, freed by another";
}

// Threads allocate blocks of assorted sizes and alignments, mark each with
// its own size, and swap them through shared slots, so that most blocks are
// freed by a thread other than the one that made them. A block handed out
// twice, or damaged by another request, shows up as a wrong mark.
TEST(EngineAllocator, ConcurrentRequestsKeepBlocksIntact)
{
    constexpr int NumThreads = 8;
    constexpr int NumIterations = 3000;
    constexpr SIZE_T NumSlots = 64;
    // Slots start as null, so the first exchange on a slot yields null; both Check and Free accept
    // that.
    std::array<std::atomic<void*>, NumSlots> Slots{};
    std::atomic<int> NumDamaged{0};

    // Sits at the start of each block. Count covers the header too, so the pattern after it is
    // Count minus the header size, possibly 0 bytes.
    struct FHeader
    {
        SIZE_T Count;
        uint8 Seed;
    };
    // The caller must hold the block exclusively, since its bytes are read without a lock. Damage
    // is counted atomically and asserted once, after the threads have been joined.
    auto Check = [&](void* Block) {
        if (Block == nullptr)
            return;
        FHeader Header;
        std::memcpy(&Header, Block, sizeof(Header));
        if (!HoldsFill(static_cast<uint8*>(Block) + sizeof(FHeader), Header.Count - sizeof(FHeader), Header.Seed))
            NumDamaged.fetch_add(1);
    };

    std::vector<std::thread> Threads;
    for (int ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
    {
        Threads.emplace_back([&, ThreadIndex] {
            static constexpr uint32 Alignments[] = {0, 16, 64};
            // Each thread starts from its own value, such as 12345 for thread 0 and 20264 for
            // thread 1, so its series of requests is the same on every run; only the interleaving
            // varies.
            uint32 Random = 12345u + static_cast<uint32>(ThreadIndex) * 7919u;
            for (int Iteration = 0; Iteration < NumIterations; ++Iteration)
            {
                Random = Random * 1664525u + 1013904223u;
                // Size, seed, alignment and slot come from different shifts of one number. The
                // pattern is 0 to 599 bytes long.
                const SIZE_T Count = sizeof(FHeader) + (Random >> 8) % 600;
                const uint8 Seed = static_cast<uint8>(Random >> 24);
                void* Block = FMemory::Malloc(Count, Alignments[(Random >> 4) % 3]);
                const FHeader Header{Count, Seed};
                std::memcpy(Block, &Header, sizeof(Header));
                Fill(static_cast<uint8*>(Block) + sizeof(FHeader), Count - sizeof(FHeader), Seed);
                // The header keeps the old Count, so Check covers the bytes that had to survive
                // and ignores the 256 new ones. The new alignment may differ from the one the
                // block was made with.
                if (Iteration % 5 == 0)
                {
                    // Grow one now and then, keeping the mark.
                    Block = FMemory::Realloc(Block, Count + 256, 16);
                }
                // The exchange hands over ownership: one thread alone receives a given pointer, so
                // it is freed once. Release publishes the new block's bytes, and acquire makes the
                // previous owner's bytes visible before Check reads them.
                void* Previous = Slots[(Random >> 12) % NumSlots].exchange(Block, std::memory_order_acq_rel);
                Check(Previous);
                FMemory::Free(Previous);
            }
        });
    }
    for (std::thread& Thread : Threads)
        Thread.join();
    // With the threads joined, up to 64 blocks are still parked in the slots and belong to this
    // thread.
    for (std::atomic<void*>& Slot : Slots)
    {
        Check(Slot.load());
        FMemory::Free(Slot.load());
    }
    EXPECT_EQ(NumDamaged.load(), 0);
}

struct FExhaustionCase
{
    // Becomes part of the test's name, so it must be unique and use only characters GoogleTest
    // allows there.
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture.
    void* (*Request)();
    // A regular expression matched against the child's stderr, hence the escaped full stops. The
    // byte count in it is ImpossibleCount, SIZE_MAX / 2, written out for a 64-bit SIZE_T.
    const char* Expected;
};

class EngineAllocatorExhaustion : public testing::TestWithParam<FExhaustionCase>
{
};

TEST_P(EngineAllocatorExhaustion, ReportsAndEndsTheProcessWithoutReturning)
{
    // This style runs the test binary afresh for the child instead of continuing from a fork,
    // which matters in a program that also uses threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const FExhaustionCase& Case = GetParam();
    // If the request did return, the child would exit with 0 and the expected exit code would not
    // match.
    EXPECT_EXIT(
        {
            void* Result = Case.Request();
            std::fprintf(stderr, "returned %p\n", Result);
            std::exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE), Case.Expected);
}

// The message's last error is the system's text for the failure; its exact
// words differ between C libraries, so only its presence is checked.
INSTANTIATE_TEST_SUITE_P(
    Requests, EngineAllocatorExhaustion,
    testing::Values(
        FExhaustionCase{"Malloc", [] { return FMemory::Malloc(ImpossibleCount, 16); },
                        "Ran out of memory allocating 9223372036854775807 bytes with alignment 16\\. Last error msg: "
                        "[^\n]+\\.\n$"},
        FExhaustionCase{"MallocAligned", [] { return FMemory::Malloc(ImpossibleCount, 4096); },
                        "Ran out of memory allocating 9223372036854775807 bytes with alignment 4096\\. Last error "
                        "msg: [^\n]+\\.\n$"},
        FExhaustionCase{"MallocDefault", [] { return FMemory::Malloc(ImpossibleCount); },
                        "Ran out of memory allocating 9223372036854775807 bytes with alignment 0\\. Last error msg: "
                        "[^\n]+\\.\n$"},
        FExhaustionCase{"Realloc", [] { return FMemory::Realloc(FMemory::Malloc(64), ImpossibleCount, 64); },
                        "Ran out of memory allocating 9223372036854775807 bytes with alignment 64\\. Last error msg: "
                        "[^\n]+\\.\n$"}),
    [](const testing::TestParamInfo<FExhaustionCase>& Info) { return std::string(Info.param.Name); });
