#include "LaunchEngineLoop.h"

#include "Containers/StringConv.h"
#include "Misc/EngineExit.h"
#include "Misc/Paths.h"
#include "Misc/ProjectIdentity.h"
#include "Misc/ProjectNameSetup.h"
#include "Modules/ModuleManager.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::u16string> WideArgs(const std::vector<std::string>& ArgBytes)
{
    std::vector<std::u16string> Wide;
    for (const std::string& Arg : ArgBytes)
        Wide.push_back(Utf8ToWide(Arg));
    return Wide;
}
} // namespace

// The real start-up of this process, step by step: the game module linked
// here is the one the game executable links.
TEST(FEngineLoop, RunsStartUpOneFrameAndExit)
{
    // The exit request is never cleared: once this process has run a frame
    // to its end, this can no longer show that the frame is what ended it.
    if (IsEngineExitRequested())
        GTEST_SKIP() << "engine exit was already requested in this process (a repeated run)";
    FEngineLoop EngineLoop;
    // The demo level, for one unpaced frame (this executable is not staged,
    // so the level is named by its file).
    const std::vector<std::string> ArgBytes = {"-unattended", PELLORK_CONTENT_DIR "/Maps/Demo.json", "-benchmark",
                                               "-duration=0.01"};

    ASSERT_EQ(EngineLoop.PreInit(WideArgs(ArgBytes), ArgBytes), 0);
    EXPECT_EQ(std::u16string(GInternalProjectName), u"Pellork");
    EXPECT_EQ(FPaths::GetProjectFilePath(), FPaths::BaseDir() + u"../../Pellork.uproject");
    EXPECT_EQ(FPaths::EngineDir(), FPaths::ChooseEngineDir(FPaths::BaseDir(), GForeignEngineDir));

    ASSERT_EQ(EngineLoop.Init(), 0);
    FModuleStatus Status;
    ASSERT_TRUE(FModuleManager::Get().QueryModule(FName(TEXT("Pellork")), Status));
    EXPECT_TRUE(Status.bIsLoaded);
    EXPECT_TRUE(Status.bIsGameModule);

    EXPECT_FALSE(IsEngineExitRequested());
    EngineLoop.Tick();
    EXPECT_TRUE(IsEngineExitRequested());

    EXPECT_EQ(EngineLoop.Exit(), 0);
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Pellork"))));
}

TEST(FEngineLoop, InitStopsWhenTheGameModuleIsMissing)
{
    FProjectNameSetup::CopyName(GInternalProjectName, u"Missing");
    FEngineLoop EngineLoop;
    ::testing::internal::CaptureStderr();
    const int32 Status = EngineLoop.Init();
    const std::string Stderr = ::testing::internal::GetCapturedStderr();
    FProjectNameSetup::CopyName(GInternalProjectName, u"Pellork");

    EXPECT_EQ(Status, FatalStartupExitCode);
    EXPECT_EQ(Stderr, "Could not load the game module 'Missing'\n");
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Missing"))));
}

TEST(FEngineLoop, PreInitTakesTheCommandLinesLetterCase)
{
    FEngineLoop EngineLoop;
    const std::vector<std::string> ArgBytes = {"/somewhere/PELLORK.uproject"};
    ASSERT_EQ(EngineLoop.PreInit(WideArgs(ArgBytes), ArgBytes), 0);
    EXPECT_EQ(std::u16string(GInternalProjectName), u"PELLORK");
    EXPECT_EQ(FPaths::GetProjectFilePath(), u"/somewhere/PELLORK.uproject");

    // Leave the identity as the other tests of this process expect it.
    FProjectNameSetup::CopyName(GInternalProjectName, u"Pellork");
    FPaths::SetProjectFilePath(u"");
}
