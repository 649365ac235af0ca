#include "Delegates/IDelegateInstance.h"

#include <atomic>

namespace
{
// Constant-initialised, so handles can be taken by the earliest static
// initialiser.
constinit std::atomic<uint64> GNextDelegateHandleID{1};
}

uint64 FDelegateHandle::GenerateNewID()
{
    uint64 Result = GNextDelegateHandleID.fetch_add(1, std::memory_order_relaxed);
    // Only after 2^64 handles does the counter wrap; 0 must still never be handed out.
    while (Result == 0)
    {
        Result = GNextDelegateHandleID.fetch_add(1, std::memory_order_relaxed);
    }
    return Result;
}
