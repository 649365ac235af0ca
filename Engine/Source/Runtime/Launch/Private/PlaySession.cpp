/*
 * Runs one level from choosing its map to the closing report, stepping a world it owns by a fixed
 * time per frame. The world calls back into the session as its observer, and those callbacks feed
 * the trace and the printed lines. Calls go Create, BeginPlay, TickFrame until IsOver, then
 * EndPlay, which destroys the world; TickFrame and IsOver use the world untested, so neither may
 * follow it. Event times come from the world's frame number, not from a clock.
 */
#include "PlaySession.h"

#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Level/LevelLoader.h"
#include "Level/LevelSpawner.h"
#include "Level/PlayReport.h"
#include "TraceTarget.h"
#include "UObject/Class.h"

#include <vector>

namespace
{
FLevelTriple ToTriple(const FVector& V)
{
    return {V.X, V.Y, V.Z};
}
} // namespace

TLevelResult<std::unique_ptr<FPlaySession>> FPlaySession::Create(const FPlaySwitches& Switches,
                                                                 std::span<const std::string> Args,
                                                                 const std::filesystem::path& ProjectDir,
                                                                 const std::filesystem::path& ProjectFile)
{
    TLevelResult<FResolvedMap> Map = SelectMap(Args, ProjectDir);
    if (!Map.IsOk())
        return Map.GetError();
    TLevelResult<FLevelDescription> Level = LoadLevelFile(Map.GetValue().File);
    if (!Level.IsOk())
        return Level.GetError();
    FLevelDescription& Description = Level.GetValue();

    FWorldSettings Settings;
    Settings.GravityZ = Description.GravityZ;
    Settings.FloorZ = Description.FloorZ;
    std::unique_ptr<FPlaySession> Session(
        new FPlaySession(Switches, std::move(Map.GetValue()), Settings, Description.Duration));

    // On failure the return destroys Session and its world with the actors placed so far; no
    // observer is set yet, so nothing is reported.
    TLevelResult<std::vector<AActor*>> Actors = SpawnLevelActors(*Session->World, Description);
    if (!Actors.IsOk())
        return Actors.GetError();
    // Actors come back in file order, so one index pairs both lists. Spawning has named the
    // unnamed actors, which is why Name can be dereferenced.
    for (SIZE_T Index = 0; Index < Actors.GetValue().size(); ++Index)
        Session->LevelNames.emplace(Actors.GetValue()[Index], *Description.Actors[Index].Name);

    // Opened last, so that a level that fails leaves an earlier trace alone.
    if (Switches.Trace)
    {
        // Opening a file truncates it, so a target is first checked against the files this run
        // reads; stdout has nothing to lose.
        if (*Switches.Trace != "-")
        {
            const FRunInput Inputs[] = {{"level file", Session->Map.File},
                                        {"configuration file", ProjectDir / DefaultMapConfigFile},
                                        {"project file", ProjectFile}};
            if (std::optional<FLevelError> Refused = CheckTraceTarget(*Switches.Trace, Inputs))
                return std::move(*Refused);
        }
        TLevelResult<std::unique_ptr<FPlayTrace>> Trace = FPlayTrace::Open(*Switches.Trace);
        if (!Trace.IsOk())
            return Trace.GetError();
        Session->Trace = std::move(Trace.GetValue());
        Session->TraceTarget = *Switches.Trace;
        // Printed lines would break up the JSON Lines on stdout, so PrintLine is silenced.
        if (*Switches.Trace == "-")
            Session->HumanOut = nullptr;
    }
    return Session;
}

// A duration from the switches wins over the level's: 2 against 8 plays 2 seconds. With neither,
// Duration stays empty and sets no end.
FPlaySession::FPlaySession(const FPlaySwitches& Switches, FResolvedMap InMap, const FWorldSettings& Settings,
                           std::optional<double> LevelDuration)
    : Map(std::move(InMap)), Duration(Switches.Duration ? Switches.Duration : LevelDuration),
      World(std::make_unique<UWorld>(Settings)), Pacer(!Switches.bBenchmark, FramesPerSecond)
{
}

FPlaySession::~FPlaySession()
{
    // World is null after EndPlay. Otherwise the observer is detached first, so that tearing down
    // the world cannot call into a session being destroyed.
    if (World)
        World->SetObserver(nullptr);
}

void FPlaySession::PrintLine(const std::string& Line) const
{
    if (!HumanOut)
        return;
    std::fputs(Line.c_str(), HumanOut);
    std::fputc('\n', HumanOut);
}

// Actors that did not come from the level file are not in LevelNames and go by their object name.
std::string FPlaySession::NameOf(const AActor* Actor) const
{
    const auto It = LevelNames.find(Actor);
    return It != LevelNames.end() ? It->second : Actor->GetName();
}

