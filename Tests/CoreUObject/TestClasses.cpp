// Registration records of the test classes, written the way a header tool
// writes them for game classes.
#include "TestClasses.h"

#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
#include <cstring>
#include <iterator>

using namespace UECodeGen_Private;

// Declared here because the dependency tables below take its address.
UClass* Z_Construct_UClass_UObject();

// One set of counters for each order class, so that constructing one class leaves the counts for
// the other alone. They have static storage and start at zero before any test runs.
FTestRegistrationCounters GOrderClassFirstCounters;
FTestRegistrationCounters GOrderFunctionFirstCounters;

namespace
{
// Holds the test package once it is constructed; the constructors of the classes in this file
// share it through the function below.
FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_CoreUObjectTests;
constexpr FUObjectCppClassStaticFunctions TestStaticFunctions{&UObject::AddReferencedObjects};
// Shared by the function and property records in this file. ClassRegistrationTest compares a
// function's flags with exactly this set, so a change here has to be made there too.
constexpr EObjectFlags NativeObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;

// Size, alignment and the two constructor callers depend on the C++ type, hence the template. Cell
// is passed by reference because the engine must fill it before it calls RegisterNatives: those
// functions ask for the class through its accessor, which reads the same cell. The two closing
// accessors make UObject both the super class and the within class.
template <class T>
void RegisterTestClass(UClass*& Cell, const TCHAR* Name, void (*RegisterNatives)())
{
    GetPrivateStaticClassBody(TestPackageName, Name, Cell, RegisterNatives, sizeof(T), alignof(T), CLASS_Intrinsic,
                              CASTCLASS_None, TEXT("Engine"), &InternalConstructor<T>,
                              &InternalVTableHelperCtorCaller<T>, TestStaticFunctions, &UObject::StaticClass,
                              &UObject::StaticClass);
}
} // namespace

// Has to run after at least one class of the package is registered, because ConstructUPackage
// stops with a message if the package does not exist yet. Class constructors reach it through
// their dependency tables.
UPackage* Z_Construct_UPackage__Script_CoreUObjectTests()
{
    static constexpr FPackageParams Params = {"/Script/CoreUObjectTests", nullptr, 0, PKG_CompiledIn, 0x1, 0x2};
    // The engine writes the package into the cell passed by reference, so the return statement
    // reads the cell again instead of using a result. Later calls skip the engine.
    if (!Z_Registration_Info_UPackage__Script_CoreUObjectTests.OuterSingleton)
        ConstructUPackage(Z_Registration_Info_UPackage__Script_CoreUObjectTests.OuterSingleton, Params);
    return Z_Registration_Info_UPackage__Script_CoreUObjectTests.OuterSingleton;
}

// ---------------------------------------------------------------------------
// UTestLibrary
// ---------------------------------------------------------------------------

void UTestLibrary::TakeObject(UObject* Object)
{
    // The count tells a call that passed null from no call at all, which the last object alone
    // could not do.
    ++TakeObjectCalls;
    LastTakenObject = Object;
}

// Returns whatever the test stored beforehand. Counting the calls makes it visible if an argument
// expression is evaluated more than once.
UObject* UTestLibrary::MakeEffect()
{
    ++EffectCalls;
    return EffectResult;
}

// Has no effect of its own; it gives the tests a function whose parameter is 4 bytes wide instead
// of a pointer.
void UTestLibrary::TakeInt(int32) {}

DEFINE_FUNCTION(UTestLibrary::execTakeObject)
{
    // Reads the next argument, from the script code if the frame has any and otherwise from the
    // parameter block. Arguments have to be read in the order in which they are declared.
    P_GET_OBJECT(UObject, Z_Param_Object);
    // Comes after the last argument and before the call. For script code it steps over
    // EX_EndFunctionParms, so the frame already points at the following instruction when the
    // function runs; for a parameter block the code pointer stays null.
    P_FINISH;
    UTestLibrary::TakeObject(Z_Param_Object);
}

DEFINE_FUNCTION(UTestLibrary::execMakeEffect)
{
    // Needed even without parameters: the script code still has an EX_EndFunctionParms after the
    // call, and leaving it there would make the VM read it as the next instruction.
    P_FINISH;
    UObject* const Result = UTestLibrary::MakeEffect();
    // The caller's storage may be declared as a pointer to any object class.
    std::memcpy(RESULT_PARAM, &Result, sizeof(Result));
}

