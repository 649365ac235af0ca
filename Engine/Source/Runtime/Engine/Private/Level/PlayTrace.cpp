/*
 * Writes what happens during play as JSON, one object per line, to a file or to standard output.
 * Each event method builds its line in a shared buffer between BeginEvent and EndEvent, and the
 * buffer goes to the stream in large blocks. A failed write does not interrupt play but sets a
 * flag, so a caller learns of it only from the result of Close. The destructor closes the trace as
 * well, but drops that result.
 */
#include "Level/PlayTrace.h"

#include "Level/LevelText.h"

#include <cerrno>
#include <cmath>

namespace
{
// Write out in blocks of about this size; the rest waits for Close.
constexpr SIZE_T FlushThreshold = SIZE_T(1) << 20;

// JSON has no way to write NaN or infinity, so null takes their place and the line stays
// parseable.
void AppendNumber(std::string& Out, double D)
{
    if (std::isfinite(D))
        PellorkLevel::AppendRoundTripNumber(Out, D);
    else
        Out += "null";
}

void AppendTriple(std::string& Out, const FLevelTriple& V)
{
    Out += '[';
    for (SIZE_T I = 0; I < 3; ++I)
    {
        if (I > 0)
            Out += ',';
        AppendNumber(Out, V[I]);
    }
    Out += ']';
}
} // namespace

TLevelResult<std::unique_ptr<FPlayTrace>> FPlayTrace::Open(const std::string& Target)
{
    // Standard output is not owned, so Close flushes it but leaves it open for the rest of the
    // process.
    if (Target == "-")
        return std::unique_ptr<FPlayTrace>(new FPlayTrace(stdout, false));
    if (Target.empty())
        return FLevelError{"-trace", 0, 0, {}, "empty file name"};
    // An existing file is emptied, and binary mode keeps line ends as a single "\n" on every
    // platform.
    std::FILE* Stream = std::fopen(Target.c_str(), "wb");
    if (!Stream)
        return FLevelError{Target, 0, 0, {}, "cannot open trace file: " + PellorkLevel::DescribeErrno(errno)};
    return std::unique_ptr<FPlayTrace>(new FPlayTrace(Stream, true));
}

// The stream stays the caller's, who must keep it open until the trace is closed.
FPlayTrace::FPlayTrace(std::FILE* InStream) : FPlayTrace(InStream, false) {}

FPlayTrace::FPlayTrace(std::FILE* InStream, bool bInOwnsStream) : Stream(InStream), bOwnsStream(bInOwnsStream)
{
    checkf(Stream != nullptr, "FPlayTrace needs a stream to write to");
}

FPlayTrace::~FPlayTrace()
{
    Close();
}

// Leaves the object open, as in {"event":"destroyed","frame":12,"time":0.5, so further fields
// begin with a comma and EndEvent must follow. Event is copied without escaping and has to be
// plain text.
void FPlayTrace::BeginEvent(const char* Event, uint64 Frame, double Time)
{
    Buffer += "{\"event\":\"";
    Buffer += Event;
    Buffer += "\",\"frame\":";
    Buffer += std::to_string(Frame);
    Buffer += ",\"time\":";
    AppendNumber(Buffer, Time);
}

void FPlayTrace::EndEvent()
{
    Buffer += "}\n";
    // Tested only after a whole line, so a block ends at a line end and may exceed the threshold.
    if (Buffer.size() >= FlushThreshold)
        WriteBuffer();
}

void FPlayTrace::WriteBuffer()
{
    // After Close the events have nowhere to go; dropping them keeps the buffer from growing
    // without bound.
    if (!Stream)
    {
        Buffer.clear();
        return;
    }
    // A short write marks the trace as failed for good. The buffer is emptied even so, and later
    // blocks are still tried.
    if (!Buffer.empty() && std::fwrite(Buffer.data(), 1, Buffer.size(), Stream) != Buffer.size())
        bFailed = true;
    Buffer.clear();
}

void FPlayTrace::BeginOverlap(uint64 Frame, double Time, std::string_view Actor, std::string_view Other)
{
    BeginEvent("begin_overlap", Frame, Time);
    Buffer += ",\"actor\":";
    PellorkLevel::AppendJsonString(Buffer, Actor);
    Buffer += ",\"other\":";
    PellorkLevel::AppendJsonString(Buffer, Other);
    EndEvent();
}

void FPlayTrace::Launched(uint64 Frame, double Time, std::string_view Actor, const FLevelTriple& Velocity,
                          bool bXYOverride, bool bZOverride)
{
    BeginEvent("launched", Frame, Time);
    Buffer += ",\"actor\":";
    PellorkLevel::AppendJsonString(Buffer, Actor);
    Buffer += ",\"velocity\":";
    AppendTriple(Buffer, Velocity);
    Buffer += bXYOverride ? ",\"xy_override\":true" : ",\"xy_override\":false";
    Buffer += bZOverride ? ",\"z_override\":true" : ",\"z_override\":false";
    EndEvent();
}

void FPlayTrace::Destroyed(uint64 Frame, double Time, std::string_view Actor)
{
    BeginEvent("destroyed", Frame, Time);
    Buffer += ",\"actor\":";
    PellorkLevel::AppendJsonString(Buffer, Actor);
    EndEvent();
}

void FPlayTrace::End(uint64 Frame, double Time, std::span<const FEndActor> Actors)
{
    BeginEvent("end", Frame, Time);
    Buffer += ",\"actors\":[";
    for (SIZE_T I = 0; I < Actors.size(); ++I)
    {
        const FEndActor& Actor = Actors[I];
        if (I > 0)
            Buffer += ',';
        Buffer += "{\"name\":";
        PellorkLevel::AppendJsonString(Buffer, Actor.Name);
        Buffer += ",\"class\":";
        PellorkLevel::AppendJsonString(Buffer, Actor.ClassName);
        Buffer += ",\"location\":";
        AppendTriple(Buffer, Actor.Location);
        // Actors without a velocity have no such field at all, rather than a null.
        if (Actor.Velocity)
        {
            Buffer += ",\"velocity\":";
            AppendTriple(Buffer, *Actor.Velocity);
        }
        Buffer += '}';
    }
    Buffer += ']';
    EndEvent();
}

bool FPlayTrace::Close()
{
    // Calling Close again repeats the first result, and the destructor relies on this after an
    // explicit Close.
    if (!Stream)
        return !bFailed;
    WriteBuffer();
    // Data may still sit in the stream's own buffer, so some write errors, such as a full disk,
    // show only here or in fclose.
    if (std::fflush(Stream) != 0)
        bFailed = true;
    if (bOwnsStream && std::fclose(Stream) != 0)
        bFailed = true;
    Stream = nullptr;
    return !bFailed;
}
