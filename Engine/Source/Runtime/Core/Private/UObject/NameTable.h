// The process-wide name table behind FName: the case-insensitive lookup from
// entry text to entry id, and the text of an entry by id.
//
// Contract:
// - the table is created on the first call of any function here (safe during
//   static initialisation and under concurrent first calls) and never
//   destroyed, so names stay usable in late static destructors;
// - finding an existing entry never blocks: it probes a lock-free slot array.
//   Adding takes the writer lock, and only when the text is absent;
// - entry text never moves once added, so GetNameEntry may run concurrently
//   with adds; "None" is id 0;
// - text handed in carries no trailing number (the caller has split it off).
//   Letter case is folded for ASCII only.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

#include <string_view>

namespace Pellork::Private
{
enum class ENameLookup : uint8
{
    Found,
    Absent,   // FNAME_Find of text not in the table
    NotAscii, // text holds a byte above 0x7F and was not vouched for as UTF-8
};

struct FNameLookupResult
{
    FNameEntryId Id;
    ENameLookup Result = ENameLookup::Absent;
};

// Finds the text, adding it with FNAME_Add. Empty text is "None". Unless
// bValidUtf8 is set, text with non-ASCII bytes is turned away (NotAscii) so
// the caller can repair malformed UTF-8 first; ASCII text needs no repair and
// is checked for free while it is hashed.
FNameLookupResult LookupNameEntry(const char* Text, SIZE_T Len, EFindName FindType, bool bValidUtf8);

// The entry's text, in the case in which it was first added.
std::string_view GetNameEntry(FNameEntryId Id);
} // namespace Pellork::Private
