#include "ExitSignals.h"

#include "Misc/EngineExit.h"

#include <csignal>

namespace
{
extern "C" void HandleExitSignal(int)
{
    RequestEngineExit();
}
} // namespace

void InstallExitSignalHandlers()
{
    struct sigaction Action = {};
    Action.sa_handler = HandleExitSignal;
    sigemptyset(&Action.sa_mask);
    // No SA_RESTART: the frame pacer's sleep must wake to see the request.
    Action.sa_flags = 0;
    sigaction(SIGINT, &Action, nullptr);
    sigaction(SIGTERM, &Action, nullptr);
    // The terminal closing is no reason to lose the trace either.
    sigaction(SIGHUP, &Action, nullptr);
}
