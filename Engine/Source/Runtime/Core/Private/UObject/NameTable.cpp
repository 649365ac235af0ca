// Layout of the name table:
// - Entries live in blocks of 256 KiB that are never moved or freed: a 32-bit
//   length followed by the text, padded to 4 bytes. An entry id is the block
//   index (upper 16 bits) and the entry's offset in 4-byte units (lower 16).
//   A text too long for a block gets a block of its own.
// - Lookup goes through an open-addressing slot array with linear probing.
//   A slot holds the upper 32 bits of the text's hash (forced non-zero, so 0
//   marks an empty slot) and the entry id. Readers probe it with acquire loads
//   and no lock; the single writer (under WriterLock) fills an entry, then
//   publishes its slot with a release store. Growth builds a larger array and
//   publishes it; the old one stays allocated for readers still probing it.
// - The hash runs over the text lowered for ASCII 8 bytes at a time (SWAR),
//   which also tells whether any byte is non-ASCII.
#include "UObject/NameTable.h"

#include "Misc/AssertionMacros.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

static_assert(std::endian::native == std::endian::little, "the word loads below assume little-endian order");

namespace Pellork::Private
{
namespace
{
constexpr uint64 Ones = 0x0101010101010101ull;
constexpr uint64 HighBits = 0x80 * Ones;

constexpr uint32 BlockShift = 18;
constexpr SIZE_T BlockSize = SIZE_T(1) << BlockShift;
constexpr uint32 MaxBlocks = 1u << 13; // 2 GiB of names
constexpr uint32 EntryAlign = 4;
constexpr uint64 InitialSlots = 1024;

uint64 Load8(const char* P)
{
    uint64 W;
    std::memcpy(&W, P, 8);
    return W;
}

uint64 Load4(const char* P)
{
    uint32 W;
    std::memcpy(&W, P, 4);
    return W;
}

// The Len (1..7) bytes at P, zero-padded into a word; reads nothing past them.
uint64 LoadShort(const char* P, SIZE_T Len)
{
    if (Len >= 4)
    {
        // Two overlapping 4-byte reads; the overlap ORs equal bytes together.
        return Load4(P) | (Load4(P + Len - 4) << (8 * (Len - 4)));
    }
    const uint64 Mid = Len / 2;
    return uint64(uint8(P[0])) | (uint64(uint8(P[Mid])) << (8 * Mid)) | (uint64(uint8(P[Len - 1])) << (8 * (Len - 1)));
}

// Lowers 'A'..'Z' in each of the 8 bytes; leaves every other byte, non-ASCII
// ones included, as it is.
uint64 LowerAscii8(uint64 W)
{
    const uint64 Heptets = W & (0x7F * Ones);
    const uint64 AtLeastA = Heptets + (0x80 - 'A') * Ones;
    const uint64 AboveZ = Heptets + (0x80 - 'Z' - 1) * Ones;
    const uint64 Upper = AtLeastA & ~AboveZ & ~W & HighBits;
    return W | (Upper >> 2);
}

uint64 MixWord(uint64 H, uint64 W)
{
    return std::rotl((H ^ W) * 0x9E3779B97F4A7C15ull, 27);
}

uint64 Finalise(uint64 H)
{
    H ^= H >> 33;
    H *= 0xFF51AFD7ED558CCDull;
    H ^= H >> 33;
    H *= 0xC4CEB9FE1A85EC53ull;
    H ^= H >> 33;
    return H;
}

struct FTextHash
{
    uint64 Hash;
    bool bAscii;
};

// Hash of the ASCII-lowered text. Len > 0.
FTextHash HashText(const char* Text, SIZE_T Len)
{
    uint64 H = 0x2545F4914F6CDD1Dull ^ Len;
    uint64 Seen = 0;
    uint64 Last;
    if (Len >= 8)
    {
        const char* P = Text;
        SIZE_T Left = Len;
        for (; Left > 8; Left -= 8, P += 8)
        {
            const uint64 W = Load8(P);
            Seen |= W;
            H = MixWord(H, LowerAscii8(W));
        }
        // The last 1..8 bytes, taken from an overlapping read and shifted down.
        Last = Load8(Text + Len - 8) >> (8 * (8 - Left));
    }
    else
    {
        Last = LoadShort(Text, Len);
    }
    Seen |= Last;
    H = MixWord(H, LowerAscii8(Last));
    return {Finalise(H), (Seen & HighBits) == 0};
}

// Equal ignoring ASCII letter case; both texts are Len bytes long.
bool EqualsIgnoreCase(const char* A, const char* B, SIZE_T Len)
{
    if (Len < 8)
    {
        return Len == 0 || LowerAscii8(LoadShort(A, Len)) == LowerAscii8(LoadShort(B, Len));
    }
    for (SIZE_T I = 0; I + 8 < Len; I += 8)
    {
        if (LowerAscii8(Load8(A + I)) != LowerAscii8(Load8(B + I)))
        {
            return false;
        }
    }
    return LowerAscii8(Load8(A + Len - 8)) == LowerAscii8(Load8(B + Len - 8));
}

uint32 MakeTag(uint64 Hash)
{
    return uint32(Hash >> 32) | 1u;
}

void* AllocateOrDie(SIZE_T Size, bool bZeroed)
{
    // Straight from the C runtime: the table must work before, and
    // independently of, the engine allocator and the global operator new.
    void* Memory = bZeroed ? std::calloc(1, Size) : std::malloc(Size);
    checkf(Memory, "Out of memory growing the name table (%zu bytes)", Size);
    return Memory;
}

// One generation of the lookup slots. Slots follow the header in memory.
struct FSlotArray
{
    uint64 Mask;
    FSlotArray* Retired; // the generation this one replaced, kept alive for late readers

