#include "LaunchEngineLoop.h"

#include "Containers/StringConv.h"
#include "LaunchSwitches.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/EngineExit.h"
#include "Misc/Paths.h"
#include "Misc/ProjectIdentity.h"
#include "Misc/ProjectNameSetup.h"
#include "Modules/ModuleManager.h"
#include "UObject/NameTypes.h"

#include <cstdio>

namespace
{
int32 ReportFatalStartupError(std::u16string_view Message)
{
    const std::string Line = WideToUtf8(Message) + "\n";
    std::fputs(Line.c_str(), stderr);
    std::fflush(stderr);
    return FatalStartupExitCode;
}
} // namespace

int32 FEngineLoop::PreInit(std::span<const std::u16string> Args)
{
    checkf(!GIsGameAgnosticExe, "this engine runs only executables bound to their project; "
                                "the game module must define GIsGameAgnosticExe as false");

    std::u16string ProjectFile;
    if (const std::optional<std::u16string> Error =
            FProjectNameSetup::SetFromCommandLine(Args, GInternalProjectName, ProjectFile))
        return ReportFatalStartupError(*Error);
    FProjectNameSetup::DeriveProjectFile(GInternalProjectName, FPaths::ProjectDir(), ProjectFile);
    FPaths::SetProjectFilePath(ProjectFile);
    FProjectNameSetup::CorrectFromProjectFile(GInternalProjectName, GIsGameAgnosticExe, ProjectFile);

    // Chosen now so that the choice holds for the whole run.
    FPaths::EngineDir();
    return 0;
}

int32 FEngineLoop::Init()
{
    // A monolithic game's primary module carries the project's name (names
    // ignore letter case, so the command line's spelling finds it too).
    if (FModuleManager::Get().LoadModule(FName(GInternalProjectName)) == nullptr)
        return ReportFatalStartupError(u"Could not load the game module '" + std::u16string(GInternalProjectName) + u"'");
    return 0;
}

void FEngineLoop::Tick()
{
    // Nothing runs per frame yet, so one frame is the whole run.
    RequestEngineExit();
}

void FEngineLoop::Exit()
{
    FModuleManager::Get().ShutdownModulesAtExit();
}

int GuardedMain(int ArgC, char** ArgV)
{
    FCommandLine::Set(ArgC, ArgV);
    const std::vector<std::u16string>& Args = FCommandLine::GetArgs();
    // The switches change nothing on this platform yet: there are no dialogs,
    // crash reporter or exception guard for them to turn off.
    [[maybe_unused]] const FLaunchSwitches Switches = FLaunchSwitches::Parse(Args);

    FEngineLoop EngineLoop;
    if (const int32 Status = EngineLoop.PreInit(Args))
        return Status;
    if (const int32 Status = EngineLoop.Init())
    {
        EngineLoop.Exit();
        return Status;
    }
    while (!IsEngineExitRequested())
        EngineLoop.Tick();
    EngineLoop.Exit();
    return 0;
}
