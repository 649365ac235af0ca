// FBroadphase: finds every pair of proxies whose bounding boxes intersect.
//
// The owner keeps one proxy per collision shape, keyed by an id of its own
// choosing, and refreshes its box whenever the shape moves (SetProxy).
// ComputePairs then lists each intersecting pair once as (smaller id, larger
// id), sorted, so whatever is built on the pairs sees them in a stable order
// that depends only on the proxies, not on the order of calls. Boxes that only
// touch intersect, matching the exact shape tests that follow.
//
// Method: a uniform grid hashed by cell, rebuilt on each ComputePairs, so the
// cost grows linearly with the number of proxies when they are spread out and
// moving; choose the cell size about 1-3 times a typical proxy's width.
// Proxies covering very many cells are tested against all others instead.
// Not thread-safe: one owner, one thread.
#pragma once

#include "CoreTypes.h"
#include "Math/Box.h"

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
    // then B.
    void ComputePairs(std::vector<std::pair<uint32, uint32>>& Out);

private:
    static constexpr uint32 InvalidSlot = 0xFFFFFFFFu;

    // A proxy's copy of its box in one cell, so a cell's tests read memory in order.
    struct FCellEntry
    {
        FBox Box;
        uint64 CellKey;
        uint32 Slot;
    };

    // Inclusive cell coordinates covered by a proxy's box, per axis.
    struct FCellRange
    {
        uint32 Min[3];
        uint32 Max[3];
    };

    struct FIndexEntry
    {
        uint32 Id;
        uint32 Slot;
    };

    uint32 FindSlot(uint32 Id) const;
    void InsertIndex(uint32 Id, uint32 Slot);
    void EraseIndex(uint32 Id);
    void GrowIndex();
    void RebuildOrder();
    uint32 CellCoord(double Value) const;

    double CellSize;
    double InvCellSize;

    // Proxies, densely packed; a proxy's slot changes when another is removed.
    std::vector<uint32> Ids;
    std::vector<FBox> Boxes;

    // Open-addressing index from id to slot (linear probing, no tombstones).
    std::vector<FIndexEntry> Index;
    uint32 IndexMask = 0;

    // Rank of each slot in ascending id order; rebuilt after adds and removals.
    std::vector<uint32> RankOfSlot;
    std::vector<uint32> SlotOfRank;
    bool bOrderDirty = false;

    // Scratch kept between calls so a steady state allocates nothing.
    std::vector<FCellRange> Ranges;
    std::vector<FCellEntry> SortedEntries;
    std::vector<uint32> BucketStart;
    std::vector<uint32> Oversized;
    std::vector<uint64> RankPairs;
    std::vector<uint64> SortedRankPairs;
    std::vector<uint32> GroupStart;
};
