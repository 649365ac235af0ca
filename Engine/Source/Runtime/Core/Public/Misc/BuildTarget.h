// The build-target name: the name of the target the executable was built as.
// It holds "UnrealGame" from program load until the primary game module's
// static initialiser sets it, once, before the entry point runs. The buffer
// is constant-initialised, so setting it during static initialisation is
// safe whatever order other initialisers run in. No lock: it is written only
// during static initialisation, on the thread that runs it.
#pragma once

#include "CoreTypes.h"

struct FBuildTarget
{
    // Capacity of the name buffer in characters, terminator included.
    static constexpr int32 NameCapacity = 128;

    // Copies Name (non-null) into the buffer. Longer names are cut to
    // NameCapacity - 1 characters so the terminator always fits.
    static void SetName(const TCHAR* Name);

    // The current name, NUL-terminated.
    static const TCHAR* GetName();
};
