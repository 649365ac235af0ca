/*
 * Checks that the global operator new and delete forms, whether called directly, by
 * new-expressions or by the standard library, pass their requests to the engine allocator, and
 * that the C heap functions do not. Tables of small lambdas give each operator form one common
 * signature, and parameterised suites run the same checks over the rows. Most checks read the
 * events an FAllocationRecorder collected while in scope, so where the recorder is declared
 * decides which requests are counted. The last suite asks for an impossible size in a child
 * process and expects that process to end with an error.
 */
#include "HAL/EngineAllocator.h"

#include "AllocationRecorder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace
{
// Alignment must not be 0, as it is the divisor. Address 0x1050 passes for 16 but not for 64,
// where the remainder is 16.
bool IsAligned(const void* Ptr, SIZE_T Alignment)
{
    return reinterpret_cast<UPTRINT>(Ptr) % Alignment == 0;
}

// The type is what selects the aligned overloads; a plain integer would not.
constexpr std::align_val_t Align64{64};

struct FNewForm
{
    const char* Name;
    // The lambdas capture nothing, so they convert to plain function pointers and the table needs
    // no std::function, which might allocate by itself.
    void* (*New)(std::size_t Size);
    // Checked twice: against the alignment the allocator was asked for and against the address it
    // returned.
    uint32 ExpectedAlignment;
};

// Called through the operator functions, not new-expressions, so that the
// compiler can neither elide nor merge the requests.
const FNewForm NewForms[] = {
    {"New", [](std::size_t Size) { return ::operator new(Size); }, 16},
    {"NewArray", [](std::size_t Size) { return ::operator new[](Size); }, 16},
    {"NewNothrow", [](std::size_t Size) { return ::operator new(Size, std::nothrow); }, 16},
    {"NewArrayNothrow", [](std::size_t Size) { return ::operator new[](Size, std::nothrow); }, 16},
    {"NewAligned", [](std::size_t Size) { return ::operator new(Size, Align64); }, 64},
    {"NewArrayAligned", [](std::size_t Size) { return ::operator new[](Size, Align64); }, 64},
    {"NewAlignedNothrow", [](std::size_t Size) { return ::operator new(Size, Align64, std::nothrow); }, 64},
    {"NewArrayAlignedNothrow", [](std::size_t Size) { return ::operator new[](Size, Align64, std::nothrow); }, 64},
};

struct FDeleteForm
{
    const char* Name;
    // Takes the pointer alone; each lambda supplies its own size, alignment or nothrow arguments.
    void (*Delete)(void* Ptr);
};

// The size and alignment hints are deliberately wrong: they must not matter.
const FDeleteForm DeleteForms[] = {
    {"Delete", [](void* Ptr) { ::operator delete(Ptr); }},
    {"DeleteArray", [](void* Ptr) { ::operator delete[](Ptr); }},
    {"DeleteSized", [](void* Ptr) { ::operator delete(Ptr, std::size_t{12345}); }},
    {"DeleteArraySized", [](void* Ptr) { ::operator delete[](Ptr, std::size_t{12345}); }},
    {"DeleteAligned", [](void* Ptr) { ::operator delete(Ptr, std::align_val_t{4096}); }},
    {"DeleteArrayAligned", [](void* Ptr) { ::operator delete[](Ptr, std::align_val_t{4096}); }},
    {"DeleteSizedAligned", [](void* Ptr) { ::operator delete(Ptr, std::size_t{7}, std::align_val_t{4096}); }},
    {"DeleteArraySizedAligned",
     [](void* Ptr) { ::operator delete[](Ptr, std::size_t{7}, std::align_val_t{4096}); }},
    {"DeleteNothrow", [](void* Ptr) { ::operator delete(Ptr, std::nothrow); }},
    {"DeleteArrayNothrow", [](void* Ptr) { ::operator delete[](Ptr, std::nothrow); }},
    {"DeleteAlignedNothrow", [](void* Ptr) { ::operator delete(Ptr, std::align_val_t{4096}, std::nothrow); }},
    {"DeleteArrayAlignedNothrow",
     [](void* Ptr) { ::operator delete[](Ptr, std::align_val_t{4096}, std::nothrow); }},
};

// GoogleTest wants a std::string from a name generator, and the names must be unique within a
// suite and free of spaces and punctuation. New table rows have to keep to that.
std::string FormName(const char* Name)
{
    return Name;
}
} // namespace

class AllocationOperatorsNew : public testing::TestWithParam<FNewForm>
{
};

