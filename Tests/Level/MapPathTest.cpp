/*
 * Checks how a map name is chosen and turned into a file path. The name tests go through Resolve,
 * which folds a path or an error into one string, so a plain comparison covers both outcomes. The
 * fixture tests build config files, maps and symbolic links in a scratch directory and run
 * SelectMap or ResolveMapPath against it. SelectMap takes a name from the arguments first and from
 * the ini file otherwise. Most checks compare whole messages, so a change of wording or quoting
 * shows up here.
 */
#include "Level/MapPath.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// No test creates this directory, so mapping a name under it must work without the map file
// existing.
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
    // Letters, digits, underscore and hyphen are accepted in a segment, and the case is kept.
    EXPECT_EQ(Resolve("/Game/Maps/Sub_Level-2"), "/proj/Content/Maps/Sub_Level-2.json");
}

TEST(MapPath, TakesJsonFilePathsAsGiven)
{
    // A file path is neither joined to the project directory nor normalized. The ban on ".." holds
    // for content names, so the second path keeps it, and the extension matches in any letter
    // case.
    EXPECT_EQ(Resolve("levels/test.json"), "levels/test.json");
    EXPECT_EQ(Resolve("/tmp/x/../Level.JSON"), "/tmp/x/../Level.JSON");
}

// Beyond the table, this covers an embedded NUL and a very long name. The long one has 6 + 100000
// + 3 = 100009 bytes and is quoted as its first 40 (6 + 34) and last 40 (37 + 3), so the offending
// end stays visible.
TEST(MapPath, RefusesNamesThatWouldLeaveTheContentDirectory)
{
    // A segment that is exactly "." or ".." is reported as a whole, while "..hidden" and
    // "Demo.json" fail on the single character '.'. The "/Game/" prefix is case-sensitive, so
    // "/game/Maps/Demo" counts as neither form. Quoted names are escaped, which is why one
    // backslash in the input shows as two in the message.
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

    // The explicit length of 14 keeps the NUL and the "b" after it; building from the literal
    // alone would stop at the NUL.
    const std::string WithNul("/Game/Maps/a\0b", 14);
    EXPECT_EQ(Resolve(WithNul), "command line: map name \"/Game/Maps/a\\u0000b\": '\\u0000' is not allowed");
    // The name ends in .json yet is refused: a C file call would stop at the NUL and open "x"
    // instead.
    EXPECT_EQ(Resolve(std::string("x\0.json", 7)),
              "command line: map name \"x\\u0000.json\": expected \"/Game/<path>\" or a path to a .json file");
    // A long name is quoted as a short excerpt.
    EXPECT_EQ(Resolve("/Game/" + std::string(100000, 'M') + "/.."),
              "command line: map name \"/Game/" + std::string(34, 'M') + "\"...\"" + std::string(37, 'M') +
                  "/..\": \"..\" is not allowed");
}

TEST(MapPath, FindsTheFirstArgumentThatIsNeitherASwitchNorTheProjectFile)
{
    // The project file and the switch are skipped, then the first remaining argument wins and
    // "/Game/Maps/Other" is ignored.
    const std::vector<std::string> Args = {"Pellork.uproject", "-trace=out.jsonl", "/Game/Maps/Demo", "/Game/Maps/Other"};
    const std::optional<FMapReference> Map = FindMapArgument(Args);
    ASSERT_TRUE(Map);
    EXPECT_EQ(Map->Name, "/Game/Maps/Demo");
    EXPECT_EQ(Map->Origin, "command line");

    // A leading '-' marks a switch, and the project file is recognized by its extension in any
    // letter case and in any folder, so no map is left.
    EXPECT_FALSE(FindMapArgument(std::vector<std::string>{"-trace=-", "/x/PELLORK.UPROJECT"}));
    EXPECT_FALSE(FindMapArgument(std::vector<std::string>{}));
    EXPECT_TRUE(IsProjectFileArgument("a/Pellork.UProject"));
    // Without a dot, "uproject" is a plain name and not an extension.
    EXPECT_FALSE(IsProjectFileArgument("uproject"));
}

using MapSelectionTest = FScratchDirTest;

TEST_F(MapSelectionTest, PrefersTheCommandLineOverTheConfiguredDefault)
{
    // No map file is written here: choosing a map does not need the file to exist.
    Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Demo\n");
    const std::vector<std::string> Args = {"-trace=-", "/Game/Maps/Other"};
    const TLevelResult<FResolvedMap> FromArgs = SelectMap(Args, Dir);
    ASSERT_TRUE(FromArgs.IsOk()) << FromArgs.GetError().ToString();
    EXPECT_EQ(FromArgs.GetValue().Name, "/Game/Maps/Other");
    EXPECT_EQ(FromArgs.GetValue().File, Dir / "Content/Maps/Other.json");

    // The project file is no map argument, so the choice falls through to GameDefaultMap.
    const TLevelResult<FResolvedMap> FromConfig = SelectMap(std::vector<std::string>{"Pellork.uproject"}, Dir);
    ASSERT_TRUE(FromConfig.IsOk()) << FromConfig.GetError().ToString();
    EXPECT_EQ(FromConfig.GetValue().Name, "/Game/Maps/Demo");
    EXPECT_EQ(FromConfig.GetValue().File, Dir / "Content/Maps/Demo.json");
}

