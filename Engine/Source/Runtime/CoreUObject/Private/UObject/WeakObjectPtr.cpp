/*
 * Refers to an object by slot index and serial number, so a pointer to a freed slot yields null
 * instead of dangling.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    if (Object && Object->GetUniqueID() >= 0)
    {
        ObjectIndex = Object->GetUniqueID();
        ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
    }
    else
    {
        ObjectIndex = -1;
        ObjectSerialNumber = 0;
    }
    return *this;
}

UObject* FWeakObjectPtr::Get() const
{
    if (ObjectIndex < 0)
        return nullptr;
    UObject* Object = FUObjectArray::Get().IndexToObject(ObjectIndex, ObjectSerialNumber);
    // An object whose destruction has begun counts as gone, though its slot may still be filled.
    return Object && !Object->HasAnyFlags(RF_BeginDestroyed) ? Object : nullptr;
}
