/*
 * Checks the project identity built into the executable: its target name, project name buffer,
 * project binding and fallback engine directory. The tests just read globals, so they can run in
 * any order.
 */
#include "Misc/BuildTarget.h"
#include "Misc/ProjectIdentity.h"

#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// This executable links the game module, whose static initialiser has run
// by the time any test does.
TEST(PellorkIdentity, BuildTargetNameIsSetDuringStaticInitialisation)
{
    EXPECT_EQ(std::u16string(FBuildTarget::GetName()), u"Pellork");
}

TEST(PellorkIdentity, ProjectNameBufferHoldsPellorkThenZeros)
{
    const std::u16string_view Name = u"Pellork";
    EXPECT_EQ(std::u16string_view(GInternalProjectName), Name);
    // The name has 7 characters, so the scan starts at index 7 and covers the terminator and the
    // rest of the buffer.
    EXPECT_TRUE(std::all_of(GInternalProjectName + Name.size(), GInternalProjectName + ProjectNameCapacity,
        [](TCHAR C) { return C == 0; }));
}

TEST(PellorkIdentity, ExecutableIsBoundToItsProject)
{
    EXPECT_FALSE(GIsGameAgnosticExe);
}

TEST(PellorkIdentity, FallbackEngineDirIsAbsoluteWithForwardSlashesAndTrailingSlash)
{
    ASSERT_NE(GForeignEngineDir, nullptr);
    const std::string Dir = WideToUtf8(GForeignEngineDir);
    // Fatal, because front() below needs a string that isn't empty.
    ASSERT_GE(Dir.size(), 2u);
    EXPECT_EQ(Dir.front(), '/');
    EXPECT_TRUE(Dir.ends_with("/Engine/")) << Dir;
    EXPECT_EQ(Dir.find('\\'), std::string::npos) << Dir;
    EXPECT_EQ(Dir.find("//"), std::string::npos) << Dir;
}
