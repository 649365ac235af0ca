#include "Containers/StringConv.h"

#include <gtest/gtest.h>

struct Utf8Case
{
    const char* Label;
    std::string Utf8;
    std::u16string Wide;
};

TEST(StringConv, Utf8ToWideDecodesAndReplacesMalformedInput)
{
    const Utf8Case Cases[] = {
        {"ascii", "Pellork", u"Pellork"},
        {"two-byte", "\xC3\xA9", u"\u00E9"},
        {"three-byte", "\xE2\x82\xAC", u"\u20AC"},
        {"four-byte becomes a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated at end", "a\xE2\x82", u"a\uFFFD"},
        {"truncated before ascii", "\xE2" "b", u"\uFFFD" "b"},
        {"overlong", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
        {"invalid lead", "\xFF", u"\uFFFD"},
    };
    for (const Utf8Case& Case : Cases)
        EXPECT_EQ(Utf8ToWide(Case.Utf8), Case.Wide) << Case.Label;
}

TEST(StringConv, WideToUtf8EncodesAndReplacesUnpairedSurrogates)
{
    EXPECT_EQ(WideToUtf8(u"Enemy"), "Enemy");
    EXPECT_EQ(WideToUtf8(u"\u20AC"), "\xE2\x82\xAC");
    EXPECT_EQ(WideToUtf8(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(WideToUtf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");
    EXPECT_EQ(WideToUtf8(u"a\xDE00z"), "a\xEF\xBF\xBDz");
}

TEST(StringConv, RoundTripKeepsWellFormedText)
{
    const std::string Text = "/Script/Pellork \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(WideToUtf8(Utf8ToWide(Text)), Text);
    EXPECT_EQ(WideLen(TEXT("Pellork")), 7u);
}
