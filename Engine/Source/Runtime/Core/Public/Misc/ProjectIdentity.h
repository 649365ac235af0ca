// The project identity that the primary game module defines and the engine
// reads. The engine only declares these; a monolithic game's module defines
// them, constant-initialised, so they hold their values before any static
// initialiser runs.
//
// Only code that is linked together with a game module may refer to them:
// in this engine that is the Launch layer and FPaths::EngineDir(), which sit
// in object files that engine-only executables (the Core tests) never pull.
//
// Thread rules: GInternalProjectName is rewritten only during the engine's
// pre-initialisation on the main thread; the other two never change.
#pragma once

#include "CoreTypes.h"

// Capacity of the project-name buffer, terminator included: it holds at most
// 63 characters.
constexpr int32 ProjectNameCapacity = 64;

// The project's name, e.g. "Pellork". Never empty nor "None" in a usable build.
extern TCHAR GInternalProjectName[ProjectNameCapacity];

// True for an executable that can run any project; a game's own executable
// is bound to its project and keeps it false.
extern bool GIsGameAgnosticExe;

// Absolute path of the engine directory the program was built against,
// with forward slashes and a trailing slash ("Binaries" is appended to it
// without a separator), or null when there is no fallback.
extern const TCHAR* GForeignEngineDir;
