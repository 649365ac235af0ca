/*
 * Converts between UTF-8 and UTF-16 by decoding one code point at a time and encoding it again.
 * Malformed input never fails the call: it becomes U+FFFD and decoding goes on after it.
 */
#include "Containers/StringConv.h"

namespace
{
constexpr char32_t Replacement = 0xFFFD;

void AppendUtf16(std::u16string& Out, char32_t C)
{
    if (C < 0x10000)
    {
        Out.push_back(char16_t(C));
    }
    else
    {
        // The remaining 20 bits are split between two surrogates: 0x1F600 leaves 0xF600, which
        // gives D83D DE00.
        C -= 0x10000;
        Out.push_back(char16_t(0xD800 + (C >> 10)));
        Out.push_back(char16_t(0xDC00 + (C & 0x3FF)));
    }
}

void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80)
    {
        Out.push_back(char(C));
    }
    else if (C < 0x800)
    {
        Out.push_back(char(0xC0 | (C >> 6)));
        Out.push_back(char(0x80 | (C & 0x3F)));
    }
    else if (C < 0x10000)
    {
        // The lead byte takes the top four bits and each later byte six: 0x20AC becomes E2 82 AC.
        Out.push_back(char(0xE0 | (C >> 12)));
        Out.push_back(char(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(char(0x80 | (C & 0x3F)));
    }
    else
    {
        Out.push_back(char(0xF0 | (C >> 18)));
        Out.push_back(char(0x80 | ((C >> 12) & 0x3F)));
        Out.push_back(char(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(char(0x80 | (C & 0x3F)));
    }
}
} // namespace

std::u16string Utf8ToWide(std::string_view Utf8)
{
    std::u16string Out;
    // Enough for the whole result, as no sequence yields more UTF-16 units than it has bytes.
    Out.reserve(Utf8.size());
    const auto* P = reinterpret_cast<const unsigned char*>(Utf8.data());
    const auto* End = P + Utf8.size();
    while (P < End)
    {
        const unsigned char Lead = *P;
        if (Lead < 0x80)
        {
            Out.push_back(char16_t(Lead));
            ++P;
            continue;
        }
        int Extra;
        char32_t C;
        // The smallest value that needs this length. It rejects overlong forms such as C0 80,
        // which would decode to 0.
        char32_t Min;
        if ((Lead & 0xE0) == 0xC0)
        {
            Extra = 1, C = Lead & 0x1F, Min = 0x80;
        }
        else if ((Lead & 0xF0) == 0xE0)
        {
            Extra = 2, C = Lead & 0x0F, Min = 0x800;
        }
        else if ((Lead & 0xF8) == 0xF0)
        {
            Extra = 3, C = Lead & 0x07, Min = 0x10000;
        }
        else
        {
            // A stray continuation byte or an impossible lead costs one byte and one replacement.
            Out.push_back(char16_t(Replacement));
            ++P;
            continue;
        }
        const unsigned char* Q = P + 1;
        int Taken = 0;
        // Stops at the first byte that does not continue the sequence, and that byte is then
        // decoded afresh: E2 82 41 gives one replacement and then "A".
        while (Taken < Extra && Q < End && (*Q & 0xC0) == 0x80)
        {
            C = (C << 6) | (*Q & 0x3F);
            ++Q;
            ++Taken;
        }
        if (Taken < Extra || C < Min || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF))
        {
            // Drop the malformed sequence as far as it was read, one replacement for it.
            Out.push_back(char16_t(Replacement));
            P = Taken < Extra ? Q : P + 1 + Extra;
            continue;
        }
        AppendUtf16(Out, C);
        P = Q;
    }
    return Out;
}

std::string WideToUtf8(std::u16string_view Wide)
{
    std::string Out;
    // Only a starting size, since one unit can need three bytes.
    Out.reserve(Wide.size());
    for (SIZE_T I = 0; I < Wide.size(); ++I)
    {
        char32_t C = Wide[I];
        if (C >= 0xD800 && C <= 0xDBFF)
        {
            // The bounds test comes first, so a high surrogate at the very end counts as unpaired.
            if (I + 1 < Wide.size() && Wide[I + 1] >= 0xDC00 && Wide[I + 1] <= 0xDFFF)
            {
                C = 0x10000 + ((C - 0xD800) << 10) + (char32_t(Wide[I + 1]) - 0xDC00);
                // The low surrogate is used up here, or the loop would meet it again as unpaired.
                ++I;
            }
            else
            {
                C = Replacement;
            }
        }
        else if (C >= 0xDC00 && C <= 0xDFFF)
        {
            C = Replacement;
        }
        AppendUtf8(Out, C);
    }
    return Out;
}

// Counts UTF-16 units, so a surrogate pair counts as two. Text must be non-null and terminated.
SIZE_T WideLen(const TCHAR* Text)
{
    SIZE_T N = 0;
    while (Text[N] != 0)
        ++N;
    return N;
}
