/*
 * Holds the out-of-line part of the name lookup: hashing texts over 8 bytes, adding absent ones,
 * growing the slot array and reading an entry back by id. LookupLong feeds the inline
 * LookupHashed; a miss with FNAME_Add, or a table not yet created, goes on to FindOrAddLocked.
 * From there Insert grows the array if needed, has AddEntry write the entry, then stores the slot
 * that makes it findable. CurrentOrCreate and the functions below it use the writer-only counters
 * and cursor without locking, so the caller must already hold WriterLock.
 */
#include "UObject/NameTable.h"

#include "Misc/AssertionMacros.h"

#include <cstdlib>
#include <type_traits>

namespace Pellork::Private
{
namespace
{
constexpr SIZE_T BlockSize = SIZE_T(1) << 18;
constexpr SIZE_T EntryAlign = 8;
// A power of two, and doubling keeps it one, so Mask can wrap an index with a single AND.
constexpr uint64 InitialSlots = 1024;

void* AllocateOrDie(SIZE_T Size, bool bZeroed)
{
    // Straight from the C runtime: the table must work before, and
    // independently of, the engine allocator and the global operator new.
    void* Memory = bZeroed ? std::calloc(1, Size) : std::malloc(Size);
    checkf(Memory, "Out of memory growing the name table (%zu bytes)", Size);
    return Memory;
}
} // namespace

// No destructor runs at exit, so names stay valid in every static destructor.
static_assert(std::is_trivially_destructible_v<FNameTable>);
constinit FNameTable GNameTable;

std::string_view FNameTable::GetEntry(FNameEntryId Id)
{
    // Id 0x00030010 means block 3, byte 0x10 * 8 = 128.
    const uint32 BlockIndex = Id.Value >> 16;
    const char* Block = BlockIndex < MaxBlocks ? Blocks[BlockIndex].load(std::memory_order_acquire) : nullptr;
    if (Block == nullptr && Id.Value == 0)
    {
        // "None" asked for before anything else touched the table.
        std::lock_guard Lock(WriterLock);
        CurrentOrCreate();
        Block = Blocks[0].load(std::memory_order_relaxed);
    }
    checkf(Block, "FName entry id %u does not belong to the name table; ids come only from FName", Id.Value);
    const char* Entry = Block + SIZE_T(Id.Value & 0xFFFF) * EntryAlign;
    const uint32 Len = ReadHeader(Entry).Len;
    return {EntryLowered(Entry) + PaddedLen(Len), Len};
}

FNameLookup FNameTable::LookupLong(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8)
{
    bool bAscii;
    const FTextHash Hashed = HashText(Text, Len, bAscii);
    if (!bAscii && !bValidUtf8)
    {
        return NameLookupNotAscii;
    }
    return LookupHashed(Text, Len, Hashed, FindType);
}

FNameLookup FNameTable::FindOrAddLocked(const char* Text, SIZE_T Len, uint64 Hash, uint64 LastLowered,
                                              EFindName FindType)
{
    const FTextHash Hashed{Hash, LastLowered};
    std::lock_guard Lock(WriterLock);
    // Only writers replace the array, and we are the writer now.
    FSlotArray* Array = CurrentOrCreate();
    // The caller's probe ran without the lock, or not at all when no array existed, so the search
    // is repeated before anything is added; otherwise two threads could add the same text twice.
    uint64 EmptySlot = 0;
    if (const char* Entry = Probe(Array, Hashed, Text, Len, EmptySlot))
    {
        return ReadHeader(Entry).Id; // added by another thread meanwhile
    }
    if (FindType == FNAME_Find)
    {
        return NameLookupAbsent;
    }
    return Insert(Array, Text, Len, Hashed, EmptySlot).Value;
}

FNameTable::FSlotArray* FNameTable::CurrentOrCreate()
{
    FSlotArray* Array = Current.load(std::memory_order_relaxed);
    if (Array == nullptr)
    {
        Array = static_cast<FSlotArray*>(AllocateOrDie(sizeof(FSlotArray) + InitialSlots * sizeof(uint64), true));
        Array->Mask = InitialSlots - 1;
        const char* None = "None";
        bool bAscii;
        const FTextHash Hashed = HashText(None, 4, bAscii);
        uint64 EmptySlot = 0;
        Probe(Array, Hashed, None, 4, EmptySlot);
        // The first entry lands in block 0 at offset 0, which is what gives "None" its id 0, so
        // nothing may be inserted before it.
        const FNameEntryId NoneId = Insert(Array, None, 4, Hashed, EmptySlot);
        check(NoneId.Value == 0);
        Current.store(Array, std::memory_order_release);
    }
    return Array;
}

FNameEntryId FNameTable::Insert(FSlotArray*& Array, const char* Text, SIZE_T Len, const FTextHash& Hashed, uint64 EmptySlot)
{
    // Keeps at least half the slots empty, so a probe always meets an empty one and ends. With
    // 1024 slots the 513th entry triggers growth: 513 * 2 = 1026 > 1024. EmptySlot indexed the old
    // array, hence the second probe.
    if ((NumEntries + 1) * 2 > Array->Mask + 1)
    {
        Array = Grow(Array);
        Probe(Array, Hashed, Text, Len, EmptySlot);
    }
    const char* Entry = AddEntry(Text, Len);
    std::atomic_ref<uint64>(Array->Slots()[EmptySlot])
        .store(MakeTag(Hashed.Hash) | reinterpret_cast<UPTRINT>(Entry), std::memory_order_release);
    ++NumEntries;
    return FNameEntryId{ReadHeader(Entry).Id};
}

FNameTable::FSlotArray* FNameTable::Grow(FSlotArray* Old)
{
    const uint64 NumSlots = (Old->Mask + 1) * 2;
    auto* New = static_cast<FSlotArray*>(AllocateOrDie(sizeof(FSlotArray) + NumSlots * sizeof(uint64), true));
    New->Mask = NumSlots - 1;
    New->Retired = Old;
    uint64* OldSlots = Old->Slots();
    uint64* NewSlots = New->Slots();
    for (uint64 I = 0; I <= Old->Mask; ++I)
    {
        const uint64 Slot = OldSlots[I]; // only the writer stores slots
        if (Slot == 0)
        {
            continue;
        }
        const auto* Entry = reinterpret_cast<const char*>(Slot & AddressMask);
        bool bAscii;
        // The slot keeps only the top 16 bits of the hash, so it is computed again from the
        // lowered text. That gives the original hash, because MixWord sets bit 5 of every byte and
        // so treats 'N' and 'n' alike.
        uint64 J = HashText(EntryLowered(Entry), ReadHeader(Entry).Len, bAscii).Hash & New->Mask;
        while (NewSlots[J] != 0)
        {
            J = (J + 1) & New->Mask;
        }
        NewSlots[J] = Slot; // not yet visible to readers: plain stores suffice
    }
    // Readers that find the array through Current see it filled.
    Current.store(New, std::memory_order_release);
    return New;
}

const char* FNameTable::AddEntry(const char* Text, SIZE_T Len)
{
    checkf(Len <= 0x7FFFFFFFull - 4 * EntryAlign, "Name of %zu bytes is too long for the name table", Len);
    // Header, padded lowered copy and original text, rounded up to 8. "None" takes 8 + 8 + 4 = 20,
    // so 24 bytes, and the next entry in that block starts at unit 3.
    const SIZE_T Size = (sizeof(FEntryHeader) + PaddedLen(Len) + Len + EntryAlign - 1) & ~(EntryAlign - 1);
    uint32 BlockIndex;
    SIZE_T Offset;
    char* Unpublished = nullptr; // a block of ours that readers cannot reach yet
    if (Size > BlockSize)
    {
        BlockIndex = NewBlock(Size, Unpublished); // the cursor keeps filling its own block
        Offset = 0;
    }
    else
    {
        // An entry never straddles two blocks; the unused tail of the old block is left behind.
        if (NumBlocks == 0 || CursorOffset + Size > BlockSize)
        {
            CursorBlock = NewBlock(BlockSize, Unpublished);
            CursorOffset = 0;
        }
        BlockIndex = CursorBlock;
        Offset = CursorOffset;
        CursorOffset += Size;
    }
    char* Entry = (Unpublished ? Unpublished : Blocks[BlockIndex].load(std::memory_order_relaxed)) + Offset;
    const FEntryHeader Header{BlockIndex << 16 | uint32(Offset / EntryAlign), uint32(Len)};
    std::memcpy(Entry, &Header, sizeof(Header));
    char* Lowered = Entry + sizeof(Header);
    for (SIZE_T I = 0; I < Len; I += 8)
    {
        // The last short word is zero-padded, because EqualsLowered compares whole words, padding
        // included.
        const uint64 Word = LowerAscii8(Len - I >= 8 ? Load8(Text + I) : LoadShort(Text + I, Len - I));
        std::memcpy(Lowered + I, &Word, 8);
    }
    std::memcpy(Lowered + PaddedLen(Len), Text, Len);
    if (Unpublished)
    {
        // Published only now, with release: GetEntry(0) reads "None" through
        // Blocks[0] with nothing else ordering it after this write.
        Blocks[BlockIndex].store(Unpublished, std::memory_order_release);
    }
    return Entry;
}

uint32 FNameTable::NewBlock(SIZE_T Size, char*& OutBlock)
{
    checkf(NumBlocks < MaxBlocks, "The name table is full (%u blocks of names)", MaxBlocks);
    const uint32 Index = NumBlocks++;
    OutBlock = static_cast<char*>(AllocateOrDie(Size, false));
    // MakeTag's 16 bits share the slot word with this address, so a set bit above bit 47 would
    // corrupt the tag.
    checkf((reinterpret_cast<UPTRINT>(OutBlock) & ~AddressMask) == 0,
           "Name block at %p lies above the 48-bit address range the lookup slots hold", static_cast<void*>(OutBlock));
    return Index;
}
} // namespace Pellork::Private
