/*
 * Finds a switch given as one dash and the whole name, ignoring case.
 */
#include "Misc/Parse.h"

#include "Misc/AssertionMacros.h"
#include "Misc/WideCompare.h"

bool FParse::Param(std::span<const std::u16string> Args, const TCHAR* Switch)
{
    checkf(Switch != nullptr && Switch[0] != u'-', "FParse::Param takes the switch name without its leading \"-\"");
    const std::u16string_view Wanted(Switch);
    for (const std::u16string& Arg : Args)
    {
        // The size test comes first, so Arg[0] exists. For "log", "-LOG" matches but "-logs" does
        // not.
        if (Arg.size() == Wanted.size() + 1 && Arg[0] == u'-' && EqualsIgnoreCase(std::u16string_view(Arg).substr(1), Wanted))
            return true;
    }
    return false;
}
