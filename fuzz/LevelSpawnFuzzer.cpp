// libFuzzer entry for placing levels in a world; see LevelSpawnFuzzCheck.h.
#include "LevelSpawnFuzzCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    PellorkFuzz::EnsureObjectSystem();
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    if (const char* Broken = PellorkFuzz::CheckLevelSpawn(Input))
    {
        std::fprintf(stderr, "level placing invariant broken: %s\n", Broken);
        std::abort();
    }
    return 0;
}
