#include "UObject/NameTypes.h"

#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace
{
// Made before main runs: the table must come up on first use, whenever that is.
const FName GMadeDuringStaticInit("MadeDuringStaticInit_7");

// A text no earlier test run in this process has put in the table (tests may
// run repeatedly): the stem, "Run" and a count, so it ends in no "_<number>".
std::string FreshNameText(const char* Stem)
{
    static std::atomic<int> Runs{0};
    return std::string(Stem) + "Run" + std::to_string(Runs.fetch_add(1));
}

std::string WithCase(std::string Text, bool bUpper)
{
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [bUpper](unsigned char C) { return char(bUpper ? std::toupper(C) : std::tolower(C)); });
    return Text;
}

struct FNumberCase
{
    const char* Text;
    const char* Plain;
    uint32 InternalNumber;
};

// Each text is unique to this table, so the letter case of its entry is the
// one written here whatever order the tests run in.
const FNumberCase NumberCases[] = {
    {"NumEnemy", "NumEnemy", 0},
    {"NumEnemy_0", "NumEnemy", 1},
    {"NumEnemy_3", "NumEnemy", 4},
    {"NumEnemy_01", "NumEnemy_01", 0},
    {"NumEnemy_00", "NumEnemy_00", 0},
    {"NumEnemy_2147483647", "NumEnemy", 2147483648u},
    {"NumEnemy_2147483648", "NumEnemy_2147483648", 0},
    {"NumEnemy_99999999999", "NumEnemy_99999999999", 0},
    {"NumEnemy_", "NumEnemy_", 0},
    {"NumEnemy7", "NumEnemy7", 0},
    {"NumEnemy_-1", "NumEnemy_-1", 0},
    {"_", "_", 0},
    {"_5", "_5", 0}, // nothing before the "_": the whole text is the entry
    {"123", "123", 0},
    {"a_b_7", "a_b", 8},
    {"a__7", "a_", 8},
    {"x_0", "x", 1},
    {"NumLongerThanEightBytes_12", "NumLongerThanEightBytes", 13},
};

class NameNumberTest : public testing::TestWithParam<FNumberCase>
{
};

TEST_P(NameNumberTest, SplitsTrailingNumberAndRoundTrips)
{
    const FNumberCase& Case = GetParam();
    const int32 Len = int32(std::char_traits<char>::length(Case.Text));
    const int32 PlainLen = int32(std::char_traits<char>::length(Case.Plain));

    int32 OutLen = -1;
    EXPECT_EQ(ParseNameNumber(Case.Text, Len, OutLen), Case.InternalNumber);
    EXPECT_EQ(OutLen, PlainLen);

    const std::u16string Wide = Utf8ToWide(Case.Text);
    OutLen = -1;
    EXPECT_EQ(ParseNameNumber(Wide.c_str(), Len, OutLen), Case.InternalNumber);
    EXPECT_EQ(OutLen, PlainLen);

    const FName Name(Case.Text);
    EXPECT_EQ(Name.GetNumber(), Case.InternalNumber);
    EXPECT_EQ(Name.GetPlainNameString(), Case.Plain);
    EXPECT_EQ(Name.ToString(), Case.Text);
    EXPECT_EQ(Name.GetComparisonIndex(), FName(Case.Plain).GetComparisonIndex());
    EXPECT_EQ(FName(Wide.c_str()), Name);
}

INSTANTIATE_TEST_SUITE_P(NameTypes, NameNumberTest, testing::ValuesIn(NumberCases));

TEST(NameTypes, NumberMakesADifferentName)
{
    EXPECT_NE(FName("DiffEnemy_0"), FName("DiffEnemy"));
    EXPECT_NE(FName("DiffEnemy_0"), FName("DiffEnemy_1"));
    EXPECT_EQ(FName("DiffEnemy_2"), FName("DiffEnemy_2"));
    EXPECT_EQ(FName("DiffEnemy_2"), FName(FName("DiffEnemy").GetComparisonIndex(), 3));
    EXPECT_NE(FName("DiffEnemy_01"), FName("DiffEnemy_1"));
}

TEST(NameTypes, ParseNameNumberHandlesEmptyInput)
{
    int32 OutLen = -1;
    EXPECT_EQ(ParseNameNumber(static_cast<const char*>(nullptr), 0, OutLen), 0u);
    EXPECT_EQ(OutLen, 0);
    EXPECT_EQ(ParseNameNumber("abc_5", 0, OutLen), 0u);
    EXPECT_EQ(OutLen, 0);
    // Only the given length counts, not the terminator.
    EXPECT_EQ(ParseNameNumber("abc_5x", 5, OutLen), 6u);
    EXPECT_EQ(OutLen, 3);
}

struct FCasePair
{
    const char* A;
    const char* B;
    bool bSame;
};

