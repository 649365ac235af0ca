// Bad input stops the game before play: one line on stderr naming the file,
// the place in it and the fault, nothing on stdout, exit status 2.
#include "GameProcess.h"

using namespace PellorkGameTest;

namespace
{
// One refusal case as a table row: what to write, what to pass to the game and the exact line it
// must answer with. ExpectRefused turns a row into one run of the game, filling the placeholders
// through Replace because the scratch path is known only once the case runs. The level-file and
// command-line tables share this type; the tests that need raw bytes or a whole scratch project
// keep their own tables and loops.
struct FBadInput
{
    const char* Label;
    // Written to "{level}" (a scratch file) unless null; the map argument is
    // then that file.
    const char* Level;
    std::vector<std::string> Args;
    // "{level}" stands for the scratch level file's path, "{dir}" for its
    // directory (here and in Args).
    std::string Expected;
};

// Replaces each occurrence of Token, working on its own copy of Text, so the table rows stay
// untouched. Token must not be empty: an empty one is found at every position and the loop would
// not end.
std::string Replace(std::string Text, const std::string& Token, const std::string& By)
{
    // The search resumes behind the inserted text, not at its start. Otherwise a By that itself
    // contains Token would be found again and expanded forever.
    for (size_t At = Text.find(Token); At != std::string::npos; At = Text.find(Token, At + By.size()))
        Text.replace(At, Token.size(), By);
    return Text;
}

// Runs the game once for the case and checks all three results. The checks are EXPECT, not ASSERT,
// so a wrong exit status still shows the message comparison, and the calling loop goes on to the
// next case.
void ExpectRefused(const FBadInput& Case)
{
    FScratchDir Scratch;
    // Computed even when no level is written, since the expected text is expanded the same way for
    // either kind of case.
    const std::string LevelPath = (Scratch.Path / "Level.json").string();
    std::vector<std::string> Args;
    // A null Level means no file and no map argument, so such a case names its own map in Args or
    // gives none. An empty string would still write a file.
    if (Case.Level)
    {
        Scratch.Write("Level.json", Case.Level);
        Args.push_back(LevelPath);
    }
    // Only "{dir}" is expanded in arguments. A "{level}" there would reach the game as it stands.
    for (const std::string& Arg : Case.Args)
        Args.push_back(Replace(Arg, "{dir}", Scratch.Path.string()));
    Args.push_back("-benchmark");
    const FRunResult Run = RunGame(Args);
    EXPECT_EQ(Run.ExitStatus, 2) << Case.Label << "\n" << Run.Stderr;
    // Compares the whole of stderr, with one newline added, so an extra line or a second error
    // fails the case as surely as wrong wording does.
    EXPECT_EQ(Run.Stderr, Replace(Replace(Case.Expected, "{level}", LevelPath), "{dir}", Scratch.Path.string()) + "\n") << Case.Label;
    EXPECT_EQ(Run.Stdout, "") << Case.Label << ": nothing played";
}
} // namespace

