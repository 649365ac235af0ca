// Errors of outside input: level files, map names, the project configuration
// and the trace file. Every such error is reported as one line on stderr and
// the program exits with status 2 before play starts; nothing here asserts on
// outside input.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>

// One error, rendered by ToString() as
//   <file>:<line>:<column>: <path>: <message>
// where the line and column (1-based, the column counted in bytes) are left
// out when zero and the path when empty. Path is the place inside a level
// file, e.g. "actors[2].properties.BumpPower". File holds the path as its
// bytes came (it may be any bytes). ToString() always yields a single line of
// valid UTF-8 that a terminal shows as it is: control characters and bytes
// that are not well-formed UTF-8 become \xNN, invisible, reordering and
// line-breaking code points \uXXXX (see AppendForMessage in LevelText.h). The
// line is at most MaxMessageLineBytes long: the file name takes at most
// MaxMessageFileBytes of it and the path at most MaxMessagePathBytes, and a
// part that does not fit ends in "...".
struct FLevelError
{
    std::string File;
    int32 Line = 0;
    int32 Column = 0;
    std::string Path;
    std::string Message;

    std::string ToString() const;
};

// Writes Error.ToString() and a newline to stderr, flushed: the one way a
// message about outside input reaches the user.
void PrintLevelError(const FLevelError& Error);

inline constexpr SIZE_T MaxMessageLineBytes = 1024;
inline constexpr SIZE_T MaxMessageFileBytes = 384;
inline constexpr SIZE_T MaxMessagePathBytes = 256;

// Longest outside text QuoteForMessage quotes whole, in characters (each
// escape counts as one): most file paths fit.
inline constexpr SIZE_T MaxQuotedCharacters = 80;

// Text quoted for a message: double quotes around it, JSON escapes inside, so
// that a name with quotes, control characters or NUL stays readable and on
// one line; bytes that are not well-formed UTF-8 and invisible code points
// are escaped as ToString() does. Text longer than MaxQuotedCharacters keeps
// its first and its last MaxQuotedCharacters / 2 characters, cut at character
// boundaries, with the cut marked between them: "/home/ann/levels/"..."/Mine.json"
// (the end of a path names the file).
std::string QuoteForMessage(std::string_view Text);

// Either a value or the error that prevented it.
template <typename T>
class TLevelResult
{
public:
    TLevelResult(T InValue) : State(std::in_place_index<0>, std::move(InValue)) {}
    TLevelResult(FLevelError InError) : State(std::in_place_index<1>, std::move(InError)) {}

    bool IsOk() const { return State.index() == 0; }

    const T& GetValue() const
    {
        checkf(IsOk(), "GetValue on a failed result; test IsOk() first");
        return std::get<0>(State);
    }
    T& GetValue()
    {
        checkf(IsOk(), "GetValue on a failed result; test IsOk() first");
        return std::get<0>(State);
    }
    const FLevelError& GetError() const
    {
        checkf(!IsOk(), "GetError on a successful result; test IsOk() first");
        return std::get<1>(State);
    }

private:
    std::variant<T, FLevelError> State;
};
