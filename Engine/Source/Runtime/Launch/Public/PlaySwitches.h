// The switches that shape play, read by the engine loop after the project is
// settled. Each is "-" and its name in any letter case; the value follows '='.
//   -benchmark          run frames as fast as possible (same fixed step)
//   -duration=SECONDS   play this long instead of the level's own duration
//   -trace=FILE         write the play trace (JSON Lines) to FILE; "-" means
//                       stdout, in place of the lines for people
// The first occurrence of a switch counts. A malformed value is bad input: an
// error naming the switch and what is wrong. Read from the argument bytes as
// given (switch names fold ASCII letters only), so that a trace file name
// that is not valid UTF-8 names exactly the file given.
#pragma once

#include "CoreTypes.h"
#include "Level/LevelError.h"

#include <optional>
#include <span>
#include <string>

struct FPlaySwitches
{
    bool bBenchmark = false;
    std::optional<double> Duration;  // positive and finite when set
    std::optional<std::string> Trace; // the bytes given, never empty

    static TLevelResult<FPlaySwitches> Parse(std::span<const std::string> ArgBytes);
};

// Where play switch errors say they come from.
inline constexpr const char* CommandLineOrigin = "command line";