    uint64* Slots() { return reinterpret_cast<uint64*>(this + 1); }

    static FSlotArray* Create(uint64 NumSlots, FSlotArray* Previous)
    {
        auto* Array = static_cast<FSlotArray*>(AllocateOrDie(sizeof(FSlotArray) + NumSlots * sizeof(uint64), true));
        Array->Mask = NumSlots - 1;
        Array->Retired = Previous;
        return Array;
    }
};

uint64 LoadSlot(uint64& Slot)
{
    return std::atomic_ref<uint64>(Slot).load(std::memory_order_acquire);
}

class FNameTableImpl
{
public:
    FNameTableImpl()
    {
        Current.store(FSlotArray::Create(InitialSlots, nullptr), std::memory_order_relaxed);
        const FNameLookupResult NoneEntry = Lookup("None", 4, FNAME_Add, true);
        check(NoneEntry.Id.Value == 0);
    }

    FNameLookupResult Lookup(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8)
    {
        const FTextHash Hashed = HashText(Text, Len);
        if (!Hashed.bAscii && !bValidUtf8)
        {
            return {FNameEntryId{}, ENameLookup::NotAscii};
        }

        uint64 EmptySlot;
        FNameEntryId Id;
        if (Probe(Current.load(std::memory_order_acquire), Hashed.Hash, Text, Len, Id, EmptySlot))
        {
            return {Id, ENameLookup::Found};
        }
        if (FindType == FNAME_Find)
        {
            return {FNameEntryId{}, ENameLookup::Absent};
        }

        std::lock_guard Lock(WriterLock);
        // Only writers replace the array, and we are the writer now.
        FSlotArray* Array = Current.load(std::memory_order_relaxed);
        if (Probe(Array, Hashed.Hash, Text, Len, Id, EmptySlot))
        {
            return {Id, ENameLookup::Found}; // added by another thread since our probe
        }
        if ((NumEntries + 1) * 2 > Array->Mask + 1)
        {
            Array = Grow(Array);
            Probe(Array, Hashed.Hash, Text, Len, Id, EmptySlot);
        }
        Id = AddEntry(Text, Len);
        std::atomic_ref<uint64>(Array->Slots()[EmptySlot])
            .store(uint64(MakeTag(Hashed.Hash)) << 32 | Id.Value, std::memory_order_release);
        ++NumEntries;
        return {Id, ENameLookup::Found};
    }

