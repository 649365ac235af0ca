// Strict JSON reading for level files: the text becomes an ordered document
// (file order kept, so the first error reported is the first in the file), or
// an error. Beyond what the JSON grammar rejects, a duplicate key and a number
// too large for a double (1e999) are errors, each reported at its path; a
// syntax error is reported at its line and byte column.
#pragma once

#include "Level/LevelError.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace PellorkLevel
{
using FLevelJson = nlohmann::ordered_json;

std::optional<FLevelError> ParseLevelJson(std::string_view Text, std::string_view FileLabel, FLevelJson& Out);
} // namespace PellorkLevel
