// Reads a whole input file (level, configuration) into memory, refusing
// directories and files above a size limit instead of reading them.
#pragma once

#include "CoreTypes.h"

#include <filesystem>
#include <optional>
#include <string>

namespace PellorkLevel
{
// On failure returns the message, e.g. "cannot read file: No such file or directory".
std::optional<std::string> ReadTextFile(const std::filesystem::path& Path, SIZE_T MaxBytes, std::string& Out);
} // namespace PellorkLevel
