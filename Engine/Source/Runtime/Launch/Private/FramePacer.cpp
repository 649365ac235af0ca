/*
 * Turns a frame number into an absolute deadline on the monotonic clock and sleeps until then, so
 * lateness in one frame is not carried into the next.
 */
#include "FramePacer.h"

#include "Misc/AssertionMacros.h"
#include "Misc/EngineExit.h"

#include <cerrno>

namespace
{
constexpr uint64 NanosecondsPerSecond = 1'000'000'000;
}

FFramePacer::FFramePacer(bool bInRealTime, uint64 InFramesPerSecond)
    : bRealTime(bInRealTime), FramesPerSecond(InFramesPerSecond)
{
    checkf(FramesPerSecond > 0, "FFramePacer needs a positive frame rate");
}

void FFramePacer::Start()
{
    clock_gettime(CLOCK_MONOTONIC, &StartTime);
}

void FFramePacer::WaitForFrame(uint64 Frame) const
{
    if (!bRealTime)
        return;
    // Whole seconds and the remainder apart, so that the nanoseconds cannot
    // overflow however long play runs.
    const uint64 Seconds = Frame / FramesPerSecond;
    // At 60 frames per second, frame 90 gives 1 second and 30 * 1000000000 / 60 = 500000000
    // nanoseconds.
    const uint64 Nanoseconds = (Frame % FramesPerSecond) * NanosecondsPerSecond / FramesPerSecond;
    timespec Due = StartTime;
    Due.tv_sec += static_cast<time_t>(Seconds);
    Due.tv_nsec += static_cast<long>(Nanoseconds);
    // Both parts are below one second, so one carry is enough to keep tv_nsec in range.
    if (Due.tv_nsec >= static_cast<long>(NanosecondsPerSecond))
    {
        Due.tv_nsec -= static_cast<long>(NanosecondsPerSecond);
        ++Due.tv_sec;
    }
    while (!IsEngineExitRequested())
    {
        const int Result = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &Due, nullptr);
        if (Result != EINTR)
            return;
    }
}
