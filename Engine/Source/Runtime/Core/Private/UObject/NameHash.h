// Case-insensitive hashing and comparison of name text, 8 bytes at a time.
//
// Comparison lowers the text for ASCII only ('A'..'Z'; every other byte,
// non-ASCII ones included, stays as it is) with SWAR arithmetic. The hash
// folds case more coarsely, setting bit 5 of every byte (one OR per word, so
// the slot index does not wait for the lowering): texts equal ignoring case
// always hash alike, and the few unequal ones it merges, such as "@" and "`",
// are told apart by the comparison. Each folded word feeds one 64x64->128
// multiply. Nothing reads outside [Text, Text+Len). Inline: this is the hot
// path of every name lookup.
#pragma once

#include "CoreTypes.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the word loads below assume little-endian order");

// For the few helpers on the hot path of a lookup that the compiler would
// otherwise leave as calls.
#define PELLORK_NAME_INLINE inline __attribute__((always_inline))

namespace Pellork::Private
{
constexpr uint64 NameOnes = 0x0101010101010101ull;
constexpr uint64 NameHighBits = 0x80 * NameOnes;

PELLORK_NAME_INLINE uint64 Load8(const char* P)
{
    uint64 W;
    std::memcpy(&W, P, 8);
    return W;
}

PELLORK_NAME_INLINE uint64 Load4(const char* P)
{
    uint32 W;
    std::memcpy(&W, P, 4);
    return W;
}

// The Len (1..7) bytes at P, zero-padded into a word.
PELLORK_NAME_INLINE uint64 LoadShort(const char* P, SIZE_T Len)
{
    if (Len >= 4)
    {
        // Two overlapping 4-byte reads; the overlap ORs equal bytes together.
        return Load4(P) | (Load4(P + Len - 4) << (8 * (Len - 4)));
    }
    const uint64 Mid = Len / 2;
    return uint64(uint8(P[0])) | (uint64(uint8(P[Mid])) << (8 * Mid)) | (uint64(uint8(P[Len - 1])) << (8 * (Len - 1)));
}

// The Len (1..8) bytes at P, zero-padded into a word.
PELLORK_NAME_INLINE uint64 LoadWord(const char* P, SIZE_T Len)
{
    return Len == 8 ? Load8(P) : LoadShort(P, Len);
}

// Lowering for a word known to hold ASCII bytes only: no byte can carry into
// the next, so the masking of the general case is not needed.
PELLORK_NAME_INLINE uint64 LowerAsciiOnly8(uint64 W)
{
    const uint64 Upper = (W + (0x80 - 'A') * NameOnes) & ~(W + (0x80 - 'Z' - 1) * NameOnes) & NameHighBits;
    return W | (Upper >> 2);
}

PELLORK_NAME_INLINE uint64 LowerAscii8(uint64 W)
{
    // Per byte, on its low 7 bits so no carry crosses into the next byte.
    const uint64 Heptets = W & (0x7F * NameOnes);
    const uint64 AtLeastA = Heptets + (0x80 - 'A') * NameOnes;
    const uint64 AboveZ = Heptets + (0x80 - 'Z' - 1) * NameOnes;
    const uint64 Upper = AtLeastA & ~AboveZ & ~W & NameHighBits;
    return W | (Upper >> 2);
}

// Both halves of the 128-bit product folded together: every output bit
// depends on every input bit, at the cost of one multiply.
PELLORK_NAME_INLINE uint64 MultiplyFold(uint64 A, uint64 B)
{
    const unsigned __int128 Product = static_cast<unsigned __int128>(A) * B;
    return uint64(Product) ^ uint64(Product >> 64);
}

// The word goes into both factors: with one factor fixed (say, the state of
// a common prefix) the folded product of texts that differ in a few low bytes
// clusters in the low bits the slot index takes.
PELLORK_NAME_INLINE uint64 MixWord(uint64 H, uint64 Word)
{
    const uint64 Folded = Word | (0x20 * NameOnes);
    return MultiplyFold(Folded ^ H ^ 0xA0761D6478BD642Full, std::rotl(Folded, 29) ^ H ^ 0xE7037ED1A0B428DBull);
}

PELLORK_NAME_INLINE uint64 InitialHash(SIZE_T Len)
{
    return 0x8EBC6AF09C88C6E3ull ^ Len;
}

PELLORK_NAME_INLINE SIZE_T PaddedLen(SIZE_T Len)
{
    return (Len + 7) & ~SIZE_T(7);
}

struct FTextHash
{
    uint64 Hash;
    uint64 LastLowered; // the lowered final word (1..8 bytes, zero-padded)
};

// Hash of a text of 1..8 bytes, given as its zero-padded word.
PELLORK_NAME_INLINE FTextHash HashShortText(uint64 Word, SIZE_T Len)
{
    return {MixWord(InitialHash(Len), Word), LowerAscii8(Word)};
}

// The same for a word of ASCII bytes.
PELLORK_NAME_INLINE FTextHash HashShortAscii(uint64 Word, SIZE_T Len)
{
    return {MixWord(InitialHash(Len), Word), LowerAsciiOnly8(Word)};
}

// Hash of the lowered text (Len > 0); tells whether the text is all ASCII.
// Gives the same hash as HashShortText for texts of up to 8 bytes.
PELLORK_NAME_INLINE FTextHash HashText(const char* Text, SIZE_T Len, bool& bOutAscii)
{
    if (Len <= 8)
    {
        const uint64 Word = LoadWord(Text, Len);
        bOutAscii = (Word & NameHighBits) == 0;
        return HashShortText(Word, Len);
    }
    uint64 H = InitialHash(Len);
    uint64 Seen = 0;
    SIZE_T Left = Len;
    for (const char* P = Text; Left > 8; Left -= 8, P += 8)
    {
        const uint64 W = Load8(P);
        Seen |= W;
        H = MixWord(H, W);
    }
    // The last 1..8 bytes, taken from an overlapping read and shifted down.
    const uint64 Last = Load8(Text + Len - 8) >> (8 * (8 - Left));
    Seen |= Last;
    bOutAscii = (Seen & NameHighBits) == 0;
    return {MixWord(H, Last), LowerAscii8(Last)};
}

// Whether the text (Len > 0 bytes, hashed into Hashed) equals a lowered,
// zero-padded copy of Len bytes.
PELLORK_NAME_INLINE bool EqualsLowered(const char* Lowered, const char* Text, SIZE_T Len, const FTextHash& Hashed)
{
    const SIZE_T LastWord = (Len - 1) & ~SIZE_T(7);
    for (SIZE_T I = 0; I < LastWord; I += 8)
    {
        if (Load8(Lowered + I) != LowerAscii8(Load8(Text + I)))
        {
            return false;
        }
    }
    return Load8(Lowered + LastWord) == Hashed.LastLowered;
}
} // namespace Pellork::Private