// Pairs around the letter ranges catch an off-by-one in the ASCII lowering;
// the long ones run through the word loop and the overlapping tail.
const FCasePair CasePairs[] = {
    {"CaseEnemy", "caseenemy", true},
    {"CaseEnemy", "CASEENEMY", true},
    {"CASE@[", "case@[", true},
    {"Case@", "Case`", false},
    {"Case[", "Case{", false},
    {"CaseAZ", "Caseaz", true},
    {"CaseABCDEFGHIJKLMNOPQRSTUVWXYZ", "caseabcdefghijklmnopqrstuvwxyz", true},
    {"CaseABCDEFGHIJKLMNOPQRSTUVWXYZ", "caseabcdefghijklmnopqrstuvwxyy", false},
    {"CaseSixteenBytes", "CASESIXTEENBYTES", true},
    {"CaseSixteenBytes", "CaseSixteenBytez", false},
    {"CaseSeventeenBytes", "caseseventeenbyteS", true},
    {"Case\xC3\x81", "Case\xC3\xA1", false}, // U+00C1 and U+00E1: only ASCII folds
    {"Case_Num_4", "CASE_NUM_4", true},
};

class NameCaseTest : public testing::TestWithParam<FCasePair>
{
};

TEST_P(NameCaseTest, ComparesIgnoringAsciiCase)
{
    const FCasePair& Case = GetParam();
    EXPECT_EQ(FName(Case.A) == FName(Case.B), Case.bSame) << Case.A << " vs " << Case.B;
}

INSTANTIATE_TEST_SUITE_P(NameTypes, NameCaseTest, testing::ValuesIn(CasePairs));

TEST(NameTypes, KeepsLetterCaseOfFirstAdd)
{
    const FName First("KeepCaseFirstAdded");
    const FName Second("KEEPCASEFIRSTADDED_4");
    EXPECT_EQ(First.GetComparisonIndex(), Second.GetComparisonIndex());
    EXPECT_EQ(Second.ToString(), "KeepCaseFirstAdded_4");
    EXPECT_EQ(FName(u"keepcasefirstadded").ToString(), "KeepCaseFirstAdded");
    EXPECT_EQ(FName("keepcasefirstadded", FNAME_Find).ToString(), "KeepCaseFirstAdded");
}

TEST(NameTypes, NoneAndEmptyAreTheNoneName)
{
    EXPECT_TRUE(FName().IsNone());
    EXPECT_EQ(FName().ToString(), "None");
    for (const FName Name : {FName(""), FName(u""), FName("None"), FName("none"), FName("NONE"), FName(u"nOnE"),
                             FName("", FNAME_Find), FName("none", FNAME_Find), FName(static_cast<const char*>(nullptr)),
                             FName("abc", 0, FNAME_Add)})
    {
        EXPECT_TRUE(Name.IsNone()) << Name.ToString();
        EXPECT_EQ(Name, FName());
    }
    const FName NumberedNone("none_2");
    EXPECT_FALSE(NumberedNone.IsNone());
    EXPECT_TRUE(NumberedNone.GetComparisonIndex().IsNone());
    EXPECT_EQ(NumberedNone.GetNumber(), 3u);
    EXPECT_EQ(NumberedNone.ToString(), "None_2");
}

TEST(NameTypes, FindNeverAdds)
{
    const std::string Text = FreshNameText("FindOnlyName");
    const std::string Upper = WithCase(Text, true);
    const std::string Lower = WithCase(Text, false);

    EXPECT_TRUE(FName(Text.c_str(), FNAME_Find).IsNone());
    EXPECT_TRUE(FName((Text + "_5").c_str(), FNAME_Find).IsNone()) << "an absent entry gives no number either";
    EXPECT_TRUE(FName(Utf8ToWide(Upper).c_str(), FNAME_Find).IsNone()) << "a find must not have added the entry";

    const FName Added(Text.c_str());
    EXPECT_EQ(FName(Lower.c_str(), FNAME_Find), Added);
    const FName FoundNumbered((Text + "_5").c_str(), FNAME_Find);
    EXPECT_EQ(FoundNumbered.GetComparisonIndex(), Added.GetComparisonIndex());
    EXPECT_EQ(FoundNumbered.GetNumber(), 6u);
}

TEST(NameTypes, WideAndUtf8GiveTheSameName)
{
    const std::string Long(300, 'W'); // past the stack buffer used for wide text
    const std::string Cases[] = {"WideEnemy", "WideEnemy_9", "wIDEeNEMY", "\xC3\x84rger_2", "\xE6\x95\xB5", Long,
                                 Long + "_12"};
    for (const std::string& Text : Cases)
    {
        const std::u16string Wide = Utf8ToWide(Text);
        EXPECT_EQ(FName(Wide.c_str()), FName(Text.c_str())) << Text;
        EXPECT_EQ(FName(Wide.data(), Wide.size()), FName(Text.data(), Text.size())) << Text;
        EXPECT_EQ(FName(Wide.c_str()).ToString(), FName(Text.c_str()).ToString()) << Text;
    }
    EXPECT_EQ(FName(u"\u00C4rger_2").ToString(), "\xC3\x84rger_2");
}

