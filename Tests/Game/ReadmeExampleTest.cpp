// The level example in the README is what a new user copies first: it must
// play exactly as it is printed there.
#include "GameProcess.h"

#include <sstream>

using namespace PellorkGameTest;

namespace
{
// The first indented block after the "## Levels" heading, without its indent.
std::string LevelExampleOfReadme(const std::string& Readme)
{
    std::istringstream Lines(Readme);
    std::string Line;
    bool bInSection = false;
    std::string Example;
    while (std::getline(Lines, Line))
    {
        if (Line.rfind("## ", 0) == 0)
        {
            if (bInSection)
                break;
            bInSection = Line == "## Levels";
            continue;
        }
        if (!bInSection)
            continue;
        if (Line.rfind("    ", 0) == 0)
            Example += Line.substr(4) + "\n";
        else if (!Example.empty() && !Line.empty())
            break;
    }
    return Example;
}
} // namespace

TEST(ReadmeLevelExample, PlaysAsPrinted)
{
    const std::string Example = LevelExampleOfReadme(ReadFile(PELLORK_README));
    ASSERT_FALSE(Example.empty()) << "no indented level example under \"## Levels\" in " << PELLORK_README;
    ASSERT_EQ(Example.front(), '{');

    FScratchDir Scratch;
    const std::filesystem::path Level = Scratch.Write("Example.json", Example);
    const std::filesystem::path Trace = Scratch.Path / "trace.jsonl";
    const FRunResult Run = RunGame({Level.string(), "-benchmark", "-trace=" + Trace.string()});
    EXPECT_EQ(Run.ExitStatus, 0) << Run.Stderr;
    EXPECT_EQ(Run.Stderr, "");

    const std::vector<nlohmann::json> Events = ParseJsonLines(ReadFile(Trace));
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().value("event", ""), "end");
    // The example shows the game's point: its "Enemy" character is launched.
    EXPECT_FALSE(EventsOf(Events, "launched").empty());
}
