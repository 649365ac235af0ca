// The constant records that describe a native package, class, function or
// property, and the engine operations that build the reflected objects from
// them. The records are what a header tool would write from the
// declarations; they are laid out at compile time and read only here.
//
// Every construction takes the registration cell it fills and returns nothing;
// the caller reads the cell. Each one stores its object in the cell before it
// calls back into the records' functions, so re-entrant calls of the same
// constructor find the object under construction.
#pragma once

#include "CoreTypes.h"
#include "UObject/Class.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"

namespace UECodeGen_Private
{
// Kind of a property record. Only the kinds listed have a property class;
// any other code stops the program naming the property.
enum class EPropertyGenFlags : uint8
{
    Int = 0x03,    // signed 32-bit integer: FIntProperty
    Object = 0x12, // plain pointer to an object: FObjectProperty
    // Modifier bit of Object: the TObjectPtr form (not supported here).
    ObjectPtr = 0x40,
};

using SetterFuncPtr = void (*)(void* Container, const void* InValue);
using GetterFuncPtr = void (*)(const void* Container, void* OutValue);

// Fields every property record starts with.
struct FPropertyParamsBase
{
    const char* NameUTF8;
    const char* RepNotifyFuncUTF8;
    EPropertyFlags PropertyFlags;
    EPropertyGenFlags Flags;
    EObjectFlags ObjectFlags;
    int32 ArrayDim;
};

struct FPropertyParamsBaseWithOffset : FPropertyParamsBase
{
    SetterFuncPtr SetterFunc;
    GetterFuncPtr GetterFunc;
    int32 Offset;
};

// Integer (and other plain) properties.
struct FGenericPropertyParams : FPropertyParamsBaseWithOffset
{
};

// Object references: the accessor of the referenced class.
struct FObjectPropertyParams : FPropertyParamsBaseWithOffset
{
    UClass* (*ClassFunc)();
};

struct FFunctionParams
{
    UObject* (*OuterFunc)();
    UFunction* (*SuperFunc)();
    const char* NameUTF8;
    const char* OwningClassName;
    const char* DelegateName;
    SIZE_T StructureSize;
    const FPropertyParamsBase* const* PropertyArray;
    int32 NumProperties;
    EObjectFlags ObjectFlags;
    EFunctionFlags FunctionFlags;
    uint16 RPCId;
    uint16 RPCResponseId;
};

struct FClassFunctionLinkInfo
{
    UFunction* (*CreateFuncPtr)();
    const char* FuncNameUTF8;
};

struct FImplementedInterfaceParams
{
    UClass* (*ClassFunc)();
    int32 Offset;
    bool bImplementedByK2;
};

// Static facts of the native class that class construction reads.
struct FCppClassTypeInfoStatic
{
    bool bIsAbstract;
};

struct FClassParams
{
    UClass* (*ClassNoRegisterFunc)();
    const char* ClassConfigNameUTF8;
    const FCppClassTypeInfoStatic* CppClassInfo;
    UObject* (*const* DependencySingletonFuncArray)();
    const FClassFunctionLinkInfo* FunctionLinkArray;
    const FPropertyParamsBase* const* PropertyArray;
    const FImplementedInterfaceParams* ImplementedInterfaceArray;
    int32 NumDependencySingletons;
    int32 NumFunctions;
    int32 NumProperties;
    int32 NumImplementedInterfaces;
    uint32 ClassFlags; // EClassFlags
};

struct FPackageParams
{
    const char* NameUTF8;
    UObject* (*const* SingletonFuncArray)();
    int32 NumSingletons;
    uint32 PackageFlags; // EPackageFlags
    uint32 BodyCRC;
    uint32 DeclarationsCRC;
};

// An entry of a dependency or singleton array: calls a class, function or
// package constructor and hands back its object as a UObject.
template <auto* Constructor>
UObject* SingletonConstructor()
{
    return Constructor();
}

// Nothing when OutClass already holds a constructed class. Otherwise: calls
// the dependency constructors in order; takes the class from the class
// accessor and stores it in OutClass; stops when that class is constructed;
// takes over the base's CLASS_Inherit flags and adds the record's flags and
// CLASS_Constructed; makes each function through its link and enters it in
// the function map under the link's name; makes the properties in record
// order; sets the configuration name when one is given; links the class.
void ConstructUClass(UClass*& OutClass, const FClassParams& Params);

// Calls the outer constructor first, then nothing when OutFunction is set.
// Otherwise: creates the function inside the outer (a class) with the
// record's flags and parameter block size and stores it in OutFunction; sets
// the remote-call ids; makes the parameters in record order; binds it (a
// native function to the thunk its class's native table names); links it.
void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);

// Nothing when OutPackage is set. Otherwise finds the existing top-level
// package of the record's name (it is never made here: class registration
// makes it) and stores it; adds the flags; records both checksums; calls the
// singleton constructors in order.
void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params);
} // namespace UECodeGen_Private
