/*
 * Formats level errors as one line, "file:line:column: path: message", and prints them to stderr.
 * A missing part is left out together with its separator. QuoteForMessage prepares names for use
 * inside such messages.
 */
#include "Level/LevelError.h"

#include "Level/LevelText.h"

#include <cstdio>

std::string FLevelError::ToString() const
{
    std::string Out;
    if (!File.empty())
    {
        PellorkLevel::AppendLinePart(Out, File, MaxMessageFileBytes);
        if (Line > 0)
        {
            Out += ':';
            Out += std::to_string(Line);
            if (Column > 0)
            {
                Out += ':';
                Out += std::to_string(Column);
            }
        }
        Out += ": ";
    }
    if (!Path.empty())
    {
        PellorkLevel::AppendLinePart(Out, Path, MaxMessagePathBytes);
        Out += ": ";
    }
    // The message gets the bytes that file and path have left over. Their limits must stay below
    // MaxMessageLineBytes, as the subtraction is unsigned.
    PellorkLevel::AppendLinePart(Out, Message, MaxMessageLineBytes - Out.size());
    return Out;
}

void PrintLevelError(const FLevelError& Error)
{
    const std::string Line = Error.ToString() + "\n";
    std::fputs(Line.c_str(), stderr);
    std::fflush(stderr);
}

std::string QuoteForMessage(std::string_view Text)
{
    using PellorkLevel::AppendForMessage;
    using PellorkLevel::EMessageEscapes;
    std::string Out(1, '"');
    // A false result means the text was too long to quote whole.
    if (!AppendForMessage(Out, Text, EMessageEscapes::Json, MaxQuotedCharacters, SIZE_T(-1)))
    {
        constexpr SIZE_T Half = MaxQuotedCharacters / 2;
        // Drops the partial text but keeps the opening quote, then writes both ends as
        // "head"..."tail".
        Out.resize(1);
        AppendForMessage(Out, Text, EMessageEscapes::Json, Half, SIZE_T(-1));
        Out += "\"...\"";
        AppendForMessage(Out, Text.substr(PellorkLevel::StartOfLastCharacters(Text, Half)), EMessageEscapes::Json,
                         SIZE_T(-1), SIZE_T(-1));
    }
    Out += '"';
    return Out;
}
