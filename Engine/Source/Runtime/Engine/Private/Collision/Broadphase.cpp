#include "Collision/Broadphase.h"

#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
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

// Branch-free closed-box tests: mispredicted branches dominate otherwise.
bool BoxesIntersect(const FBox& A, const FBox& B)
{
    return (A.Min.X <= B.Max.X) & (B.Min.X <= A.Max.X) & (A.Min.Y <= B.Max.Y) & (B.Min.Y <= A.Max.Y) &
           (A.Min.Z <= B.Max.Z) & (B.Min.Z <= A.Max.Z);
}

template <class TFloatBox>
bool FloatBoxesIntersect(const TFloatBox& A, const TFloatBox& B)
{
    return (A.Min[0] <= B.Max[0]) & (B.Min[0] <= A.Max[0]) & (A.Min[1] <= B.Max[1]) & (B.Min[1] <= A.Max[1]) &
           (A.Min[2] <= B.Max[2]) & (B.Min[2] <= A.Max[2]);
}

// Floats that bound a double from below and from above. Converting rounds to
// nearest, off by at most 2^-24 of the value (or 2^-150 near zero), so
// widening by 2^-22 of it plus 2^-140 first always lands on the wanted side
// (and a box resting on a cell edge at 0 stays in the cells above it); the clamps keep values beyond float range from turning into an
// infinity on the wrong side. Branch-free: half of all values would take
// a correction branch at random otherwise.
constexpr double RoundingWidening = 0x1p-22;
constexpr double RoundingFloor = 0x1p-140;
constexpr double FloatMax = static_cast<double>(std::numeric_limits<float>::max());

float RoundDown(double Value)
{
    return static_cast<float>(std::min(Value - std::abs(Value) * RoundingWidening - RoundingFloor, FloatMax));
}

float RoundUp(double Value)
{
    return static_cast<float>(std::max(Value + std::abs(Value) * RoundingWidening + RoundingFloor, -FloatMax));
}

// True when float boxes rounded outwards overlap by more than their rounding
// can account for on every axis, so the exact boxes surely intersect. A
// rounded bound lies within |v| * 2^-22 + 2^-140 of the exact one, plus the
// float conversion's 2^-24 of it; 2^-21 and 2^-139 of the float value bound
// both. The sums are done in double, where they are exact enough.
template <class TFloatBox>
bool FloatBoxesSurelyIntersect(const TFloatBox& A, const TFloatBox& B)
{
    bool bSure = true;
    for (int Axis = 0; Axis < 3; ++Axis)
    {
        const double Low = std::max(A.Min[Axis], B.Min[Axis]);
        const double High = std::min(A.Max[Axis], B.Max[Axis]);
        const double Slack = (std::abs(Low) + std::abs(High)) * 0x1p-21 + 0x1p-138;
        bSure &= High - Low > Slack;
    }
    return bSure;
}

// Walkers leave empty cells behind them; the table starts afresh once the
// cells it knows far outnumber the entries in them.
constexpr SIZE_T StaleCellFactor = 4;
constexpr SIZE_T MinCellsBeforeReset = 4096;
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
        if (Boxes[Slot] == Aabb)
        {
            return;
        }
        Boxes[Slot] = Aabb;
        if (Motion[Slot] == EMotion::Resting && !Moved[Slot])
        {
            WokenSlots.push_back(Slot);
        }
        Moved[Slot] = 1;
        return;
    }
    checkf(Ids.size() < InvalidSlot - 1, "Broadphase is full");
    // Keep the index at most half full so probe chains stay short.
    if ((Ids.size() + 1) * 2 > Index.size())
    {
        GrowIndex();
    }
    const uint32 NewSlot = static_cast<uint32>(Ids.size());
    InsertIndex(Id, NewSlot);
    Ids.push_back(Id);
    Boxes.push_back(Aabb);
    Motion.push_back(EMotion::Moving);
    Moved.push_back(1);
    CellCache.emplace_back();
    MovingSlots.push_back(NewSlot);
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
        Motion[Slot] = Motion[Last];
        Moved[Slot] = Moved[Last];
        CellCache[Slot] = CellCache[Last];
        InsertIndex(Ids[Slot], Slot);
    }
    Ids.pop_back();
    Boxes.pop_back();
    Motion.pop_back();
    Moved.pop_back();
    CellCache.pop_back();
    bOrderDirty = true;
    // Slots were renumbered: everything that names slots is rebuilt.
    bMotionListsDirty = true;
    bRestDirty = true;
    return true;
}

