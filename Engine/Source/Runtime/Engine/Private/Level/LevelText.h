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

// How AppendForMessage writes control characters (and '"' and '\\').
enum class EMessageEscapes
{
    Json,  // inside a quoted excerpt: \" \\ \n \u0001, as in a JSON string
    Bytes, // anywhere else in a line: \x01; quotes and backslashes as they are
};

// Bytes of the mark a caller writes where AppendForMessage cut the text ("...").
inline constexpr SIZE_T MessageCutMarkBytes = 3;

// Appends Text so that a terminal shows it as it is, on one line: well-formed
// printable UTF-8 unchanged; a byte that is not part of well-formed UTF-8 as
// \xNN; control characters as Escapes says; code points that are invisible,
// reorder text or break lines (C1 controls, bidirectional controls, line and
// paragraph separators, zero-width and tag characters) as \uXXXX or
// \UXXXXXXXX. At most MaxCharacters characters of Text and MaxBytes bytes of
// output. Returns false when Text did not fit; what was written then ends at
// a character boundary with room for MessageCutMarkBytes more within MaxBytes.
bool AppendForMessage(std::string& Out, std::string_view Text, EMessageEscapes Escapes, SIZE_T MaxCharacters,
                      SIZE_T MaxBytes);

// Where the last Count characters of Text begin, characters counted as
// AppendForMessage counts them (a byte that is not well-formed UTF-8 is one).
SIZE_T StartOfLastCharacters(std::string_view Text, SIZE_T Count);

// A part of a message line outside quotes (a file name, a path, the message):
// Bytes escapes, at most MaxBytes, ending in "..." when cut.
void AppendLinePart(std::string& Out, std::string_view Part, SIZE_T MaxBytes);

// Unquoted outside text in a message (a number as written): at most
// MaxQuotedCharacters characters, ending in "..." when cut.
std::string ExcerptForMessage(std::string_view Text);

// Path of a member: "actors" at the top, "actors[2].class" below. Keys that
// are not plain identifiers, or longer than a quoted excerpt, are written
// ["like this"] as QuoteForMessage writes them (cut when long).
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
