// A small INI reader for the project's configuration files: "[Section]"
// lines open a section, "Key=Value" lines set a key in it; lines whose first
// non-blank character is ';' or '#' are comments; keys, values and section
// names are trimmed of blanks. Section and key names compare ignoring ASCII
// letter case. A line that is none of these, a key before any section, an
// empty key or section name, and a key set twice in one section are errors
// with file and line.
#pragma once

#include "CoreTypes.h"
#include "Level/LevelError.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class FConfigFile
{
public:
    struct FEntry
    {
        std::string Value;
        int32 Line = 0;
    };

    static TLevelResult<FConfigFile> Parse(std::string_view Text, std::string_view FileLabel);
    static TLevelResult<FConfigFile> Load(const std::filesystem::path& Path);

    // Null when the section or the key is absent.
    const FEntry* Find(std::string_view Section, std::string_view Key) const;

    const std::string& GetFile() const { return File; }

private:
    std::string File;
    // Lower-cased section name -> lower-cased key -> entry.
    std::map<std::string, std::map<std::string, FEntry>> Sections;
};
