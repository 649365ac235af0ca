// The engine loop: pre-initialisation, initialisation, one tick per frame
// until exit is requested (see Misc/EngineExit.h), then exit. The entry
// point drives it through GuardedMain; tests may drive the steps themselves.
//
// A fatal start-up error (foreign project file, missing game module) is
// written to stderr as one line and the step returns FatalStartupExitCode;
// bad input (play switches, the project's configuration, the map, the level
// file, the trace file) is written the same way and returns BadInputExitCode.
// Either way nothing has played; the caller still runs Exit (after Init) and
// returns that status from the process. Exit returns FatalStartupExitCode
// too when play was stopped by the world's overlap limit or its trace could
// not be written (the message is on stderr).
//
// Runs on the main thread. The steps change process-wide state (command
// line, project name, project file), so one process runs them once.
#pragma once

#include "CoreTypes.h"
#include "PlaySwitches.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr int32 FatalStartupExitCode = 1;
constexpr int32 BadInputExitCode = 2;

class FPlaySession;

class FEngineLoop
{
public:
    FEngineLoop();
    ~FEngineLoop();

    // Settles the project name and project file from the command line and
    // the game module's identity, chooses the engine directory and reads the
    // play switches (PlaySwitches.h). ArgBytes are the same arguments as the
    // bytes given (FCommandLine keeps both): files are opened by those.
    // Returns 0, FatalStartupExitCode or BadInputExitCode.
    int32 PreInit(std::span<const std::u16string> Args, std::span<const std::string> ArgBytes);

    // Starts the object system, loads the primary game module (the module
    // named after the project), loads the level and begins play (frame 0).
    // Returns 0, FatalStartupExitCode or BadInputExitCode.
    int32 Init();

    // One frame; requests exit when play is over.
    void Tick();

    // Ends play (the trace's end, the closing line, the world destroyed) and
    // shuts down the loaded modules. Returns 0, or FatalStartupExitCode when
    // the trace could not be written.
    int32 Exit();

private:
    std::vector<std::string> ArgBytes;
    std::string ProjectFileBytes;
    std::optional<FPlaySwitches> Switches;
    std::unique_ptr<FPlaySession> Session;
};

// The whole run: reads the entry point's switches, installs the SIGINT,
// SIGTERM and SIGHUP handlers that request exit, then runs the engine loop.
// Returns the process exit status.
int GuardedMain(int ArgC, char** ArgV);
