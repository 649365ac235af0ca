// The lines the game writes about outside text that is not a level (the
// command line at start-up, a trace file that fails) are printable text on
// one line, whatever bytes the user handed over.
#include "GameProcess.h"

using namespace PellorkGameTest;

namespace
{
// Every byte printable ASCII or part of UTF-8 above it; one line.
void ExpectPrintableLine(const std::string& Line, const char* Label)
{
    ASSERT_FALSE(Line.empty()) << Label;
    EXPECT_EQ(Line.back(), '\n') << Label;
    for (size_t I = 0; I + 1 < Line.size(); ++I)
    {
        const unsigned char C = static_cast<unsigned char>(Line[I]);
        EXPECT_TRUE(C >= 0x20 && C != 0x7F) << Label << ": byte " << int(C) << " at " << I << " of " << Line;
    }
}
} // namespace

TEST(MessageLines, StartUpErrorQuotesTheCommandLineEscaped)
{
    const FRunResult Run = RunGame({"\x1b[31mEvil\xff.uproject"});
    EXPECT_EQ(Run.ExitStatus, 1);
    ExpectPrintableLine(Run.Stderr, "project file");
    EXPECT_NE(Run.Stderr.find("found [\\x1b[31mEvil"), std::string::npos) << Run.Stderr;
}

TEST(MessageLines, TraceThatCannotBeWrittenIsNamedEscaped)
{
    FScratchDir Scratch;
    // Opening succeeds; every write fails.
    const std::filesystem::path Trace = Scratch.Path / "\x1b[2Jfull.jsonl";
    std::filesystem::create_symlink("/dev/full", Trace);
    const FRunResult Run = RunGame({"/Game/Maps/Demo", "-benchmark", "-duration=0.1", "-trace=" + Trace.string()});
    EXPECT_EQ(Run.ExitStatus, 1);
    ExpectPrintableLine(Run.Stderr, "trace");
    EXPECT_EQ(Run.Stderr, Scratch.Path.string() + "/\\x1b[2Jfull.jsonl: writing the trace failed\n");
}
