// One play of one level, from loading it to the end of play: the world, the
// pacing of its frames, and what play shows (the lines for people on stdout,
// the trace for programs). Made by the engine loop's initialisation, ticked
// once per frame, ended by the engine loop's exit.
//
// Frame 0 is the start of play (begin play, then the start-of-play overlap
// update); frame k >= 1 is the k-th fixed step of 1/60 s, at time k/60 s.
// Play is over once the time reaches the duration (the -duration switch, else
// the level's); without either it lasts until exit is requested. It is also
// over, as a failure, once the world's overlap update passes its limit of
// pairs (a crowd of overlapping actors): no frame is played after that one.
//
// Main thread only.
#pragma once

#include "CoreTypes.h"
#include "Engine/World.h"
#include "FramePacer.h"
#include "Level/LevelError.h"
#include "Level/MapPath.h"
#include "Level/PlayTrace.h"
#include "PlaySwitches.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

class FPlaySession final : public IWorldObserver
{
public:
    static constexpr uint64 FramesPerSecond = 60;
    static constexpr double FixedStep = 1.0 / static_cast<double>(FramesPerSecond);

    // Chooses the map (Args are the program's arguments, the bytes given,
    // without the program name), loads the level, places its actors and opens
    // the trace, which may not be any of the run's input files (the level,
    // the project's configuration, ProjectFile). Any error is bad input;
    // nothing has played then.
    static TLevelResult<std::unique_ptr<FPlaySession>> Create(const FPlaySwitches& Switches,
                                                              std::span<const std::string> Args,
                                                              const std::filesystem::path& ProjectDir,
                                                              const std::filesystem::path& ProjectFile);
    ~FPlaySession() override;

    // Frame 0. Prints the "Loaded" line first.
    void BeginPlay();
    // The next frame, paced unless -benchmark.
    void TickFrame();
    bool IsOver() const;
    // Writes the end event and the closing line, flushes the trace and
    // destroys the world. False when play was stopped by the overlap limit or
    // the trace could not be written; the message is on stderr then.
    bool EndPlay();

    // IWorldObserver
    void OnBeginOverlap(AActor* Actor, AActor* OtherActor) override;
    void OnLaunched(ACharacter* Character, const FVector& LaunchVelocity, bool bXYOverride, bool bZOverride) override;
    void OnActorDestroyed(AActor* Actor) override;

private:
    FPlaySession(const FPlaySwitches& Switches, FResolvedMap InMap, const FWorldSettings& Settings,
                 std::optional<double> LevelDuration);

    static double FrameTime(uint64 Frame) { return static_cast<double>(Frame) / static_cast<double>(FramesPerSecond); }
    std::string NameOf(const AActor* Actor) const;
    void PrintLine(const std::string& Line) const;

    FResolvedMap Map;
    std::optional<double> Duration;
    std::unique_ptr<UWorld> World;
    std::unique_ptr<FPlayTrace> Trace;
    std::string TraceTarget;
    // Null when the trace goes to stdout: the lines for people give way to it.
    std::FILE* HumanOut = stdout;
    FFramePacer Pacer;
    uint64 Launches = 0;
    bool bEnded = false;
    // The names as the level writes them (the name table keeps the letter
    // case in which a name was first seen, which may be a tag's).
    std::unordered_map<const AActor*, std::string> LevelNames;
};
