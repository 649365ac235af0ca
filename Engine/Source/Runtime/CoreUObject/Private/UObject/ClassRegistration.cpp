/*
 * Creates the class object of a native C++ class, gives it its class, parent, within-class,
 * package and name, and then lets it list its native functions. The class accessors call one
 * another while this runs, so the caller's cell is filled before any of them is used. The native
 * registration comes last, when the class already has its parent and package.
 */
#include "UObject/ClassRegistration.h"

#include "HAL/EngineAllocator.h"
#include "Misc/AssertionMacros.h"
#include "ObjectSystemInternals.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstring>
#include <new>

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                               void (*RegisterNativeFunc)(), uint32 InSize, uint32 InAlignment,
                               EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
                               const TCHAR* InConfigName, UClass::ClassConstructorType InClassConstructor,
                               UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
                               const FUObjectCppClassStaticFunctions& InCppClassStaticFunctions,
                               UClass::StaticClassFunctionType InSuperClassFn,
                               UClass::StaticClassFunctionType InWithinClassFn)
{
    const FName ClassName(Name);
    checkf(!ReturnClass, "Class %s is registered twice: its accessor must test its cell first",
           ClassName.ToString().c_str());

    // The class object exists and is in the cell before anything is called
    // back, so re-entrant accessor calls (the native registration's, or those
    // of classes that name this one) return it instead of registering again.
    void* Memory = FMemory::Malloc(sizeof(UClass), alignof(UClass));
    std::memset(Memory, 0, sizeof(UClass));
    ReturnClass = ::new (Memory) UClass(UObject::EC_StaticConstructor, ClassName, InSize, InAlignment,
                                        InClassFlags | CLASS_Native, InClassCastFlags, InConfigName,
                                        RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet,
                                        InClassConstructor, InClassVTableHelperCtorCaller, InCppClassStaticFunctions);
    UClass* NewClass = ReturnClass;
    // When UClass itself is being registered, this call comes back to the filled cell and the
    // object becomes its own class. For another class it may register UClass first, nested inside
    // this call.
    FObjectSystemInternals::SetClass(NewClass, UClass::StaticClass());

    UClass* WithinClass = InWithinClassFn();
    UClass* SuperClass = InSuperClassFn();
    NewClass->SetClassWithin(WithinClass);
    // UObject names itself as its base. Linking it to itself would make each walk up the parents
    // endless, so its parent is left unset.
    if (SuperClass != NewClass)
        NewClass->SetSuperStruct(SuperClass);

    UPackage* Package = CreatePackage(PackageName);
    Package->SetPackageFlags(PKG_CompiledIn);
    // The static constructor left the object without an outer; only now is the package known.
    FObjectSystemInternals::SetOuterAndName(NewClass, Package, ClassName);

    RegisterNativeFunc();
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* InArray,
                                                 int32 InNumEntries)
{
    checkf(Class, "Native function registration without a class");
    // With a count of zero the array is not read, so it may be null.
    for (int32 Index = 0; Index < InNumEntries; ++Index)
        Class->AddNativeFunction(InArray[Index].NameUTF8, InArray[Index].Pointer);
}
