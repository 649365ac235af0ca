// What the object system's own operations may do to objects that nobody else
// may: give a class object its class, place an object under another outer or
// name, forget a destroyed default object. Also the name lookup.
#pragma once

#include "UObject/Class.h"

struct FObjectSystemInternals
{
    static void SetClass(UObject* Object, UClass* Class) { Object->ClassPrivate = Class; }
    // Moves the object in the name lookup as well.
    static void SetOuterAndName(UObject* Object, UObject* Outer, FName Name);
    static void ForgetDefaultObject(UClass* Class, UObject* DefaultObject)
    {
        if (Class->ClassDefaultObject == DefaultObject)
            Class->ClassDefaultObject = nullptr;
    }
};

// Name lookup: objects by (outer, name). Safe to use from any thread.
void HashObject(UObject* Object);
// Nothing when the object is not there.
void UnhashObject(UObject* Object);
UObject* FindObjectInHash(UClass* Class, UObject* Outer, FName Name, bool bExactClass);

// Hands the object system's own classes to compiled-in registration.
void RegisterCoreUObjectCompiledInClasses();
