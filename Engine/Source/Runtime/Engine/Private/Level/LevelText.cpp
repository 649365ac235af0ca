/*
 * Turns numbers, raw bytes and keys into the exact characters that traces and messages need. One
 * decoder splits text into UTF-8 sequences for both the message writer and the backwards character
 * count, so the two agree on what one character is. Message text is escaped and may be cut to a
 * limit, while JSON literals are escaped but never cut. Nothing is kept between calls, and the
 * functions that take Out add to what it already holds.
 */
#include "Level/LevelText.h"

#include "Level/LevelError.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

namespace PellorkLevel
{
void AppendRoundTripNumber(std::string& Out, double D)
{
    // The comparison holds for both zeros, so the sign bit is what picks out -0.0; to_chars alone
    // would write it as "-0".
    if (D == 0.0 && std::signbit(D))
    {
        Out += "-0.0";
        return;
    }
    // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
    // so the conversion cannot run out of room and its error code needs no test.
    char Buffer[32];
    const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), D);
    Out.append(Buffer, Result.ptr);
}

std::string RoundTripNumber(double D)
{
    std::string Out;
    AppendRoundTripNumber(Out, D);
    return Out;
}

namespace
{
constexpr char HexDigits[] = "0123456789abcdef";

// Writes exactly Digits digits, highest first, and drops bits above them. For 0x1f and two digits,
// shift 4 gives '1' and shift 0 gives 'f'.
void AppendHex(std::string& Out, uint32 Value, int Digits)
{
    for (int Shift = (Digits - 1) * 4; Shift >= 0; Shift -= 4)
        Out += HexDigits[(Value >> Shift) & 0xF];
}

// One byte of a JSON string literal's contents.
void AppendJsonStringByte(std::string& Out, char C)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the test for values
    // below 0x20; the unsigned copy keeps them out of it.
    const unsigned char U = static_cast<unsigned char>(C);
    switch (C)
    {
    case '"': Out += "\\\""; break;
    case '\\': Out += "\\\\"; break;
    case '\b': Out += "\\b"; break;
    case '\f': Out += "\\f"; break;
    case '\n': Out += "\\n"; break;
    case '\r': Out += "\\r"; break;
    case '\t': Out += "\\t"; break;
    default:
        if (U < 0x20 || U == 0x7F)
        {
            Out += "\\u00";
            AppendHex(Out, U, 2);
        }
        else
        {
            Out += C;
        }
    }
}

