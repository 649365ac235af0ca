// The play trace: JSON Lines, one object per event, written for programs
// (tests, tools) rather than people. Fields come in a fixed order; numbers are
// written in their shortest form that reads back exactly (-0.0 as "-0.0");
// a NaN or infinite number, which play should never produce, is written null
// so that the line stays valid JSON.
//
// Lines are collected in memory and written out in large blocks; Close (or
// the destructor) writes what is left and flushes. Not thread-safe: the game
// loop owns its trace.
#pragma once

#include "CoreTypes.h"
#include "Level/LevelDescription.h"
#include "Level/LevelError.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FPlayTrace
{
public:
    struct FEndActor
    {
        std::string_view Name;
        std::string_view ClassName;
        FLevelTriple Location{};
        std::optional<FLevelTriple> Velocity; // characters only
    };

    // Target "-" writes to stdout; anything else is a file, created or truncated.
    static TLevelResult<std::unique_ptr<FPlayTrace>> Open(const std::string& Target);

    // Writes to Stream, which stays open (and owned by the caller) after Close.
    explicit FPlayTrace(std::FILE* Stream);
    ~FPlayTrace();

    FPlayTrace(const FPlayTrace&) = delete;
    FPlayTrace& operator=(const FPlayTrace&) = delete;

    void BeginOverlap(uint64 Frame, double Time, std::string_view Actor, std::string_view Other);
    void Launched(uint64 Frame, double Time, std::string_view Actor, const FLevelTriple& Velocity, bool bXYOverride,
                  bool bZOverride);
    void Destroyed(uint64 Frame, double Time, std::string_view Actor);
    void End(uint64 Frame, double Time, std::span<const FEndActor> Actors);

    // Writes what is left and flushes. False when any write failed; the
    // trace takes no more events after this. Safe to call twice.
    bool Close();

private:
    FPlayTrace(std::FILE* InStream, bool bInOwnsStream);

    void BeginEvent(const char* Event, uint64 Frame, double Time);
    void EndEvent();
    void WriteBuffer();

    std::FILE* Stream;
    bool bOwnsStream;
    bool bFailed = false;
    std::string Buffer;
};
