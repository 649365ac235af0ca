// SIGINT, SIGTERM and SIGHUP (the terminal closed) request engine exit
// instead of killing the process, so that play ends through the engine's
// shutdown (trace flushed, world and modules shut down). The handler only
// sets the lock-free exit flag, which is async-signal-safe. Installed once by
// the entry point, on the main thread.
#pragma once

void InstallExitSignalHandlers();
