#include "Level/LevelText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace PellorkLevel
{
void AppendRoundTripNumber(std::string& Out, double D)
{
    if (D == 0.0 && std::signbit(D))
    {
        Out += "-0.0";
        return;
    }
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

void AppendJsonString(std::string& Out, std::string_view Text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    Out += '"';
    for (const char C : Text)
    {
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
                Out += Hex[U >> 4];
                Out += Hex[U & 0xF];
            }
            else
            {
                Out += C;
            }
        }
    }
    Out += '"';
}

std::string QuoteCharacter(char C)
{
    std::string Out(1, '\'');
    if (C == '"')
    {
        Out += C;
    }
    else
    {
        std::string Escaped;
        AppendJsonString(Escaped, std::string_view(&C, 1));
        Out.append(Escaped, 1, Escaped.size() - 2);
    }
    Out += '\'';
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
    if (IsPlainKey(Key))
    {
        if (!Out.empty())
            Out += '.';
        Out += Key;
    }
    else
    {
        Out += '[';
        AppendJsonString(Out, Key);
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
    return Text.size() >= Suffix.size() && EqualsIgnoreCaseAscii(Text.substr(Text.size() - Suffix.size()), Suffix);
}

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