// Each row holds one fault, and its message leads to it by position for broken syntax ("1:16") or
// by path for a bad value ("actors[0].tags"). The last row writes no level: it passes a path in
// the scratch directory where nothing was created.
TEST(BadInput, LevelFilesAreRefusedBeforePlay)
{
    // Columns count from 1. In the malformed row the opening bracket is column 12, "tru" fills 13
    // to 15, and the literal fails at the closing bracket in 16. In the nesting row the first
    // bracket is also column 12, so column 43 is the 32nd array; with the enclosing object that
    // makes 33 levels, one over the limit. Its 1e400 lies further on, so depth is reported first.
    // The integer rows step past three bounds: 2147483648 is one above the 32-bit maximum,
    // -9223372036854775809 one below the 64-bit minimum, and 18446744073709551615 is the unsigned
    // 64-bit maximum.
    const FBadInput Cases[] = {
        {"malformed JSON", "{\"actors\": [tru]}", {},
         "{level}:1:16: malformed JSON: syntax error while parsing value - invalid literal; last read: '\"actors\": [tru]'"},
        {"unknown key", R"({"actors": [{"class": "BumpCollider", "colour": "red"}]})", {},
         "{level}: actors[0]: unknown key \"colour\""},
        {"wrong type", R"({"actors": [{"class": "BumpCollider", "tags": "Enemy"}]})", {},
         "{level}: actors[0].tags: expected an array of strings, got a string"},
        {"non-finite number", R"({"actors": [{"class": "Character", "location": [0, 1e999, 0]}]})", {},
         "{level}: actors[0].location[1]: number out of range for a double (-1.7976931348623157e+308 to "
         "1.7976931348623157e+308): 1e999"},
        {"nested too deep",
         "{\"actors\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1e400]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}", {},
         "{level}:1:43: nested deeper than 32 arrays and objects"},
        {"unknown class", R"({"actors": [{"class": "BumpCollider"}, {"class": "Bumper"}]})", {},
         "{level}: actors[1].class: unknown class \"Bumper\""},
        {"unknown package", R"({"actors": [{"class": "/Script/Game.BumpCollider"}]})", {},
         "{level}: actors[0].class: unknown class \"/Script/Game.BumpCollider\""},
        {"not an actor class", R"({"actors": [{"class": "ZunTools"}]})", {},
         "{level}: actors[0].class: class /Script/Pellork.ZunTools is not an actor class"},
        {"a component is no actor", R"({"actors": [{"class": "/Script/Engine.BoxComponent"}]})", {},
         "{level}: actors[0].class: class /Script/Engine.BoxComponent is not an actor class"},
        {"duplicate name", R"({"actors": [{"class": "BumpCollider", "name": "Pad"}, {"class": "Character", "name": "pad"}]})",
         {}, "{level}: actors[1].name: duplicate actor name \"pad\" (also actors[0].name)"},
        {"actor named None", R"({"actors": [{"class": "Character", "name": "None"}, {"class": "Character"}]})", {},
         "{level}: actors[0].name: invalid actor name \"None\": \"None\" (in any letter case) means no name"},
        {"property not found", R"({"actors": [{"class": "BumpCollider", "properties": {"Power": 5}}]})", {},
         "{level}: actors[0].properties.Power: class BumpCollider has no property \"Power\""},
        {"integer out of range",
         R"({"actors": [{"class": "BumpCollider", "properties": {"BumpPower": 2147483648}}]})", {},
         "{level}: actors[0].properties.BumpPower: integer out of range for a 32-bit property (-2147483648 to "
         "2147483647): 2147483648"},
        {"integer below 64 bits",
         R"({"actors": [{"class": "BumpCollider", "properties": {"BumpPower": -9223372036854775809}}]})", {},
         "{level}: actors[0].properties.BumpPower: integer out of range for a 32-bit property (-2147483648 to "
         "2147483647): -9223372036854775809"},
        {"integer beyond int64",
         R"({"actors": [{"class": "BumpCollider", "properties": {"BumpPower": 18446744073709551615}}]})", {},
         "{level}: actors[0].properties.BumpPower: integer out of range for a 32-bit property (-2147483648 to "
         "2147483647): 18446744073709551615"},
        {"integer expected", R"({"actors": [{"class": "BumpCollider", "properties": {"BumpPower": 1000.0}}]})", {},
         "{level}: actors[0].properties.BumpPower: expected an integer, got a number with a fraction or an exponent"},
        {"no such component",
         R"({"actors": [{"class": "BumpCollider", "properties": {"BumperTrigger": "Trigger"}}]})", {},
         "{level}: actors[0].properties.BumperTrigger: the actor has no component \"Trigger\""},
        {"object reference of the wrong type",
         R"({"actors": [{"class": "BumpCollider", "properties": {"BumperTrigger": 7}}]})", {},
         "{level}: actors[0].properties.BumperTrigger: expected null or the name of one of the actor's components, "
         "got an integer"},
        {"box extent on a capsule root", R"({"actors": [{"class": "Character", "box_extent": [1, 1, 1]}]})", {},
         "{level}: actors[0].box_extent: a Character's root is not a box (its root is a CapsuleComponent)"},
        {"capsule on a box root", R"({"actors": [{"class": "BumpCollider", "capsule": [10, 20]}]})", {},
         "{level}: actors[0].capsule: a BumpCollider's root is not a capsule (its root is a BoxComponent)"},
        {"velocity on a non-character", R"({"actors": [{"class": "BoxActor", "velocity": [1, 0, 0]}]})", {},
         "{level}: actors[0].velocity: only characters have a velocity; a BoxActor is not a character"},
        {"unreadable file", nullptr, {"{dir}/Missing.json"},
         "{dir}/Missing.json: cannot read file: No such file or directory"},
    };
    for (const FBadInput& Case : Cases)
        ExpectRefused(Case);
}

