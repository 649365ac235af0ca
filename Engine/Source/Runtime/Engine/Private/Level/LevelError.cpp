#include "Level/LevelError.h"

#include "Level/LevelText.h"

std::string FLevelError::ToString() const
{
    std::string Out;
    if (!File.empty())
    {
        Out += File;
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
        Out += Path;
        Out += ": ";
    }
    Out += Message;

    // One line whatever the parts hold: a file name or a JSON parser's
    // excerpt may carry control characters.
    std::string Line1;
    Line1.reserve(Out.size());
    for (const char C : Out)
    {
        const unsigned char U = static_cast<unsigned char>(C);
        if (U < 0x20 || U == 0x7F)
        {
            static constexpr char Hex[] = "0123456789abcdef";
            Line1 += "\\x";
            Line1 += Hex[U >> 4];
            Line1 += Hex[U & 0xF];
        }
        else
        {
            Line1 += C;
        }
    }
    return Line1;
}

std::string QuoteForMessage(std::string_view Text)
{
    std::string Out;
    PellorkLevel::AppendJsonString(Out, Text);
    return Out;
}