TEST_P(AllocationOperatorsNew, ForwardsSizeAndAlignmentToTheEngineAllocator)
{
    const FNewForm& Form = GetParam();
    // 0 is asked as 1; sizes under 16 still get the plain alignment of 16.
    const std::pair<std::size_t, SIZE_T> Cases[] = {{0, 1}, {1, 1}, {5, 5}, {24, 24}, {4096, 4096}};
    for (const auto& [Size, ExpectedCount] : Cases)
    {
        // Set before the recorder exists, because building the trace message may allocate and
        // would add to the count.
        SCOPED_TRACE(testing::Message() << "Size " << Size);
        void* Block = nullptr;
        {
            // The recorder lives in its own block so that the release at the end of the loop body
            // falls outside it.
            FAllocationRecorder Observer;
            Block = Form.New(Size);
            // Asserted rather than expected, since the lines below index event 0.
            ASSERT_EQ(Observer.Num(), 1);
            EXPECT_EQ(Observer.Event(0).Kind, FAllocationEvent::EKind::Malloc);
            EXPECT_EQ(Observer.Event(0).Result, Block) << "the allocator's result, unchanged";
            EXPECT_EQ(Observer.Event(0).Count, ExpectedCount);
            EXPECT_EQ(Observer.Event(0).Alignment, Form.ExpectedAlignment);
        }
        ASSERT_NE(Block, nullptr);
        EXPECT_TRUE(IsAligned(Block, Form.ExpectedAlignment)) << Block;
        EXPECT_TRUE(FMemory::IsAllocatorBlock(Block));
        ::operator delete(Block);
    }
}

TEST_P(AllocationOperatorsNew, ZeroByteRequestsGiveDistinctLiveBlocks)
{
    const FNewForm& Form = GetParam();
    void* Blocks[4];
    // All four blocks stay allocated until they have been compared. Freeing one in between would
    // allow its address to be handed out again, and equal pointers would then prove nothing.
    for (void*& Block : Blocks)
    {
        Block = Form.New(0);
        ASSERT_NE(Block, nullptr);
        EXPECT_TRUE(FMemory::IsAllocatorBlock(Block));
    }
    for (int First = 0; First < 4; ++First)
        for (int Second = First + 1; Second < 4; ++Second)
            EXPECT_NE(Blocks[First], Blocks[Second]);
    for (void* Block : Blocks)
        ::operator delete(Block);
}

INSTANTIATE_TEST_SUITE_P(Forms, AllocationOperatorsNew, testing::ValuesIn(NewForms),
                         [](const testing::TestParamInfo<FNewForm>& Info) { return FormName(Info.param.Name); });

class AllocationOperatorsDelete : public testing::TestWithParam<FDeleteForm>
{
};

TEST_P(AllocationOperatorsDelete, FreesThePointerWhateverTheHints)
{
    const FDeleteForm& Form = GetParam();
    // Three origins for every delete form: the plain operator, the aligned operator and the engine
    // itself. DeleteSized, for one, claims 12345 bytes for blocks requested with 24 and 40.
    void* Plain = ::operator new(24);
    void* Aligned = ::operator new(24, Align64);
    void* Engine = FMemory::Malloc(40, 16); // the engine's own blocks are accepted alike
    {
        // Declared after the three allocations, so the expected count of 3 covers the frees alone.
        FAllocationRecorder Observer;
        Form.Delete(Plain);
        Form.Delete(Aligned);
        Form.Delete(Engine);
        ASSERT_EQ(Observer.Num(), 3);
        EXPECT_EQ(Observer.Event(0).Kind, FAllocationEvent::EKind::Free);
        EXPECT_EQ(Observer.Event(0).Original, Plain);
        EXPECT_EQ(Observer.Event(1).Original, Aligned);
        EXPECT_EQ(Observer.Event(2).Original, Engine);
    }
}

// The operator does not filter out null itself: the call must show up as one Free event with a
// null pointer.
TEST_P(AllocationOperatorsDelete, NullDoesNothingButReachTheAllocator)
{
    FAllocationRecorder Observer;
    GetParam().Delete(nullptr);
    ASSERT_EQ(Observer.Num(), 1);
    EXPECT_EQ(Observer.Event(0).Kind, FAllocationEvent::EKind::Free);
    EXPECT_EQ(Observer.Event(0).Original, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, AllocationOperatorsDelete, testing::ValuesIn(DeleteForms),
                         [](const testing::TestParamInfo<FDeleteForm>& Info) { return FormName(Info.param.Name); });

TEST(AllocationOperators, EngineFreeAcceptsBlocksFromNew)
{
    void* Plain = ::operator new(24);
    void* Aligned = ::operator new[](100, Align64);
    // Live neighbours keep the blocks' pages in this thread's heap, where
    // mimalloc builds can tell a freed block exactly.
    void* PlainNeighbour = ::operator new(24);
    void* AlignedNeighbour = ::operator new[](100, Align64);
    // Neither call states a size or alignment, though the second block came from the array form
    // with an alignment of 64.
    FMemory::Free(Plain);
    FMemory::Free(Aligned);
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Plain));
    EXPECT_FALSE(FMemory::IsAllocatorBlock(Aligned));
    ::operator delete(PlainNeighbour);
    ::operator delete[](AlignedNeighbour, Align64);
}

