// FWeakObjectPtr: designates an object without keeping it alive.
//
// Keeps the object's slot in the object array and that slot's serial number;
// Get() yields the object while it lives in that slot and is not awaiting
// destruction (RF_BeginDestroyed), and null afterwards, even once the slot
// has been reused by another object. Reading is safe from any thread; the
// answer may be stale by the time a caller on another thread uses it.
#pragma once

#include "CoreTypes.h"

class UObject;

struct FWeakObjectPtr
{
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { operator=(Object); }

    FWeakObjectPtr& operator=(const UObject* Object);

    UObject* Get() const;
    bool IsValid() const { return Get() != nullptr; }
    // Set once, even if the object is gone since.
    bool IsExplicitlyNull() const { return ObjectIndex < 0; }
    void Reset() { *this = FWeakObjectPtr(); }

    // Same slot and serial number: the same object (or both null).
    friend bool operator==(const FWeakObjectPtr& A, const FWeakObjectPtr& B)
    {
        return A.ObjectIndex == B.ObjectIndex && A.ObjectSerialNumber == B.ObjectSerialNumber;
    }

    int32 ObjectIndex = -1;
    int32 ObjectSerialNumber = 0;
};
