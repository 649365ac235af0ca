/*
 * Stores the listeners of events outside their owning objects, in one process-wide table keyed by
 * owner address and event name. The mutex guards the table; Broadcast copies the list under it and
 * calls the listeners unlocked. An owner's entries must be dropped through OnObjectDestroyed when
 * it dies, or a later object at the same address would inherit them.
 */
#include "UObject/SparseDelegate.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace
{
struct FOwnerEvent
{
    FName DelegateName;
    std::vector<FScriptDelegate> Listeners;
};

struct FStorage
{
    std::mutex Mutex;
    // Per owner its events; an owner has few, so a short list beats a map.
    std::unordered_map<const UObject*, std::vector<FOwnerEvent>> Owners;
    // Lets object destruction skip the lock while nothing is stored.
    std::atomic<bool> bAnyOwner{false};
};

FStorage& GetStorage()
{
    // Never destroyed: objects may be destroyed during static destruction.
    static FStorage* Storage = new FStorage;
    return *Storage;
}

// The caller must hold the mutex, and the result is good only while it does: adding an event can
// move the lists.
std::vector<FScriptDelegate>* FindListeners(FStorage& Storage, const UObject* Owner, FName DelegateName)
{
    auto It = Storage.Owners.find(Owner);
    if (It == Storage.Owners.end())
        return nullptr;
    for (FOwnerEvent& Event : It->second)
    {
        if (Event.DelegateName == DelegateName)
            return &Event.Listeners;
    }
    return nullptr;
}

// A snapshot of a list taken under the lock, kept inline for the usual few.
class FListenerSnapshot
{
public:
    explicit FListenerSnapshot(const std::vector<FScriptDelegate>& Listeners) : Count(Listeners.size())
    {
        // Up to 4 listeners go to the inline array, 5 or more to the vector; begin makes the same
        // test on Count, so the two must agree.
        if (Count <= InlineCount)
            std::copy(Listeners.begin(), Listeners.end(), Inline);
        else
            Heap = Listeners;
    }
    const FScriptDelegate* begin() const { return Count <= InlineCount ? Inline : Heap.data(); }
    const FScriptDelegate* end() const { return begin() + Count; }

private:
    static constexpr SIZE_T InlineCount = 4;
    SIZE_T Count;
    FScriptDelegate Inline[InlineCount];
    std::vector<FScriptDelegate> Heap;
};
} // namespace

bool FSparseDelegateStorage::AddUnique(const UObject* Owner, FName DelegateName, FScriptDelegate Delegate)
{
    if (!Delegate.IsBound())
        return false;
    FStorage& Storage = GetStorage();
    std::lock_guard Lock(Storage.Mutex);
    std::vector<FScriptDelegate>* Listeners = FindListeners(Storage, Owner, DelegateName);
    if (!Listeners)
    {
        std::vector<FOwnerEvent>& Events = Storage.Owners[Owner];
        Listeners = &Events.emplace_back(FOwnerEvent{DelegateName, {}}).Listeners;
        Storage.bAnyOwner.store(true, std::memory_order_relaxed);
    }
    // A listener already present is not added again, yet the call still returns true; false means
    // that the delegate was unbound.
    if (std::find(Listeners->begin(), Listeners->end(), Delegate) == Listeners->end())
        Listeners->push_back(Delegate);
    return true;
}

bool FSparseDelegateStorage::Remove(const UObject* Owner, FName DelegateName, const FScriptDelegate& Delegate)
{
    FStorage& Storage = GetStorage();
    std::lock_guard Lock(Storage.Mutex);
    std::vector<FScriptDelegate>* Listeners = FindListeners(Storage, Owner, DelegateName);
    if (!Listeners)
        return false;
    auto It = std::find(Listeners->begin(), Listeners->end(), Delegate);
    if (It == Listeners->end())
        return false;
    // The event entry stays even when its list runs empty; Broadcast treats an empty list like a
    // missing one.
    Listeners->erase(It);
    return true;
}

std::vector<FScriptDelegate> FSparseDelegateStorage::GetListeners(const UObject* Owner, FName DelegateName)
{
    FStorage& Storage = GetStorage();
    std::lock_guard Lock(Storage.Mutex);
    const std::vector<FScriptDelegate>* Listeners = FindListeners(Storage, Owner, DelegateName);
    return Listeners ? *Listeners : std::vector<FScriptDelegate>();
}

void FSparseDelegateStorage::Broadcast(const UObject* Owner, FName DelegateName, void* Parameters)
{
    FStorage& Storage = GetStorage();
    std::unique_lock Lock(Storage.Mutex);
    const std::vector<FScriptDelegate>* Listeners = FindListeners(Storage, Owner, DelegateName);
    if (!Listeners || Listeners->empty())
        return;
    const FListenerSnapshot Snapshot(*Listeners);
    // Unlocked before the calls, since a listener may add or remove listeners, which locks the
    // same mutex. Such changes count from the next broadcast, so a listener removed meanwhile
    // still gets its turn in this one.
    Lock.unlock();
    for (const FScriptDelegate& Listener : Snapshot)
        Listener.ProcessDelegate(Parameters);
}

void FSparseDelegateStorage::OnObjectDestroyed(const UObject* Owner)
{
    FStorage& Storage = GetStorage();
    // Nothing resets the flag, so once AddUnique has stored a first listener, each destruction
    // takes the lock.
    if (!Storage.bAnyOwner.load(std::memory_order_relaxed))
        return;
    std::lock_guard Lock(Storage.Mutex);
    Storage.Owners.erase(Owner);
}
