// Comparison of wide texts ignoring letter case. Only the ASCII letters fold
// (A-Z equals a-z); every other character compares as it stands, which is
// the rule used for switches, file extensions and project names.
#pragma once

#include "CoreTypes.h"

#include <string_view>

bool EqualsIgnoreCase(std::u16string_view A, std::u16string_view B);