    std::string_view GetEntry(FNameEntryId Id) const
    {
        const uint32 BlockIndex = Id.Value >> 16;
        const char* Block = BlockIndex < MaxBlocks ? Blocks[BlockIndex].load(std::memory_order_acquire) : nullptr;
        checkf(Block, "FName entry id %u does not belong to the name table; ids come only from FName", Id.Value);
        const char* Entry = Block + (SIZE_T(Id.Value & 0xFFFF) * EntryAlign);
        uint32 Len;
        std::memcpy(&Len, Entry, sizeof(Len));
        return {Entry + sizeof(Len), Len};
    }

private:
    bool Probe(FSlotArray* Array, uint64 Hash, const char* Text, SIZE_T Len, FNameEntryId& OutId, uint64& OutEmptySlot) const
    {
        const uint32 Tag = MakeTag(Hash);
        uint64* Slots = Array->Slots();
        for (uint64 I = Hash & Array->Mask;; I = (I + 1) & Array->Mask)
        {
            const uint64 Slot = LoadSlot(Slots[I]);
            if (Slot == 0)
            {
                OutEmptySlot = I;
                return false;
            }
            if (uint32(Slot >> 32) == Tag)
            {
                const FNameEntryId Candidate{uint32(Slot)};
                const std::string_view Entry = GetEntry(Candidate);
                if (Entry.size() == Len && EqualsIgnoreCase(Entry.data(), Text, Len))
                {
                    OutId = Candidate;
                    return true;
                }
            }
        }
    }

    FSlotArray* Grow(FSlotArray* Old)
    {
        FSlotArray* New = FSlotArray::Create((Old->Mask + 1) * 2, Old);
        uint64* OldSlots = Old->Slots();
        uint64* NewSlots = New->Slots();
        for (uint64 I = 0; I <= Old->Mask; ++I)
        {
            const uint64 Slot = OldSlots[I]; // only the writer stores slots
            if (Slot == 0)
            {
                continue;
            }
            const std::string_view Entry = GetEntry(FNameEntryId{uint32(Slot)});
            uint64 J = HashText(Entry.data(), Entry.size()).Hash & New->Mask;
            while (NewSlots[J] != 0)
            {
                J = (J + 1) & New->Mask;
            }
            NewSlots[J] = Slot; // not yet visible to readers: plain stores suffice
        }
        Current.store(New, std::memory_order_release);
        return New;
    }

    FNameEntryId AddEntry(const char* Text, SIZE_T Len)
    {
        checkf(Len <= 0xFFFFFFFFull - 2 * EntryAlign, "Name of %zu bytes is too long for the name table", Len);
        const SIZE_T Size = (sizeof(uint32) + Len + EntryAlign - 1) & ~SIZE_T(EntryAlign - 1);
        uint32 BlockIndex;
        SIZE_T Offset;
        if (Size > BlockSize)
        {
            BlockIndex = NewBlock(Size); // the cursor keeps filling its own block
            Offset = 0;
        }
        else
        {
            if (NumBlocks == 0 || CursorOffset + Size > BlockSize)
            {
                CursorBlock = NewBlock(BlockSize);
                CursorOffset = 0;
            }
            BlockIndex = CursorBlock;
            Offset = CursorOffset;
            CursorOffset += Size;
        }
        char* Entry = Blocks[BlockIndex].load(std::memory_order_relaxed) + Offset;
        const uint32 Len32 = uint32(Len);
        std::memcpy(Entry, &Len32, sizeof(Len32));
        std::memcpy(Entry + sizeof(Len32), Text, Len);
        return FNameEntryId{BlockIndex << 16 | uint32(Offset / EntryAlign)};
    }

    uint32 NewBlock(SIZE_T Size)
    {
        checkf(NumBlocks < MaxBlocks, "The name table is full (%u blocks of names)", MaxBlocks);
        const uint32 Index = NumBlocks++;
        Blocks[Index].store(static_cast<char*>(AllocateOrDie(Size, false)), std::memory_order_release);
        return Index;
    }

    std::atomic<FSlotArray*> Current{nullptr};
    std::mutex WriterLock;
    // Writer-only state, guarded by WriterLock.
    uint64 NumEntries = 0;
    uint32 NumBlocks = 0;
    uint32 CursorBlock = 0;
    SIZE_T CursorOffset = 0;
    std::atomic<char*> Blocks[MaxBlocks] = {};
};

FNameTableImpl& GetTable()
{
    // Built in static storage and never destroyed: names must stay valid in
    // every static destructor, and the table must not depend on operator new.
    alignas(FNameTableImpl) static unsigned char Storage[sizeof(FNameTableImpl)];
    static FNameTableImpl* const Table = new (Storage) FNameTableImpl;
    return *Table;
}
} // namespace

FNameLookupResult LookupNameEntry(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8)
{
    if (Len == 0)
    {
        return {FNameEntryId{}, ENameLookup::Found};
    }
    return GetTable().Lookup(Text, Len, FindType, bValidUtf8);
}

std::string_view GetNameEntry(FNameEntryId Id)
{
    return GetTable().GetEntry(Id);
}
} // namespace Pellork::Private
