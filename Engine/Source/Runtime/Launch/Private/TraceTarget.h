// Keeps the play trace off the run's own input files. Opening the trace
// truncates it, so a trace named after the level being played, the project's
// configuration or the project file (by any path, symbolic link or hard link
// to it) would destroy that file; it is refused before the trace is opened.
// Files are compared by identity (device and inode, links followed), not by
// name. A target that does not exist yet is no input, and one that cannot be
// examined is left to the opening, which reports why.
#pragma once

#include "Level/LevelError.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct FRunInput
{
    const char* Role; // for the message: "level file", "configuration file", ...
    std::filesystem::path File;
};

// Null when Target (a file name, not "-") may be written; else the error,
// which names Target and the input it is.
std::optional<FLevelError> CheckTraceTarget(const std::string& Target, std::span<const FRunInput> Inputs);
