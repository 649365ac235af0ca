// Reads level files (JSON). A level is an object with the keys "duration",
// "gravity_z", "floor_z" and "actors"; each actor an object with "class",
// "name", "location", "rotation", "scale", "tags", "properties",
// "box_extent", "capsule", "generate_overlap_events", "velocity" and
// "life_span". Unknown and duplicate keys are errors. The first error in file
// order is reported; see FLevelError for its form. Class names and property
// names are not checked here: that needs the reflected classes.
#pragma once

#include "Level/LevelDescription.h"
#include "Level/LevelError.h"

#include <filesystem>
#include <string_view>

// FileLabel names the file in messages.
TLevelResult<FLevelDescription> ParseLevel(std::string_view Text, std::string_view FileLabel);

// Reads the file and parses it; messages name the file as Path is written.
// Files larger than MaxLevelFileBytes are refused rather than read.
TLevelResult<FLevelDescription> LoadLevelFile(const std::filesystem::path& Path);

inline constexpr SIZE_T MaxLevelFileBytes = SIZE_T(64) << 20;

// Deepest nesting of arrays and objects a level file may have (the format
// itself needs 4: level, actors, actor, location). Deeper documents are
// refused at the first array or object past it.
inline constexpr SIZE_T MaxLevelNesting = 32;

// Longest actor name or tag, in bytes of UTF-8 (the engine's names hold at
// most 1023 characters).
inline constexpr SIZE_T MaxLevelNameBytes = 1023;
