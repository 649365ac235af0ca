// Strict JSON reading for level files: the text becomes an ordered document
// (file order kept, so the first error reported is the first in the file), or
// an error. Beyond what the JSON grammar rejects, a duplicate key, a number
// too large for a double (1e999) and nesting deeper than MaxLevelNesting are
// errors; anything but white space after the document is one too, a NUL byte
// included. A duplicate key or a number out of range is reported at its path,
// a syntax error and too deep a nesting at their line and byte column.
#pragma once

#include "Level/LevelError.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace PellorkLevel
{
using FLevelJson = nlohmann::ordered_json;

std::optional<FLevelError> ParseLevelJson(std::string_view Text, std::string_view FileLabel, FLevelJson& Out);

// An integer written with more than 64 bits' worth of digits (below -2^63 or
// above 2^64 - 1) becomes a binary value holding its text, which no JSON text
// makes otherwise: a double would lose that it was written as an integer,
// and the rule it then breaks is the range of the property it is meant for.
bool IsWideInteger(const FLevelJson& Value);
// The integer's text, e.g. "-9223372036854775809". Only for IsWideInteger.
std::string_view WideIntegerText(const FLevelJson& Value);
// The nearest double, as the parser reads any other number. Only for IsWideInteger.
double WideIntegerValue(const FLevelJson& Value);
} // namespace PellorkLevel
