// Making, finding and destroying objects.
//
// StaticConstructObject_Internal allocates the class's size and alignment
// through FMemory, zeroes it and runs the class's construction callback with
// an FObjectInitializer naming that memory. StaticDestroyObject runs the
// virtual destructor in place and frees the memory through FMemory.
//
// Names are unique within an outer: asking for a name that is taken is a bug
// of the caller and stops the program; FName() picks a fresh "<Class>_<N>".
//
// Thread rules: make and destroy objects on one thread at a time (the game
// thread); finding is safe alongside them.
#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectMacros.h"

#include <new>
#include <type_traits>

class UObject;
class UClass;
class UPackage;
struct FVTableHelper;

UObject* StaticConstructObject_Internal(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

// Destroys an object made by StaticConstructObject_Internal. Objects inside
// it are not touched.
void StaticDestroyObject(UObject* Object);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = FName(), EObjectFlags Flags = RF_NoFlags)
{
    return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}
template <class T>
T* NewObject(UObject* Outer = nullptr, FName Name = FName(), EObjectFlags Flags = RF_NoFlags)
{
    return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

// The object of that name directly inside Outer (null: top level) whose class
// is Class (or derives from it unless bExactClass); null when there is none.
// A null Class matches every class.
UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name, bool bExactClass = false);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
    return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, FName(Name, FNAME_Find)));
}

// The top-level package of that name, or null.
UPackage* FindPackage(const TCHAR* PackageName);
// The top-level package of that name, made (public) when it does not exist.
UPackage* CreatePackage(const TCHAR* PackageName);

// The class ClassName in the package PackageName ("/Script/Pellork",
// "ZunTools"), or null.
UClass* StaticFindClass(const TCHAR* PackageName, const TCHAR* ClassName);

// A fresh name "<BaseName>_<N>" that no object inside Outer has.
FName MakeUniqueObjectName(UObject* Outer, UClass* Class);

// The construction callback of a class: constructs a T in place on the memory
// the initializer names. A class with a constructor taking the initializer
// gets it; any other is default-constructed (and finds the initializer
// through FObjectInitializer::Get()).
template <class T>
void InternalConstructor(const FObjectInitializer& X)
{
    void* Memory = X.GetObj();
    if (!Memory)
        return;
    if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
        ::new (Memory) T(X);
    else
        ::new (Memory) T();
}

// The hot-reload constructor caller of a class: constructs nothing in this
// configuration.
template <class T>
UObject* InternalVTableHelperCtorCaller(FVTableHelper&)
{
    return nullptr;
}