void FBroadphase::RebuildOrder()
{
    SlotOfRank.resize(Ids.size());
    std::iota(SlotOfRank.begin(), SlotOfRank.end(), 0u);
    bSlotsInIdOrder = std::is_sorted(Ids.begin(), Ids.end());
    if (!bSlotsInIdOrder)
    {
        std::sort(SlotOfRank.begin(), SlotOfRank.end(), [this](uint32 A, uint32 B) { return Ids[A] < Ids[B]; });
    }
    RankOfSlot.resize(Ids.size());
    IdOfRank.resize(Ids.size());
    for (uint32 Rank = 0; Rank < SlotOfRank.size(); ++Rank)
    {
        RankOfSlot[SlotOfRank[Rank]] = Rank;
        IdOfRank[Rank] = Ids[SlotOfRank[Rank]];
    }
    bOrderDirty = false;
}

uint64 FBroadphase::RankPair(uint64 SlotPair) const
{
    const uint32 RankA = RankOfSlot[SlotPair >> 32];
    const uint32 RankB = RankOfSlot[SlotPair & 0xFFFFFFFFu];
    return RankA < RankB ? (uint64{RankA} << 32) | RankB : (uint64{RankB} << 32) | RankA;
}

void FBroadphase::RebuildMotionLists()
{
    MovingSlots.clear();
    WokenSlots.clear();
    for (uint32 Slot = 0; Slot < Ids.size(); ++Slot)
    {
        if (Motion[Slot] == EMotion::Moving)
        {
            MovingSlots.push_back(Slot);
        }
        else if (Moved[Slot])
        {
            WokenSlots.push_back(Slot);
        }
    }
    bMotionListsDirty = false;
}

void FBroadphase::UpdateMotion()
{
    if (bMotionListsDirty)
    {
        RebuildMotionLists();
    }
    // Resting proxies that moved wake up; moving ones that did not come to rest.
    for (const uint32 Slot : WokenSlots)
    {
        Motion[Slot] = EMotion::Moving;
        MovingSlots.push_back(Slot);
        bRestDirty = true;
    }
    WokenSlots.clear();
    SIZE_T Kept = 0;
    for (const uint32 Slot : MovingSlots)
    {
        if (Moved[Slot])
        {
            Moved[Slot] = 0;
            MovingSlots[Kept++] = Slot;
        }
        else
        {
            Motion[Slot] = EMotion::Resting;
            bRestDirty = true;
        }
    }
    MovingSlots.resize(Kept);
}

void FBroadphase::ResetCells()
{
    CellTable.clear();
    CellTableMask = 0;
    CellKeys.clear();
    ++CellGeneration;
    bRestDirty = true;
}

void FBroadphase::GrowCellTable()
{
    const SIZE_T NewSize = std::max<SIZE_T>(64, CellTable.size() * 2);
    CellTable.assign(NewSize, FCellTableEntry{0, InvalidSlot});
    CellTableMask = static_cast<uint32>(NewSize - 1);
    CellTableShift = 64 - std::countr_zero(NewSize);
    for (uint32 Cell = 0; Cell < CellKeys.size(); ++Cell)
    {
        uint32 Pos = CellTableHome(CellKeys[Cell]);
        while (CellTable[Pos].Cell != InvalidSlot)
        {
            Pos = (Pos + 1) & CellTableMask;
        }
        CellTable[Pos] = {CellKeys[Cell], Cell};
    }
}

uint32 FBroadphase::CellTableHome(uint64 Key) const
{
    // The high bits of the hash: its low ones mix only the key's low bits.
    return static_cast<uint32>(HashCell(Key) >> CellTableShift);
}