TEST(NameTypes, MalformedUtf8IsReplaced)
{
    const FName Bad("\xFF" "BadByte_3");
    EXPECT_EQ(Bad.ToString(), "\xEF\xBF\xBD" "BadByte_3");
    EXPECT_EQ(Bad, FName(u"\uFFFDBadByte_3"));
    // A lead byte cut off at the end of the given length.
    EXPECT_EQ(FName("CutOff\xC3\xA9", 7).ToString(), "CutOff\xEF\xBF\xBD");
}

TEST(NameTypes, TextWithExplicitLengthIsNotReadPastIt)
{
    const char Text[] = "LengthLimitedName_42 and more";
    EXPECT_EQ(FName(Text, 20).ToString(), "LengthLimitedName_42");
    const char16_t Wide[] = u"LengthLimitedName_42 and more";
    EXPECT_EQ(FName(Wide, 20), FName(Text, 20));
}

TEST(NameTypes, NamesLongerThanAStorageBlockWork)
{
    std::string Huge(300000, 'h');
    Huge[0] = 'H';
    const FName Name((Huge + "_1").c_str());
    const FName After("AfterTheHugeName");
    std::string Upper(Huge.size(), 'H');
    EXPECT_EQ(FName(Upper.c_str()).GetComparisonIndex(), Name.GetComparisonIndex());
    EXPECT_EQ(Name.ToString(), Huge + "_1");
    EXPECT_EQ(After.ToString(), "AfterTheHugeName");
    EXPECT_NE(After.GetComparisonIndex(), Name.GetComparisonIndex());
}

TEST(NameTypes, TableIsUsableDuringStaticInitialisation)
{
    EXPECT_EQ(GMadeDuringStaticInit.ToString(), "MadeDuringStaticInit_7");
    EXPECT_EQ(GMadeDuringStaticInit, FName("madeduringstaticinit_7"));
}

TEST(NameTypes, LazyNameResolvesOnceWithoutTouchingTableBefore)
{
    const std::string Text = FreshNameText("LazyModuleName");
    const std::string Lower = WithCase(Text, false);
    const std::u16string Literal = Utf8ToWide(Text); // outlives the lazy name, as a literal would
    const FLazyName Lazy(Literal.c_str());
    EXPECT_EQ(Lazy.GetEither(), reinterpret_cast<UPTRINT>(Literal.c_str()) | FLazyName::LiteralBit);
    EXPECT_EQ(Lazy.GetNumber(), 0u);
    EXPECT_TRUE(Lazy.IsLiteralWide());
    EXPECT_TRUE(FName(Text.c_str(), FNAME_Find).IsNone());

    const FName Resolved = Lazy.Resolve();
    EXPECT_EQ(Resolved.ToString(), Text);
    EXPECT_EQ(Lazy.GetEither(), uint64(Resolved.GetComparisonIndex().Value));
    EXPECT_EQ(Lazy.Resolve(), Resolved);
    EXPECT_EQ(FName(Lower.c_str(), FNAME_Find), Resolved);
}

struct FLazyCase
{
    const char* Literal;
    const char* Plain;
    uint32 InternalNumber;
};

// "LazyNested_1_2" catches parsing the number twice: the entry is "LazyNested_1".
const FLazyCase LazyCases[] = {
    {"LazyThing_12", "LazyThing", 13},
    {"LazyNested_1_2", "LazyNested_1", 3},
    {"LazyZero_01", "LazyZero_01", 0},
    {"None", "None", 0},
    {"", "None", 0},
};

class LazyNameTest : public testing::TestWithParam<FLazyCase>
{
};

TEST_P(LazyNameTest, ResolvesEntryWithoutNumberPlusNumber)
{
    const FLazyCase& Case = GetParam();
    const std::u16string Wide = Utf8ToWide(Case.Literal);
    for (const FLazyName& Lazy : {FLazyName(Case.Literal), FLazyName(Wide.c_str())})
    {
        EXPECT_EQ(Lazy.GetNumber(), Case.InternalNumber);
        EXPECT_NE(Lazy.GetEither() & FLazyName::LiteralBit, 0u);
        const FName Resolved = Lazy.Resolve();
        EXPECT_EQ(Resolved.GetPlainNameString(), Case.Plain);
        EXPECT_EQ(Resolved.GetNumber(), Case.InternalNumber);
        EXPECT_EQ(Resolved, FName(Case.Literal));
        EXPECT_EQ(Lazy.GetEither(), uint64(Resolved.GetComparisonIndex().Value));
        EXPECT_EQ(Lazy.Resolve(), Resolved);
    }
    EXPECT_FALSE(FLazyName(Case.Literal).IsLiteralWide());
}

