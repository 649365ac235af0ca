// Switch tests on a command line.
#pragma once

#include "CoreTypes.h"

#include <span>
#include <string>

struct FParse
{
    // True when one of Args is "-" followed by Switch, ignoring letter case
    // ("-Unattended" matches "unattended"). An argument without the leading
    // "-" is not a switch, so a positional argument never turns one on.
    static bool Param(std::span<const std::u16string> Args, const TCHAR* Switch);
};
