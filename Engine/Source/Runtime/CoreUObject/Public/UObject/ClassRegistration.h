// Class registration: what a class accessor calls to have the engine create
// its class object, and native function registration, by which a class hands
// over its native function table.
#pragma once

#include "UObject/Class.h"

// Creates the class object of a native class and registers it.
//
// In this order: allocates and constructs the UClass with the given size,
// alignment, flags (plus CLASS_Native), cast flags, configuration name,
// construction callback, vtable-helper caller and static functions, and
// stores it in ReturnClass, before anything is called back, so a re-entrant
// call of the accessor returns it; calls InWithinClassFn, then InSuperClassFn
// (a class that names itself as its super class has none); registers the
// class under Name in the package PackageName (made when it does not exist,
// and given PKG_CompiledIn either way); calls RegisterNativeFunc, once, last.
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                               void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment,
                               EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
                               const TCHAR* InConfigName, UClass::ClassConstructorType InClassConstructor,
                               UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
                               const FUObjectCppClassStaticFunctions& InCppClassStaticFunctions,
                               UClass::StaticClassFunctionType InSuperClassFn,
                               UClass::StaticClassFunctionType InWithinClassFn);

// One entry of a class's native function table.
struct FNameNativePtrPair
{
    const char* NameUTF8;
    FNativeFuncPtr Pointer;
};

struct FNativeFunctionRegistrar
{
    // Appends each pair to Class's native function table, the name made an
    // FName (found or added).
    static void RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray, int32 InNumEntries);
};
