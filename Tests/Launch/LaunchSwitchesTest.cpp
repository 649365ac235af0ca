/*
 * Feeds argument lists to the start-up switch parser and compares the flags it returns with an
 * expected set. The one test is table-driven: a row holds a label, UTF-16 arguments and the flags
 * that should come out set, and the loop parses the rows one after another with no state carried
 * between them.
 */
#include "LaunchSwitches.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FLaunchSwitches, ParsesEachSwitchWithDashInAnyCaseAndIgnoresTheRest)
{
    struct FCase
    {
        const char* Label;
        std::vector<std::u16string> Args;
        FLaunchSwitches Expected;
    };
    // The second row holds near misses: u"unattended" is the right word without its dash, and
    // u"-crashreport" is one letter short of a switch. Both must leave the flags at their
    // defaults, so a match needs the dash and the whole word.
    const FCase Cases[] = {
        {"none", {}, {}},
        {"unknown and positional", {u"-foo", u"unattended", u"Pellork.uproject", u"-crashreport"}, {}},
        {"unattended", {u"-unattended"}, {.bUnattended = true}},
        {"crashreports", {u"-CrashReports"}, {.bCrashReports = true}},
        {"noexceptionhandler", {u"-NOEXCEPTIONHANDLER"}, {.bNoExceptionHandler = true}},
        {"IgnoreDebugger", {u"-ignoredebugger"}, {.bIgnoreDebugger = true}},
        {"noinnerexception", {u"-noInnerException"}, {.bNoInnerException = true}},
        {"all among others",
            {u"-IgnoreDebugger", u"x.uproject", u"-noinnerexception", u"-bogus", u"-unattended", u"-crashreports",
                u"-noexceptionhandler"},
            {true, true, true, true, true}},
    };
    for (const FCase& Case : Cases)
    {
        const FLaunchSwitches Parsed = FLaunchSwitches::Parse(Case.Args);
        // Flags are compared one by one so that a failure names the flag as well as the row.
        EXPECT_EQ(Parsed.bUnattended, Case.Expected.bUnattended) << Case.Label;
        EXPECT_EQ(Parsed.bCrashReports, Case.Expected.bCrashReports) << Case.Label;
        EXPECT_EQ(Parsed.bNoExceptionHandler, Case.Expected.bNoExceptionHandler) << Case.Label;
        EXPECT_EQ(Parsed.bIgnoreDebugger, Case.Expected.bIgnoreDebugger) << Case.Label;
        EXPECT_EQ(Parsed.bNoInnerException, Case.Expected.bNoInnerException) << Case.Label;
    }
}
