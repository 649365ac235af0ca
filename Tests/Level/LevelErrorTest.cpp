#include "Level/LevelError.h"

#include "LevelFuzzCheck.h"

#include <gtest/gtest.h>

#include <string>

using PellorkFuzz::IsPrintableUtf8Line;

namespace
{
std::string Escapes(int Count)
{
    std::string Out;
    for (int I = 0; I < Count; ++I)
        Out += "\\n";
    return Out;
}
} // namespace

TEST(LevelError, ToStringEscapesWhatATerminalWouldNotShow)
{
    // The file is raw bytes: an escape sequence and a byte that is not UTF-8.
    const FLevelError Error{"maps/\x1b[31mred\xff.json", 3, 7, "actors[0]", "bad \xE2\x80\xA8 line \xC2\x85 end"};
    EXPECT_EQ(Error.ToString(), "maps/\\x1b[31mred\\xff.json:3:7: actors[0]: bad \\u2028 line \\u0085 end");

    // Overlong, surrogate and truncated sequences are bytes, not characters;
    // characters outside the BMP that show stay as they are.
    const FLevelError Bytes{"f", 0, 0, {}, "\xC0\xAF \xED\xA0\x80 \xE2\x82 \xF0\x9F\x98\x80 \xF3\xA0\x80\x81"};
    EXPECT_EQ(Bytes.ToString(), "f: \\xc0\\xaf \\xed\\xa0\\x80 \\xe2\\x82 \xF0\x9F\x98\x80 \\U000e0001");
}

TEST(LevelError, ToStringBoundsTheLineAndCutsEachPartAtACharacter)
{
    const std::string Euros = [] {
        std::string Out;
        for (int I = 0; I < 2000; ++I)
            Out += "\xE2\x82\xAC";
        return Out;
    }();
    const FLevelError Long{std::string(10000, 'f'), 12, 34, std::string(10000, 'p'), "bad: " + Euros};
    const std::string Line = Long.ToString();
    EXPECT_LE(Line.size(), MaxMessageLineBytes);
    EXPECT_TRUE(IsPrintableUtf8Line(Line)) << Line;
    EXPECT_EQ(Line.substr(0, MaxMessageFileBytes), std::string(MaxMessageFileBytes - 3, 'f') + "...");
    EXPECT_EQ(Line.substr(MaxMessageFileBytes, 8), ":12:34: ");
    EXPECT_EQ(Line.substr(MaxMessageFileBytes + 8, MaxMessagePathBytes + 2),
              std::string(MaxMessagePathBytes - 3, 'p') + "...: ");
    EXPECT_TRUE(Line.ends_with("\xE2\x82\xAC...")) << Line.substr(Line.size() - 12);

    // Short parts are left whole.
    EXPECT_EQ((FLevelError{"a.json", 0, 0, {}, std::string(300, 'm')}.ToString()), "a.json: " + std::string(300, 'm'));
}

TEST(LevelError, QuoteForMessageEscapesAndCutsOutsideText)
{
    const struct
    {
        std::string Text;
        std::string Quoted;
    } Cases[] = {
        {"Pad", "\"Pad\""},
        {"a\"b\\c\n\x01\x7F", "\"a\\\"b\\\\c\\n\\u0001\\u007f\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"bad\xF0(\xE2\x80\xAE)", "\"bad\\xf0(\\u202e)\""},
        {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {std::string(40, 'a') + "b" + std::string(40, 'c'),
         "\"" + std::string(40, 'a') + "\"...\"" + std::string(40, 'c') + "\""},
        // An escape is one character; a byte that is not UTF-8 is one too.
        {std::string(81, '\n'), "\"" + Escapes(40) + "\"...\"" + Escapes(40) + "\""},
        {std::string(80, 'x') + "\xE2\x82",
         "\"" + std::string(40, 'x') + "\"...\"" + std::string(38, 'x') + "\\xe2\\x82\""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(QuoteForMessage(Case.Text), Case.Quoted) << Case.Text;
}
