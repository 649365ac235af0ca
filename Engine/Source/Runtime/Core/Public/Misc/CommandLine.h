// The process's command line, kept as wide-text arguments (the program name
// excluded), in the order given. Set once by the entry point, on the main
// thread, before anything reads it; the storage is created on first use.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

struct FCommandLine
{
    // Takes main()'s arguments; ArgV[0] (the program) is not kept. Arguments
    // are UTF-8; malformed bytes become U+FFFD. Replaces any earlier set.
    static void Set(int32 ArgC, const char* const* ArgV);

    static const std::vector<std::u16string>& GetArgs();
};
