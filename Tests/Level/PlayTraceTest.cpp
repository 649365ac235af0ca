/*
 * Checks the JSON lines a play trace writes and the one-line texts printed for people. Format
 * tests run through TraceText, which captures a trace in memory and compares it byte for byte, so
 * field order and number spelling are part of what is fixed. The file tests use a scratch
 * directory to check opening, closing and a failed open. The two outputs treat numbers
 * differently: the trace keeps values exact, while the printed lines round them.
 */
#include "Level/PlayTrace.h"

#include "Level/LevelError.h"
#include "Level/PlayReport.h"
#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace
{
// Runs Emit on a trace over a memory stream and returns what was written.
template <typename FEmit>
std::string TraceText(FEmit Emit)
{
    char* Data = nullptr;
    size_t Size = 0;
    // The stream grows its own buffer and brings Data and Size up to date on a flush or close, so
    // neither may be read before fclose.
    std::FILE* Stream = open_memstream(&Data, &Size);
    std::string Text;
    {
        // The trace does not close a stream it was handed. The inner block ends the trace first,
        // so it cannot touch the stream after fclose below.
        FPlayTrace Trace(Stream);
        Emit(Trace);
        // A fatal ASSERT_ macro returns without a value and would not compile in a function that
        // returns a string.
        EXPECT_TRUE(Trace.Close());
    }
    std::fclose(Stream);
    Text.assign(Data, Size);
    // The buffer was allocated by open_memstream and belongs to the caller, so it is freed once
    // copied.
    std::free(Data);
    return Text;
}
} // namespace

TEST(PlayTrace, WritesEachEventAsOneLineWithFieldsInOrder)
{
    const std::string Text = TraceText([](FPlayTrace& Trace) {
        Trace.BeginOverlap(12, 0.2, "Enemy_1", "Bumper");
        Trace.Launched(12, 0.2, "Enemy_1", {0, 0, 1000}, true, true);
        Trace.Launched(13, 0.25, "E", {1.5, -2, 0}, false, true);
        Trace.Destroyed(480, 8, "Pad \"1\"\n");
        // An actor without a velocity leaves the field out of its entry instead of writing null or
        // zeros.
        const FPlayTrace::FEndActor Actors[] = {
            {"Bumper", "BumpCollider", {0, 0, 50}, std::nullopt},
            {"Enemy_1", "Character", {10, 0, 88}, FLevelTriple{0, 0, -9.8}},
        };
        Trace.End(481, 8.0125, Actors);
    });
    // Whole numbers are written without a fraction, so 8 stays 8 and 1000 stays 1000.
    EXPECT_EQ(Text,
              "{\"event\":\"begin_overlap\",\"frame\":12,\"time\":0.2,\"actor\":\"Enemy_1\",\"other\":\"Bumper\"}\n"
              "{\"event\":\"launched\",\"frame\":12,\"time\":0.2,\"actor\":\"Enemy_1\",\"velocity\":[0,0,1000],"
              "\"xy_override\":true,\"z_override\":true}\n"
              "{\"event\":\"launched\",\"frame\":13,\"time\":0.25,\"actor\":\"E\",\"velocity\":[1.5,-2,0],"
              "\"xy_override\":false,\"z_override\":true}\n"
              "{\"event\":\"destroyed\",\"frame\":480,\"time\":8,\"actor\":\"Pad \\\"1\\\"\\n\"}\n"
              "{\"event\":\"end\",\"frame\":481,\"time\":8.0125,\"actors\":["
              "{\"name\":\"Bumper\",\"class\":\"BumpCollider\",\"location\":[0,0,50]},"
              "{\"name\":\"Enemy_1\",\"class\":\"Character\",\"location\":[10,0,88],\"velocity\":[0,0,-9.8]}]}\n");
}

TEST(PlayTrace, WritesNumbersThatReadBackExactly)
{
    // The values include a negative zero, the smallest subnormal, the largest double and fractions
    // with no exact binary form, where a fixed number of digits could lose information.
    const double Values[] = {0.1, 1e-300, -0.0, 1000, 2147483647 * 0.70710678118654752, 5e-324,
                             std::numeric_limits<double>::max(), 1.0 / 3.0, -123456.789e10};
    for (const double Value : Values)
    {
        const std::string Text = TraceText([Value](FPlayTrace& Trace) { Trace.Destroyed(0, Value, "A"); });
        const std::string Prefix = "{\"event\":\"destroyed\",\"frame\":0,\"time\":";
        ASSERT_EQ(Text.compare(0, Prefix.size(), Prefix), 0) << Text;
        // The number is the text between the prefix and the next comma, which works because the
        // actor field follows the time.
        const std::string Number = Text.substr(Prefix.size(), Text.find(',', Prefix.size()) - Prefix.size());
        // 1.0 is not among the values, so a parse that left Back untouched could not pass.
        double Back = 1.0;
        const auto [End, Ec] = std::from_chars(Number.data(), Number.data() + Number.size(), Back);
        ASSERT_EQ(Ec, std::errc()) << Number;
        // Parsing has to use up the whole text, otherwise trailing characters would go unnoticed.
        EXPECT_EQ(End, Number.data() + Number.size()) << Number;
        EXPECT_EQ(Back, Value) << Number;
        // -0.0 == 0.0 is true, so the sign needs its own check.
        EXPECT_EQ(std::signbit(Back), std::signbit(Value)) << Number;
    }
    EXPECT_NE(TraceText([](FPlayTrace& Trace) { Trace.Destroyed(0, -0.0, "A"); }).find("\"time\":-0.0,"),
              std::string::npos)
        << "-0 must not read back as the integer 0";
    // The comma in the search text rules out "1000.0": a whole number other than negative zero
    // gets no fraction.
    EXPECT_NE(TraceText([](FPlayTrace& Trace) { Trace.Destroyed(0, 1000, "A"); }).find("\"time\":1000,"),
              std::string::npos);
}

