// Sparse dynamic events: an event member that takes one byte inside its
// owner (its bound flag), with its listeners kept outside the object in the
// process-wide sparse-delegate storage, as one ordered list of script
// delegates per (owner, event name).
//
// Thread rules: the storage serialises itself under its own lock; calls of
// listeners run on the raising thread with the lock released, so a listener
// may add listeners or destroy objects (the list it is called from is a
// snapshot). The bound flag is a plain byte of the owner, written and read on
// the owner's thread.
#pragma once

#include "UObject/NameTypes.h"
#include "UObject/ScriptDelegates.h"

#include <vector>

class UObject;

// The bound flag of a sparse event: nonzero once a listener has been added.
struct FSparseDelegate
{
    bool IsBound() const { return bIsBound; }

    bool bIsBound = false;
};

struct FSparseDelegateStorage
{
    // When Delegate is not bound: changes nothing, returns false. Otherwise,
    // under the storage's lock, finds or makes the list of (Owner,
    // DelegateName), appends a copy of Delegate unless an equal one is there,
    // and returns true either way.
    static bool AddUnique(const UObject* Owner, FName DelegateName, FScriptDelegate Delegate);

    // Removes the listener equal to Delegate; returns whether there was one.
    static bool Remove(const UObject* Owner, FName DelegateName, const FScriptDelegate& Delegate);

    // A copy of the list of (Owner, DelegateName), empty when there is none.
    static std::vector<FScriptDelegate> GetListeners(const UObject* Owner, FName DelegateName);

    // Calls every bound listener of (Owner, DelegateName), in list order,
    // with the event's parameter block; listeners whose target no longer
    // resolves are skipped.
    static void Broadcast(const UObject* Owner, FName DelegateName, void* Parameters);

    // Drops every list kept under Owner. The object system calls it when an
    // object is destroyed, so a later object at the same address starts
    // without listeners.
    static void OnObjectDestroyed(const UObject* Owner);
};
