#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"
#include "Misc/AssertionMacros.h"
#include "UObject/NameTable.h"

#include <atomic>
#include <cstring>
#include <string_view>
#include <type_traits>

using Pellork::Private::FNameLookup;
using Pellork::Private::NameLookupNotAscii;

namespace
{
// Wide text up to this length is narrowed on the stack when it is ASCII.
constexpr SIZE_T StackNarrowLen = 128;

constexpr uint64 MaxNameNumber = 2147483647;
constexpr SIZE_T MaxNumberDigits = 10;

template <typename CharType>
PELLORK_NAME_INLINE bool IsDigit(CharType C)
{
    return uint32(std::make_unsigned_t<CharType>(C)) - '0' < 10u;
}

// The trailing "_<digits>" split. Rejected, so the whole text stays the
// entry: no digits, no "_" before them, nothing before the "_", a leading
// zero in more than one digit, a value above 31 bits.
template <typename CharType>
PELLORK_NAME_INLINE uint32 ParseNumber(const CharType* Name, SIZE_T Len, SIZE_T& OutLen)
{
    OutLen = Len;
    // Most names end in a letter: one test and out. "a_0" is the shortest split.
    if (Len < 3 || !IsDigit(Name[Len - 1]))
    {
        return 0;
    }
    SIZE_T FirstDigit = Len - 1;
    while (FirstDigit > 0 && IsDigit(Name[FirstDigit - 1]))
    {
        --FirstDigit;
    }
    const SIZE_T Digits = Len - FirstDigit;
    if (FirstDigit < 2 || Name[FirstDigit - 1] != CharType('_') || Digits > MaxNumberDigits ||
        (Digits > 1 && Name[FirstDigit] == CharType('0')))
    {
        return 0;
    }
    uint64 Value = 0;
    for (SIZE_T I = FirstDigit; I < Len; ++I)
    {
        Value = Value * 10 + uint64(Name[I] - CharType('0'));
    }
    if (Value > MaxNameNumber)
    {
        return 0;
    }
    OutLen = FirstDigit - 1;
    return uint32(Value + 1);
}

[[gnu::noinline]] FNameLookup LookupRepaired(const char* Text, SIZE_T Len, EFindName FindType)
{
    // Malformed UTF-8 is replaced by U+FFFD. Repairing only the part before a
    // number is sound: the repair never swallows an ASCII byte, so it cannot
    // move where a number starts.
    const std::string Repaired = WideToUtf8(Utf8ToWide(std::string_view(Text, Len)));
    return Pellork::Private::GNameTable.Lookup(Repaired.data(), Repaired.size(), FindType, true);
}

// Entry of text that carries no number of its own any more. bValidUtf8 tells
// that the text needs no repair. Absent only for FNAME_Find.
PELLORK_NAME_INLINE FNameLookup LookupPlain(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8)
{
    const FNameLookup Found = Pellork::Private::GNameTable.Lookup(Text, Len, FindType, bValidUtf8);
    if (Found == NameLookupNotAscii) [[unlikely]]
    {
        return LookupRepaired(Text, Len, FindType);
    }
    return Found;
}

FNameEntryId AddPlain(const char* Text, SIZE_T Len, bool bValidUtf8)
{
    const FNameLookup Added = LookupPlain(Text, Len, FNAME_Add, bValidUtf8);
    check(Added >= 0);
    return FNameEntryId{uint32(Added)};
}

PELLORK_NAME_INLINE FName MakeName(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8)
{
    if (Text == nullptr || Len == 0)
    {
        return FName();
    }
    SIZE_T PlainLen;
    const uint32 Number = ParseNumber(Text, Len, PlainLen);
    const FNameLookup Found = LookupPlain(Text, PlainLen, FindType, bValidUtf8);
    return Found >= 0 ? FName(FNameEntryId{uint32(Found)}, Number) : FName();
}

// Calls Use(const char* Utf8, SIZE_T Len) with the wide text as UTF-8.
template <typename FunctionType>
auto WithUtf8(const TCHAR* Text, SIZE_T Len, FunctionType&& Use)
{
    if (Len <= StackNarrowLen)
    {
        char Narrow[StackNarrowLen];
        char16_t Seen = 0;
        for (SIZE_T I = 0; I < Len; ++I)
        {
            Seen |= Text[I];
            Narrow[I] = char(Text[I]);
        }
        if (Seen < 0x80)
        {
            return Use(static_cast<const char*>(Narrow), Len);
        }
    }
    const std::string Utf8 = WideToUtf8(std::u16string_view(Text, Len));
    return Use(Utf8.data(), Utf8.size());
}

FName MakeWideName(const TCHAR* Text, SIZE_T Len, EFindName FindType)
{
    if (Text == nullptr || Len == 0)
    {
        return FName();
    }
    return WithUtf8(Text, Len, [FindType](const char* Utf8, SIZE_T Utf8Len) {
        return MakeName(Utf8, Utf8Len, FindType, true);
    });
}

template <typename CharType>
uint32 ParseNameNumberChecked(const CharType* Name, int32 Len, int32& OutLen)
{
    OutLen = Len;
    if (Name == nullptr || Len <= 0)
    {
        return 0;
    }
    SIZE_T PlainLen;
    const uint32 Number = ParseNumber(Name, SIZE_T(Len), PlainLen);
    OutLen = int32(PlainLen);
    return Number;
}
} // namespace