// Levels that need bytes a C string cannot hold, or that are too long to
// write in the table.
TEST(BadInput, WhatFollowsTheLevelAndLongTextAreRefusedOnAShortLine)
{
    using namespace std::string_literals;
    // Each pair is the level's text and what must follow its path on stderr. The s suffix keeps
    // the text behind the NUL, where a plain literal converted to std::string would end. The
    // object before it fills columns 1 to 17, so the NUL is reported at 18. The long key has
    // 1048576 letters and the class name 100000, yet the message quotes just the first 40 and last
    // 40.
    const std::pair<std::string, std::string> Cases[] = {
        {"{\"duration\":0.05}\0 garbage }}}"s,
         ":1:18: malformed JSON: syntax error while parsing value - unexpected NUL byte; expected end of input"},
        {"{\"" + std::string(1 << 20, 'k') + "\": 1}",
         ": unknown key \"" + std::string(40, 'k') + "\"...\"" + std::string(40, 'k') + "\""},
        {R"({"actors": [{"class": ")" + std::string(100000, 'C') + R"("}]})",
         ": actors[0].class: unknown class \"" + std::string(40, 'C') + "\"...\"" + std::string(40, 'C') + "\""},
    };
    for (const auto& [Level, Expected] : Cases)
    {
        FScratchDir Scratch;
        const std::string LevelPath = Scratch.Write("Level.json", Level).string();
        const FRunResult Run = RunGame({LevelPath, "-benchmark"});
        EXPECT_EQ(Run.ExitStatus, 2) << Run.Stderr;
        // The path is put in front directly, so these rows need no placeholder.
        EXPECT_EQ(Run.Stderr, LevelPath + Expected + "\n");
        EXPECT_EQ(Run.Stdout, "");
    }
}

// No row writes a level, so what the game is given is the row's arguments and "-benchmark".
TEST(BadInput, CommandLineIsRefusedBeforePlay)
{
    // The duration rows fail for different reasons: 0 is not positive, "8s" has text after the
    // number, and "inf" is not finite. A bare "-duration" has no value to quote, so its message
    // shows the expected form instead. The trace row points below the scratch directory, where
    // "no" does not exist, so the open fails with a predictable system error.
    const FBadInput Cases[] = {
        {"duration zero", nullptr, {"-duration=0"},
         "command line: -duration: expected a positive, finite number of seconds, got \"0\""},
        {"duration not a number", nullptr, {"-duration=8s"},
         "command line: -duration: expected a positive, finite number of seconds, got \"8s\""},
        {"duration infinite", nullptr, {"-duration=inf"},
         "command line: -duration: expected a positive, finite number of seconds, got \"inf\""},
        {"duration without a value", nullptr, {"-duration"}, "command line: -duration: expected -duration=SECONDS"},
        {"trace without a file", nullptr, {"-trace="}, "command line: -trace: expected -trace=FILE (or -trace=- for stdout)"},
        {"trace file that cannot be opened", nullptr, {"-trace={dir}/no/such/dir/trace.jsonl"},
         "{dir}/no/such/dir/trace.jsonl: cannot open trace file: No such file or directory"},
        {"map escaping the content directory", nullptr, {"/Game/../../etc/passwd"},
         "command line: map name \"/Game/../../etc/passwd\": \"..\" is not allowed"},
        {"map that is neither", nullptr, {"Demo"},
         "command line: map name \"Demo\": expected \"/Game/<path>\" or a path to a .json file"},
    };
    for (const FBadInput& Case : Cases)
        ExpectRefused(Case);
}

