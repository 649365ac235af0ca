/*
 * Checks the reader of ini-style text: sections, keys, comments and the errors for malformed
 * lines. One test parses a deliberately untidy text and looks entries up by section and key; the
 * other pairs each bad text with the exact message, file name and line number included. Everything
 * is parsed from memory, and the file name passed in serves only to label errors.
 */
#include "Level/ConfigFile.h"

#include <gtest/gtest.h>

TEST(ConfigFile, ReadsSectionsKeysAndComments)
{
    // The text mixes a UTF-8 byte order mark, CRLF and LF line ends, padding around names and
    // values, and a last line without a line end. None of these may leak into a name or a value.
    const TLevelResult<FConfigFile> Result = FConfigFile::Parse("\xEF\xBB\xBF; comment\r\n"
                                                                "  [/Script/EngineSettings.GameMapsSettings]  \r\n"
                                                                "# another\n"
                                                                "\n"
                                                                "  GameDefaultMap = /Game/Maps/Demo  \r\n"
                                                                "Empty=\n"
                                                                "[Other]\n"
                                                                "Url=a=b ; not a comment",
                                                                "DefaultEngine.ini");
    ASSERT_TRUE(Result.IsOk()) << Result.GetError().ToString();
    const FConfigFile& Config = Result.GetValue();

    const FConfigFile::FEntry* Map = Config.Find("/Script/EngineSettings.GameMapsSettings", "GameDefaultMap");
    ASSERT_NE(Map, nullptr);
    EXPECT_EQ(Map->Value, "/Game/Maps/Demo");
    // Comments and blank lines count: comment 1, section 2, comment 3, blank 4, key 5.
    EXPECT_EQ(Map->Line, 5);
    // Comparing pointers proves that both spellings reach the same entry, not merely an equal
    // value.
    EXPECT_EQ(Config.Find("/script/enginesettings.gamemapssettings", "GAMEDEFAULTMAP"), Map) << "names ignore case";
    ASSERT_NE(Config.Find("/Script/EngineSettings.GameMapsSettings", "Empty"), nullptr);
    EXPECT_EQ(Config.Find("/Script/EngineSettings.GameMapsSettings", "Empty")->Value, "");
    ASSERT_NE(Config.Find("Other", "Url"), nullptr);
    // The line is split at its first "=", and a ";" starts a comment only at the beginning of a
    // line, so the rest stays in the value.
    EXPECT_EQ(Config.Find("Other", "Url")->Value, "a=b ; not a comment");
    EXPECT_EQ(Config.Find("Other", "GameDefaultMap"), nullptr) << "keys belong to their section";
    EXPECT_EQ(Config.Find("Missing", "Url"), nullptr);
}

TEST(ConfigFile, ReportsMalformedLinesWithFileAndLine)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"[A]\nJustText\n", "Game.ini:2: malformed line: expected [Section], Key=Value or a comment"},
        {"[A\n", "Game.ini:1: malformed section line: expected [Section]"},
        {"[A] x\n", "Game.ini:1: malformed section line: expected [Section]"},
        {"[ ]\n", "Game.ini:1: empty section name"},
        {"[A]\n =v\n", "Game.ini:2: empty key"},
        {"\nKey=v\n", "Game.ini:2: key \"Key\" before any [Section]"},
        {"[A]\nKey=1\n[B]\nKey=2\n[a]\nkey=3\n", "Game.ini:6: duplicate key \"key\" in [a] (first on line 2)"},
    };
    for (const auto& [Text, Message] : Cases)
    {
        const TLevelResult<FConfigFile> Result = FConfigFile::Parse(Text, "Game.ini");
        ASSERT_FALSE(Result.IsOk()) << Text;
        EXPECT_EQ(Result.GetError().ToString(), Message) << Text;
    }
    // Empty text is a valid file without entries, not an error.
    EXPECT_TRUE(FConfigFile::Parse("", "Game.ini").IsOk());
}
