#include "Misc/BuildTarget.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Puts the engine default back so that the tests of this process do not see
// each other's names.
class FBuildTargetTest : public ::testing::Test
{
protected:
    void TearDown() override { FBuildTarget::SetName(TEXT("UnrealGame")); }
};
} // namespace

// This executable links no game module, so nothing sets the name.
TEST_F(FBuildTargetTest, WithoutGameModuleKeepsEngineDefault)
{
    EXPECT_EQ(std::u16string(FBuildTarget::GetName()), u"UnrealGame");
}

TEST_F(FBuildTargetTest, SetNameReplacesWholeName)
{
    FBuildTarget::SetName(TEXT("Pel"));
    EXPECT_EQ(std::u16string(FBuildTarget::GetName()), u"Pel");
}

TEST_F(FBuildTargetTest, SetNameCutsOverlongNameAndKeepsTerminator)
{
    const std::u16string Exact(FBuildTarget::NameCapacity - 1, u'x');
    FBuildTarget::SetName(Exact.c_str());
    EXPECT_EQ(std::u16string(FBuildTarget::GetName()), Exact);

    const std::u16string Overlong(300, u'y');
    FBuildTarget::SetName(Overlong.c_str());
    EXPECT_EQ(std::u16string(FBuildTarget::GetName()), Overlong.substr(0, FBuildTarget::NameCapacity - 1));
}
