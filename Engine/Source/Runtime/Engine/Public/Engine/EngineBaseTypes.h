// FTickFunction: an object's per-frame tick settings.
#pragma once

#include "CoreTypes.h"

// When in a frame a tick function runs, relative to physics.
enum ETickingGroup : uint8
{
    TG_PrePhysics,
    TG_StartPhysics,
    TG_DuringPhysics,
    TG_EndPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
    TG_LastDemotable,
    TG_NewlySpawned,
};

// The engine's defaults: may not tick, enabled from the start once allowed,
// before physics, every frame.
struct FTickFunction
{
    ETickingGroup TickGroup = TG_PrePhysics;
    // Whether the object may ever tick; set in its constructor.
    bool bCanEverTick = false;
    // Whether ticking starts enabled when play begins (when it may tick).
    bool bStartWithTickEnabled = true;
    // Seconds between ticks; 0: every frame.
    float TickInterval = 0.0f;
};
