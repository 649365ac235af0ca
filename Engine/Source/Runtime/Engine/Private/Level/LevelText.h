// Text helpers shared by the level loader, the map and configuration readers
// and the trace writer. Locale-independent (std::to_chars), so a trace reads
// the same whatever locale the process runs in.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>

namespace PellorkLevel
{
// Shortest text that reads back as exactly D. -0.0 is written "-0.0" so that
// readers that take "-0" for the integer 0 keep the sign. Not for NaN or
// infinities (the callers handle those).
void AppendRoundTripNumber(std::string& Out, double D);
std::string RoundTripNumber(double D);

// JSON string literal, quotes included. Bytes >= 0x80 pass through unchanged.
void AppendJsonString(std::string& Out, std::string_view Text);

// One character for a message, in single quotes: 'x', '"', '\n', '\u0001'.
std::string QuoteCharacter(char C);

// Path of a member: "actors" at the top, "actors[2].class" below. Keys that
// are not plain identifiers are written ["like this"].
std::string AppendKeyToPath(std::string_view Path, std::string_view Key);
std::string AppendIndexToPath(std::string_view Path, SIZE_T Index);

char ToLowerAscii(char C);
bool EqualsIgnoreCaseAscii(std::string_view A, std::string_view B);
std::string ToLowerAsciiString(std::string_view Text);
bool EndsWithIgnoreCaseAscii(std::string_view Text, std::string_view Suffix);
std::string_view TrimAscii(std::string_view Text);

// strerror for messages, thread-safe.
std::string DescribeErrno(int Errno);
} // namespace PellorkLevel
