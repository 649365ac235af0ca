/*
 * Holds one lock-free exit flag that nothing here clears again.
 */
#include "Misc/EngineExit.h"

#include <atomic>

namespace
{
constinit std::atomic<bool> GIsRequestingExit{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler must be able to request exit");
} // namespace

void RequestEngineExit()
{
    // Pairs with the acquire load, so whoever sees the request also sees the writes made before
    // it.
    GIsRequestingExit.store(true, std::memory_order_release);
}

bool IsEngineExitRequested()
{
    return GIsRequestingExit.load(std::memory_order_acquire);
}
