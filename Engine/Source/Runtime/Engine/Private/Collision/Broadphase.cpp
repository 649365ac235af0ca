#include "Collision/Broadphase.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace
{
// Cell coordinates are clamped to 21 bits per axis so a cell packs into one
// 64-bit key; clamping is monotonic, so far-away boxes still land in
// consistent (if crowded) border cells and results stay exact.
constexpr int32 CellCoordLimit = 1 << 20;
constexpr uint64 CellCoordMask = (uint64{1} << 21) - 1;

// A proxy spanning more cells than this is tested against every other proxy
// instead of being written into each of its cells.
constexpr uint64 MaxCellsPerProxy = 64;

uint32 HashId(uint32 Id)
{
    uint64 H = uint64{Id} * 0x9E3779B97F4A7C15ull;
    return static_cast<uint32>(H >> 32);
}

uint64 HashCell(uint64 Key)
{
    Key ^= Key >> 29;
    Key *= 0xBF58476D1CE4E5B9ull;
    Key ^= Key >> 32;
    return Key;
}

uint64 PackCell(int32 X, int32 Y, int32 Z)
{
    const auto Bits = [](int32 C) { return static_cast<uint64>(C + CellCoordLimit) & CellCoordMask; };
    return (Bits(X) << 42) | (Bits(Y) << 21) | Bits(Z);
}
} // namespace

FBroadphase::FBroadphase(double InCellSize) : CellSize(InCellSize), InvCellSize(1.0 / InCellSize)
{
    checkf(InCellSize > 0.0 && std::isfinite(InCellSize), "Broadphase cell size must be positive and finite, got %g",
           InCellSize);
}

int32 FBroadphase::CellCoord(double Value) const
{
    const double Cell = std::floor(Value * InvCellSize);
    return static_cast<int32>(
        std::clamp(Cell, static_cast<double>(-CellCoordLimit), static_cast<double>(CellCoordLimit - 1)));
}

uint64 FBroadphase::CellKeyAt(double X, double Y, double Z) const
{
    return PackCell(CellCoord(X), CellCoord(Y), CellCoord(Z));
}

uint32 FBroadphase::FindSlot(uint32 Id) const
{
    if (IndexSlots.empty())
    {
        return InvalidSlot;
    }
    for (uint32 Pos = HashId(Id) & IndexMask;; Pos = (Pos + 1) & IndexMask)
    {
        if (IndexSlots[Pos] == InvalidSlot)
        {
            return InvalidSlot;
        }
        if (IndexIds[Pos] == Id)
        {
            return IndexSlots[Pos];
        }
    }
}

void FBroadphase::GrowIndex()
{
    const SIZE_T NewSize = std::max<SIZE_T>(64, IndexSlots.size() * 2);
    IndexIds.assign(NewSize, 0);
    IndexSlots.assign(NewSize, InvalidSlot);
    IndexMask = static_cast<uint32>(NewSize - 1);
    for (uint32 Slot = 0; Slot < Ids.size(); ++Slot)
    {
        InsertIndex(Ids[Slot], Slot);
    }
}

void FBroadphase::InsertIndex(uint32 Id, uint32 Slot)
{
    uint32 Pos = HashId(Id) & IndexMask;
    while (IndexSlots[Pos] != InvalidSlot && IndexIds[Pos] != Id)
    {
        Pos = (Pos + 1) & IndexMask;
    }
    IndexIds[Pos] = Id;
    IndexSlots[Pos] = Slot;
}

void FBroadphase::EraseIndex(uint32 Id)
{
    uint32 Pos = HashId(Id) & IndexMask;
    while (IndexIds[Pos] != Id)
    {
        check(IndexSlots[Pos] != InvalidSlot);
        Pos = (Pos + 1) & IndexMask;
    }
    // Backward-shift deletion keeps every probe chain unbroken.
    uint32 Hole = Pos;
    for (uint32 Next = (Hole + 1) & IndexMask; IndexSlots[Next] != InvalidSlot; Next = (Next + 1) & IndexMask)
    {
        const uint32 Home = HashId(IndexIds[Next]) & IndexMask;
        // Move the entry into the hole unless its home lies cyclically in (Hole, Next].
        const bool bHomeAfterHole = ((Next - Home) & IndexMask) < ((Next - Hole) & IndexMask);
        if (!bHomeAfterHole)
        {
            IndexIds[Hole] = IndexIds[Next];
            IndexSlots[Hole] = IndexSlots[Next];
            Hole = Next;
        }
    }
    IndexSlots[Hole] = InvalidSlot;
}

