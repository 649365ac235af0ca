// The engine loop: pre-initialisation, initialisation, one tick per frame
// until exit is requested (see Misc/EngineExit.h), then exit. The entry
// point drives it through GuardedMain; tests may drive the steps themselves.
//
// A fatal start-up error (bad command line, missing game module) is written
// to stderr as one line and the step returns FatalStartupExitCode; the caller
// stops there and returns that status from the process.
//
// Runs on the main thread. The steps change process-wide state (command
// line, project name, project file), so one process runs them once.
#pragma once

#include "CoreTypes.h"

#include <span>
#include <string>

constexpr int32 FatalStartupExitCode = 1;

class FEngineLoop
{
public:
    // Settles the project name and project file from the command line and
    // the game module's identity, and chooses the engine directory.
    // Returns 0 or FatalStartupExitCode.
    int32 PreInit(std::span<const std::u16string> Args);

    // Loads the primary game module, the module named after the project.
    // Returns 0 or FatalStartupExitCode.
    int32 Init();

    // One frame.
    void Tick();

    // Shuts down the loaded modules.
    void Exit();
};

// The whole run: reads the entry point's switches, then runs the engine
// loop. Returns the process exit status.
int GuardedMain(int ArgC, char** ArgV);
