/*
 * Checks that a failed assertion ends the process with its expression and formatted message.
 */
#include "Misc/AssertionMacros.h"

#include <gtest/gtest.h>

TEST(AssertionMacros, FailedCheckNamesTheExpressionAndTheMessage)
{
    EXPECT_DEATH(checkf(1 + 1 == 3, "arithmetic is broken: %d", 42),
                 "Assertion failed: 1 \\+ 1 == 3 .*arithmetic is broken: 42");
}

TEST(AssertionMacros, PassingCheckDoesNothing)
{
    int Evaluated = 0;
    // The increment inside the condition shows that it is evaluated exactly once.
    check(++Evaluated == 1);
    EXPECT_EQ(Evaluated, 1);
}
