// FName: the engine's interned, case-insensitive names.
//
// A name is an entry of the process-wide name table (its comparison index)
// plus a number. Text that ends in "_" followed by digits (no leading zero
// unless the digits are "0", the value fitting 31 bits, something before the
// "_") is split into the entry of the part before the "_" and that number,
// kept in the internal form parsed value + 1; number 0 means "no number". So
// "Enemy_0" is entry "Enemy" with number 1, and differs from "Enemy"; "_5"
// and "Enemy_01" are entries of their own.
//
// Entries compare ignoring ASCII letter case and keep the case in which they
// were first added. Entry 0 is "None", the none name; the default FName is it.
//
// Thread rules: the table is usable from the first static initialiser on and
// never destroyed; adds are thread-safe and finding an existing name takes no
// lock. Entry text never moves, so ToString may run concurrently with adds.
// Empty text and "None" in any letter case are the none name.
#pragma once

#include "CoreTypes.h"

#include <atomic>
#include <string>

enum EFindName : uint8
{
    FNAME_Find, // only look the name up; yields the none name when absent
    FNAME_Add,  // look it up, adding it when absent
};

// Index of an entry in the name table. 0 is "None".
struct FNameEntryId
{
    uint32 Value = 0;

    constexpr bool IsNone() const { return Value == 0; }
    friend constexpr bool operator==(FNameEntryId A, FNameEntryId B) { return A.Value == B.Value; }
};

// Internal form of the number: parsed value + 1, 0 means none.
constexpr uint32 NAME_NO_NUMBER_INTERNAL = 0;

class FName
{
public:
    constexpr FName() = default;

    // UTF-8 text. Malformed UTF-8 is replaced, never read past its end.
    explicit FName(const char* Utf8, EFindName FindType = FNAME_Add);
    FName(const char* Utf8, SIZE_T Len, EFindName FindType = FNAME_Add);
    // Wide (UTF-16) text, NUL-terminated.
    explicit FName(const TCHAR* Wide, EFindName FindType = FNAME_Add);
    FName(const TCHAR* Wide, SIZE_T Len, EFindName FindType = FNAME_Add);
    // An existing entry with an explicit internal number.
    constexpr FName(FNameEntryId Entry, uint32 InternalNumber) : Index(Entry), Number(InternalNumber) {}

    constexpr FNameEntryId GetComparisonIndex() const { return Index; }
    constexpr uint32 GetNumber() const { return Number; }
    constexpr bool IsNone() const { return Index.IsNone() && Number == 0; }

    // "Enemy", "Enemy_0", ... in the case the entry was first added in, as UTF-8.
    std::string ToString() const;
    // The entry's text alone, without the number.
    std::string GetPlainNameString() const;

    friend constexpr bool operator==(FName A, FName B) { return A.Index == B.Index && A.Number == B.Number; }

private:
    FNameEntryId Index;
    uint32 Number = NAME_NO_NUMBER_INTERNAL;
};

inline uint64 GetTypeHash(FName Name)
{
    return (uint64(Name.GetComparisonIndex().Value) << 32 | Name.GetNumber()) * 0x9E3779B97F4A7C15ull;
}

struct FNameHash
{
    SIZE_T operator()(FName Name) const { return SIZE_T(GetTypeHash(Name)); }
};

// Splits a trailing "_<digits>" number off a name literal. Returns the number
// in internal form (parsed + 1) or 0 when the text has none, and the length of
// the text without the suffix in OutLen.
uint32 ParseNameNumber(const TCHAR* Name, int32 Len, int32& OutLen);
uint32 ParseNameNumber(const char* Name, int32 Len, int32& OutLen);

// A name kept as a literal until first used, so it can be made during static
// initialisation without touching the name table. Three fields, in order:
// the literal's address with bit 63 set (or, once resolved, the entry id with
// bit 63 clear); the number in internal form; whether the literal is wide.
class FLazyName
{
public:
    static constexpr uint64 LiteralBit = uint64(1) << 63;

    FLazyName(const TCHAR* Literal);
    FLazyName(const char* Literal);

    // Resolves on first call and stores the entry back into the first field.
    FName Resolve() const;

    // Atomic: another thread may be resolving the name at the same time.
    uint64 GetEither() const { return std::atomic_ref<uint64>(Either).load(std::memory_order_acquire); }
    uint32 GetNumber() const { return Number; }
    bool IsLiteralWide() const { return bLiteralIsWide; }

private:
    mutable uint64 Either;
    uint32 Number;
    bool bLiteralIsWide;
};
