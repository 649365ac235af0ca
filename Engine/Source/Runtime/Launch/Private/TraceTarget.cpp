/*
 * Looks up the target's file identity once, then returns an error for the first input that shares
 * it.
 */
#include "TraceTarget.h"

#include <sys/stat.h>

std::optional<FLevelError> CheckTraceTarget(const std::string& Target, std::span<const FRunInput> Inputs)
{
    struct stat TargetStat = {};
    if (stat(Target.c_str(), &TargetStat) != 0)
        return std::nullopt;
    for (const FRunInput& Input : Inputs)
    {
        struct stat InputStat = {};
        // An input that cannot be examined is skipped, so a match with a later one is still found.
        if (stat(Input.File.c_str(), &InputStat) != 0)
            continue;
        if (InputStat.st_dev == TargetStat.st_dev && InputStat.st_ino == TargetStat.st_ino)
            return FLevelError{Target, 0, 0, {},
                               std::string("refusing to write the trace over the ") + Input.Role + " " +
                                   QuoteForMessage(Input.File.native())};
    }
    return std::nullopt;
}
