// Test-only classes in the package "/Script/CoreUObjectTests", each declared
// and registered the way game code declares and registers its classes (cells,
// class accessor, class constructor, function constructors, native
// registration, thunks), with counters that show how often each part ran.
#pragma once

#include "UObject/Class.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ScriptMacros.h"

inline constexpr const TCHAR* TestPackageName = TEXT("/Script/CoreUObjectTests");

// Static native functions for calls by reflection and from script code, and
// two reflected properties.
class UTestLibrary : public UObject
{
    DECLARE_CLASS(UTestLibrary, UObject)
    DECLARE_FUNCTION(execTakeObject);
    DECLARE_FUNCTION(execMakeEffect);
    DECLARE_FUNCTION(execTakeInt);

public:
    using UObject::UObject;

    // Records what it was given.
    static void TakeObject(UObject* Object);
    // Counts its calls and returns EffectResult.
    static UObject* MakeEffect();
    static void TakeInt(int32 Value);

    int32 Count = 7;
    UObject* Ref = nullptr;

    static inline int32 TakeObjectCalls = 0;
    static inline UObject* LastTakenObject = nullptr;
    static inline int32 EffectCalls = 0;
    static inline UObject* EffectResult = nullptr;
};

// Same shape, two classes: one constructed class-first, one function-first.
// Each has one static native function "Ping" without parameters.
class UTestOrderClassFirst : public UObject
{
    DECLARE_CLASS(UTestOrderClassFirst, UObject)
    DECLARE_FUNCTION(execPing);

public:
    using UObject::UObject;
    static void Ping() {}
};

class UTestOrderFunctionFirst : public UObject
{
    DECLARE_CLASS(UTestOrderFunctionFirst, UObject)
    DECLARE_FUNCTION(execPing);

public:
    using UObject::UObject;
    static void Ping() {}
};

// Counters of the registration functions of one test class.
struct FTestRegistrationCounters
{
    int32 AccessorEngineCalls = 0;   // class registrations started by the accessor
    int32 NativeRegistrations = 0;   // runs of the native registration
    UClass* CellSeenByNativeRegistration = nullptr;
    UClass* ClassSeenByNativeRegistration = nullptr;
    int32 ClassConstructorCalls = 0; // every call of the class constructor
    int32 ClassConstructions = 0;    // class constructions started by it
    int32 FunctionConstructorCalls = 0;
    int32 FunctionConstructions = 0;
    bool bClassCellSetDuringFunctionConstruction = false;
};
extern FTestRegistrationCounters GOrderClassFirstCounters;
extern FTestRegistrationCounters GOrderFunctionFirstCounters;

UClass* Z_Construct_UClass_UTestLibrary();
UClass* Z_Construct_UClass_UTestOrderClassFirst();
UFunction* Z_Construct_UFunction_UTestOrderClassFirst_Ping();
UClass* Z_Construct_UClass_UTestOrderFunctionFirst();
UFunction* Z_Construct_UFunction_UTestOrderFunctionFirst_Ping();
extern FClassRegistrationInfo Z_Registration_Info_UClass_UTestOrderClassFirst;
extern FClassRegistrationInfo Z_Registration_Info_UClass_UTestOrderFunctionFirst;

// A default-constructible class (it finds its initializer itself) that makes
// a UTestLibrary subobject named "Sub" in its constructor.
class UTestWithSubobject : public UObject
{
    DECLARE_CLASS(UTestWithSubobject, UObject)

public:
    UTestWithSubobject();
    UTestLibrary* Sub = nullptr;
    static inline const FObjectInitializer* SeenInitializer = nullptr;
};

// Constructs a class whose one property record has kind code 0x05.
void ConstructClassWithUnknownPropertyKind();
