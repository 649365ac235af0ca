#include "Level/PlayReport.h"

#include "Level/LevelError.h"
#include "Level/LevelText.h"

#include <charconv>

namespace
{
void AppendFixed3(std::string& Out, double D, SIZE_T Width)
{
    char Buffer[64];
    const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), D, std::chars_format::fixed, 3);
    const SIZE_T Length = Result.ec == std::errc() ? static_cast<SIZE_T>(Result.ptr - Buffer) : 0;
    if (Length < Width)
        Out.append(Width - Length, ' ');
    Out.append(Buffer, Length);
}

void AppendShort(std::string& Out, double D)
{
    char Buffer[64];
    // + 0.0 turns -0 into 0: people need no signed zero.
    const std::to_chars_result Result =
        std::to_chars(Buffer, Buffer + sizeof(Buffer), D + 0.0, std::chars_format::general, 6);
    Out.append(Buffer, Result.ec == std::errc() ? Result.ptr : Buffer);
}

std::string Counted(uint64 N, const char* One, const char* Many)
{
    return std::to_string(N) + " " + (N == 1 ? One : Many);
}
} // namespace

std::string FormatLevelLoadedLine(std::string_view MapName, SIZE_T ActorCount)
{
    // The map may be any path the user gave: written as error messages write
    // file names, so that no byte of it reaches the terminal as a command.
    std::string Out = "Loaded ";
    PellorkLevel::AppendLinePart(Out, MapName, MaxMessageFileBytes);
    return Out + " (" + Counted(ActorCount, "actor", "actors") + ")";
}

std::string FormatLaunchLine(double Time, std::string_view Actor, const FLevelTriple& Velocity)
{
    std::string Out = "[";
    AppendFixed3(Out, Time, 7);
    Out += "s] Launched ";
    // A level may name its actors with any printable text, of any length.
    PellorkLevel::AppendLinePart(Out, Actor, MaxMessagePathBytes);
    Out += " with velocity (";
    for (SIZE_T I = 0; I < 3; ++I)
    {
        if (I > 0)
            Out += ", ";
        AppendShort(Out, Velocity[I]);
    }
    Out += ")";
    return Out;
}

std::string FormatPlayEndLine(uint64 Frames, double Seconds, uint64 Launches)
{
    std::string Out = "Played " + Counted(Frames, "frame", "frames") + " (";
    AppendFixed3(Out, Seconds, 0);
    Out += " s), " + Counted(Launches, "launch", "launches");
    return Out;
}