void FPlaySession::BeginPlay()
{
    // The order matters: actors are counted before play can change their number, the observer is
    // set before events can start, and the pacer starts last so that begin play uses up none of
    // frame 1's time.
    PrintLine(FormatLevelLoadedLine(Map.Name, static_cast<SIZE_T>(World->GetActors().Num())));
    World->SetObserver(this);
    World->BeginPlay();
    Pacer.Start();
}

void FPlaySession::TickFrame()
{
    // A world that stopped updating overlaps has ended play: no frame follows.
    if (World->HasPassedOverlapLimit())
        return;
    Pacer.WaitForFrame(World->GetFrameNumber() + 1);
    World->Tick(FixedStep);
}

bool FPlaySession::IsOver() const
{
    // At 60 frames per second a duration of 8 is reached at frame 480. The engine loop asks only
    // after a tick.
    return World->HasPassedOverlapLimit() || (Duration && FrameTime(World->GetFrameNumber()) >= *Duration);
}

bool FPlaySession::EndPlay()
{
    if (bEnded)
        return true;
    bEnded = true;
    const uint64 Frame = World->GetFrameNumber();
    const double Time = FrameTime(Frame);
    const bool bStopped = World->HasPassedOverlapLimit();
    if (bStopped)
    {
        const FLevelError Stop{Map.File.native(), 0, 0, {},
                               "play stopped at frame " + std::to_string(Frame) + ": more than " +
                                   std::to_string(World->GetSettings().MaxOverlapPairs) +
                                   " overlapping pairs of shapes (the limit)"};
        PrintLevelError(Stop);
    }
    bool bTraceWritten = true;
    if (Trace)
    {
        const TArray<AActor*>& Live = World->GetActors();
        // The records only view their texts, which must outlive them.
        std::vector<std::string> Texts;
        // Two texts per actor, so 3 actors reserve 6. Growing the vector would move the strings
        // and leave the views taken earlier dangling.
        Texts.reserve(2 * static_cast<SIZE_T>(Live.Num()));
        std::vector<FPlayTrace::FEndActor> EndActors;
        for (const AActor* Actor : Live)
        {
            FPlayTrace::FEndActor& End = EndActors.emplace_back();
            End.Name = Texts.emplace_back(NameOf(Actor));
            End.ClassName = Texts.emplace_back(Actor->GetClass()->GetName());
            End.Location = ToTriple(Actor->GetActorLocation());
            if (const ACharacter* Character = Cast<ACharacter>(Actor))
                End.Velocity = ToTriple(Character->GetVelocity());
        }
        Trace->End(Frame, Time, EndActors);
        bTraceWritten = Trace->Close();
        if (!bTraceWritten)
        {
            PrintLevelError(FLevelError{TraceTarget, 0, 0, {}, "writing the trace failed"});
        }
    }
    PrintLine(FormatPlayEndLine(Frame, Time, Launches));
    if (HumanOut)
        std::fflush(HumanOut);

    // The end of play is not a round of destructions to report.
    World->SetObserver(nullptr);
    World.reset();
    // Stopping at the overlap limit counts as a failure even when the trace was written in full.
    return bTraceWritten && !bStopped;
}

void FPlaySession::OnBeginOverlap(AActor* Actor, AActor* OtherActor)
{
    if (!Trace)
        return;
    const uint64 Frame = World->GetFrameNumber();
    Trace->BeginOverlap(Frame, FrameTime(Frame), NameOf(Actor), NameOf(OtherActor));
}

void FPlaySession::OnLaunched(ACharacter* Character, const FVector& LaunchVelocity, bool bXYOverride, bool bZOverride)
{
    // Counted with or without a trace, since the closing line prints the total.
    ++Launches;
    const uint64 Frame = World->GetFrameNumber();
    const std::string Name = NameOf(Character);
    if (Trace)
        Trace->Launched(Frame, FrameTime(Frame), Name, ToTriple(LaunchVelocity), bXYOverride, bZOverride);
    PrintLine(FormatLaunchLine(FrameTime(Frame), Name, ToTriple(LaunchVelocity)));
}

void FPlaySession::OnActorDestroyed(AActor* Actor)
{
    if (Trace)
    {
        const uint64 Frame = World->GetFrameNumber();
        Trace->Destroyed(Frame, FrameTime(Frame), NameOf(Actor));
    }
    // Done even without a trace, and only after NameOf has read the entry: the map is keyed by
    // address, and a later actor placed at the same address would otherwise inherit this name.
    LevelNames.erase(Actor);
}
