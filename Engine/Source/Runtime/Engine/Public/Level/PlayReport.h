// The lines play prints for people on stdout: one when the level is loaded,
// one per launch, one at the end. Numbers are written without locale:
//   Loaded /Game/Maps/Demo (7 actors)
//   [  1.250s] Launched Enemy_1 with velocity (0, 0, 1000)
//   Played 480 frames (8.000 s), 5 launches
// Velocities show at most 6 significant digits; the trace has exact values.
// The map name is escaped and cut as FLevelError::ToString() does a file name,
// an actor's name as it does a place.
#pragma once

#include "CoreTypes.h"
#include "Level/LevelDescription.h"

#include <string>
#include <string_view>

std::string FormatLevelLoadedLine(std::string_view MapName, SIZE_T ActorCount);
std::string FormatLaunchLine(double Time, std::string_view Actor, const FLevelTriple& Velocity);
std::string FormatPlayEndLine(uint64 Frames, double Seconds, uint64 Launches);
