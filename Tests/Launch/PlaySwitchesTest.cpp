/*
 * Checks how the play command line is turned into a benchmark flag, an optional duration and an
 * optional trace target. The first test parses lists that must succeed and inspects the values;
 * the second passes one bad argument at a time and compares the full error text. Success has to be
 * confirmed on a result before its value is read, and failure before its error is read, which is
 * why those checks are ASSERTs.
 */
#include "PlaySwitches.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FPlaySwitches, ReadsEachSwitchInAnyCase)
{
    const std::vector<std::string> Args = {"/Game/Maps/Demo", "-BENCHMARK", "-Duration=2.5", "-trace=out.jsonl",
                                              "-duration=9", "-trace=other"};
    const TLevelResult<FPlaySwitches> Parsed = FPlaySwitches::Parse(Args);
    ASSERT_TRUE(Parsed.IsOk()) << Parsed.GetError().ToString();
    EXPECT_TRUE(Parsed.GetValue().bBenchmark);
    EXPECT_EQ(Parsed.GetValue().Duration, 2.5) << "the first occurrence counts";
    EXPECT_EQ(Parsed.GetValue().Trace, "out.jsonl");

    // The last three arguments begin with a real switch name but go on with another letter, as in
    // "-durations=4". Matching by prefix alone would wrongly set the duration to 4 here.
    const TLevelResult<FPlaySwitches> None = FPlaySwitches::Parse(std::vector<std::string>{
        "benchmark", "duration=3", "-durations=4", "-tracer=x", "-benchmarks"});
    ASSERT_TRUE(None.IsOk());
    EXPECT_FALSE(None.GetValue().bBenchmark) << "a bare word is the map, not a switch";
    EXPECT_FALSE(None.GetValue().Duration);
    EXPECT_FALSE(None.GetValue().Trace);

    const TLevelResult<FPlaySwitches> Stdout = FPlaySwitches::Parse(std::vector<std::string>{"-trace=-"});
    ASSERT_TRUE(Stdout.IsOk());
    // The parser hands "-" on as plain text; the meaning "standard output" is left to whoever
    // reads Trace.
    EXPECT_EQ(Stdout.GetValue().Trace, "-");

    // A file name is bytes: one that is not UTF-8 is kept exactly.
    const TLevelResult<FPlaySwitches> Bytes =
        FPlaySwitches::Parse(std::vector<std::string>{"-TRACE=out\xFF\xC3(.jsonl"});
    ASSERT_TRUE(Bytes.IsOk());
    // \xFF cannot occur in UTF-8, and \xC3 needs a continuation byte where "(" stands. The
    // upper-case switch name is matched in any case, but the value after "=" must come back byte
    // for byte.
    EXPECT_EQ(Bytes.GetValue().Trace, "out\xFF\xC3(.jsonl");
}

TEST(FPlaySwitches, RefusesMalformedValues)
{
    struct FCase
    {
        std::string Arg;
        const char* Expected;
    };
    // "1e400" is well-formed but overflows a double, and " 5" would pass a strtod-style conversion
    // that skips leading blanks, so both need an explicit refusal. A bare "-duration" gets the
    // usage message while "-duration=" is treated as a bad number; for -trace both forms share one
    // message, because an empty file name is no use either.
    const FCase Cases[] = {
        {"-duration=0", "command line: -duration: expected a positive, finite number of seconds, got \"0\""},
        {"-duration=-1", "command line: -duration: expected a positive, finite number of seconds, got \"-1\""},
        {"-duration=nan", "command line: -duration: expected a positive, finite number of seconds, got \"nan\""},
        {"-duration=1e400", "command line: -duration: expected a positive, finite number of seconds, got \"1e400\""},
        {"-duration= 5", "command line: -duration: expected a positive, finite number of seconds, got \" 5\""},
        {"-duration=", "command line: -duration: expected a positive, finite number of seconds, got \"\""},
        {"-duration", "command line: -duration: expected -duration=SECONDS"},
        {"-trace", "command line: -trace: expected -trace=FILE (or -trace=- for stdout)"},
        {"-trace=", "command line: -trace: expected -trace=FILE (or -trace=- for stdout)"},
    };
    for (const FCase& Case : Cases)
    {
        const TLevelResult<FPlaySwitches> Parsed = FPlaySwitches::Parse(std::vector<std::string>{Case.Arg});
        ASSERT_FALSE(Parsed.IsOk()) << Case.Expected;
        EXPECT_EQ(Parsed.GetError().ToString(), Case.Expected);
    }
}