INSTANTIATE_TEST_SUITE_P(NameTypes, LazyNameTest, testing::ValuesIn(LazyCases));

constexpr int NumThreads = 8;

TEST(NameTypes, ConcurrentResolveOfOneLazyNameAgrees)
{
    const FLazyName Lazy(u"LazySharedAcrossThreads_3");
    std::vector<FName> Results(NumThreads);
    std::vector<std::thread> Threads;
    for (int T = 0; T < NumThreads; ++T)
    {
        Threads.emplace_back([&Lazy, &Results, T] { Results[T] = Lazy.Resolve(); });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    for (const FName& Result : Results)
    {
        EXPECT_EQ(Result, Results[0]);
    }
    EXPECT_EQ(Results[0].ToString(), "LazySharedAcrossThreads_3");
}

// Threads add overlapping ranges of new names, in letter cases of their own
// and some with numbers, while they keep finding names that existed before.
// Enough names to grow the lookup array several times under the readers.
TEST(NameTypes, ConcurrentAddsAndFindsYieldOneEntryPerName)
{
    constexpr int NumNames = 6000;
    constexpr int PerThread = 2000;
    constexpr int NumPreexisting = 200;

    auto NewText = [](int I) { return "ThreadedName" + std::to_string(I) + "x"; };
    std::vector<FName> Preexisting;
    for (int I = 0; I < NumPreexisting; ++I)
    {
        Preexisting.emplace_back(("ThreadedOld" + std::to_string(I) + "y").c_str());
    }

    std::vector<std::vector<FName>> Seen(NumThreads, std::vector<FName>(NumNames));
    std::atomic<int> Ready{0};
    std::atomic<int> Mismatches{0};
    std::vector<std::thread> Threads;
    for (int T = 0; T < NumThreads; ++T)
    {
        Threads.emplace_back([&, T] {
            Ready.fetch_add(1);
            while (Ready.load() < NumThreads)
            {
            }
            const int First = T * (NumNames - PerThread) / (NumThreads - 1);
            for (int K = 0; K < PerThread; ++K)
            {
                // Odd threads walk backwards so that ranges meet head-on.
                const int I = First + (T % 2 ? PerThread - 1 - K : K);
                std::string Text = NewText(I);
                if (T % 3 == 1)
                {
                    std::transform(Text.begin(), Text.end(), Text.begin(), [](char C) { return char(std::toupper(C)); });
                }
                if (T % 2)
                {
                    Seen[T][I] = FName(Utf8ToWide(Text).c_str());
                }
                else
                {
                    Seen[T][I] = FName(Text.c_str());
                }
                // Entry text read while other threads add and grow the table.
                std::string Back = Seen[T][I].ToString();
                std::transform(Back.begin(), Back.end(), Back.begin(), [](char C) { return char(std::toupper(C)); });
                std::string Upper = Text;
                std::transform(Upper.begin(), Upper.end(), Upper.begin(), [](char C) { return char(std::toupper(C)); });
                if (Back != Upper)
                {
                    Mismatches.fetch_add(1);
                }
                const FName Numbered((Text + "_" + std::to_string(T)).c_str());
                if (Numbered.GetComparisonIndex() != Seen[T][I].GetComparisonIndex() ||
                    Numbered.GetNumber() != uint32(T + 1))
                {
                    Mismatches.fetch_add(1);
                }
                const int Old = (K * 7 + T) % NumPreexisting;
                if (FName(("ThreadedOld" + std::to_string(Old) + "y").c_str(), FNAME_Find) != Preexisting[Old])
                {
                    Mismatches.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    EXPECT_EQ(Mismatches.load(), 0);

    std::unordered_set<uint32> Entries;
    for (int I = 0; I < NumNames; ++I)
    {
        const FName Expected(NewText(I).c_str(), FNAME_Find);
        ASSERT_FALSE(Expected.IsNone()) << NewText(I);
        for (int T = 0; T < NumThreads; ++T)
        {
            if (!Seen[T][I].IsNone())
            {
                EXPECT_EQ(Seen[T][I], Expected) << NewText(I) << " from thread " << T;
            }
        }
        EXPECT_EQ(Expected.GetNumber(), 0u);
        EXPECT_TRUE(Entries.insert(Expected.GetComparisonIndex().Value).second) << NewText(I);
    }
    for (const FName& Old : Preexisting)
    {
        EXPECT_FALSE(Entries.count(Old.GetComparisonIndex().Value));
    }
}
} // namespace
