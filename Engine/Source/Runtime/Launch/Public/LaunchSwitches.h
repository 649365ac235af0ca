// The switches the entry point reads before the engine loop starts. Each is
// given as "-" and its name, in any letter case; other arguments are left to
// the engine loop.
#pragma once

#include "CoreTypes.h"

#include <span>
#include <string>

struct FLaunchSwitches
{
    bool bUnattended = false;        // "-unattended": nobody is there to answer a dialog
    bool bCrashReports = false;      // "-crashreports": report crashes even in unattended runs
    bool bNoExceptionHandler = false; // "-noexceptionhandler": leave crashes to the debugger or the system
    bool bIgnoreDebugger = false;    // "-IgnoreDebugger": behave as if no debugger were attached
    bool bNoInnerException = false;  // "-noinnerexception": no exception guard around the engine loop

    static FLaunchSwitches Parse(std::span<const std::u16string> Args);
};