uint32 FBroadphase::FindOrAddCell(uint64 Key)
{
    if ((CellKeys.size() + 1) * 2 > CellTable.size())
    {
        GrowCellTable();
    }
    for (uint32 Pos = CellTableHome(Key);; Pos = (Pos + 1) & CellTableMask)
    {
        FCellTableEntry& Entry = CellTable[Pos];
        if (Entry.Cell == InvalidSlot)
        {
            Entry = {Key, static_cast<uint32>(CellKeys.size())};
            CellKeys.push_back(Key);
            return Entry.Cell;
        }
        if (Entry.Key == Key)
        {
            return Entry.Cell;
        }
    }
}

FBroadphase::FCellRange FBroadphase::GetCellRange(const FFloatBox& Box) const
{
    return {{CellCoord(Box.Min[0]), CellCoord(Box.Min[1]), CellCoord(Box.Min[2])},
            {CellCoord(Box.Max[0]), CellCoord(Box.Max[1]), CellCoord(Box.Max[2])}};
}

bool FBroadphase::CoversTooManyCells(const FCellRange& Range) const
{
    const uint64 Cells = uint64{Range.Max[0] - Range.Min[0] + 1} * uint64{Range.Max[1] - Range.Min[1] + 1} *
                         uint64{Range.Max[2] - Range.Min[2] + 1};
    return Cells > MaxCellsPerProxy;
}

void FBroadphase::BuildCellEntries(const std::vector<uint32>& Slots, std::vector<FCellEntry>& OutEntries,
                                   std::vector<uint32>& OutCellStart, std::vector<uint32>& OutOversized)
{
    OutOversized.clear();
    EntryCells.clear();
    EntryScratch.clear();
    for (const uint32 Slot : Slots)
    {
        const FBox& Box = Boxes[Slot];
        const FCellEntry Entry{{{RoundDown(Box.Min.X), RoundDown(Box.Min.Y), RoundDown(Box.Min.Z)},
                                {RoundUp(Box.Max.X), RoundUp(Box.Max.Y), RoundUp(Box.Max.Z)}},
                               Slot};
        // Cells come from the float box, as the owner-cell rule does: the two
        // must agree for each pair to be reported exactly once.
        const FCellRange Range = GetCellRange(Entry.Box);
        if (CoversTooManyCells(Range))
        {
            OutOversized.push_back(Slot);
            continue;
        }
        // Most proxies stay in the cells they were in: reuse those without a lookup.
        FCellCache& Cache = CellCache[Slot];
        if (Cache.Generation == CellGeneration && Cache.Range == Range)
        {
            for (uint32 Cell = 0; Cell < Cache.CellCount; ++Cell)
            {
                EntryCells.push_back(Cache.Cells[Cell]);
                EntryScratch.push_back(Entry);
            }
            continue;
        }
        Cache.Range = Range;
        Cache.CellCount = 0;
        for (uint32 X = Range.Min[0]; X <= Range.Max[0]; ++X)
        {
            for (uint32 Y = Range.Min[1]; Y <= Range.Max[1]; ++Y)
            {
                for (uint32 Z = Range.Min[2]; Z <= Range.Max[2]; ++Z)
                {
                    const uint32 Cell = FindOrAddCell(PackCell(X, Y, Z));
                    if (Cache.CellCount < FCellCache::MaxCells)
                    {
                        Cache.Cells[Cache.CellCount] = Cell;
                    }
                    ++Cache.CellCount;
                    EntryCells.push_back(Cell);
                    EntryScratch.push_back(Entry);
                }
            }
        }
        Cache.Generation = Cache.CellCount <= FCellCache::MaxCells ? CellGeneration : 0;
    }
    // Counting sort by cell; OutCellStart[c] serves as cell c's write cursor,
    // then is shifted back.
    const SIZE_T CellCount = CellKeys.size();
    OutCellStart.assign(CellCount + 1, 0);
    for (const uint32 Cell : EntryCells)
    {
        ++OutCellStart[Cell + 1];
    }
    std::partial_sum(OutCellStart.begin(), OutCellStart.end(), OutCellStart.begin());
    OutEntries.resize(EntryScratch.size());
    for (SIZE_T Entry = 0; Entry < EntryScratch.size(); ++Entry)
    {
        OutEntries[OutCellStart[EntryCells[Entry]]++] = EntryScratch[Entry];
    }
    for (SIZE_T Cell = CellCount; Cell > 0; --Cell)
    {
        OutCellStart[Cell] = OutCellStart[Cell - 1];
    }
    OutCellStart[0] = 0;
}