// The default map comes from the project's configuration: a copy of the game
// staged in a scratch project whose configuration is missing or broken.
TEST(BadInput, ConfigurationIsRefusedBeforePlay)
{
    struct FCase
    {
        const char* Label;
        const char* Ini; // null: no file
        std::string Expected;
    };
    const FCase Cases[] = {
        {"missing", nullptr, "{config}: cannot read file: No such file or directory"},
        {"malformed", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap\n",
         "{config}:2: malformed line: expected [Section], Key=Value or a comment"},
        {"no default map", "[/Script/EngineSettings.GameMapsSettings]\nOther=1\n",
         "{config}: no GameDefaultMap in [/Script/EngineSettings.GameMapsSettings]"},
        {"default map escaping the content directory", "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/../Secret\n",
         "{config}:2: map name \"/Game/../Secret\": \"..\" is not allowed"},
    };
    for (const FCase& Case : Cases)
    {
        // A fresh project for each case, so a configuration written for one cannot stand in for
        // the missing file of another.
        const FScratchProject Project;
        const std::filesystem::path Config = Project.Root / "Config" / "DefaultEngine.ini";
        if (Case.Ini)
            Project.Write("Config/DefaultEngine.ini", Case.Ini);

        // No map is named, which makes the game turn to the configuration. It has to be the
        // scratch project's own program, as the expected path is that of the configuration beside
        // it.
        const FRunResult Run = RunGame({"-benchmark"}, Project.Program.string());
        EXPECT_EQ(Run.ExitStatus, 2) << Case.Label << "\n" << Run.Stderr;
        EXPECT_EQ(Run.Stderr, Replace(Case.Expected, "{config}", Config.string()) + "\n") << Case.Label;
        EXPECT_EQ(Run.Stdout, "") << Case.Label;
    }
}