// Length of the well-formed UTF-8 sequence Text starts with, and its code
// point; 0 when the first byte starts none (a stray continuation byte, an
// overlong form, a surrogate, a value past U+10FFFF or a cut sequence).
SIZE_T DecodeUtf8(std::string_view Text, char32_t& CodePoint)
{
    // Text must not be empty. When 0 is returned, CodePoint may hold a half-built value, so
    // callers have to look at the length first.
    const unsigned char Lead = static_cast<unsigned char>(Text[0]);
    SIZE_T Length = 0;
    if (Lead < 0x80)
    {
        CodePoint = Lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, which is why the
    // overlong test below covers three and four bytes only.
    if (Lead >= 0xC2 && Lead <= 0xDF)
    {
        Length = 2;
        CodePoint = Lead & 0x1F;
    }
    else if (Lead >= 0xE0 && Lead <= 0xEF)
    {
        Length = 3;
        CodePoint = Lead & 0x0F;
    }
    else if (Lead >= 0xF0 && Lead <= 0xF4)
    {
        Length = 4;
        CodePoint = Lead & 0x07;
    }
    else
    {
        return 0;
    }
    if (Text.size() < Length)
        return 0;
    // Each continuation byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82 to
    // 0x20AC.
    for (SIZE_T I = 1; I < Length; ++I)
    {
        const unsigned char Next = static_cast<unsigned char>(Text[I]);
        if ((Next & 0xC0) != 0x80)
            return 0;
        CodePoint = (CodePoint << 6) | (Next & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 9F BF has the right shape but decodes to
    // 0x7FF, which fits in two bytes.
    const bool bOverlong = (Length == 3 && CodePoint < 0x800) || (Length == 4 && CodePoint < 0x10000);
    if (bOverlong || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
        return 0;
    return Length;
}

// Code points a terminal would not show as a visible character of their own:
// they act (C1 controls such as U+009B, which some terminals take for an
// escape sequence), reorder the text around them (bidirectional controls),
// break the line, or show nothing.
bool IsHiddenCodePoint(char32_t C)
{
    return (C >= 0x80 && C <= 0x9F) || C == 0x061C || (C >= 0x200B && C <= 0x200F) || (C >= 0x2028 && C <= 0x202E) ||
           (C >= 0x2060 && C <= 0x206F) || C == 0xFEFF || (C >= 0xFFF9 && C <= 0xFFFB) || C == 0xFFFE || C == 0xFFFF ||
           (C >= 0xE0000 && C <= 0xE007F);
}
} // namespace

void AppendJsonString(std::string& Out, std::string_view Text)
{
    Out += '"';
    for (const char C : Text)
        AppendJsonStringByte(Out, C);
    Out += '"';
}

std::string QuoteCharacter(char C)
{
    std::string Out(1, '\'');
    // Inside single quotes a double quote needs no backslash, which AppendJsonStringByte would
    // add.
    if (C == '"')
        Out += C;
    else
        AppendJsonStringByte(Out, C);
    Out += '\'';
    return Out;
}

// Each character's output is built in Unit and added whole, so a cut never splits an escape or a
// UTF-8 sequence. With MaxBytes 5, "abcde" fits unchanged. For "abcdef", Fits stops at 2 and the
// 'f' would make six bytes, so Out is cut back to "ab" and the caller's "..." brings it to five.
bool AppendForMessage(std::string& Out, std::string_view Text, EMessageEscapes Escapes, SIZE_T MaxCharacters,
                      SIZE_T MaxBytes)
{
    // A smaller MaxBytes would make the unsigned subtraction near the end of the loop wrap around
    // to a huge value.
    checkf(MaxBytes >= MessageCutMarkBytes, "AppendForMessage needs room for the cut mark (MaxBytes %zu)", MaxBytes);
    const SIZE_T Start = Out.size();
    SIZE_T Fits = 0; // output at the last character boundary that leaves room for the cut mark
    SIZE_T Characters = 0;
    std::string Unit;
    for (SIZE_T At = 0; At < Text.size(); ++Characters)
    {
        // Tested only while text remains, so a text of exactly MaxCharacters characters still
        // counts as fitting.
        if (Characters == MaxCharacters)
        {
            Out.resize(Start + Fits);
            return false;
        }
        Unit.clear();
        char32_t CodePoint = 0;
        SIZE_T Length = DecodeUtf8(Text.substr(At), CodePoint);
        const bool bControl = Length == 1 && (CodePoint < 0x20 || CodePoint == 0x7F);
        if (Length == 0 || (bControl && Escapes == EMessageEscapes::Bytes))
        {
            // A malformed byte has length 0 and must count as one, or the loop would never move
            // past it.
            Length = 1;
            Unit += "\\x";
            AppendHex(Unit, static_cast<unsigned char>(Text[At]), 2);
        }
        else if (Length == 1 && Escapes == EMessageEscapes::Json)
        {
            AppendJsonStringByte(Unit, Text[At]);
        }
        else if (IsHiddenCodePoint(CodePoint))
        {
            Unit += CodePoint > 0xFFFF ? "\\U" : "\\u";
            AppendHex(Unit, static_cast<uint32>(CodePoint), CodePoint > 0xFFFF ? 8 : 4);
        }
        else
        {
            Unit.assign(Text.substr(At, Length));
        }
        if (Out.size() - Start + Unit.size() > MaxBytes)
        {
            Out.resize(Start + Fits);
            return false;
        }
        Out += Unit;
        At += Length;
        if (Out.size() - Start <= MaxBytes - MessageCutMarkBytes)
            Fits = Out.size() - Start;
    }
    return true;
}

// Starts is used as a ring that overwrites the oldest entries. For "abcd" and Count 2 it has three
// slots, which end up holding 3, 1 and 2; Seen is 4, so slot (4 - 2) % 3 = 2 gives offset 2, the
// start of "cd".
SIZE_T StartOfLastCharacters(std::string_view Text, SIZE_T Count)
{
    // The starts of the last Count characters seen, walking forwards: only
    // a forward walk knows where malformed sequences end.
    std::vector<SIZE_T> Starts(Count + 1, 0);
    SIZE_T Seen = 0;
    for (SIZE_T At = 0; At < Text.size(); ++Seen)
    {
        Starts[Seen % Starts.size()] = At;
        char32_t CodePoint = 0;
        const SIZE_T Length = DecodeUtf8(Text.substr(At), CodePoint);
        At += Length == 0 ? 1 : Length;
    }
    return Seen <= Count ? 0 : Starts[(Seen - Count) % Starts.size()];
}

void AppendLinePart(std::string& Out, std::string_view Part, SIZE_T MaxBytes)
{
    // The character limit is switched off here, and the mark still fits within MaxBytes because a
    // cut leaves room for it.
    if (!AppendForMessage(Out, Part, EMessageEscapes::Bytes, SIZE_T(-1), MaxBytes))
        Out += "...";
}

std::string ExcerptForMessage(std::string_view Text)
{
    std::string Out;
    // Here only characters are limited, so the mark comes on top of the MaxQuotedCharacters kept.
    if (!AppendForMessage(Out, Text, EMessageEscapes::Bytes, MaxQuotedCharacters, SIZE_T(-1)))
        Out += "...";
    return Out;
}

static bool IsPlainKey(std::string_view Key)
{
    if (Key.empty() || (Key[0] >= '0' && Key[0] <= '9'))
        return false;
    for (const char C : Key)
    {
        const bool bPlain = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
        if (!bPlain)
            return false;
    }
    return true;
}

std::string AppendKeyToPath(std::string_view Path, std::string_view Key)
{
    std::string Out(Path);
    if (IsPlainKey(Key) && Key.size() <= MaxQuotedCharacters)
    {
        if (!Out.empty())
            Out += '.';
        Out += Key;
    }
    else
    {
        Out += '[';
        Out += QuoteForMessage(Key);
        Out += ']';
    }
    return Out;
}

std::string AppendIndexToPath(std::string_view Path, SIZE_T Index)
{
    std::string Out(Path);
    Out += '[';
    Out += std::to_string(Index);
    Out += ']';
    return Out;
}

char ToLowerAscii(char C)
{
    // Bytes outside A to Z, including those of UTF-8 sequences, stay as they are.
    return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

bool EqualsIgnoreCaseAscii(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (SIZE_T I = 0; I < A.size(); ++I)
    {
        if (ToLowerAscii(A[I]) != ToLowerAscii(B[I]))
            return false;
    }
    return true;
}

std::string ToLowerAsciiString(std::string_view Text)
{
    std::string Out(Text);
    for (char& C : Out)
        C = ToLowerAscii(C);
    return Out;
}

bool EndsWithIgnoreCaseAscii(std::string_view Text, std::string_view Suffix)
{
    // The size test must come first, since the subtraction would wrap for a Text shorter than
    // Suffix. A Text equal to Suffix counts as a match.
    return Text.size() >= Suffix.size() && EqualsIgnoreCaseAscii(Text.substr(Text.size() - Suffix.size()), Suffix);
}

// The result is a view into the caller's text and lives no longer than that text. Text made up of
// spaces alone gives an empty view.
std::string_view TrimAscii(std::string_view Text)
{
    const auto IsSpace = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f'; };
    while (!Text.empty() && IsSpace(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsSpace(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

std::string DescribeErrno(int Errno)
{
    return std::error_code(Errno, std::generic_category()).message();
}
} // namespace PellorkLevel
