// The engine-wide request to leave the main loop. Any thread may request it,
// and so may a signal handler: the flag is a lock-free atomic, set once and
// never cleared.
#pragma once

void RequestEngineExit();
bool IsEngineExitRequested();
