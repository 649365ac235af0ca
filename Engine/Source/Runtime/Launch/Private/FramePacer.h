// Paces frames to real time: frame k is due k fixed steps after Start. A
// frame that is late runs at once; the step stays fixed, so a slow frame
// never changes what play computes, only when it is seen. Unpaced (the
// -benchmark switch), every frame runs at once.
//
// The wait ends early when engine exit is requested: the exit signals
// (ExitSignals.h) interrupt the sleep, and their handler sets the exit flag.
#pragma once

#include "CoreTypes.h"

#include <ctime>

class FFramePacer
{
public:
    FFramePacer(bool bInRealTime, uint64 InFramesPerSecond);

    // Takes the clock: frame 0's time.
    void Start();
    // Returns once Frame is due (at once when unpaced or exit is requested).
    void WaitForFrame(uint64 Frame) const;

private:
    bool bRealTime;
    uint64 FramesPerSecond;
    timespec StartTime{};
};
