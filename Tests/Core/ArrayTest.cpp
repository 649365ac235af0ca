/*
 * Exercises TArray's growth, removal, release, copying and moving, with two probes that make
 * hidden effects visible. FTracked counts live objects, and an FAllocationRecorder captures
 * allocator calls until it is stopped. The live count is shared by the whole process, so a test
 * that compares it with an absolute number relies on earlier tests having destroyed what they
 * created.
 */
#include "Containers/Array.h"

#include "AllocationRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace
{
// Counts live objects, so leaks and double destructions show.
struct FTracked
{
    static inline int32 Live = 0;

    explicit FTracked(int32 InValue)
        : Value(InValue)
    {
        ++Live;
    }
    FTracked(const FTracked& Other)
        : Value(Other.Value)
    {
        ++Live;
    }
    // The source stays live after the move and still has to be destroyed, so the count rises here
    // too; -1 marks it as moved from.
    FTracked(FTracked&& Other) noexcept
        : Value(Other.Value)
    {
        Other.Value = -1;
        ++Live;
    }
    // Assignment changes the value of an object that already exists, so neither form touches the
    // count.
    FTracked& operator=(const FTracked&) = default;
    FTracked& operator=(FTracked&& Other) noexcept
    {
        Value = Other.Value;
        Other.Value = -1;
        return *this;
    }
    ~FTracked() { --Live; }

    int32 Value;
};

// Copies the contents into a std::vector, so that one expectation can compare order, count and
// values together.
template <typename T>
std::vector<int32> Values(const TArray<T>& Array)
{
    std::vector<int32> Result;
    for (const T& Item : Array)
    {
        if constexpr (std::is_same_v<T, FTracked>)
        {
            Result.push_back(Item.Value);
        }
        else
        {
            Result.push_back(int32(Item));
        }
    }
    return Result;
}
} // namespace

TEST(ArrayTest, AppendGrowsOnlyWhenTheCountPassesTheCapacity)
{
    TArray<int32> Array;
    int32 Reallocations = 0;
    int32 PreviousMax = Array.Max();
    for (int32 Index = 0; Index < 200; ++Index)
    {
        FAllocationRecorder Recorder;
        EXPECT_EQ(Array.Add(Index), Index);
        Recorder.Stop();
        // Index equals the element count before the append, so the append fits while Index is
        // below the old capacity. With a capacity of 4, index 3 must not allocate and index 4 must
        // allocate once.
        const bool bHadRoom = Index < PreviousMax;
        EXPECT_EQ(Recorder.Num(), bHadRoom ? 0 : 1) << "append of element " << Index;
        if (!bHadRoom)
        {
            ++Reallocations;
            EXPECT_GT(Array.Max(), PreviousMax);
            EXPECT_TRUE(FMemory::IsAllocatorBlock(Array.GetData()));
        }
        PreviousMax = Array.Max();
        ASSERT_GE(Array.Max(), Array.Num());
    }
    EXPECT_EQ(Array.Num(), 200);
    // Geometric growth: a handful of reallocations, not one per append.
    EXPECT_LT(Reallocations, 15);
    for (int32 Index = 0; Index < 200; ++Index)
    {
        ASSERT_EQ(Array[Index], Index);
    }
}

TEST(ArrayTest, AddUninitializedReturnsTheOldCountAndKeepsLiveElements)
{
    TArray<FTracked> Array;
    Array.Emplace(7);
    Array.Emplace(8);
    const int32 OldMax = Array.Max();
    // Asking for as many elements as the whole old capacity on top of the two live ones forces a
    // reallocation: with a capacity of 4 the count becomes 6. The two live elements must survive
    // it.
    const int32 First = Array.AddUninitialized(OldMax);
    EXPECT_EQ(First, 2);
    EXPECT_EQ(Array.Num(), 2 + OldMax);
    EXPECT_GE(Array.Max(), Array.Num());
    // The added slots are raw memory that the array already counts as elements. They must be
    // constructed here, because Empty runs the destructor on every counted slot.
    for (int32 Index = First; Index < Array.Num(); ++Index)
    {
        ::new (static_cast<void*>(Array.GetData() + Index)) FTracked(Index);
    }
    EXPECT_EQ(Array[0].Value, 7);
    EXPECT_EQ(Array[1].Value, 8);
    EXPECT_EQ(FTracked::Live, Array.Num());
    Array.Empty();
    EXPECT_EQ(FTracked::Live, 0);
}

TEST(ArrayTest, AddingAnElementOfTheArrayItselfSurvivesGrowth)
{
    TArray<std::string> Array;
    Array.Add(std::string(64, 'x'));
    // Uses up the spare capacity so that the next append has to reallocate.
    while (Array.Num() < Array.Max())
    {
        Array.Add("filler");
    }
    // Full: this append moves the storage while its argument lives in it.
    Array.Add(Array[0]);
    EXPECT_EQ(Array[Array.Num() - 1], std::string(64, 'x'));
}