TEST(PlayTrace, KeepsLinesValidJsonWhenANumberIsNotFinite)
{
    // JSON has no spelling for NaN or infinity, so each such number becomes null while its
    // neighbours keep their values.
    const std::string Text = TraceText([](FPlayTrace& Trace) {
        Trace.Launched(1, std::numeric_limits<double>::quiet_NaN(), "A",
                       {std::numeric_limits<double>::infinity(), 0, 0}, true, true);
    });
    EXPECT_EQ(Text, "{\"event\":\"launched\",\"frame\":1,\"time\":null,\"actor\":\"A\",\"velocity\":[null,0,0],"
                    "\"xy_override\":true,\"z_override\":true}\n");
}

using PlayTraceFileTest = FScratchDirTest;

TEST_F(PlayTraceFileTest, WritesEverythingToTheFileByClose)
{
    const std::filesystem::path Path = Dir / "trace.jsonl";
    TLevelResult<std::unique_ptr<FPlayTrace>> Opened = FPlayTrace::Open(Path.string());
    ASSERT_TRUE(Opened.IsOk()) << Opened.GetError().ToString();
    std::unique_ptr<FPlayTrace> Trace = std::move(Opened.GetValue());
    // Enough lines to pass the block size, so both paths of writing are used.
    for (int I = 0; I < 30000; ++I)
        Trace->Destroyed(uint64(I), I / 60.0, "SomeFairlyLongActorName_" + std::to_string(I));
    EXPECT_TRUE(Trace->Close());
    EXPECT_TRUE(Trace->Close()) << "a second Close changes nothing";

    // The trace object is still alive here, so the lines were written by Close and not by its
    // destructor.
    std::ifstream In(Path);
    std::string Line;
    int Lines = 0;
    std::string Last;
    while (std::getline(In, Line))
    {
        ++Lines;
        Last = Line;
    }
    EXPECT_EQ(Lines, 30000);
    // Frames count from 0, so the last is 29999, and 29999 / 60 gives the time shown.
    EXPECT_EQ(Last, "{\"event\":\"destroyed\",\"frame\":29999,\"time\":499.98333333333335,"
                    "\"actor\":\"SomeFairlyLongActorName_29999\"}");
}

TEST_F(PlayTraceFileTest, ReportsAFileThatCannotBeCreated)
{
    // The "missing" folder is never created, so opening the file for writing fails.
    const std::string Path = (Dir / "missing" / "trace.jsonl").string();
    EXPECT_EQ(FPlayTrace::Open(Path).GetError().ToString(),
              Path + ": cannot open trace file: No such file or directory");
}

TEST(PlayReport, FormatsTheLinesForPeople)
{
    EXPECT_EQ(FormatLevelLoadedLine("/Game/Maps/Demo", 7), "Loaded /Game/Maps/Demo (7 actors)");
    EXPECT_EQ(FormatLevelLoadedLine("levels/one.json", 1), "Loaded levels/one.json (1 actor)");
    // A path is written as error messages write file names: no escape
    // sequence reaches the terminal.
    EXPECT_EQ(FormatLevelLoadedLine("levels/\x1b[31mred\xff\n.json", 2),
              "Loaded levels/\\x1b[31mred\\xff\\x0a.json (2 actors)");
    // The three dots count toward the limit, so a cut path takes MaxMessageFileBytes bytes in
    // total.
    EXPECT_EQ(FormatLevelLoadedLine(std::string(1000, 'p'), 0),
              "Loaded " + std::string(MaxMessageFileBytes - 3, 'p') + "... (0 actors)");
    // The time is padded to seven characters, and a longer one such as 1234.568 widens the field
    // instead of being cut. Negative zero prints as 0, unlike in the trace.
    EXPECT_EQ(FormatLaunchLine(1.25, "Enemy_1", {0, -0.0, 1000}), "[  1.250s] Launched Enemy_1 with velocity (0, 0, 1000)");
    // Velocities are rounded to six significant digits, so 707.10678... becomes 707.107 and -1e7
    // takes the exponent form.
    EXPECT_EQ(FormatLaunchLine(1234.5678, "E", {707.10678118654752, 0.5, -1e7}),
              "[1234.568s] Launched E with velocity (707.107, 0.5, -1e+07)");
    // Actor names are outside text too: escaped and cut like a place in a message.
    EXPECT_EQ(FormatLaunchLine(2, "Evil\u202Eeman", {0, 0, 1}), "[  2.000s] Launched Evil\\u202eeman with velocity (0, 0, 1)");
    EXPECT_EQ(FormatLaunchLine(2, std::string(1000, 'n'), {0, 0, 1}),
              "[  2.000s] Launched " + std::string(MaxMessagePathBytes - 3, 'n') + "... with velocity (0, 0, 1)");
    EXPECT_EQ(FormatPlayEndLine(480, 8, 5), "Played 480 frames (8.000 s), 5 launches");
    // Only a count of exactly 1 takes the singular; 1/60 s rounds to 0.017.
    EXPECT_EQ(FormatPlayEndLine(1, 1.0 / 60.0, 1), "Played 1 frame (0.017 s), 1 launch");
    EXPECT_EQ(FormatPlayEndLine(0, 0, 0), "Played 0 frames (0.000 s), 0 launches");
}