FName::FName(const char* Utf8, EFindName FindType)
    : FName(MakeName(Utf8, Utf8 ? std::strlen(Utf8) : 0, FindType, false))
{
}

FName::FName(const char* Utf8, SIZE_T Len, EFindName FindType) : FName(MakeName(Utf8, Len, FindType, false)) {}

FName::FName(const TCHAR* Wide, EFindName FindType) : FName(MakeWideName(Wide, Wide ? WideLen(Wide) : 0, FindType))
{
}

FName::FName(const TCHAR* Wide, SIZE_T Len, EFindName FindType) : FName(MakeWideName(Wide, Len, FindType)) {}

std::string FName::GetPlainNameString() const
{
    return std::string(Pellork::Private::GNameTable.GetEntry(Index));
}

std::string FName::ToString() const
{
    std::string Text = GetPlainNameString();
    if (Number != NAME_NO_NUMBER_INTERNAL)
    {
        Text += '_';
        Text += std::to_string(Number - 1);
    }
    return Text;
}

uint32 ParseNameNumber(const TCHAR* Name, int32 Len, int32& OutLen)
{
    return ParseNameNumberChecked(Name, Len, OutLen);
}

uint32 ParseNameNumber(const char* Name, int32 Len, int32& OutLen)
{
    return ParseNameNumberChecked(Name, Len, OutLen);
}

FLazyName::FLazyName(const TCHAR* Literal)
    : Either(reinterpret_cast<UPTRINT>(Literal) | LiteralBit)
    , Number(0)
    , bLiteralIsWide(true)
{
    checkf((reinterpret_cast<UPTRINT>(Literal) & LiteralBit) == 0, "FLazyName needs a literal at a user-space address");
    SIZE_T PlainLen;
    Number = Literal ? ParseNumber(Literal, WideLen(Literal), PlainLen) : 0;
}

FLazyName::FLazyName(const char* Literal)
    : Either(reinterpret_cast<UPTRINT>(Literal) | LiteralBit)
    , Number(0)
    , bLiteralIsWide(false)
{
    checkf((reinterpret_cast<UPTRINT>(Literal) & LiteralBit) == 0, "FLazyName needs a literal at a user-space address");
    SIZE_T PlainLen;
    Number = Literal ? ParseNumber(Literal, std::strlen(Literal), PlainLen) : 0;
}

FName FLazyName::Resolve() const
{
    // Several threads may resolve at once: each stores the same entry id, and
    // the release/acquire pair makes the entry's text visible to a thread
    // that only ever sees the stored id.
    std::atomic_ref<uint64> Cell(Either);
    const uint64 Current = Cell.load(std::memory_order_acquire);
    if ((Current & LiteralBit) == 0)
    {
        return FName(FNameEntryId{uint32(Current)}, Number);
    }

    FNameEntryId Entry;
    SIZE_T PlainLen;
    if (bLiteralIsWide)
    {
        const auto* Literal = reinterpret_cast<const TCHAR*>(Current & ~LiteralBit);
        if (Literal != nullptr)
        {
            ParseNumber(Literal, WideLen(Literal), PlainLen);
            Entry = WithUtf8(Literal, PlainLen,
                             [](const char* Utf8, SIZE_T Utf8Len) { return AddPlain(Utf8, Utf8Len, true); });
        }
    }
    else
    {
        const auto* Literal = reinterpret_cast<const char*>(Current & ~LiteralBit);
        if (Literal != nullptr)
        {
            ParseNumber(Literal, std::strlen(Literal), PlainLen);
            Entry = AddPlain(Literal, PlainLen, false);
        }
    }
    Cell.store(Entry.Value, std::memory_order_release);
    return FName(Entry, Number);
}