TEST(ArrayTest, RemoveAtKeepsOrderAndDestroysExactlyTheRemoved)
{
    TArray<FTracked> Array;
    for (int32 Index = 0; Index < 6; ++Index)
    {
        Array.Emplace(Index);
    }
    // Drops indices 1 and 2 from 0 to 5, leaving 0, 3, 4, 5; the live count of 4 shows that the
    // shifted tail left no extra object behind.
    Array.RemoveAt(1, 2);
    EXPECT_EQ(Values(Array), (std::vector<int32>{0, 3, 4, 5}));
    EXPECT_EQ(FTracked::Live, 4);
    Array.RemoveAt(3);
    EXPECT_EQ(Values(Array), (std::vector<int32>{0, 3, 4}));
    // A count of zero is valid and removes nothing.
    Array.RemoveAt(0, 0);
    EXPECT_EQ(FTracked::Live, 3);

    TArray<int32> Ints{1, 2, 3, 4};
    Ints.RemoveAt(0);
    EXPECT_EQ(Values(Ints), (std::vector<int32>{2, 3, 4}));
}

TEST(ArrayTest, EmptyReleasesOrKeepsSlackAndResetKeepsStorage)
{
    TArray<FTracked> Array;
    for (int32 Index = 0; Index < 10; ++Index)
    {
        Array.Emplace(Index);
    }
    const int32 Max = Array.Max();
    const FTracked* Data = Array.GetData();
    // Reset destroys the elements but keeps both the block and its capacity, so refilling up to
    // the old maximum needs no allocation.
    Array.Reset();
    EXPECT_EQ(Array.Num(), 0);
    EXPECT_EQ(Array.Max(), Max);
    EXPECT_EQ(Array.GetData(), Data);
    EXPECT_EQ(FTracked::Live, 0);

    Array.Emplace(1);
    // The argument is the capacity to keep: the single element is destroyed and room for exactly
    // three remains.
    Array.Empty(3);
    EXPECT_EQ(Array.Max(), 3);
    EXPECT_EQ(FTracked::Live, 0);

    {
        FAllocationRecorder Recorder;
        Array.Empty();
        Recorder.Stop();
        // Stops the test here on a mismatch, since the next line reads the first event.
        ASSERT_EQ(Recorder.Num(), 1);
        EXPECT_EQ(Recorder.Event(0).Kind, FAllocationEvent::EKind::Free);
    }
    EXPECT_EQ(Array.Max(), 0);
    EXPECT_EQ(Array.GetData(), nullptr);
}

TEST(ArrayTest, CopiesAreDeepAndMovesTakeTheStorage)
{
    {
        TArray<FTracked> Source;
        Source.Emplace(1);
        Source.Emplace(2);

        TArray<FTracked> Copy(Source);
        Copy[0].Value = 10;
        EXPECT_EQ(Values(Source), (std::vector<int32>{1, 2}));
        EXPECT_EQ(Values(Copy), (std::vector<int32>{10, 2}));

        TArray<FTracked> Assigned;
        Assigned.Emplace(99);
        Assigned = Source;
        EXPECT_EQ(Values(Assigned), (std::vector<int32>{1, 2}));
        // Self-assignment must leave the elements in place instead of destroying them before they
        // are copied.
        Assigned = static_cast<const TArray<FTracked>&>(Assigned);
        EXPECT_EQ(Values(Assigned), (std::vector<int32>{1, 2}));

        // Noted before the move, to show that the block itself changes hands and no elements are
        // copied.
        const FTracked* SourceData = Source.GetData();
        TArray<FTracked> Moved(std::move(Source));
        EXPECT_EQ(Moved.GetData(), SourceData);
        EXPECT_EQ(Source.Num(), 0);
        EXPECT_EQ(Source.GetData(), nullptr);

        Copy = std::move(Moved);
        EXPECT_EQ(Values(Copy), (std::vector<int32>{1, 2}));
        // Copy and Assigned hold two elements each, while Source and Moved are empty after their
        // moves; the two elements Copy held before must be gone, which gives 4.
        EXPECT_EQ(FTracked::Live, 4);
    }
    EXPECT_EQ(FTracked::Live, 0);
}

TEST(ArrayDeathTest, IndexOutOfBoundsStopsWithTheIndex)
{
    TArray<int32> Array{1, 2, 3};
    EXPECT_DEATH((void)Array[3], "index 3 out of bounds \\[0, 3\\)");
    EXPECT_DEATH((void)Array[-1], "out of bounds");
    // The start index 2 is valid, but two elements from there would end at 4, past the count of 3.
    EXPECT_DEATH(Array.RemoveAt(2, 2), "out of bounds");
}