void FBroadphase::SetProxy(uint32 Id, const FBox& Aabb)
{
    checkf(Aabb.Min.X <= Aabb.Max.X && Aabb.Min.Y <= Aabb.Max.Y && Aabb.Min.Z <= Aabb.Max.Z,
           "Proxy %u has an empty or NaN box (%g %g %g)-(%g %g %g); pass Min <= Max", Id, Aabb.Min.X, Aabb.Min.Y,
           Aabb.Min.Z, Aabb.Max.X, Aabb.Max.Y, Aabb.Max.Z);
    const uint32 Slot = FindSlot(Id);
    if (Slot != InvalidSlot)
    {
        Boxes[Slot] = Aabb;
        return;
    }
    checkf(Ids.size() < InvalidSlot - 1, "Broadphase is full");
    // Keep the index at most half full so probe chains stay short.
    if ((Ids.size() + 1) * 2 > IndexSlots.size())
    {
        GrowIndex();
    }
    InsertIndex(Id, static_cast<uint32>(Ids.size()));
    Ids.push_back(Id);
    Boxes.push_back(Aabb);
    bOrderDirty = true;
}

bool FBroadphase::RemoveProxy(uint32 Id)
{
    const uint32 Slot = FindSlot(Id);
    if (Slot == InvalidSlot)
    {
        return false;
    }
    EraseIndex(Id);
    const uint32 Last = static_cast<uint32>(Ids.size() - 1);
    if (Slot != Last)
    {
        Ids[Slot] = Ids[Last];
        Boxes[Slot] = Boxes[Last];
        InsertIndex(Ids[Slot], Slot);
    }
    Ids.pop_back();
    Boxes.pop_back();
    bOrderDirty = true;
    return true;
}

void FBroadphase::RebuildOrder()
{
    SlotOfRank.resize(Ids.size());
    std::iota(SlotOfRank.begin(), SlotOfRank.end(), 0u);
    std::sort(SlotOfRank.begin(), SlotOfRank.end(), [this](uint32 A, uint32 B) { return Ids[A] < Ids[B]; });
    RankOfSlot.resize(Ids.size());
    for (uint32 Rank = 0; Rank < SlotOfRank.size(); ++Rank)
    {
        RankOfSlot[SlotOfRank[Rank]] = Rank;
    }
    bOrderDirty = false;
}