inline void FBroadphase::TestEntries(const FCellEntry& A, const FCellEntry& B, uint64 Key,
                                     std::vector<uint64>& OutSlotPairs) const
{
    if (!FloatBoxesIntersect(A.Box, B.Box))
    {
        return;
    }
    const uint64 Owner = PackCell(CellCoord(std::max(A.Box.Min[0], B.Box.Min[0])),
                                  CellCoord(std::max(A.Box.Min[1], B.Box.Min[1])),
                                  CellCoord(std::max(A.Box.Min[2], B.Box.Min[2])));
    // Most hits overlap clearly: the exact boxes, elsewhere in memory, are read only near a touch.
    if (Owner == Key && (FloatBoxesSurelyIntersect(A.Box, B.Box) || BoxesIntersect(Boxes[A.Slot], Boxes[B.Slot])))
    {
        OutSlotPairs.push_back(A.Slot < B.Slot ? (uint64{A.Slot} << 32) | B.Slot : (uint64{B.Slot} << 32) | A.Slot);
    }
}

bool FBroadphase::RebuildRestingGrid(SIZE_T MaxPairs)
{
    RestingSlots.clear();
    for (uint32 Slot = 0; Slot < Ids.size(); ++Slot)
    {
        if (Motion[Slot] == EMotion::Resting)
        {
            RestingSlots.push_back(Slot);
        }
    }
    BuildCellEntries(RestingSlots, RestEntries, RestCellStart, RestOversized);
    RestPairs.clear();
    for (SIZE_T Cell = 0; Cell + 1 < RestCellStart.size(); ++Cell)
    {
        const uint32 End = RestCellStart[Cell + 1];
        for (uint32 I = RestCellStart[Cell]; I + 1 < End; ++I)
        {
            for (uint32 J = I + 1; J < End; ++J)
            {
                TestEntries(RestEntries[I], RestEntries[J], CellKeys[Cell], RestPairs);
            }
            // Checked per entry, so a crowded cell overshoots by at most one row.
            if (RestPairs.size() > MaxPairs)
            {
                RestPairs.clear();
                return false;
            }
        }
    }
    bRestDirty = false;
    return true;
}

