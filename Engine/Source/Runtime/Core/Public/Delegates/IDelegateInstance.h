// The interface every delegate instance implements, and delegate handles.
//
// A delegate instance is one binding (an object and a method, say) living in
// a delegate's storage. Delegates destroy their instances in place and release
// the storage themselves; they never delete an instance.
//
// The order of the virtual operations below is part of the contract: code
// built against these headers calls them by slot.
#pragma once

#include "CoreTypes.h"

class UObject;

// Names one binding for its whole life. Copies of a binding keep its handle;
// a new binding takes a new one. The default handle (0) names nothing.
class FDelegateHandle
{
public:
    enum EGenerateNewHandleType
    {
        GenerateNewHandle
    };

    constexpr FDelegateHandle() = default;

    // Takes the next value of a process-wide counter (atomic, never 0).
    explicit FDelegateHandle(EGenerateNewHandleType)
        : ID(GenerateNewID())
    {
    }

    constexpr bool IsValid() const { return ID != 0; }
    constexpr uint64 GetID() const { return ID; }
    void Reset() { ID = 0; }

    friend constexpr bool operator==(FDelegateHandle A, FDelegateHandle B) { return A.ID == B.ID; }

private:
    static uint64 GenerateNewID();

    uint64 ID = 0;
};

class IDelegateInstance
{
public:
    // Slot 0. Ends the instance; the storage stays with its delegate.
    virtual ~IDelegateInstance() = default;

    // Slot 1. The engine object the binding keeps, or null (raw bindings).
    virtual UObject* GetUObject() const = 0;

    // Slot 2. The address of the bound object.
    virtual const void* GetObjectForTimerManager() const = 0;

    // Slot 3. The bound code as an opaque value, to tell bindings apart.
    virtual uint64 GetBoundProgramCounterForTimerManager() const = 0;

    // Slot 4. True when InUserObject is the bound object.
    virtual bool HasSameObject(const void* InUserObject) const = 0;

    // Slot 5. True when the binding can be dropped: it is no longer safe to execute.
    virtual bool IsCompactable() const = 0;

    // Slot 6. True when the bound object can still be called.
    virtual bool IsSafeToExecute() const = 0;

    // Slot 7.
    virtual FDelegateHandle GetHandle() const = 0;
};