void FBroadphase::ComputePairs(std::vector<std::pair<uint32, uint32>>& Out)
{
    Out.clear();
    if (bOrderDirty)
    {
        RebuildOrder();
    }
    const uint32 Count = static_cast<uint32>(Ids.size());

    // 1. One entry per (proxy, covered cell).
    Entries.clear();
    Oversized.clear();
    for (uint32 Slot = 0; Slot < Count; ++Slot)
    {
        const FBox& Box = Boxes[Slot];
        const int32 X0 = CellCoord(Box.Min.X), X1 = CellCoord(Box.Max.X);
        const int32 Y0 = CellCoord(Box.Min.Y), Y1 = CellCoord(Box.Max.Y);
        const int32 Z0 = CellCoord(Box.Min.Z), Z1 = CellCoord(Box.Max.Z);
        const uint64 Cells = uint64(X1 - X0 + 1) * uint64(Y1 - Y0 + 1) * uint64(Z1 - Z0 + 1);
        if (Cells > MaxCellsPerProxy)
        {
            Oversized.push_back(Slot);
            continue;
        }
        for (int32 X = X0; X <= X1; ++X)
        {
            for (int32 Y = Y0; Y <= Y1; ++Y)
            {
                for (int32 Z = Z0; Z <= Z1; ++Z)
                {
                    Entries.push_back({PackCell(X, Y, Z), Slot, 0});
                }
            }
        }
    }

    // 2. Group entries by hashed cell with a counting sort. Different cells
    // may share a bucket; the key comparison below tells them apart.
    const uint32 BucketCount = std::bit_ceil(std::max<uint32>(16, static_cast<uint32>(Entries.size())));
    const int Shift = 64 - std::countr_zero(BucketCount);
    BucketStart.assign(BucketCount + 1, 0);
    for (FCellEntry& Entry : Entries)
    {
        Entry.Bucket = static_cast<uint32>(HashCell(Entry.CellKey) >> Shift);
        ++BucketStart[Entry.Bucket + 1];
    }
    std::partial_sum(BucketStart.begin(), BucketStart.end(), BucketStart.begin());
    SortedEntries.resize(Entries.size());
    {
        // BucketStart[b] serves as the write cursor of bucket b, then is restored.
        for (const FCellEntry& Entry : Entries)
        {
            SortedEntries[BucketStart[Entry.Bucket]++] = Entry;
        }
        for (uint32 Bucket = BucketCount; Bucket > 0; --Bucket)
        {
            BucketStart[Bucket] = BucketStart[Bucket - 1];
        }
        BucketStart[0] = 0;
    }

    // 3. Pairs within each cell. A pair sharing several cells is reported
    // only from the cell holding the low corner of the boxes' intersection.
    RankPairs.clear();
    const auto AddPair = [this](uint32 SlotA, uint32 SlotB)
    {
        const uint32 RankA = RankOfSlot[SlotA];
        const uint32 RankB = RankOfSlot[SlotB];
        RankPairs.push_back(RankA < RankB ? (uint64{RankA} << 32) | RankB : (uint64{RankB} << 32) | RankA);
    };
    for (uint32 Bucket = 0; Bucket < BucketCount; ++Bucket)
    {
        const uint32 Begin = BucketStart[Bucket];
        const uint32 End = BucketStart[Bucket + 1];
        for (uint32 I = Begin; I + 1 < End; ++I)
        {
            const FCellEntry& EntryA = SortedEntries[I];
            const FBox& BoxA = Boxes[EntryA.Slot];
            for (uint32 J = I + 1; J < End; ++J)
            {
                const FCellEntry& EntryB = SortedEntries[J];
                if (EntryB.CellKey != EntryA.CellKey)
                {
                    continue;
                }
                const FBox& BoxB = Boxes[EntryB.Slot];
                if (!BoxA.Intersect(BoxB))
                {
                    continue;
                }
                const uint64 Owner = CellKeyAt(std::max(BoxA.Min.X, BoxB.Min.X), std::max(BoxA.Min.Y, BoxB.Min.Y),
                                               std::max(BoxA.Min.Z, BoxB.Min.Z));
                if (Owner == EntryA.CellKey)
                {
                    AddPair(EntryA.Slot, EntryB.Slot);
                }
            }
        }
    }

    // 4. Oversized proxies against everything; between two oversized ones
    // only the lower slot reports.
    for (SIZE_T Index = 0; Index < Oversized.size(); ++Index)
    {
        const uint32 Big = Oversized[Index];
        for (uint32 Slot = 0; Slot < Count; ++Slot)
        {
            if (Slot == Big || !Boxes[Big].Intersect(Boxes[Slot]))
            {
                continue;
            }
            const bool bOtherOversized = std::binary_search(Oversized.begin(), Oversized.end(), Slot);
            if (!bOtherOversized || Big < Slot)
            {
                AddPair(Big, Slot);
            }
        }
    }

    // 5. Sort by (low rank, high rank): a counting sort on the low rank, then
    // the partners of each proxy (usually a handful) by insertion sort. Linear in proxies +
    // pairs, where a comparison sort of the pairs would not be.
    GroupStart.assign(Count + 1, 0);
    for (const uint64 Pair : RankPairs)
    {
        ++GroupStart[(Pair >> 32) + 1];
    }
    std::partial_sum(GroupStart.begin(), GroupStart.end(), GroupStart.begin());
    SortedRankPairs.resize(RankPairs.size());
    for (const uint64 Pair : RankPairs)
    {
        SortedRankPairs[GroupStart[Pair >> 32]++] = Pair;
    }
    // GroupStart[r] now holds the end of group r, i.e. the start of group r+1.
    uint32 GroupBegin = 0;
    for (uint32 Rank = 0; Rank < Count; ++Rank)
    {
        const uint32 GroupEnd = GroupStart[Rank];
        if (GroupEnd - GroupBegin > 16)
        {
            // A proxy with many partners (a large trigger volume).
            std::sort(SortedRankPairs.begin() + GroupBegin, SortedRankPairs.begin() + GroupEnd);
            GroupBegin = GroupEnd;
            continue;
        }
        for (uint32 I = GroupBegin + 1; I < GroupEnd; ++I)
        {
            const uint64 Value = SortedRankPairs[I];
            uint32 J = I;
            for (; J > GroupBegin && SortedRankPairs[J - 1] > Value; --J)
            {
                SortedRankPairs[J] = SortedRankPairs[J - 1];
            }
            SortedRankPairs[J] = Value;
        }
        GroupBegin = GroupEnd;
    }

    Out.reserve(SortedRankPairs.size());
    for (const uint64 Pair : SortedRankPairs)
    {
        Out.emplace_back(Ids[SlotOfRank[Pair >> 32]], Ids[SlotOfRank[Pair & 0xFFFFFFFFu]]);
    }
}
