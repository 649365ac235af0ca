#include "PlaySwitches.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FPlaySwitches, ReadsEachSwitchInAnyCase)
{
    const std::vector<std::u16string> Args = {u"/Game/Maps/Demo", u"-BENCHMARK", u"-Duration=2.5", u"-trace=out.jsonl",
                                              u"-duration=9", u"-trace=other"};
    const TLevelResult<FPlaySwitches> Parsed = FPlaySwitches::Parse(Args);
    ASSERT_TRUE(Parsed.IsOk()) << Parsed.GetError().ToString();
    EXPECT_TRUE(Parsed.GetValue().bBenchmark);
    EXPECT_EQ(Parsed.GetValue().Duration, 2.5) << "the first occurrence counts";
    EXPECT_EQ(Parsed.GetValue().Trace, "out.jsonl");

    const TLevelResult<FPlaySwitches> None = FPlaySwitches::Parse(std::vector<std::u16string>{
        u"benchmark", u"duration=3", u"-durations=4", u"-tracer=x", u"-benchmarks"});
    ASSERT_TRUE(None.IsOk());
    EXPECT_FALSE(None.GetValue().bBenchmark) << "a bare word is the map, not a switch";
    EXPECT_FALSE(None.GetValue().Duration);
    EXPECT_FALSE(None.GetValue().Trace);

    const TLevelResult<FPlaySwitches> Stdout = FPlaySwitches::Parse(std::vector<std::u16string>{u"-trace=-"});
    ASSERT_TRUE(Stdout.IsOk());
    EXPECT_EQ(Stdout.GetValue().Trace, "-");
}

TEST(FPlaySwitches, RefusesMalformedValues)
{
    struct FCase
    {
        std::u16string Arg;
        const char* Expected;
    };
    const FCase Cases[] = {
        {u"-duration=0", "command line: -duration: expected a positive, finite number of seconds, got \"0\""},
        {u"-duration=-1", "command line: -duration: expected a positive, finite number of seconds, got \"-1\""},
        {u"-duration=nan", "command line: -duration: expected a positive, finite number of seconds, got \"nan\""},
        {u"-duration=1e400", "command line: -duration: expected a positive, finite number of seconds, got \"1e400\""},
        {u"-duration= 5", "command line: -duration: expected a positive, finite number of seconds, got \" 5\""},
        {u"-duration=", "command line: -duration: expected a positive, finite number of seconds, got \"\""},
        {u"-duration", "command line: -duration: expected -duration=SECONDS"},
        {u"-trace", "command line: -trace: expected -trace=FILE (or -trace=- for stdout)"},
        {u"-trace=", "command line: -trace: expected -trace=FILE (or -trace=- for stdout)"},
    };
    for (const FCase& Case : Cases)
    {
        const TLevelResult<FPlaySwitches> Parsed = FPlaySwitches::Parse(std::vector<std::u16string>{Case.Arg});
        ASSERT_FALSE(Parsed.IsOk()) << Case.Expected;
        EXPECT_EQ(Parsed.GetError().ToString(), Case.Expected);
    }
}
