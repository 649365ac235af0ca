#include "LaunchEngineLoop.h"

#include "Containers/StringConv.h"
#include "EngineObjectSystem.h"
#include "ExitSignals.h"
#include "LaunchSwitches.h"
#include "Level/LevelError.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CommandLine.h"
#include "Misc/EngineExit.h"
#include "Misc/Paths.h"
#include "Misc/ProjectIdentity.h"
#include "Misc/ProjectNameSetup.h"
#include "Modules/ModuleManager.h"
#include "PlaySession.h"
#include "UObject/NameTypes.h"

namespace
{
int32 ReportError(const FLevelError& Error, int32 Status)
{
    PrintLevelError(Error);
    return Status;
}

int32 ReportFatalStartupError(std::u16string_view Message)
{
    // Start-up messages quote the command line as given: written as input
    // errors are, one bounded, printable line.
    return ReportError(FLevelError{{}, 0, 0, {}, WideToUtf8(Message)}, FatalStartupExitCode);
}
} // namespace

FEngineLoop::FEngineLoop() = default;
FEngineLoop::~FEngineLoop() = default;

int32 FEngineLoop::PreInit(std::span<const std::u16string> Args, std::span<const std::string> InArgBytes)
{
    checkf(!GIsGameAgnosticExe, "this engine runs only executables bound to their project; "
                                "the game module must define GIsGameAgnosticExe as false");
    checkf(Args.size() == InArgBytes.size(), "PreInit takes each argument twice: as wide text and as its bytes");
    ArgBytes.assign(InArgBytes.begin(), InArgBytes.end());

    std::u16string ProjectFile;
    if (const std::optional<std::u16string> Error =
            FProjectNameSetup::SetFromCommandLine(Args, GInternalProjectName, ProjectFile))
        return ReportFatalStartupError(*Error);
    // Named on the command line, the project file is kept by its bytes (the
    // first argument with its wide text is the one chosen), so that the trace
    // is kept off it whatever its directory's name.
    for (SIZE_T Index = 0; Index < Args.size() && !ProjectFile.empty() && ProjectFileBytes.empty(); ++Index)
    {
        if (Args[Index] == ProjectFile)
            ProjectFileBytes = ArgBytes[Index];
    }
    FProjectNameSetup::DeriveProjectFile(GInternalProjectName, FPaths::ProjectDir(), ProjectFile);
    FPaths::SetProjectFilePath(ProjectFile);
    FProjectNameSetup::CorrectFromProjectFile(GInternalProjectName, GIsGameAgnosticExe, ProjectFile);
    if (ProjectFileBytes.empty())
        ProjectFileBytes = WideToUtf8(ProjectFile);

    // Chosen now so that the choice holds for the whole run.
    FPaths::EngineDir();

    TLevelResult<FPlaySwitches> PlaySwitches = FPlaySwitches::Parse(ArgBytes);
    if (!PlaySwitches.IsOk())
        return ReportError(PlaySwitches.GetError(), BadInputExitCode);
    Switches = std::move(PlaySwitches.GetValue());
    return 0;
}

int32 FEngineLoop::Init()
{
    // Before the module loads: its classes and the engine's are made here.
    InitEngineObjectSystem();

    // A monolithic game's primary module carries the project's name (names
    // ignore letter case, so the command line's spelling finds it too).
    if (FModuleManager::Get().LoadModule(FName(GInternalProjectName)) == nullptr)
        return ReportFatalStartupError(u"Could not load the game module '" + std::u16string(GInternalProjectName) + u"'");

    const std::filesystem::path ProjectDir =
        std::filesystem::path(WideToUtf8(FPaths::ProjectDir())).lexically_normal();
    TLevelResult<std::unique_ptr<FPlaySession>> Created =
        FPlaySession::Create(Switches.value_or(FPlaySwitches{}), ArgBytes, ProjectDir, ProjectFileBytes);
    if (!Created.IsOk())
        return ReportError(Created.GetError(), BadInputExitCode);
    Session = std::move(Created.GetValue());
    Session->BeginPlay();
    return 0;
}

void FEngineLoop::Tick()
{
    if (!Session)
    {
        RequestEngineExit();
        return;
    }
    Session->TickFrame();
    if (Session->IsOver())
        RequestEngineExit();
}

int32 FEngineLoop::Exit()
{
    int32 Status = 0;
    if (Session)
    {
        if (!Session->EndPlay())
            Status = FatalStartupExitCode;
        Session.reset();
    }
    FModuleManager::Get().ShutdownModulesAtExit();
    return Status;
}

int GuardedMain(int ArgC, char** ArgV)
{
    InstallExitSignalHandlers();
    FCommandLine::Set(ArgC, ArgV);
    const std::vector<std::u16string>& Args = FCommandLine::GetArgs();
    // The switches change nothing on this platform yet: there are no dialogs,
    // crash reporter or exception guard for them to turn off.
    [[maybe_unused]] const FLaunchSwitches Switches = FLaunchSwitches::Parse(Args);

    FEngineLoop EngineLoop;
    if (const int32 Status = EngineLoop.PreInit(Args, FCommandLine::GetArgBytes()))
        return Status;
    if (const int32 Status = EngineLoop.Init())
    {
        EngineLoop.Exit();
        return Status;
    }
    while (!IsEngineExitRequested())
        EngineLoop.Tick();
    return EngineLoop.Exit();
}
