// What must hold when any level the loader accepts is placed in a world:
// placing returns (no crash, no sanitizer report, no broken assertion), an
// error is one line that names the file, and a level that places fully has
// every actor in the world, which then begins play and steps once. Shared by
// the fuzzer and the test that replays what it found. Needs the object
// system: EnsureObjectSystem() before the first check.
#pragma once

#include "EngineObjectSystem.h"
#include "LevelFuzzCheck.h"
#include "Engine/World.h"
#include "Level/LevelLoader.h"
#include "Level/LevelSpawner.h"

#include <string>
#include <string_view>

namespace PellorkFuzz
{
inline constexpr std::string_view SpawnFuzzFileLabel = "fuzz.json";

inline void EnsureObjectSystem()
{
    static const bool bStarted = (InitEngineObjectSystem(), true);
    (void)bStarted;
}

// Null when everything holds, else what broke.
inline const char* CheckLevelSpawn(std::string_view Input)
{
    TLevelResult<FLevelDescription> Level = ParseLevel(Input, SpawnFuzzFileLabel);
    if (!Level.IsOk())
        return nullptr; // the loader's own checks cover this
    FWorldSettings Settings;
    Settings.GravityZ = Level.GetValue().GravityZ;
    Settings.FloorZ = Level.GetValue().FloorZ;
    UWorld World(Settings);
    TLevelResult<std::vector<AActor*>> Actors = SpawnLevelActors(World, Level.GetValue());
    if (!Actors.IsOk())
    {
        const std::string Message = Actors.GetError().ToString();
        if (!Message.starts_with(std::string(SpawnFuzzFileLabel) + ": "))
            return "placing error does not name the file";
        if (const char* Broken = CheckErrorLine(Message, SpawnFuzzFileLabel))
            return Broken;
        // Classes and values may be wrong for the classes found; but once
        // those are right, spawning itself (names above all) never fails.
        if (Message.find(": cannot spawn: ") != std::string::npos)
            return "an actor of a level the loader accepted could not spawn";
        return nullptr;
    }
    if (Actors.GetValue().size() != Level.GetValue().Actors.size() ||
        static_cast<SIZE_T>(World.GetActors().Num()) != Actors.GetValue().size())
        return "a placed level lacks actors";
    World.BeginPlay();
    World.Tick(1.0 / 60.0);
    return nullptr;
}
} // namespace PellorkFuzz
