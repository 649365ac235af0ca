// The process's command line (the program name excluded), in the order given,
// kept twice: as wide text for what reads switches and names, and as the
// bytes main() received for what names files (file names on this platform
// are bytes, which need not be valid UTF-8). Set once by the entry point, on
// the main thread, before anything reads it; the storage is created on first
// use.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <vector>

struct FCommandLine
{
    // Takes main()'s arguments; ArgV[0] (the program) is not kept. Arguments
    // are UTF-8; in the wide text malformed bytes become U+FFFD. Replaces any
    // earlier set.
    static void Set(int32 ArgC, const char* const* ArgV);

    static const std::vector<std::u16string>& GetArgs();
    // The same arguments, byte for byte as given.
    static const std::vector<std::string>& GetArgBytes();
};
