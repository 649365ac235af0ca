// The process-wide name table behind FName: the case-insensitive lookup from
// entry text to entry id, and the text of an entry by id.
//
// Contract:
// - GNameTable is constant-initialised and has no destructor: it is usable
//   from the first static initialiser to the last static destructor. Its
//   first use makes the slot array and "None" (id 0) under the writer lock,
//   so concurrent first uses are safe;
// - finding an existing entry never blocks: it probes a lock-free slot array.
//   Adding takes the writer lock, and only when the text is absent;
// - entry text never moves once added, so GetEntry may run concurrently with
//   adds;
// - text handed in carries no trailing number (the caller has split it off).
//   Letter case is folded for ASCII only.
//
// Layout:
// - Entries live in blocks of 256 KiB that are never moved or freed: the
//   entry's id and length (32 bits each), the text lowered and zero-padded to
//   whole 8-byte words (what lookups compare against, a word at a time), then
//   the text as first added. An entry id is the block index (upper 16 bits)
//   and the entry's offset in 8-byte units (lower 16). A text too long for a
//   block gets a block of its own.
// - Lookup goes through an open-addressing slot array with linear probing,
//   kept at most half full. A slot holds the top 16 bits of the text's hash
//   and the entry's address (48 bits; 0 marks an empty slot), so a probe
//   reaches the entry with one load and compares text only when the hash bits
//   match. Readers probe with acquire loads; the single writer fills an entry,
//   then publishes its slot with a release store. Growth builds a larger
//   array and publishes it; the old one stays allocated (and reachable) for
//   readers still probing it.
// - What a reader can reach through a published pointer is written before
//   the pointer is stored, with release: a block enters Blocks[] only after
//   its first entry is written (GetEntry(0) finds "None" through Blocks[0]
//   alone), the slot array only after "None" or every moved slot is in it,
//   a slot only after its entry. Later entries in a published block are
//   reached only through their slots, or through ids that came from them.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameHash.h"
#include "UObject/NameTypes.h"

#include <atomic>
#include <mutex>
#include <string_view>

namespace Pellork::Private
{
// What a lookup gives: the entry id (found, or added with FNAME_Add) when
// not negative, else one of these. One integer rather than a struct, so the
// inlined fast path hands it over in a register without packing.
using FNameLookup = int64;
constexpr FNameLookup NameLookupAbsent = -1;   // FNAME_Find of text not in the table
constexpr FNameLookup NameLookupNotAscii = -2; // text holds a byte above 0x7F, not vouched for as UTF-8

class FNameTable
{
public:
    constexpr FNameTable() = default;

    // Finds the text, adding it with FNAME_Add. Empty text is "None". Unless
    // bValidUtf8 is set, text with non-ASCII bytes is turned away (NotAscii)
    // so the caller can repair malformed UTF-8 first; ASCII text needs no
    // repair and is checked for free while it is hashed.
    PELLORK_NAME_INLINE FNameLookup Lookup(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8)
    {
        if (Len == 0)
        {
            return 0;
        }
        if (Len > 8)
        {
            return LookupLong(Text, Len, FindType, bValidUtf8);
        }
        // Short names, most of them, are one word to load, lower, hash and compare.
        const uint64 Word = LoadWord(Text, Len);
        if ((Word & NameHighBits) != 0) [[unlikely]]
        {
            if (!bValidUtf8)
            {
                return NameLookupNotAscii;
            }
            return LookupHashed(Text, Len, HashShortText(Word, Len), FindType);
        }
        return LookupHashed(Text, Len, HashShortAscii(Word, Len), FindType);
    }

    // The entry's text, in the case in which it was first added.
    std::string_view GetEntry(FNameEntryId Id);

private:
    struct FSlotArray
    {
        uint64 Mask;
        FSlotArray* Retired; // the generation this one replaced

        uint64* Slots() { return reinterpret_cast<uint64*>(this + 1); }
    };

    struct FEntryHeader
    {
        uint32 Id;
        uint32 Len;
    };

    static constexpr uint32 MaxBlocks = 1u << 13; // 2 GiB of names
    static constexpr uint32 AddressBits = 48;
    static constexpr uint64 AddressMask = (uint64(1) << AddressBits) - 1;

    static PELLORK_NAME_INLINE FEntryHeader ReadHeader(const char* Entry)
    {
        FEntryHeader Header;
        std::memcpy(&Header, Entry, sizeof(Header));
        return Header;
    }

    static PELLORK_NAME_INLINE const char* EntryLowered(const char* Entry) { return Entry + sizeof(FEntryHeader); }

    static PELLORK_NAME_INLINE uint64 MakeTag(uint64 Hash) { return Hash >> AddressBits << AddressBits; }

    PELLORK_NAME_INLINE FNameLookup LookupHashed(const char* Text, SIZE_T Len, FTextHash Hashed, EFindName FindType)
    {
        if (FSlotArray* Array = Current.load(std::memory_order_acquire)) [[likely]]
        {
            uint64 EmptySlot = 0;
            if (const char* Entry = Probe(Array, Hashed, Text, Len, EmptySlot))
            {
                return ReadHeader(Entry).Id;
            }
            if (FindType == FNAME_Find)
            {
                return NameLookupAbsent;
            }
        }
        return FindOrAddLocked(Text, Len, Hashed.Hash, Hashed.LastLowered, FindType);
    }

    // The entry matching the text, or null and the empty slot that ends the probe.
    static PELLORK_NAME_INLINE const char* Probe(FSlotArray* Array, const FTextHash& Hashed, const char* Text, SIZE_T Len,
                                                 uint64& OutEmptySlot)
    {
        const uint64 Tag = MakeTag(Hashed.Hash);
        uint64* Slots = Array->Slots();
        for (uint64 I = Hashed.Hash & Array->Mask;; I = (I + 1) & Array->Mask)
        {
            const uint64 Slot = std::atomic_ref<uint64>(Slots[I]).load(std::memory_order_acquire);
            if (Slot == 0)
            {
                OutEmptySlot = I;
                return nullptr;
            }
            if ((Slot & ~AddressMask) == Tag)
            {
                const auto* Entry = reinterpret_cast<const char*>(Slot & AddressMask);
                if (ReadHeader(Entry).Len == Len && EqualsLowered(EntryLowered(Entry), Text, Len, Hashed))
                {
                    return Entry;
                }
            }
        }
    }

    [[gnu::noinline]] FNameLookup LookupLong(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8);
    [[gnu::noinline]] FNameLookup FindOrAddLocked(const char* Text, SIZE_T Len, uint64 Hash, uint64 LastLowered,
                                                        EFindName FindType);
    FSlotArray* CurrentOrCreate();
    FNameEntryId Insert(FSlotArray*& Array, const char* Text, SIZE_T Len, const FTextHash& Hashed, uint64 EmptySlot);
    FSlotArray* Grow(FSlotArray* Old);
    const char* AddEntry(const char* Text, SIZE_T Len);
    // Allocates block NumBlocks without publishing it: AddEntry publishes
    // it in Blocks[] once its first entry is written.
    uint32 NewBlock(SIZE_T Size, char*& OutBlock);

    std::atomic<FSlotArray*> Current{nullptr};
    std::mutex WriterLock;
    // Writer-only state, guarded by WriterLock.
    uint64 NumEntries = 0;
    uint32 NumBlocks = 0;
    uint32 CursorBlock = 0;
    SIZE_T CursorOffset = 0;
    std::atomic<char*> Blocks[MaxBlocks] = {};
};

extern constinit FNameTable GNameTable;
} // namespace Pellork::Private
