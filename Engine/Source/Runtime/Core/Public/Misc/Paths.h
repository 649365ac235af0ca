// The engine's well-known directories and path helpers.
//
// Directories are wide text ending in "/". Where the engine defines a
// directory relative to the executable's directory (the base directory), the
// result is that relative path appended to the base directory, so it names
// the right place whatever the current directory is.
//
// Thread rules: BaseDir() and EngineDir() are made on their first call,
// thread-safely, and never change afterwards. The project file path is set
// during pre-initialisation on the main thread, before other threads read it.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>

struct FPaths
{
    // Directory of the running executable, absolute. Empty (the current
    // directory) when the system cannot tell where the executable is.
    static const std::u16string& BaseDir();

    // The engine directory for an executable in BaseDir: its default
    // "../../../Engine/" when that has a "Binaries" folder; else the fallback
    // (absolute, trailing "/", may be null) when "Binaries" appended to it
    // names a folder; else the default all the same.
    static std::u16string ChooseEngineDir(std::u16string_view BaseDir, const TCHAR* FallbackEngineDir);

    // ChooseEngineDir(BaseDir(), GForeignEngineDir), chosen on the first call
    // and kept for the run. Refers to the game module's GForeignEngineDir, so
    // only executables that link a game module may call it.
    static const std::u16string& EngineDir();

    // A packaged game's executable sits in <Project>/Binaries/<Platform>/, so
    // the project directory is two levels above the base directory.
    static std::u16string ProjectDir();

    static void SetProjectFilePath(std::u16string_view Path);
    // Empty until set.
    static const std::u16string& GetProjectFilePath();

    // "dir/Name.ext" -> "ext"; empty when the file name has no dot.
    static std::u16string_view GetExtension(std::u16string_view Path);
    // "dir/Name.ext" -> "Name".
    static std::u16string_view GetBaseFilename(std::u16string_view Path);

    static bool DirectoryExists(std::u16string_view Path);
};
