/*
 * Covers how the command line is stored and how switches are looked up in it. FCommandLine keeps
 * process-wide state that Set replaces, while FParse::Param is given its argument list directly,
 * so the lookup cases do not depend on that state.
 */
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FCommandLine, KeepsArgumentsWithoutProgramAsWideTextAndAsBytes)
{
    // The bytes C3 A9 are valid UTF-8 for U+00E9, while FF cannot occur in UTF-8 and becomes
    // U+FFFD in the wide form. The empty argument must be kept.
    const char* ArgV[] = {"/stage/Pellork", "-Unattended", "pellork.uproject", "caf\xC3\xA9", "bad\xFF", ""};
    FCommandLine::Set(6, ArgV);
    const std::vector<std::u16string> Expected = {u"-Unattended", u"pellork.uproject", u"caf\u00E9", u"bad\uFFFD", u""};
    EXPECT_EQ(FCommandLine::GetArgs(), Expected);
    // File names are bytes: the malformed one is kept as given beside its wide form.
    const std::vector<std::string> Bytes = {"-Unattended", "pellork.uproject", "caf\xC3\xA9", "bad\xFF", ""};
    EXPECT_EQ(FCommandLine::GetArgBytes(), Bytes);

    // A count of 1 covers just the program name, which is not stored.
    FCommandLine::Set(1, ArgV);
    EXPECT_TRUE(FCommandLine::GetArgs().empty()) << "a second Set replaces the first";
    EXPECT_TRUE(FCommandLine::GetArgBytes().empty());
}

TEST(FParse, ParamMatchesDashedSwitchIgnoringCaseOnly)
{
    struct FCase
    {
        std::vector<std::u16string> Args;
        bool bExpected;
    };
    const FCase Cases[] = {
        {{u"-unattended"}, true},
        {{u"-UNATTENDED"}, true},
        {{u"Other.uproject", u"-x", u"-Unattended"}, true},
        {{u"unattended"}, false},
        {{u"--unattended"}, false},
        {{u"-unattendedx"}, false},
        {{u"-unattende"}, false},
        {{u"-"}, false},
        {{}, false},
    };
    for (const FCase& Case : Cases)
    {
        // Narrowing by character is enough here because the case texts are ASCII.
        std::string Label;
        for (const std::u16string& Arg : Case.Args)
            Label += std::string(Arg.begin(), Arg.end()) + " ";
        EXPECT_EQ(FParse::Param(Case.Args, TEXT("unattended")), Case.bExpected) << "args: " << Label;
    }
}
