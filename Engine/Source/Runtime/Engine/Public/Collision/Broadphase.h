// FBroadphase: finds every pair of proxies whose bounding boxes intersect.
//
// The owner keeps one proxy per collision shape, keyed by an id of its own
// choosing, and refreshes its box whenever the shape moves (SetProxy).
// ComputePairs then lists each intersecting pair once as (smaller id, larger
// id), sorted, so whatever is built on the pairs sees them in a stable order
// that depends only on the proxies, not on the order of calls. Boxes that only
// touch intersect, matching the exact shape tests that follow.
//
// Method: a uniform grid hashed by cell, kept between calls. Proxies whose
// box did not change since the previous ComputePairs rest: they keep their
// place in a grid of their own, and the pairs among them are remembered, so
// a scene of mostly still shapes costs little more than its moving ones.
// Moving proxies are sorted into cells afresh on each call, in linear time.
// Choose the cell size about 1-3 times a typical proxy's width. Proxies
// covering very many cells are tested against all others instead. The grid
// tests compact float copies of the boxes, rounded outwards, and confirm
// every hit on the exact boxes.
// Not thread-safe: one owner, one thread.
#pragma once

#include "CoreTypes.h"
#include "Math/Box.h"

#include <limits>
#include <utility>
#include <vector>

class FBroadphase
{
public:
    explicit FBroadphase(double InCellSize = 256.0);

    // Adds the proxy, or replaces its box when Id is already present.
    // The box must have Min <= Max on every axis (no NaN).
    void SetProxy(uint32 Id, const FBox& Aabb);
    // Returns false when no proxy has this id.
    bool RemoveProxy(uint32 Id);
    bool HasProxy(uint32 Id) const { return FindSlot(Id) != InvalidSlot; }
    int32 Num() const { return static_cast<int32>(Ids.size()); }
    double GetCellSize() const { return CellSize; }

    // Replaces Out with every intersecting pair (A, B), A < B, sorted by A
    // then B, and returns true; or, when more than MaxPairs pairs intersect,
    // leaves Out empty and returns false, having held little more than
    // MaxPairs pairs on the way (a crowd can make tens of millions). A later
    // call finds the pairs afresh.
    bool ComputePairs(std::vector<std::pair<uint32, uint32>>& Out,
                      SIZE_T MaxPairs = std::numeric_limits<SIZE_T>::max());

private:
    static constexpr uint32 InvalidSlot = 0xFFFFFFFFu;

    // A box rounded outwards to floats: it contains the exact box, so the
    // coarse test it serves never misses a pair.
    struct FFloatBox
    {
        float Min[3];
        float Max[3];
    };

    // A proxy's copy of its box in one cell, so a cell's tests read memory in order.
    struct FCellEntry
    {
        FFloatBox Box;
        uint32 Slot;
    };

    // Inclusive cell coordinates covered by a proxy's box, per axis.
    struct FCellRange
    {
        uint32 Min[3];
        uint32 Max[3];
        bool operator==(const FCellRange&) const = default;
    };

    struct FCellCache
    {
        static constexpr uint32 MaxCells = 4;
        FCellRange Range;
        uint32 Cells[MaxCells];
        uint32 CellCount = 0;
        // 0: void (never filled, or more cells than fit).
        uint32 Generation = 0;
    };

    struct FIndexEntry
    {
        uint32 Id;
        uint32 Slot;
    };

    struct FCellTableEntry
    {
        uint64 Key;
        uint32 Cell;
    };

    enum class EMotion : uint8
    {
        Moving,
        Resting,
    };

    uint32 FindSlot(uint32 Id) const;
    void InsertIndex(uint32 Id, uint32 Slot);
    void EraseIndex(uint32 Id);
    void GrowIndex();
    void RebuildOrder();
    // (slot, slot) to (low rank, high rank).
    uint64 RankPair(uint64 SlotPair) const;
    void RebuildMotionLists();
    void UpdateMotion();
    void ResetCells();
    uint32 CellTableHome(uint64 Key) const;
    uint32 FindOrAddCell(uint64 Key);
    void GrowCellTable();
    bool CoversTooManyCells(const FCellRange& Range) const;
    FCellRange GetCellRange(const FFloatBox& Box) const;
    // Sorts the grid entries of Slots into cells (by cell index); proxies
    // covering too many cells go to OutOversized instead.
    void BuildCellEntries(const std::vector<uint32>& Slots, std::vector<FCellEntry>& OutEntries,
                          std::vector<uint32>& OutCellStart, std::vector<uint32>& OutOversized);
    // False, with no pairs remembered, past MaxPairs.
    bool RebuildRestingGrid(SIZE_T MaxPairs);
    // Tests a pair of entries of cell Key; an intersecting pair is reported
    // once, from the cell holding the low corner of the boxes' intersection.
    void TestEntries(const FCellEntry& A, const FCellEntry& B, uint64 Key, std::vector<uint64>& OutSlotPairs) const;
    uint32 CellCoord(double Value) const;

    double CellSize;
    double InvCellSize;

    // Proxies, densely packed; a proxy's slot changes when another is removed.
    std::vector<uint32> Ids;
    std::vector<FBox> Boxes;
    std::vector<EMotion> Motion;
    // Set by SetProxy when the box changed; read and cleared by ComputePairs.
    std::vector<uint8> Moved;
    // The cells each proxy covered when last sorted into cells.
    std::vector<FCellCache> CellCache;
    // Counts resets of the cell table; a cache entry of another is void.
    uint32 CellGeneration = 1;

    // Open-addressing index from id to slot (linear probing, no tombstones).
    std::vector<FIndexEntry> Index;
    uint32 IndexMask = 0;

    // Rank of each slot in ascending id order; rebuilt after adds and removals.
    std::vector<uint32> RankOfSlot;
    std::vector<uint32> SlotOfRank;
    std::vector<uint32> IdOfRank;
    // Rank equals slot (proxies were added in ascending id order and none
    // removed since): pairs need no translation to ranks.
    bool bSlotsInIdOrder = true;
    bool bOrderDirty = false;

    // Moving proxies, and resting ones whose box changed since the last call.
    std::vector<uint32> MovingSlots;
    std::vector<uint32> WokenSlots;
    // Slots were renumbered (a removal): the lists above are rebuilt.
    bool bMotionListsDirty = false;

    // Cells seen so far, numbered in order of appearance; open addressing.
    std::vector<FCellTableEntry> CellTable;
    uint32 CellTableMask = 0;
    int CellTableShift = 64;
    std::vector<uint64> CellKeys;

    // The resting grid: entries by cell (RestCellStart has one more element
    // than the cells known when it was built), its oversized proxies, and the
    // pairs among its proxies (slot << 32 | slot).
    std::vector<uint32> RestingSlots;
    std::vector<FCellEntry> RestEntries;
    std::vector<uint32> RestCellStart;
    std::vector<uint32> RestOversized;
    std::vector<uint64> RestPairs;
    bool bRestDirty = true;

    // Scratch kept between calls so a steady state allocates nothing.
    std::vector<uint32> EntryCells;
    std::vector<FCellEntry> EntryScratch;
    std::vector<FCellEntry> MovingEntries;
    std::vector<uint32> MovingCellStart;
    std::vector<uint32> MovingOversized;
    std::vector<uint32> Oversized;
    std::vector<uint64> SlotPairs;
    std::vector<uint32> GroupStart;
};
