// Which level file to play. A map is named either by a content name,
// "/Game/Maps/Demo" -> <project dir>/Content/Maps/Demo.json, or by a path to a
// ".json" file, taken as given (its bytes, which need not be UTF-8). A
// content name never leaves the content directory: its segments must be
// non-empty and may not hold '.', '\\', ':', blanks, control characters or the
// other characters the engine refuses in package names, and its file, with
// symbolic links resolved, must lie inside the content directory (itself
// resolved).
//
// The map comes from the command line (the first argument that does not
// begin with '-' and is not the project file), else from the project's
// configuration: key GameDefaultMap in section
// [/Script/EngineSettings.GameMapsSettings] of Config/DefaultEngine.ini.
#pragma once

#include "CoreTypes.h"
#include "Level/LevelError.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A map name and where it was found, for messages.
struct FMapReference
{
    std::string Name;
    std::string Origin; // "command line" or the configuration file
    int32 Line = 0;     // line in Origin, 0 for the command line
};

struct FResolvedMap
{
    std::string Name;            // as written, for the "Loaded ..." line
    std::filesystem::path File;  // the level file to read
};

inline constexpr std::string_view DefaultMapConfigFile = "Config/DefaultEngine.ini";
inline constexpr std::string_view DefaultMapSection = "/Script/EngineSettings.GameMapsSettings";
inline constexpr std::string_view DefaultMapKey = "GameDefaultMap";

// True for an argument naming a project file: extension ".uproject", in any letter case.
bool IsProjectFileArgument(std::string_view Arg);

// Args are the program's arguments without the program name.
std::optional<FMapReference> FindMapArgument(std::span<const std::string> Args);

// The default map of the project in ProjectDir, from DefaultMapConfigFile.
TLevelResult<FMapReference> ReadDefaultMap(const std::filesystem::path& ProjectDir);

// Reads the file system to resolve the links of a content name's file.
TLevelResult<FResolvedMap> ResolveMapPath(const FMapReference& Map, const std::filesystem::path& ProjectDir);

// FindMapArgument, else ReadDefaultMap; then ResolveMapPath.
TLevelResult<FResolvedMap> SelectMap(std::span<const std::string> Args, const std::filesystem::path& ProjectDir);
