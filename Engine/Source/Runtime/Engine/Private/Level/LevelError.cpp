#include "Level/LevelError.h"

#include "Level/LevelText.h"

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
    PellorkLevel::AppendLinePart(Out, Message, MaxMessageLineBytes - Out.size());
    return Out;
}

std::string QuoteForMessage(std::string_view Text)
{
    std::string Out(1, '"');
    const bool bWhole = PellorkLevel::AppendForMessage(Out, Text, PellorkLevel::EMessageEscapes::Json,
                                                       MaxQuotedCharacters, SIZE_T(-1));
    Out += bWhole ? "\"" : "\"...";
    return Out;
}
