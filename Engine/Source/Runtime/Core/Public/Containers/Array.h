// TArray: the engine's growable array.
//
// A count (ArrayNum), a capacity (ArrayMax) and one block of element storage
// from the engine allocator. Appending raises the count first; when the raised
// count exceeds the capacity, ResizeGrow(OldNum) moves the OldNum live
// elements into a larger block. Growth, copy and removal keep element order.
//
// Element references and iterators are invalidated by any operation that may
// grow or shrink the storage (Add, Emplace, AddUninitialized, Empty).
// Not thread-safe: one writer at a time, no readers while it writes.
#pragma once

#include "CoreTypes.h"
#include "HAL/EngineAllocator.h"
#include "Misc/AssertionMacros.h"

#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

template <typename ElementType>
class TArray
{
public:
    TArray() = default;

    TArray(std::initializer_list<ElementType> Items)
    {
        CopyFrom(Items.begin(), int32(Items.size()));
    }

    TArray(const TArray& Other)
    {
        CopyFrom(Other.Data, Other.ArrayNum);
    }

    TArray(TArray&& Other) noexcept
        : Data(Other.Data)
        , ArrayNum(Other.ArrayNum)
        , ArrayMax(Other.ArrayMax)
    {
        Other.Data = nullptr;
        Other.ArrayNum = 0;
        Other.ArrayMax = 0;
    }

    TArray& operator=(const TArray& Other)
    {
        if (this != &Other)
        {
            TArray Copy(Other);
            Swap(Copy);
        }
        return *this;
    }

    TArray& operator=(TArray&& Other) noexcept
    {
        if (this != &Other)
        {
            TArray Taken(std::move(Other));
            Swap(Taken);
        }
        return *this;
    }

    ~TArray()
    {
        DestructItems(0, ArrayNum);
        FMemory::Free(Data);
    }

    int32 Num() const { return ArrayNum; }
    int32 Max() const { return ArrayMax; }
    bool IsEmpty() const { return ArrayNum == 0; }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

    ElementType* GetData() { return Data; }
    const ElementType* GetData() const { return Data; }

    ElementType& operator[](int32 Index)
    {
        checkf(IsValidIndex(Index), "Array index %d out of bounds [0, %d)", Index, ArrayNum);
        return Data[Index];
    }
    const ElementType& operator[](int32 Index) const
    {
        checkf(IsValidIndex(Index), "Array index %d out of bounds [0, %d)", Index, ArrayNum);
        return Data[Index];
    }

    ElementType* begin() { return Data; }
    ElementType* end() { return Data + ArrayNum; }
    const ElementType* begin() const { return Data; }
    const ElementType* end() const { return Data + ArrayNum; }

    // Raises the count by Count and returns the index of the first new slot.
    // The new slots hold no objects: the caller constructs them in place.
    int32 AddUninitialized(int32 Count = 1)
    {
        checkf(Count >= 0, "AddUninitialized needs a non-negative count, got %d", Count);
        checkf(Count <= std::numeric_limits<int32>::max() - ArrayNum,
               "Array count would overflow: %d + %d elements", ArrayNum, Count);
        const int32 OldNum = ArrayNum;
        ArrayNum += Count;
        if (ArrayNum > ArrayMax)
        {
            ResizeGrow(OldNum);
        }
        return OldNum;
    }

    template <typename... ArgsType>
    int32 Emplace(ArgsType&&... Args)
    {
        if (ArrayNum == ArrayMax)
        {
            // The arguments may refer into this array, whose storage is about
            // to move: build the element before growing.
            ElementType Item(std::forward<ArgsType>(Args)...);
            const int32 Index = AddUninitialized(1);
            ::new (static_cast<void*>(Data + Index)) ElementType(std::move(Item));
            return Index;
        }
        const int32 Index = AddUninitialized(1);
        ::new (static_cast<void*>(Data + Index)) ElementType(std::forward<ArgsType>(Args)...);
        return Index;
    }

    int32 Add(const ElementType& Item) { return Emplace(Item); }
    int32 Add(ElementType&& Item) { return Emplace(std::move(Item)); }

