// The project's identity for the engine: its name, its binding to this one
// project, the engine installation it was built against, and its build-target
// name. The first three are constant-initialised data, valid from program
// load, because engine code reads the project name during static
// initialisation already.
#include "Misc/BuildTarget.h"
#include "Misc/ProjectIdentity.h"
#include "PellorkStaticInit.h"

constinit TCHAR GInternalProjectName[ProjectNameCapacity] = TEXT("Pellork");

constinit bool GIsGameAgnosticExe = false;

// On this platform an absolute path starts with "/" where Windows has a
// drive letter; the engine appends "Binaries" to it directly.
constinit const TCHAR* GForeignEngineDir = PELLORK_FALLBACK_ENGINE_DIR;

namespace
{
struct FBuildTargetNameInitializer
{
    FBuildTargetNameInitializer() { FBuildTarget::SetName(TEXT("Pellork")); }
};

PELLORK_STATIC_INIT(PELLORK_INIT_STEP_BUILD_TARGET) FBuildTargetNameInitializer GBuildTargetNameInitializer;
} // namespace