TEST_F(MapSelectionTest, ReportsABadConfiguredDefaultAtItsLine)
{
    const std::string Ini = (Dir / "Config/DefaultEngine.ini").string();
    const std::vector<std::string> NoMap;
    // This has to run before the first Write, while the config file does not exist yet. Each later
    // Write replaces the whole file.
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(), Ini + ": cannot read file: No such file or directory");

    Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\n; none here\n");
    // A missing key has no line to point at, so the message carries the file name alone.
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(),
              Ini + ": no GameDefaultMap in [/Script/EngineSettings.GameMapsSettings]");

    Write("Config/DefaultEngine.ini", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=\n");
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(), Ini + ":2: GameDefaultMap is empty");

    Write("Config/DefaultEngine.ini", "; maps\n[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/../Secret\n");
    EXPECT_EQ(SelectMap(NoMap, Dir).GetError().ToString(),
              Ini + ":3: map name \"/Game/../Secret\": \"..\" is not allowed");
}

// A content name's file lies inside Content/ once symbolic links are
// resolved: a link to a file or a folder out of it is refused; links that
// stay inside, and a Content/ that is itself a link, are followed.
TEST_F(MapSelectionTest, ContentNamesDoNotFollowLinksOutOfTheContentDirectory)
{
    Write("Outside/Secret.json", "{}");
    std::filesystem::create_directories(Dir / "Content/Maps");
    std::filesystem::create_symlink(Dir / "Outside/Secret.json", Dir / "Content/Maps/Absolute.json");
    // A relative target is resolved from the folder that holds the link:
    // Content/Maps/../../Outside is Outside under Dir.
    std::filesystem::create_symlink("../../Outside/Secret.json", Dir / "Content/Maps/Relative.json");
    std::filesystem::create_directory_symlink(Dir / "Outside", Dir / "Content/Linked");
    // Content/Up points at Dir itself, so Up/Outside/Secret reaches the secret file without any
    // ".." in the map name.
    std::filesystem::create_directory_symlink("..", Dir / "Content/Up");

    // Messages show the target with links resolved, and the temporary directory may itself be
    // reached through a link, so Dir has to be resolved before comparing.
    const std::string Real = std::filesystem::canonical(Dir).string();
    const struct
    {
        const char* Name;
        std::string File;   // under Dir
        std::string Target; // under the resolved Dir
    } Refused[] = {
        {"/Game/Maps/Absolute", "Content/Maps/Absolute.json", "Outside/Secret.json"},
        {"/Game/Maps/Relative", "Content/Maps/Relative.json", "Outside/Secret.json"},
        {"/Game/Linked/Secret", "Content/Linked/Secret.json", "Outside/Secret.json"},
        {"/Game/Up/Outside/Secret", "Content/Up/Outside/Secret.json", "Outside/Secret.json"},
    };
    for (const auto& Case : Refused)
    {
        const TLevelResult<FResolvedMap> Result = ResolveMapPath(FMapReference{Case.Name, "command line", 0}, Dir);
        ASSERT_FALSE(Result.IsOk()) << Case.Name;
        // The file is named through Dir as the map name gives it, while the target and the content
        // directory appear in resolved form.
        EXPECT_EQ(Result.GetError().ToString(),
                  "command line: map name \"" + std::string(Case.Name) + "\": its file \"" + (Dir / Case.File).string() +
                      "\" leads to \"" + Real + "/" + Case.Target + "\", outside the content directory \"" + Real +
                      "/Content\"");
    }

    Write("Content/Shared/Real.json", "{}");
    std::filesystem::create_symlink("../Shared/Real.json", Dir / "Content/Maps/Alias.json");
    const TLevelResult<FResolvedMap> Alias = ResolveMapPath(FMapReference{"/Game/Maps/Alias", "command line", 0}, Dir);
    ASSERT_TRUE(Alias.IsOk()) << Alias.GetError().ToString();
    EXPECT_EQ(Alias.GetValue().File, Dir / "Content/Maps/Alias.json") << "messages name the file as the name maps it";

    // A project whose Content/ is a link to where its content is kept.
    Write("Kept/Maps/Demo.json", "{}");
    // Kept lies outside the Linked project, but the limit is the resolved Content/, which is Kept
    // itself, so Kept/Maps/Demo.json is inside it.
    std::filesystem::create_directories(Dir / "Linked");
    std::filesystem::create_directory_symlink(Dir / "Kept", Dir / "Linked/Content");
    const TLevelResult<FResolvedMap> Kept = ResolveMapPath(FMapReference{"/Game/Maps/Demo", "command line", 0}, Dir / "Linked");
    ASSERT_TRUE(Kept.IsOk()) << Kept.GetError().ToString();
    EXPECT_EQ(Kept.GetValue().File, Dir / "Linked/Content/Maps/Demo.json");
}