DEFINE_FUNCTION(UTestLibrary::execTakeInt)
{
    // The property type fixes the size of the value, 4 bytes here. An expression that yields an
    // 8-byte object pointer stops with a message instead of being cut down.
    P_GET_PROPERTY(FIntProperty, Z_Param_Value);
    P_FINISH;
    UTestLibrary::TakeInt(Z_Param_Value);
}

namespace
{
// Carries two cells for one class object: InnerSingleton is filled by registration and
// OuterSingleton by construction. Each doubles as the mark that its step has been started.
FClassRegistrationInfo Z_Registration_Info_UClass_UTestLibrary;
// The three function cells stay null until the function is constructed, and the constructors below
// use that as their test.
UFunction* Z_Registration_Info_UFunction_TakeObject = nullptr;
UFunction* Z_Registration_Info_UFunction_MakeEffect = nullptr;
UFunction* Z_Registration_Info_UFunction_TakeInt = nullptr;
// ClassRegistrationTest expects FUNC_Native and FUNC_Static on each library function, and the
// script tests call these functions through EX_CallMath.
constexpr EFunctionFlags StaticNativeFlags = FUNC_Public | FUNC_Static | FUNC_Native | FUNC_Final;
} // namespace

// Runs from inside the class registration. Calling StaticClass here is sound only because the
// engine has filled the cell by then; otherwise the accessor would start the registration over.
void UTestLibrary::StaticRegisterNativesUTestLibrary()
{
    // The names must agree with those in the function records below, since name and thunk are
    // paired here and nowhere in the records.
    static const FNameNativePtrPair Funcs[] = {
        {"TakeObject", &UTestLibrary::execTakeObject},
        {"MakeEffect", &UTestLibrary::execMakeEffect},
        {"TakeInt", &UTestLibrary::execTakeInt},
    };
    // The count is written by hand and has to follow the number of rows in the table.
    FNativeFunctionRegistrar::RegisterFunctions(UTestLibrary::StaticClass(), Funcs, 3);
}

UClass* UTestLibrary::GetPrivateStaticClass()
{
    // The same pattern as for the package: the engine is entered while the cell is empty, fills it
    // by reference, and the cell is read again for the result.
    if (!Z_Registration_Info_UClass_UTestLibrary.InnerSingleton)
        RegisterTestClass<UTestLibrary>(Z_Registration_Info_UClass_UTestLibrary.InnerSingleton, TEXT("TestLibrary"),
                                        &UTestLibrary::StaticRegisterNativesUTestLibrary);
    return Z_Registration_Info_UClass_UTestLibrary.InnerSingleton;
}

// The records are compile-time constants. They refer to classes and packages through the addresses
// of functions, not through object pointers, because no object exists yet when they are laid down.
// A struct keeps their names apart from those of other classes and lets the records name each
// other.
struct Z_Construct_UClass_UTestLibrary_Statics
{
    // The parameter structs fix the layout of the block that a caller passes to ProcessEvent. The
    // records take the block's size and the parameter's offset from them, so a changed parameter
    // needs a change here as well as in the thunk.
    struct TakeObjectParms
    {
        UObject* Object;
    };
    // The return value lives in the block like a parameter, which is why a function without
    // arguments still has a block of one pointer.
    struct MakeEffectParms
    {
        UObject* ReturnValue;
    };
    struct TakeIntParms
    {
        int32 Value;
    };
    // CPF_Parm makes this a parameter and not a local variable. The offset is taken from the
    // struct, here 0, and the closing accessor names the class of object that the parameter
    // accepts.
    static constexpr FObjectPropertyParams TakeObject_Object = {
        "Object", nullptr, CPF_Parm, EPropertyGenFlags::Object, NativeObjectFlags, 1, nullptr, nullptr,
        offsetof(TakeObjectParms, Object), &UObject::StaticClass};
    static constexpr const FPropertyParamsBase* TakeObjectProps[] = {&TakeObject_Object};
    // The first entry constructs the outer class, so building a function on its own builds its
    // class as well. The 1 after the property table is that table's length.
    static constexpr FFunctionParams TakeObjectParams = {
        &SingletonConstructor<&Z_Construct_UClass_UTestLibrary>, nullptr, "TakeObject", nullptr, nullptr,
        sizeof(TakeObjectParms), TakeObjectProps, 1, NativeObjectFlags, StaticNativeFlags, 0, 0};

