#include "Collision/Broadphase.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace
{
// Cell coordinates are offset to be non-negative and clamped to 21 bits per
// axis so a cell packs into one 64-bit key. The grid stays exact as long as
// the coordinate is a monotonic function of position, used alike for entries
// and for the owner-cell rule; the clamp and the rounding of the offset keep
// it monotonic, so far-away boxes merely crowd the border cells.
constexpr double CellCoordOffset = static_cast<double>(1 << 20);
constexpr double CellCoordMax = static_cast<double>((1 << 21) - 1);

// A proxy spanning more cells than this is tested against every other proxy
// instead of being written into each of its cells.
constexpr uint64 MaxCellsPerProxy = 64;

// Keeps consecutive ids in nearby index slots (the common case, and the
// cache-friendly one), one apart: the index is at most half full, so a run
// of consecutive ids leaves every other slot empty and probe chains (and the
// scan of a removal) stay short. High bits are folded in so strided ids
// spread out.
uint32 HashId(uint32 Id)
{
    return (Id << 1) ^ (Id >> 15) ^ (Id >> 27);
}

uint64 HashCell(uint64 Key)
{
    Key ^= Key >> 29;
    Key *= 0xBF58476D1CE4E5B9ull;
    Key ^= Key >> 32;
    return Key;
}

uint64 PackCell(uint32 X, uint32 Y, uint32 Z)
{
    return (uint64{X} << 42) | (uint64{Y} << 21) | uint64{Z};
}

// Branch-free closed-box test: mispredicted branches dominate otherwise.
bool BoxesIntersect(const FBox& A, const FBox& B)
{
    return (A.Min.X <= B.Max.X) & (B.Min.X <= A.Max.X) & (A.Min.Y <= B.Max.Y) & (B.Min.Y <= A.Max.Y) &
           (A.Min.Z <= B.Max.Z) & (B.Min.Z <= A.Max.Z);
}
} // namespace

FBroadphase::FBroadphase(double InCellSize) : CellSize(InCellSize), InvCellSize(1.0 / InCellSize)
{
    checkf(InCellSize > 0.0 && std::isfinite(InCellSize), "Broadphase cell size must be positive and finite, got %g",
           InCellSize);
}

uint32 FBroadphase::CellCoord(double Value) const
{
    // Non-negative after the clamp, so truncation is floor.
    return static_cast<uint32>(std::min(std::max(Value * InvCellSize + CellCoordOffset, 0.0), CellCoordMax));
}

uint32 FBroadphase::FindSlot(uint32 Id) const
{
    if (Index.empty())
    {
        return InvalidSlot;
    }
    for (uint32 Pos = HashId(Id) & IndexMask;; Pos = (Pos + 1) & IndexMask)
    {
        const FIndexEntry& Entry = Index[Pos];
        if (Entry.Slot == InvalidSlot)
        {
            return InvalidSlot;
        }
        if (Entry.Id == Id)
        {
            return Entry.Slot;
        }
    }
}

void FBroadphase::GrowIndex()
{
    const SIZE_T NewSize = std::max<SIZE_T>(64, Index.size() * 2);
    Index.assign(NewSize, FIndexEntry{0, InvalidSlot});
    IndexMask = static_cast<uint32>(NewSize - 1);
    for (uint32 Slot = 0; Slot < Ids.size(); ++Slot)
    {
        InsertIndex(Ids[Slot], Slot);
    }
}

void FBroadphase::InsertIndex(uint32 Id, uint32 Slot)
{
    uint32 Pos = HashId(Id) & IndexMask;
    while (Index[Pos].Slot != InvalidSlot && Index[Pos].Id != Id)
    {
        Pos = (Pos + 1) & IndexMask;
    }
    Index[Pos] = {Id, Slot};
}

