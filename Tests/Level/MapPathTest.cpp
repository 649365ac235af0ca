#include "Level/MapPath.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
const std::filesystem::path ProjectDir = "/proj";

std::string Resolve(std::string_view Name)
{
    const TLevelResult<FResolvedMap> Result = ResolveMapPath(FMapReference{std::string(Name), "command line", 0}, ProjectDir);
    return Result.IsOk() ? Result.GetValue().File.string() : Result.GetError().ToString();
}
} // namespace

TEST(MapPath, MapsContentNamesIntoTheContentDirectory)
{
    EXPECT_EQ(Resolve("/Game/Maps/Demo"), "/proj/Content/Maps/Demo.json");
    EXPECT_EQ(Resolve("/Game/Demo"), "/proj/Content/Demo.json");
    EXPECT_EQ(Resolve("/Game/Maps/Sub_Level-2"), "/proj/Content/Maps/Sub_Level-2.json");
}

TEST(MapPath, TakesJsonFilePathsAsGiven)
{
    EXPECT_EQ(Resolve("levels/test.json"), "levels/test.json");
    EXPECT_EQ(Resolve("/tmp/x/../Level.JSON"), "/tmp/x/../Level.JSON");
}

TEST(MapPath, RefusesNamesThatWouldLeaveTheContentDirectory)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"/Game/../x", "command line: map name \"/Game/../x\": \"..\" is not allowed"},
        {"/Game/Maps/../../etc/passwd", "command line: map name \"/Game/Maps/../../etc/passwd\": \"..\" is not allowed"},
        {"/Game/./Maps", "command line: map name \"/Game/./Maps\": \".\" is not allowed"},
        {"/Game//Maps", "command line: map name \"/Game//Maps\": empty path segment"},
        {"/Game/Maps/", "command line: map name \"/Game/Maps/\": empty path segment"},
        {"/Game/", "command line: map name \"/Game/\": no map after \"/Game/\""},
        {"/Game/Maps/a\\b", "command line: map name \"/Game/Maps/a\\\\b\": '\\\\' is not allowed"},
        {"/Game/C:/x", "command line: map name \"/Game/C:/x\": ':' is not allowed"},
        {"/Game/Maps/Demo.json", "command line: map name \"/Game/Maps/Demo.json\": '.' is not allowed"},
        {"/Game/Maps/..hidden", "command line: map name \"/Game/Maps/..hidden\": '.' is not allowed"},
        {"/Game/Maps/My Map", "command line: map name \"/Game/Maps/My Map\": ' ' is not allowed"},
        {"Demo", "command line: map name \"Demo\": expected \"/Game/<path>\" or a path to a .json file"},
        {"/game/Maps/Demo", "command line: map name \"/game/Maps/Demo\": expected \"/Game/<path>\" or a path to a .json file"},
        {"", "command line: map name \"\": expected \"/Game/<path>\" or a path to a .json file"},
    };
    for (const auto& [Name, Message] : Cases)
        EXPECT_EQ(Resolve(Name), Message) << Name;

    const std::string WithNul("/Game/Maps/a\0b", 14);
    EXPECT_EQ(Resolve(WithNul), "command line: map name \"/Game/Maps/a\\u0000b\": '\\u0000' is not allowed");
    EXPECT_EQ(Resolve(std::string("x\0.json", 7)),
              "command line: map name \"x\\u0000.json\": expected \"/Game/<path>\" or a path to a .json file");
    // A long name is quoted as a short excerpt.
    EXPECT_EQ(Resolve("/Game/" + std::string(100000, 'M') + "/.."),
              "command line: map name \"/Game/" + std::string(34, 'M') + "\"...\"" + std::string(37, 'M') +
                  "/..\": \"..\" is not allowed");
}

TEST(MapPath, FindsTheFirstArgumentThatIsNeitherASwitchNorTheProjectFile)
{
    const std::vector<std::string> Args = {"Pellork.uproject", "-trace=out.jsonl", "/Game/Maps/Demo", "/Game/Maps/Other"};
    const std::optional<FMapReference> Map = FindMapArgument(Args);
    ASSERT_TRUE(Map);
    EXPECT_EQ(Map->Name, "/Game/Maps/Demo");
    EXPECT_EQ(Map->Origin, "command line");

    EXPECT_FALSE(FindMapArgument(std::vector<std::string>{"-trace=-", "/x/PELLORK.UPROJECT"}));
    EXPECT_FALSE(FindMapArgument(std::vector<std::string>{}));
    EXPECT_TRUE(IsProjectFileArgument("a/Pellork.UProject"));
    EXPECT_FALSE(IsProjectFileArgument("uproject"));
}

using MapSelectionTest = FScratchDirTest;

TEST_F(MapSelectionTest, PrefersTheCommandLineOverTheConfiguredDefault)
{
    Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Demo\n");
    const std::vector<std::string> Args = {"-trace=-", "/Game/Maps/Other"};
    const TLevelResult<FResolvedMap> FromArgs = SelectMap(Args, Dir);
    ASSERT_TRUE(FromArgs.IsOk()) << FromArgs.GetError().ToString();
    EXPECT_EQ(FromArgs.GetValue().Name, "/Game/Maps/Other");
    EXPECT_EQ(FromArgs.GetValue().File, Dir / "Content/Maps/Other.json");

    const TLevelResult<FResolvedMap> FromConfig = SelectMap(std::vector<std::string>{"Pellork.uproject"}, Dir);
    ASSERT_TRUE(FromConfig.IsOk()) << FromConfig.GetError().ToString();
    EXPECT_EQ(FromConfig.GetValue().Name, "/Game/Maps/Demo");
    EXPECT_EQ(FromConfig.GetValue().File, Dir / "Content/Maps/Demo.json");
}

TEST_F(MapSelectionTest, ReportsABadConfiguredDefaultAtItsLine)
{
    const std::string Ini = (Dir / "Config/DefaultEngine.ini").string();
    const std::vector<std::string> NoMap;
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(), Ini + ": cannot read file: No such file or directory");

    Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\n; none here\n");
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(),
              Ini + ": no GameDefaultMap in [/Script/EngineSettings.GameMapsSettings]");

    Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=\n");
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(), Ini + ":2: GameDefaultMap is empty");

    Write("Config/DefaultEngine.ini", "; maps\n[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/../Secret\n");
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(),
              Ini + ":3: map name \"/Game/../Secret\": \"..\" is not allowed");
}