    // CPF_ReturnParm is what lets linking find the return value and record its offset, 0 in this
    // block. The flags also include CPF_Parm, so it is counted as a parameter.
    static constexpr FObjectPropertyParams MakeEffect_ReturnValue = {
        "ReturnValue", nullptr, CPF_Parm | CPF_OutParm | CPF_ReturnParm, EPropertyGenFlags::Object,
        NativeObjectFlags, 1, nullptr, nullptr, offsetof(MakeEffectParms, ReturnValue), &UObject::StaticClass};
    static constexpr const FPropertyParamsBase* MakeEffectProps[] = {&MakeEffect_ReturnValue};
    static constexpr FFunctionParams MakeEffectParams = {
        &SingletonConstructor<&Z_Construct_UClass_UTestLibrary>, nullptr, "MakeEffect", nullptr, nullptr,
        sizeof(MakeEffectParms), MakeEffectProps, 1, NativeObjectFlags, StaticNativeFlags, 0, 0};

    // An integer needs no class accessor, so the generic record is enough. The kind given here
    // decides which property type is built, in this case FIntProperty.
    static constexpr FGenericPropertyParams TakeInt_Value = {
        "Value", nullptr, CPF_Parm, EPropertyGenFlags::Int, NativeObjectFlags, 1, nullptr, nullptr,
        offsetof(TakeIntParms, Value)};
    static constexpr const FPropertyParamsBase* TakeIntProps[] = {&TakeInt_Value};
    static constexpr FFunctionParams TakeIntParams = {
        &SingletonConstructor<&Z_Construct_UClass_UTestLibrary>, nullptr, "TakeInt", nullptr, nullptr,
        sizeof(TakeIntParms), TakeIntProps, 1, NativeObjectFlags, StaticNativeFlags, 0, 0};

    // Entered from the class's function table. The test of the cell makes repeated calls return
    // the first function, and the cell is read again afterwards because the engine fills it by
    // reference.
    static UFunction* ConstructTakeObject()
    {
        if (!Z_Registration_Info_UFunction_TakeObject)
            ConstructUFunction(Z_Registration_Info_UFunction_TakeObject, TakeObjectParams);
        return Z_Registration_Info_UFunction_TakeObject;
    }
    static UFunction* ConstructMakeEffect()
    {
        if (!Z_Registration_Info_UFunction_MakeEffect)
            ConstructUFunction(Z_Registration_Info_UFunction_MakeEffect, MakeEffectParams);
        return Z_Registration_Info_UFunction_MakeEffect;
    }
    static UFunction* ConstructTakeInt()
    {
        if (!Z_Registration_Info_UFunction_TakeInt)
            ConstructUFunction(Z_Registration_Info_UFunction_TakeInt, TakeIntParams);
        return Z_Registration_Info_UFunction_TakeInt;
    }

// Offsets of members of a class with virtual functions: offsetof is
// conditionally supported there, and GCC gives the layout's offsets.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static constexpr FGenericPropertyParams NewProp_Count = {
        "Count", nullptr, CPF_Edit, EPropertyGenFlags::Int, NativeObjectFlags, 1, nullptr, nullptr,
        offsetof(UTestLibrary, Count)};
    // Refers to the class that is itself under construction. This works because the accessor
    // returns the registered class, which exists before its properties are built.
    static constexpr FObjectPropertyParams NewProp_Ref = {
        "Ref", nullptr, CPF_Edit, EPropertyGenFlags::Object, NativeObjectFlags, 1, nullptr, nullptr,
        offsetof(UTestLibrary, Ref), &UTestLibrary::StaticClass};
#pragma GCC diagnostic pop
    // The order here becomes the order of the property chain: Count comes first and its Next is
    // Ref.
    static constexpr const FPropertyParamsBase* PropPointers[] = {&NewProp_Count, &NewProp_Ref};

    // What must be in place before the class can be built: its base class and its package.
    // SingletonConstructor wraps each constructor, whose own return type is UClass* or UPackage*,
    // in a function returning UObject*, so that both fit into one table.
    static constexpr UObject* (*const DependentSingletons[])() = {
        &SingletonConstructor<&Z_Construct_UClass_UObject>,
        &SingletonConstructor<&Z_Construct_UPackage__Script_CoreUObjectTests>,
    };
    // Pairs each constructor with the name under which the class finds the function. The name has
    // to match the one in the function's record and the one registered with the thunk.
    static constexpr FClassFunctionLinkInfo FuncInfo[] = {
        {&ConstructTakeObject, "TakeObject"},
        {&ConstructMakeEffect, "MakeEffect"},
        {&ConstructTakeInt, "TakeInt"},
    };
    static constexpr FCppClassTypeInfoStatic TypeInfo = {false};
    // The four numbers are the lengths of the four tables before them, in the same order: 2
    // dependencies, 3 functions, 2 properties and 0 for the null table. They are not derived from
    // the arrays, so a new entry needs its number raised.
    static constexpr FClassParams ClassParams = {
        &UTestLibrary::StaticClass, nullptr, &TypeInfo, DependentSingletons, FuncInfo, PropPointers, nullptr, 2, 3, 2, 0,
        CLASS_Native | CLASS_MatchedSerializers};
};

