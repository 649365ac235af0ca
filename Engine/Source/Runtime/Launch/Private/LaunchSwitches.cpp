/*
 * Looks up each launch switch by name in the argument list and returns the answers as flags, where
 * an absent switch leaves its flag false.
 */
#include "LaunchSwitches.h"

#include "Misc/Parse.h"

FLaunchSwitches FLaunchSwitches::Parse(std::span<const std::u16string> Args)
{
    FLaunchSwitches Switches;
    Switches.bUnattended = FParse::Param(Args, TEXT("unattended"));
    Switches.bCrashReports = FParse::Param(Args, TEXT("crashreports"));
    Switches.bNoExceptionHandler = FParse::Param(Args, TEXT("noexceptionhandler"));
    Switches.bIgnoreDebugger = FParse::Param(Args, TEXT("IgnoreDebugger"));
    Switches.bNoInnerException = FParse::Param(Args, TEXT("noinnerexception"));
    return Switches;
}