bool FBroadphase::ComputePairs(std::vector<std::pair<uint32, uint32>>& Out, SIZE_T MaxPairs)
{
    Out.clear();
    if (bOrderDirty)
    {
        RebuildOrder();
    }
    UpdateMotion();
    if (CellKeys.size() > MinCellsBeforeReset &&
        CellKeys.size() > StaleCellFactor * (RestEntries.size() + MovingEntries.size()))
    {
        ResetCells();
    }
    // Past the bound the grid stays dirty and is rebuilt on the next call.
    if (bRestDirty && !RebuildRestingGrid(MaxPairs))
    {
        return false;
    }
    const uint32 Count = static_cast<uint32>(Ids.size());

    // 1. Moving proxies into cells; cells first seen here hold no resting entries.
    BuildCellEntries(MovingSlots, MovingEntries, MovingCellStart, MovingOversized);
    const SIZE_T CellCount = CellKeys.size();
    const SIZE_T RestCellCount = RestCellStart.size() - 1;

    // 2. Within each cell, moving against moving and against resting;
    // the pairs among resting proxies are known already.
    SlotPairs.clear();
    for (SIZE_T Cell = 0; Cell < CellCount; ++Cell)
    {
        const uint32 Begin = MovingCellStart[Cell];
        const uint32 End = MovingCellStart[Cell + 1];
        if (Begin == End)
        {
            continue;
        }
        const uint64 Key = CellKeys[Cell];
        const uint32 RestBegin = Cell < RestCellCount ? RestCellStart[Cell] : 0;
        const uint32 RestEnd = Cell < RestCellCount ? RestCellStart[Cell + 1] : 0;
        for (uint32 I = Begin; I < End; ++I)
        {
            const FCellEntry& A = MovingEntries[I];
            for (uint32 J = I + 1; J < End; ++J)
            {
                TestEntries(A, MovingEntries[J], Key, SlotPairs);
            }
            for (uint32 J = RestBegin; J < RestEnd; ++J)
            {
                TestEntries(A, RestEntries[J], Key, SlotPairs);
            }
            if (SlotPairs.size() + RestPairs.size() > MaxPairs)
            {
                return false;
            }
        }
    }

    // 3. Oversized proxies against everything; between two oversized ones
    // only the lower slot reports.
    Oversized.assign(RestOversized.begin(), RestOversized.end());
    Oversized.insert(Oversized.end(), MovingOversized.begin(), MovingOversized.end());
    std::sort(Oversized.begin(), Oversized.end());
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
                SlotPairs.push_back(Big < Slot ? (uint64{Big} << 32) | Slot : (uint64{Slot} << 32) | Big);
            }
        }
        if (SlotPairs.size() + RestPairs.size() > MaxPairs)
        {
            return false;
        }
    }

    // 4. Sort by (low rank, high rank) straight into Out, as ids (which
    // order as their ranks do): a counting sort on the low rank, then the
    // partners of each proxy (usually a handful) by insertion sort. Linear in
    // proxies + pairs, where a comparison sort of the pairs would not be, and
    // no list of pairs is held but the output and the pairs found.
    if (!bSlotsInIdOrder)
    {
        // This call's pairs are scratch: they become rank pairs in place.
        for (uint64& Pair : SlotPairs)
        {
            Pair = RankPair(Pair);
        }
    }
    GroupStart.assign(Count + 1, 0);
    for (const uint64 Pair : SlotPairs)
    {
        ++GroupStart[(Pair >> 32) + 1];
    }
    for (const uint64 Pair : RestPairs)
    {
        ++GroupStart[((bSlotsInIdOrder ? Pair : RankPair(Pair)) >> 32) + 1];
    }
    std::partial_sum(GroupStart.begin(), GroupStart.end(), GroupStart.begin());
    Out.resize(SlotPairs.size() + RestPairs.size());
    for (const uint64 Pair : SlotPairs)
    {
        Out[GroupStart[Pair >> 32]++] = {IdOfRank[Pair >> 32], IdOfRank[Pair & 0xFFFFFFFFu]};
    }
    for (uint64 Pair : RestPairs)
    {
        Pair = bSlotsInIdOrder ? Pair : RankPair(Pair);
        Out[GroupStart[Pair >> 32]++] = {IdOfRank[Pair >> 32], IdOfRank[Pair & 0xFFFFFFFFu]};
    }
    // GroupStart[r] now holds the end of group r, i.e. the start of group r+1.
    uint32 GroupBegin = 0;
    for (uint32 Rank = 0; Rank < Count; ++Rank)
    {
        const uint32 GroupEnd = GroupStart[Rank];
        // One group shares its first id: the second decides.
        if (GroupEnd - GroupBegin > 16)
        {
            // A proxy with many partners (a large trigger volume).
            std::sort(Out.begin() + GroupBegin, Out.begin() + GroupEnd,
                      [](const std::pair<uint32, uint32>& A, const std::pair<uint32, uint32>& B)
                      { return A.second < B.second; });
            GroupBegin = GroupEnd;
            continue;
        }
        for (uint32 I = GroupBegin + 1; I < GroupEnd; ++I)
        {
            const std::pair<uint32, uint32> Value = Out[I];
            uint32 J = I;
            for (; J > GroupBegin && Out[J - 1].second > Value.second; --J)
            {
                Out[J] = Out[J - 1];
            }
            Out[J] = Value;
        }
        GroupBegin = GroupEnd;
    }
    return true;
}