UClass* Z_Construct_UClass_UTestLibrary()
{
    // Tests OuterSingleton, not InnerSingleton: the class may long be registered and still not be
    // constructed. The functions' outer constructors come back here during construction, and the
    // cell decides whether they return at once.
    if (!Z_Registration_Info_UClass_UTestLibrary.OuterSingleton)
        ConstructUClass(Z_Registration_Info_UClass_UTestLibrary.OuterSingleton,
                        Z_Construct_UClass_UTestLibrary_Statics::ClassParams);
    return Z_Registration_Info_UClass_UTestLibrary.OuterSingleton;
}

// ---------------------------------------------------------------------------
// The two order classes: the same records, counters of their own.
// ---------------------------------------------------------------------------

#define TEST_ORDER_CLASS(TClass, NameText, Counters)                                                         \
    FClassRegistrationInfo Z_Registration_Info_UClass_##TClass;                                              \
    namespace                                                                                                \
    {                                                                                                        \
    UFunction* Z_Registration_Info_UFunction_##TClass##_Ping = nullptr;                                      \
    }                                                                                                        \
    DEFINE_FUNCTION(TClass::execPing)                                                                        \
    {                                                                                                        \
        P_FINISH;                                                                                            \
        TClass::Ping();                                                                                      \
    }                                                                                                        \
    void TClass::StaticRegisterNatives##TClass()                                                             \
    {                                                                                                        \
        ++Counters.NativeRegistrations;                                                                      \
        Counters.CellSeenByNativeRegistration = Z_Registration_Info_UClass_##TClass.InnerSingleton;          \
        UClass* Class = TClass::StaticClass();                                                               \
        Counters.ClassSeenByNativeRegistration = Class;                                                      \
        static const FNameNativePtrPair Funcs[] = {{"Ping", &TClass::execPing}};                             \
        FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, 1);                                        \
    }                                                                                                        \
    UClass* TClass::GetPrivateStaticClass()                                                                  \
    {                                                                                                        \
        if (!Z_Registration_Info_UClass_##TClass.InnerSingleton)                                             \
        {                                                                                                    \
            ++Counters.AccessorEngineCalls;                                                                  \
            RegisterTestClass<TClass>(Z_Registration_Info_UClass_##TClass.InnerSingleton, NameText,          \
                                      &TClass::StaticRegisterNatives##TClass);                               \
        }                                                                                                    \
        return Z_Registration_Info_UClass_##TClass.InnerSingleton;                                           \
    }                                                                                                        \
    struct Z_Construct_UFunction_##TClass##_Ping_Statics                                                     \
    {                                                                                                        \
        static constexpr FFunctionParams FuncParams = {                                                      \
            &SingletonConstructor<&Z_Construct_UClass_##TClass>, nullptr, "Ping", nullptr, nullptr, 0, nullptr, \
            0, NativeObjectFlags, StaticNativeFlags, 0, 0};                                                  \
    };                                                                                                       \
    UFunction* Z_Construct_UFunction_##TClass##_Ping()                                                       \
    {                                                                                                        \
        ++Counters.FunctionConstructorCalls;                                                                 \
        if (!Z_Registration_Info_UFunction_##TClass##_Ping)                                                  \
        {                                                                                                    \
            ++Counters.FunctionConstructions;                                                                \
            ConstructUFunction(Z_Registration_Info_UFunction_##TClass##_Ping,                                \
                               Z_Construct_UFunction_##TClass##_Ping_Statics::FuncParams);                   \
        }                                                                                                    \
        return Z_Registration_Info_UFunction_##TClass##_Ping;                                                \
    }                                                                                                        \
    struct Z_Construct_UClass_##TClass##_Statics                                                             \
    {                                                                                                        \
        static constexpr UObject* (*const DependentSingletons[])() = {                                       \
            &SingletonConstructor<&Z_Construct_UClass_UObject>,                                              \
            &SingletonConstructor<&Z_Construct_UPackage__Script_CoreUObjectTests>,                           \
        };                                                                                                   \
        static constexpr FClassFunctionLinkInfo FuncInfo[] = {{&Z_Construct_UFunction_##TClass##_Ping, "Ping"}}; \
        static constexpr FCppClassTypeInfoStatic TypeInfo = {false};                                         \
        static constexpr FClassParams ClassParams = {                                                        \
            &TClass::StaticClass, nullptr, &TypeInfo, DependentSingletons, FuncInfo, nullptr, nullptr, 2, 1, 0, 0, \
            CLASS_Native};                                                                                   \
    };                                                                                                       \
    UClass* Z_Construct_UClass_##TClass()                                                                    \
    {                                                                                                        \
        ++Counters.ClassConstructorCalls;                                                                    \
        if (!Z_Registration_Info_UClass_##TClass.OuterSingleton)                                             \
        {                                                                                                    \
            ++Counters.ClassConstructions;                                                                   \
            ConstructUClass(Z_Registration_Info_UClass_##TClass.OuterSingleton,                              \
                            Z_Construct_UClass_##TClass##_Statics::ClassParams);                             \
        }                                                                                                    \
        else if (Counters.FunctionConstructions > 0 && !Z_Registration_Info_UFunction_##TClass##_Ping)        \
        {                                                                                                    \
            Counters.bClassCellSetDuringFunctionConstruction = true;                                         \
        }                                                                                                    \
        return Z_Registration_Info_UClass_##TClass.OuterSingleton;                                           \
    }

// In each expansion the construction counters go up before the engine is entered, so nested calls
// already see them. The else branch in the class constructor is reached when the class cell is
// set; with a function construction begun and the function cell still null, the call can only come
// from within that construction, and the flag records it. In class-first order that is the second
// call of the class constructor. The class cell sits outside the unnamed namespace because the
// tests read it, while the function cell is private to this file.
TEST_ORDER_CLASS(UTestOrderClassFirst, TEXT("TestOrderClassFirst"), GOrderClassFirstCounters)
TEST_ORDER_CLASS(UTestOrderFunctionFirst, TEXT("TestOrderFunctionFirst"), GOrderFunctionFirstCounters)

// ---------------------------------------------------------------------------
// UTestWithSubobject: registered, never class-constructed (not needed to
// make objects).
// ---------------------------------------------------------------------------

namespace
{
// Only its InnerSingleton is used here, by the accessor below.
FClassRegistrationInfo Z_Registration_Info_UClass_UTestWithSubobject;
}

UTestWithSubobject::UTestWithSubobject()
{
    // The constructor takes no arguments, so it finds its initializer as the top one of the
    // thread. GetTop gives null when there is none, where Get would stop the program, and the test
    // compares the stored value with null.
    SeenInitializer = FObjectInitializer::GetTop();
    // Allowed only while the outer's constructor runs, which is why it stands here and not in the
    // test. It also runs for the class's default object, which thereby gets a Sub of its own.
    Sub = CreateDefaultSubobject<UTestLibrary>(FName("Sub"));
}

// The class has no native functions, but registration is still handed a function to call.
void UTestWithSubobject::StaticRegisterNativesUTestWithSubobject() {}

UClass* UTestWithSubobject::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_UTestWithSubobject.InnerSingleton)
        RegisterTestClass<UTestWithSubobject>(Z_Registration_Info_UClass_UTestWithSubobject.InnerSingleton,
                                              TEXT("TestWithSubobject"),
                                              &UTestWithSubobject::StaticRegisterNativesUTestWithSubobject);
    return Z_Registration_Info_UClass_UTestWithSubobject.InnerSingleton;
}

// ---------------------------------------------------------------------------
// A class whose property record has an unknown kind code.
// ---------------------------------------------------------------------------

void ConstructClassWithUnknownPropertyKind()
{
    // The cast puts a value into the record that the engine does not know as a property kind.
    // Owner, name and flags are given as usual, so the message can name the property and its
    // class.
    static constexpr FGenericPropertyParams BadProp = {
        "BadProp", nullptr, CPF_Edit, static_cast<EPropertyGenFlags>(0x05), NativeObjectFlags, 1, nullptr, nullptr, 0};
    static constexpr const FPropertyParamsBase* Props[] = {&BadProp};
    // The dependency and function tables are null with length 0, leaving the single property as
    // the thing to build.
    static constexpr FClassParams Params = {
        &UTestWithSubobject::StaticClass, nullptr, nullptr, nullptr, nullptr, Props, nullptr, 0, 0, 1, 0, CLASS_Native};
    // A local cell, empty at first, so that construction starts and no cell shared with other
    // tests is written. The call is expected to stop the program, so it is meant for a death test.
    UClass* Cell = nullptr;
    ConstructUClass(Cell, Params);
}