// An alignment of 64 is above what plain operator new guarantees, so a new-expression for this
// type picks the aligned overload.
struct alignas(64) FCacheLine
{
    uint8 Bytes[64];
};

TEST(AllocationOperators, NewExpressionsAndTheStandardLibraryComeHere)
{
    FAllocationRecorder Observer;
    auto* Small = new uint8(7);
    auto* Line = new FCacheLine;
    std::vector<int> Numbers(100);
    // Built inside the C++ runtime's shared library, which must reach the
    // program's operators too.
    const std::string Message = std::generic_category().message(ENOENT);

    // A lower bound, because only the first four events are looked at and later ones do no harm.
    ASSERT_GE(Observer.Num(), 4);
    EXPECT_EQ(Observer.Event(0).Result, Small);
    EXPECT_EQ(Observer.Event(0).Count, 1u);
    EXPECT_EQ(Observer.Event(0).Alignment, 16u);
    EXPECT_EQ(Observer.Event(1).Result, Line);
    EXPECT_EQ(Observer.Event(1).Alignment, 64u);
    EXPECT_EQ(Observer.Event(2).Result, Numbers.data());
    EXPECT_EQ(Observer.Event(2).Count, 100 * sizeof(int));
    // libstdc++ keeps up to 15 characters inside the string object and allocates nothing for them.
    // "No such file or directory" has 25, so it needs a block of its own, which event 3 must be.
    EXPECT_GT(Message.size(), 15u) << "too short to sit in the string's own buffer";
    EXPECT_EQ(Observer.Event(3).Result, Message.data());
    delete Small;
    delete Line;
}

TEST(AllocationOperators, CHeapFunctionsDoNotPassThroughTheOperators)
{
    FAllocationRecorder Observer;
    void* Block = std::malloc(100);
    void* Zeroed = std::calloc(10, 10);
    Block = std::realloc(Block, 5000);
    void* Aligned = std::aligned_alloc(64, 128);
    void* Posix = nullptr;
    // posix_memalign reports failure through its return value, and Posix is only usable after a 0.
    ASSERT_EQ(posix_memalign(&Posix, 64, 128), 0);
    std::free(Block);
    std::free(Zeroed);
    std::free(Aligned);
    std::free(Posix);
    EXPECT_EQ(Observer.Num(), 0);
}

struct FExhaustedNew
{
    const char* Name;
    void* (*New)();
};

class AllocationOperatorsExhaustion : public testing::TestWithParam<FExhaustedNew>
{
};

TEST_P(AllocationOperatorsExhaustion, NeverReturnsNorThrows)
{
    // In this style the child runs the test program afresh instead of continuing from a fork, so
    // threads of the parent cannot disturb it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            try
            {
                // Returning, even with null, or throwing leads to exit code 0, which fails the
                // expectation. The test passes only if the allocator itself ends the process with
                // EXIT_FAILURE after printing the message.
                void* Result = GetParam().New();
                std::fprintf(stderr, "returned %p\n", Result);
            }
            catch (...)
            {
                std::fprintf(stderr, "threw\n");
            }
            std::exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "Ran out of memory allocating 9223372036854775807 bytes with alignment");
}

// With a 64-bit size_t this is 9223372036854775807, the number written out in the expected message
// above, so the two change together.
constexpr std::size_t ImpossibleSize = SIZE_MAX / 2;

// The nothrow forms are held to the same rule: they must end the process too, not return null.
INSTANTIATE_TEST_SUITE_P(
    Forms, AllocationOperatorsExhaustion,
    testing::Values(FExhaustedNew{"New", [] { return ::operator new(ImpossibleSize); }},
                    FExhaustedNew{"NewNothrow", [] { return ::operator new(ImpossibleSize, std::nothrow); }},
                    FExhaustedNew{"NewArrayAligned", [] { return ::operator new[](ImpossibleSize, Align64); }},
                    FExhaustedNew{"NewAlignedNothrow",
                                  [] { return ::operator new(ImpossibleSize, Align64, std::nothrow); }}),
    [](const testing::TestParamInfo<FExhaustedNew>& Info) { return FormName(Info.param.Name); });
