// FObjectInitializer: what the engine tells an object under construction,
// that is the memory it lives in, its class, name, outer and flags.
//
// The engine makes one per object it constructs and keeps it on a per-thread
// stack for the length of the construction callback, so a constructor
// without arguments finds it through Get(), and objects made from within a
// constructor (default subobjects) stack their own on top.
#pragma once

#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;

class FObjectInitializer
{
public:
    // Names the memory Obj (allocated and zeroed, not yet constructed).
    FObjectInitializer(void* InObj, UClass* InClass, FName InName, UObject* InOuter, EObjectFlags InFlags);
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    // The initializer of the innermost object under construction on this
    // thread. Only valid inside a construction callback.
    static const FObjectInitializer& Get();
    // The same, or null when nothing is under construction.
    static const FObjectInitializer* GetTop();

    // The memory under construction, seen as the object it becomes.
    UObject* GetObj() const { return static_cast<UObject*>(Obj); }
    UClass* GetClass() const { return Class; }
    FName GetName() const { return Name; }
    UObject* GetOuter() const { return Outer; }
    EObjectFlags GetFlags() const { return Flags; }
    // Whether an object's constructor has run on this initializer's memory.
    bool IsObjectConstructed() const { return bObjectConstructed; }

    // Creates an object of ClassToCreateByDefault named SubobjectName inside
    // Outer, which must be this initializer's object. The class must be
    // ReturnType or derive from it. The subobject is public and a default
    // subobject, transient when bIsTransient or when its outer is, and an
    // archetype when its outer is a class default object or an archetype.
    // bIsRequired matters only to classes that may replace a subobject's class,
    // which none here does.
    UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType,
                                    UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;

private:
    friend class FScopedObjectConstruction;
    friend class UObject;

    void* Obj;
    UClass* Class;
    FName Name;
    UObject* Outer;
    EObjectFlags Flags;
    const FObjectInitializer* Previous = nullptr;
    // Set by UObject's constructor: the callback did construct an object here.
    mutable bool bObjectConstructed = false;
};

// Makes an initializer the top of this thread's stack for its lifetime.
class FScopedObjectConstruction
{
public:
    explicit FScopedObjectConstruction(FObjectInitializer& Initializer);
    ~FScopedObjectConstruction();
    FScopedObjectConstruction(const FScopedObjectConstruction&) = delete;
    FScopedObjectConstruction& operator=(const FScopedObjectConstruction&) = delete;

private:
    FObjectInitializer& Initializer;
};
