// UObject: the root of every reflected class.
//
// An object knows its class, its name (unique within its outer), its outer
// (the object it lives in; packages have none), its object flags, and its slot
// in the process-wide object array (index + serial number, for weak
// references).
//
// Objects are made by the engine (NewObject / StaticConstructObject_Internal),
// which allocates the class's size and alignment through FMemory, zeroes the
// memory and runs the class's construction callback with an FObjectInitializer
// naming that memory. A constructor without arguments finds that initializer
// itself (FObjectInitializer::Get()). StaticDestroyObject undoes all of it; a
// delete expression works too, because the memory came from the same
// allocator that the global operator delete returns blocks to.
//
// Thread rules: objects are made, destroyed and renamed on one thread at a
// time; reading an object's identity is free.
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <string>

class UClass;
class UFunction;
class UPackage;
class FObjectInitializer;
class FReferenceCollector;
struct FFrame;

class UObject
{
    DECLARE_CLASS(UObject, UObject)

public:
    // Takes the class, name, outer and flags from the initializer of the
    // object under construction and enters the object in the object array
    // and the name lookup. The initializer must name this very memory.
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    // Same, with the initializer of the object under construction.
    UObject();

    // Leaves the object array (its slot's serial number moves on, so weak
    // references notice) and the name lookup.
    virtual ~UObject();

    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    UClass* GetClass() const { return ClassPrivate; }
    FName GetFName() const { return NamePrivate; }
    std::string GetName() const { return NamePrivate.ToString(); }
    UObject* GetOuter() const { return OuterPrivate; }
    // The package at the end of the outer chain (the object itself when it is
    // a package without an outer).
    UPackage* GetPackage() const;

    EObjectFlags GetFlags() const { return ObjectFlags; }
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != RF_NoFlags; }
    bool HasAllFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) == Flags; }
    void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
    void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }

    // Slot in the process-wide object array.
    int32 GetUniqueID() const { return InternalIndex; }

    bool IsA(const UClass* SomeBase) const;
    template <class T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }

    // The function of this object's class (or a base) with that name, or null.
    UFunction* FindFunction(FName Name) const;

    // Calls a reflected function on this object with its arguments laid out
    // in Parms at the offsets of its parameters (return value and output
    // parameters are written back there). Native functions run through their
    // thunk with no script code; script functions run on the script VM.
    void ProcessEvent(UFunction* Function, void* Parms);

    // The thunk bound to every script function: runs the function's code in
    // the frame it is given.
    DECLARE_FUNCTION(ProcessInternal);

    // Creates a subobject named Name inside this object while this object is
    // being constructed (from its constructor), of class
    // ClassToCreateByDefault, which must be ReturnType or derive from it.
    UObject* CreateDefaultSubobject(FName Name, UClass* ReturnType, UClass* ClassToCreateByDefault,
                                    bool bIsRequired, bool bIsTransient);
    template <class TReturnType>
    TReturnType* CreateDefaultSubobject(FName Name, bool bTransient = false)
    {
        UClass* ReturnType = TReturnType::StaticClass();
        return static_cast<TReturnType*>(
            CreateDefaultSubobject(Name, ReturnType, ReturnType, /*bIsRequired=*/true, bTransient));
    }

    // The reference collector entry of the class's static functions. Objects
    // of the object system reference nothing the collector must know of.
    static void AddReferencedObjects(UObject* This, FReferenceCollector& Collector);

    // Tag of the constructor for objects that exist before the class system
    // can describe them (class objects).
    enum EStaticConstructor
    {
        EC_StaticConstructor
    };

protected:
    // Identity given directly, no initializer. Class registration fills in
    // the class and places the object in its package afterwards.
    UObject(EStaticConstructor, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags);

private:
    friend struct FObjectSystemInternals;

    // Takes a slot in the object array.
    void Register();

    UClass* ClassPrivate = nullptr;
    FName NamePrivate;
    UObject* OuterPrivate = nullptr;
    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = -1;
};

// Casts an object to T when it is a T (or derived), else null.
template <class T>
T* Cast(UObject* Object)
{
    return Object && Object->IsA<T>() ? static_cast<T*>(Object) : nullptr;
}
template <class T>
const T* Cast(const UObject* Object)
{
    return Object && Object->IsA<T>() ? static_cast<const T*>(Object) : nullptr;
}

// The record of a class's static functions handed to class registration.
struct FUObjectCppClassStaticFunctions
{
    void (*AddReferencedObjects)(UObject* This, FReferenceCollector& Collector) = nullptr;
};

// Collects the references an object holds (garbage collection). Nothing in
// this engine collects yet; the type exists for the static-function record.
class FReferenceCollector
{
};

// Argument of the hot-reload constructor; class registration passes a caller
// that constructs nothing in this configuration.
struct FVTableHelper
{
};
