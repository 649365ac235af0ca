// What a level file may use as an actor name or a tag. Both become engine
// names; an actor name is also the last part of the actor's object path, so
// it may not hold the path separators either.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PellorkLevel
{
enum class ENameKind
{
    Actor, // besides the tag rules: no '/', '.' or ':'
    Tag,   // non-empty, at most MaxLevelNameBytes, not "None" in any letter case, no control characters,
           // space, '"', '\'' or ','
};

// What is wrong with Text as a name of that kind, or nothing.
std::optional<std::string> CheckLevelName(std::string_view Text, ENameKind Kind);
} // namespace PellorkLevel