// A trace opened on one of the run's own files would truncate it: the level,
// the configuration and the project file are refused by whatever path or link
// names them, before anything is written, and are left as they were.
TEST(BadInput, TraceOverAnInputOfTheRunIsRefused)
{
    struct FCase
    {
        const char* Label;
        std::vector<std::string> Args; // "{root}" is the scratch project's folder
        const char* Victim;            // under {root}
        std::string Expected;
    };
    // Still holds "{root}", since the project's folder differs from case to case. The loop expands
    // it in both the arguments and the expected line.
    const std::string Level = "{root}/Content/Maps/Mine.json";
    // The messages give two names: first the trace path exactly as it was passed, then the input
    // by the path the run uses for it. That is why the respelled path and the links show up
    // unresolved in front, and why the project file found beside the game is named through
    // "Binaries/Linux/../..".
    const FCase Cases[] = {
        {"the configured default map", {"-trace=" + Level}, "Content/Maps/Mine.json",
         Level + ": refusing to write the trace over the level file \"" + Level + "\""},
        {"the map by another spelling of its path", {Level, "-trace={root}/Content/../Content/Maps/./Mine.json"},
         "Content/Maps/Mine.json",
         "{root}/Content/../Content/Maps/./Mine.json: refusing to write the trace over the level file \"" + Level + "\""},
        {"a symbolic link to the map", {"/Game/Maps/Mine", "-trace={root}/Link.jsonl"}, "Content/Maps/Mine.json",
         "{root}/Link.jsonl: refusing to write the trace over the level file \"" + Level + "\""},
        {"a hard link to the map", {"-trace={root}/Hard.jsonl"}, "Content/Maps/Mine.json",
         "{root}/Hard.jsonl: refusing to write the trace over the level file \"" + Level + "\""},
        {"the configuration", {"-trace={root}/Config/DefaultEngine.ini"}, "Config/DefaultEngine.ini",
         "{root}/Config/DefaultEngine.ini: refusing to write the trace over the configuration file "
         "\"{root}/Config/DefaultEngine.ini\""},
        {"the configuration, unread when the map is named", {Level, "-trace={root}/Config/DefaultEngine.ini"},
         "Config/DefaultEngine.ini",
         "{root}/Config/DefaultEngine.ini: refusing to write the trace over the configuration file "
         "\"{root}/Config/DefaultEngine.ini\""},
        {"the project file found beside the game", {"-trace={root}/Pellork.uproject"}, "Pellork.uproject",
         "{root}/Pellork.uproject: refusing to write the trace over the project file "
         "\"{root}/Binaries/Linux/../../Pellork.uproject\""},
        {"the project file named", {"{root}/Pellork.uproject", "-trace={root}/Pellork.uproject"}, "Pellork.uproject",
         "{root}/Pellork.uproject: refusing to write the trace over the project file \"{root}/Pellork.uproject\""},
    };
    // All three inputs are well formed and the configured map exists, so the trace path is the one
    // thing left to refuse. The same strings serve afterwards as the reference for unchanged
    // contents.
    const std::string LevelText = R"({"duration": 0.05, "actors": []})";
    const std::string ConfigText = "[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Mine\n";
    const std::string ProjectText = R"({"FileVersion": 3})";
    for (const FCase& Case : Cases)
    {
        const FScratchProject Project;
        const std::string Root = Project.Root.string();
        Project.Write("Content/Maps/Mine.json", LevelText);
        Project.Write("Config/DefaultEngine.ini", ConfigText);
        Project.Write("Pellork.uproject", ProjectText);
        // A relative target is resolved from the link's own folder, here the project root, not
        // from the working directory of the test.
        std::filesystem::create_symlink("Content/Maps/Mine.json", Project.Root / "Link.jsonl");
        // A hard link is a second name for the same file, with no target path to follow, so
        // comparing resolved paths would not reveal it. The level must already be written, because
        // the link can only be made to an existing file.
        std::filesystem::create_hard_link(Project.Root / "Content/Maps/Mine.json", Project.Root / "Hard.jsonl");
        std::vector<std::string> Args;
        for (const std::string& Arg : Case.Args)
            Args.push_back(Replace(Arg, "{root}", Root));
        Args.push_back("-benchmark");

        const FRunResult Run = RunGame(Args, Project.Program.string());
        EXPECT_EQ(Run.ExitStatus, 2) << Case.Label << "\n" << Run.Stderr;
        EXPECT_EQ(Run.Stderr, Replace(Case.Expected, "{root}", Root) + "\n") << Case.Label;
        EXPECT_EQ(Run.Stdout, "") << Case.Label;
        // All three files are compared in every case, whichever one the trace was aimed at. A
        // truncated file would read back empty and differ.
        EXPECT_EQ(ReadFile(Project.Root / "Content/Maps/Mine.json"), LevelText) << Case.Label;
        EXPECT_EQ(ReadFile(Project.Root / "Config/DefaultEngine.ini"), ConfigText) << Case.Label;
        EXPECT_EQ(ReadFile(Project.Root / "Pellork.uproject"), ProjectText) << Case.Label;
        // Catches a run that swapped the link for an ordinary file, which the comparison of the
        // level's text would not notice.
        EXPECT_TRUE(std::filesystem::is_symlink(Project.Root / "Link.jsonl")) << Case.Label;
    }
}

// File names are bytes: a level whose name is not UTF-8 is read, and its
// error names it on one line (how such bytes are escaped is the message's).
TEST(BadInput, LevelWhoseNameIsNotUtf8IsReadAndNamed)
{
    FScratchDir Scratch;
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that "(" cannot complete, so
    // the name is invalid in two ways. The "(" also ends the hex escape, as it is not a hex digit.
    const std::filesystem::path Level = Scratch.Write("Bad\xFF\xC3(.json", R"({"actors": [{"class": "Bumper"}]})");
    const FRunResult Run = RunGame({Level.string(), "-benchmark"});
    EXPECT_EQ(Run.ExitStatus, 2) << Run.Stderr;
    // This check and the next pin the text on either side of the odd bytes and leave their escaped
    // form open.
    EXPECT_TRUE(Run.Stderr.starts_with(Scratch.Path.string() + "/Bad")) << Run.Stderr;
    EXPECT_TRUE(Run.Stderr.ends_with(".json: actors[0].class: unknown class \"Bumper\"\n")) << Run.Stderr;
    // The first newline must also be the last character, so the bytes in the name cannot have
    // split the message.
    EXPECT_EQ(Run.Stderr.find('\n'), Run.Stderr.size() - 1) << "one line: " << Run.Stderr;
    EXPECT_EQ(Run.Stdout, "");
}