    // Removes Count elements starting at Index; later elements move down.
    void RemoveAt(int32 Index, int32 Count = 1)
    {
        checkf(Count >= 0 && Index >= 0 && Index <= ArrayNum - Count,
               "RemoveAt(%d, %d) out of bounds [0, %d)", Index, Count, ArrayNum);
        if (Count == 0)
        {
            return;
        }
        if constexpr (std::is_trivially_copyable_v<ElementType>)
        {
            std::memmove(static_cast<void*>(Data + Index), static_cast<const void*>(Data + Index + Count),
                         sizeof(ElementType) * SIZE_T(ArrayNum - Index - Count));
        }
        else
        {
            for (int32 To = Index; To + Count < ArrayNum; ++To)
            {
                Data[To] = std::move(Data[To + Count]);
            }
            DestructItems(ArrayNum - Count, Count);
        }
        ArrayNum -= Count;
    }

    // Destroys every element and leaves room for Slack elements (0 releases
    // the storage).
    void Empty(int32 Slack = 0)
    {
        checkf(Slack >= 0, "Empty needs a non-negative slack, got %d", Slack);
        DestructItems(0, ArrayNum);
        ArrayNum = 0;
        if (Slack != ArrayMax)
        {
            ResizeTo(Slack);
        }
    }

    // Destroys every element and keeps the storage.
    void Reset()
    {
        DestructItems(0, ArrayNum);
        ArrayNum = 0;
    }

    // Called when the count has been raised past the capacity: makes room
    // for the current count, keeping the OldNum elements that are live.
    void ResizeGrow(int32 OldNum)
    {
        check(OldNum >= 0 && OldNum <= ArrayNum && ArrayNum > ArrayMax);
        ReallocateTo(CalculateSlackGrow(ArrayNum), OldNum);
    }

    void Swap(TArray& Other) noexcept
    {
        std::swap(Data, Other.Data);
        std::swap(ArrayNum, Other.ArrayNum);
        std::swap(ArrayMax, Other.ArrayMax);
    }

private:
    // Blocks of 16 bytes or more get 16-byte alignment by default; only
    // over-aligned elements need to ask.
    static constexpr uint32 StorageAlignment =
        alignof(ElementType) > 16 ? uint32(alignof(ElementType)) : FMemory::DEFAULT_ALIGNMENT;

    // Half as much again, at least 4: appends cost amortised constant time.
    static int32 CalculateSlackGrow(int32 NewNum)
    {
        constexpr int32 MaxElements = std::numeric_limits<int32>::max();
        if (NewNum < 4)
        {
            return 4;
        }
        const int64 Grown = int64(NewNum) + int64(NewNum) / 2;
        return Grown > MaxElements ? MaxElements : int32(Grown);
    }

    void ResizeTo(int32 NewMax)
    {
        if (NewMax != ArrayMax)
        {
            ReallocateTo(NewMax, ArrayNum);
        }
    }

    // Moves the first LiveNum elements into storage for NewMax elements.
    void ReallocateTo(int32 NewMax, int32 LiveNum)
    {
        const SIZE_T Bytes = SIZE_T(NewMax) * sizeof(ElementType);
        if constexpr (std::is_trivially_copyable_v<ElementType>)
        {
            Data = static_cast<ElementType*>(FMemory::Realloc(Data, Bytes, StorageAlignment));
        }
        else
        {
            ElementType* NewData =
                NewMax > 0 ? static_cast<ElementType*>(FMemory::Malloc(Bytes, StorageAlignment)) : nullptr;
            for (int32 Index = 0; Index < LiveNum; ++Index)
            {
                ::new (static_cast<void*>(NewData + Index)) ElementType(std::move(Data[Index]));
                Data[Index].~ElementType();
            }
            FMemory::Free(Data);
            Data = NewData;
        }
        ArrayMax = NewMax;
    }

    void CopyFrom(const ElementType* Source, int32 Count)
    {
        if (Count == 0)
        {
            return;
        }
        ReallocateTo(Count, 0);
        for (int32 Index = 0; Index < Count; ++Index)
        {
            ::new (static_cast<void*>(Data + Index)) ElementType(Source[Index]);
            ++ArrayNum;
        }
    }

    void DestructItems(int32 Index, int32 Count)
    {
        if constexpr (!std::is_trivially_destructible_v<ElementType>)
        {
            for (int32 Offset = 0; Offset < Count; ++Offset)
            {
                Data[Index + Offset].~ElementType();
            }
        }
    }

    ElementType* Data = nullptr;
    int32 ArrayNum = 0;
    int32 ArrayMax = 0;
};
