// libFuzzer entry for the level loader; see LevelFuzzCheck.h for what is checked.
#include "LevelFuzzCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    if (const char* Broken = PellorkFuzz::CheckLevelInput(Input))
    {
        std::fprintf(stderr, "level loader invariant broken: %s\n", Broken);
        std::abort();
    }
    return 0;
}
