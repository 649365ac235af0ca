#include "Misc/ProjectNameSetup.h"

#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr std::u16string_view ProjectDir = u"/stage/Pellork/";

// A project-name buffer as the game module lays it out, for tests that must
// not touch the process's own.
struct FTestName
{
    FProjectNameSetup::FNameBuffer Buffer{};

    explicit FTestName(std::u16string_view Initial) { FProjectNameSetup::CopyName(Buffer, Initial); }
    std::u16string Get() const { return std::u16string(Buffer); }
};

struct FStartupOutcome
{
    std::optional<std::u16string> Error;
    std::u16string Name;
    std::u16string ProjectFile;
};

// The three steps in the order pre-initialisation runs them, stopping at a
// fatal error as the engine does.
FStartupOutcome RunSteps(const std::vector<std::u16string>& Args, std::u16string_view InitialName = u"Pellork",
    bool bGameAgnostic = false)
{
    FTestName Name(InitialName);
    FStartupOutcome Outcome;
    Outcome.Error = FProjectNameSetup::SetFromCommandLine(Args, Name.Buffer, Outcome.ProjectFile);
    if (!Outcome.Error)
    {
        FProjectNameSetup::DeriveProjectFile(Name.Buffer, ProjectDir, Outcome.ProjectFile);
        FProjectNameSetup::CorrectFromProjectFile(Name.Buffer, bGameAgnostic, Outcome.ProjectFile);
    }
    Outcome.Name = Name.Get();
    return Outcome;
}

std::vector<std::u16string> Padded(int32 Count, std::u16string Last)
{
    std::vector<std::u16string> Args(SIZE_T(Count), u"-x");
    Args.push_back(std::move(Last));
    return Args;
}

const std::u16string OtherError =
    u"Non-agnostic games cannot load projects on cooked platforms - expected [Pellork], found [Other]";
} // namespace

TEST(FProjectNameSetup, CommandLineCasesForBoundExecutable)
{
    struct FCase
    {
        const char* Label;
        std::vector<std::u16string> Args;
        std::optional<std::u16string> Error;
        std::u16string Name;
        std::u16string ProjectFile;
    };
    const std::u16string Derived = std::u16string(ProjectDir) + u"Pellork.uproject";
    const FCase Cases[] = {
        {"no arguments", {}, std::nullopt, u"Pellork", Derived},
        {"no project file", {u"-unattended", u"Pellork", u"Pellork.txt"}, std::nullopt, u"Pellork", Derived},
        {"lower-case name", {u"pellork.uproject"}, std::nullopt, u"pellork", u"pellork.uproject"},
        {"upper-case extension", {u"PELLORK.UPROJECT"}, std::nullopt, u"PELLORK", u"PELLORK.UPROJECT"},
        {"path before the name", {u"-x", u"../dir.d/PeLLork.uproject"}, std::nullopt, u"PeLLork",
            u"../dir.d/PeLLork.uproject"},
        {"dashed argument is no project file", {u"-foo.uproject", u"-Other.uproject"}, std::nullopt, u"Pellork",
            Derived},
        {"first project file wins", {u"Pellork.uproject", u"Other.uproject"}, std::nullopt, u"Pellork",
            u"Pellork.uproject"},
        {"eleventh argument not searched", Padded(10, u"Other.uproject"), std::nullopt, u"Pellork", Derived},
        {"other name", {u"Other.uproject"}, OtherError, u"Pellork", u""},
        {"other name as tenth argument", Padded(9, u"Other.uproject"), OtherError, u"Pellork", u""},
        {"name with a suffix", {u"Pellork2.uproject"},
            u"Non-agnostic games cannot load projects on cooked platforms - expected [Pellork], found [Pellork2]",
            u"Pellork", u""},
    };
    for (const FCase& Case : Cases)
    {
        const FStartupOutcome Outcome = RunSteps(Case.Args);
        EXPECT_EQ(Outcome.Error, Case.Error) << Case.Label;
        EXPECT_EQ(Outcome.Name, Case.Name) << Case.Label;
        EXPECT_EQ(Outcome.ProjectFile, Case.ProjectFile) << Case.Label;
    }
}

TEST(FProjectNameSetup, EmptyOrNoneNameIsFatal)
{
    for (const char16_t* Name : {u"", u"None", u"nONE"})
    {
        const FStartupOutcome Outcome = RunSteps({}, Name);
        EXPECT_EQ(Outcome.Error, u"Could not set game name!") << WideToUtf8(Name);
        EXPECT_TRUE(Outcome.ProjectFile.empty());
    }
    // A named project file cannot rescue a bound executable without a name.
    EXPECT_EQ(RunSteps({u"None.uproject"}, u"None").Error, u"Could not set game name!");
}

TEST(FProjectNameSetup, CorrectionChangesNameOnlyWhenEmptyOrAgnostic)
{
    struct FCase
    {
        const char* Label;
        std::u16string Initial;
        bool bGameAgnostic;
        std::u16string Expected;
    };
    const FCase Cases[] = {
        {"bound, other name", u"Pellork", false, u"Pellork"},
        {"bound, other letter case", u"pellork", false, u"pellork"},
        {"agnostic", u"Pellork", true, u"Other"},
        {"empty buffer", u"", false, u"Other"},
    };
    for (const FCase& Case : Cases)
    {
        FTestName Name(Case.Initial);
        FProjectNameSetup::CorrectFromProjectFile(Name.Buffer, Case.bGameAgnostic, u"/p/Other.uproject");
        EXPECT_EQ(Name.Get(), Case.Expected) << Case.Label;
    }
}

TEST(FProjectNameSetup, CopyNameStopsAtSixtyThreeCharacters)
{
    FProjectNameSetup::FNameBuffer Buffer;
    std::fill(std::begin(Buffer), std::end(Buffer), u'#');

    const std::u16string Long(70, u'n');
    FProjectNameSetup::CopyName(Buffer, Long);
    EXPECT_EQ(std::u16string(Buffer), Long.substr(0, ProjectNameCapacity - 1));
    EXPECT_EQ(Buffer[ProjectNameCapacity - 1], 0);

    FProjectNameSetup::CopyName(Buffer, u"Pel");
    EXPECT_EQ(std::u16string(Buffer), u"Pel");
    EXPECT_EQ(Buffer[4], u'n') << "only the name and its terminator are written";
}

TEST(FProjectNameSetup, NameFillingTheBufferIsAcceptedInAnotherCase)
{
    // The copy back into a full buffer must keep its terminator in place.
    const std::u16string Full(ProjectNameCapacity - 1, u'a');
    const std::u16string Upper(ProjectNameCapacity - 1, u'A');
    const FStartupOutcome Outcome = RunSteps({Upper + u".uproject"}, Full);
    EXPECT_FALSE(Outcome.Error.has_value());
    EXPECT_EQ(Outcome.Name, Upper);
}