void FBroadphase::EraseIndex(uint32 Id)
{
    uint32 Pos = HashId(Id) & IndexMask;
    while (Index[Pos].Id != Id)
    {
        check(Index[Pos].Slot != InvalidSlot);
        Pos = (Pos + 1) & IndexMask;
    }
    // Backward-shift deletion keeps every probe chain unbroken.
    uint32 Hole = Pos;
    for (uint32 Next = (Hole + 1) & IndexMask; Index[Next].Slot != InvalidSlot; Next = (Next + 1) & IndexMask)
    {
        const uint32 Home = HashId(Index[Next].Id) & IndexMask;
        // An entry may move back into the hole unless its home lies cyclically in (Hole, Next].
        const bool bHomeAfterHole = ((Next - Home) & IndexMask) < ((Next - Hole) & IndexMask);
        if (!bHomeAfterHole)
        {
            Index[Hole] = Index[Next];
            Hole = Next;
        }
    }
    Index[Hole].Slot = InvalidSlot;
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
    if ((Ids.size() + 1) * 2 > Index.size())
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

    // 1. The cells each proxy covers; proxies covering too many go aside.
    Ranges.resize(Count);
    Oversized.clear();
    uint32 EntryCount = 0;
    for (uint32 Slot = 0; Slot < Count; ++Slot)
    {
        const FBox& Box = Boxes[Slot];
        FCellRange& Range = Ranges[Slot];
        Range = {{CellCoord(Box.Min.X), CellCoord(Box.Min.Y), CellCoord(Box.Min.Z)},
                 {CellCoord(Box.Max.X), CellCoord(Box.Max.Y), CellCoord(Box.Max.Z)}};
        const uint64 Cells = uint64{Range.Max[0] - Range.Min[0] + 1} * uint64{Range.Max[1] - Range.Min[1] + 1} *
                             uint64{Range.Max[2] - Range.Min[2] + 1};
        if (Cells > MaxCellsPerProxy)
        {
            Oversized.push_back(Slot);
            Range.Min[0] = 1; // an empty range: no grid entries
            Range.Max[0] = 0;
            continue;
        }
        EntryCount += static_cast<uint32>(Cells);
    }

    // 2. Group (proxy, cell) entries by hashed cell with a counting sort:
    // count, then place. Different cells may share a bucket; the key
    // comparison below tells them apart.
    const uint32 BucketCount = std::bit_ceil(std::max<uint32>(16, EntryCount));
    const int Shift = 64 - std::countr_zero(BucketCount);
    const auto ForEachCell = [this, Count](auto&& Visit)
    {
        for (uint32 Slot = 0; Slot < Count; ++Slot)
        {
            const FCellRange& Range = Ranges[Slot];
            for (uint32 X = Range.Min[0]; X <= Range.Max[0]; ++X)
            {
                for (uint32 Y = Range.Min[1]; Y <= Range.Max[1]; ++Y)
                {
                    for (uint32 Z = Range.Min[2]; Z <= Range.Max[2]; ++Z)
                    {
                        Visit(Slot, PackCell(X, Y, Z));
                    }
                }
            }
        }
    };
    BucketStart.assign(BucketCount + 1, 0);
    ForEachCell([&](uint32, uint64 Key) { ++BucketStart[(HashCell(Key) >> Shift) + 1]; });
    std::partial_sum(BucketStart.begin(), BucketStart.end(), BucketStart.begin());
    SortedEntries.resize(EntryCount);
    // BucketStart[b] serves as bucket b's write cursor, then is shifted back.
    ForEachCell([&](uint32 Slot, uint64 Key)
                { SortedEntries[BucketStart[HashCell(Key) >> Shift]++] = {Boxes[Slot], Key, Slot}; });
    for (uint32 Bucket = BucketCount; Bucket > 0; --Bucket)
    {
        BucketStart[Bucket] = BucketStart[Bucket - 1];
    }
    BucketStart[0] = 0;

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
        const uint32 End = BucketStart[Bucket + 1];
        for (uint32 I = BucketStart[Bucket]; I + 1 < End; ++I)
        {
            const FCellEntry& A = SortedEntries[I];
            for (uint32 J = I + 1; J < End; ++J)
            {
                const FCellEntry& B = SortedEntries[J];
                if ((B.CellKey == A.CellKey) & BoxesIntersect(A.Box, B.Box))
                {
                    const uint64 Owner = PackCell(CellCoord(std::max(A.Box.Min.X, B.Box.Min.X)),
                                                  CellCoord(std::max(A.Box.Min.Y, B.Box.Min.Y)),
                                                  CellCoord(std::max(A.Box.Min.Z, B.Box.Min.Z)));
                    if (Owner == A.CellKey)
                    {
                        AddPair(A.Slot, B.Slot);
                    }
                }
            }
        }
    }

    // 4. Oversized proxies against everything; between two oversized ones
    // only the lower slot reports.
    for (const uint32 Big : Oversized)
    {
        for (uint32 Slot = 0; Slot < Count; ++Slot)
        {
            if (Slot == Big || !BoxesIntersect(Boxes[Big], Boxes[Slot]))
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
    // the partners of each proxy (usually a handful) by insertion sort. Linear
    // in proxies + pairs, where a comparison sort of the pairs would not be.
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
