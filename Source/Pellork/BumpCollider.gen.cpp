// Registration records of ABumpCollider (BumpCollider.h), as a header tool
// would write them: the class's three registration cells, the native thunk
// and native registration, the function constructor of ActorBeginOverlap,
// the class accessor, the class constructor, and the compiled-in
// registration, which is the second of the module's static initialisers.
#include "BumpCollider.h"
#include "Components/BoxComponent.h"
#include "PellorkPackage.h"
#include "PellorkStaticInit.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
#include <iterator>

// Member offsets of a class with virtual functions: the compiler lays them
// out once and offsetof reads them, which is all the records need.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
// The class name with its prefix; the class accessor names the class from
// its second character on.
constexpr TCHAR Z_ClassName_ABumpCollider[] = TEXT("ABumpCollider");
// One text for the function link, the function parameters and the native
// function table: the engine binds the function to its thunk, and the
// overlap event finds it, by this name.
constexpr char Z_FunctionName_ActorBeginOverlap[] = "ActorBeginOverlap";
// Object flags of every function and property record: public, transient,
// native.
constexpr EObjectFlags Z_RecordObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative; // 0x45
} // namespace

// ---------------------------------------------------------------------------
// Registration cells
// ---------------------------------------------------------------------------

FClassRegistrationInfo Z_Registration_Info_UClass_ABumpCollider;
UFunction* Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap = nullptr;

// ---------------------------------------------------------------------------
// Native thunk and native registration
// ---------------------------------------------------------------------------

DEFINE_FUNCTION(ABumpCollider::execActorBeginOverlap)
{
    P_GET_OBJECT(AActor, Z_Param__OverlappedActor);
    P_GET_OBJECT(AActor, Z_Param__OtherActor);
    P_FINISH;
    static_cast<ABumpCollider*>(Context)->ActorBeginOverlap(Z_Param__OverlappedActor, Z_Param__OtherActor);
}

void ABumpCollider::StaticRegisterNativesABumpCollider()
{
    UClass* Class = ABumpCollider::StaticClass();
    static const FNameNativePtrPair Funcs[] = {
        {Z_FunctionName_ActorBeginOverlap, &ABumpCollider::execActorBeginOverlap},
    };
    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, static_cast<int32>(std::size(Funcs)));
}

// ---------------------------------------------------------------------------
// ActorBeginOverlap
// ---------------------------------------------------------------------------

struct Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap_Statics
{
    // The parameter block: the parameters in declaration order, the layout
    // of OnActorBeginOverlap's (OverlappedActor, OtherActor).
    struct BumpCollider_eventActorBeginOverlap_Parms
    {
        AActor* _OverlappedActor;
        AActor* _OtherActor;
    };

    static constexpr UECodeGen_Private::FObjectPropertyParams NewProp__OverlappedActor = {
        "_OverlappedActor",
        nullptr,
        CPF_Parm | CPF_NativeAccessSpecifierPublic, // 0x0010000000000080
        UECodeGen_Private::EPropertyGenFlags::Object,
        Z_RecordObjectFlags,
        1,
        nullptr,
        nullptr,
        offsetof(BumpCollider_eventActorBeginOverlap_Parms, _OverlappedActor),
        &AActor::StaticClass,
    };
    static constexpr UECodeGen_Private::FObjectPropertyParams NewProp__OtherActor = {
        "_OtherActor",
        nullptr,
        CPF_Parm | CPF_NativeAccessSpecifierPublic, // 0x0010000000000080
        UECodeGen_Private::EPropertyGenFlags::Object,
        Z_RecordObjectFlags,
        1,
        nullptr,
        nullptr,
        offsetof(BumpCollider_eventActorBeginOverlap_Parms, _OtherActor),
        &AActor::StaticClass,
    };
    static constexpr const UECodeGen_Private::FPropertyParamsBase* PropPointers[] = {
        &NewProp__OverlappedActor,
        &NewProp__OtherActor,
    };
    static constexpr UECodeGen_Private::FFunctionParams FuncParams = {
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_ABumpCollider>,
        nullptr,
        Z_FunctionName_ActorBeginOverlap,
        nullptr,
        nullptr,
        sizeof(BumpCollider_eventActorBeginOverlap_Parms),
        PropPointers,
        static_cast<int32>(std::size(PropPointers)),
        Z_RecordObjectFlags,
        // 0x00020401: public, native, final; not Blueprint-callable
        FUNC_Public | FUNC_Native | FUNC_Final,
        0,
        0,
    };
    static_assert(NewProp__OverlappedActor.PropertyFlags == 0x0010000000000080ull);
    static_assert(FuncParams.FunctionFlags == 0x00020401u);
    static_assert(Z_RecordObjectFlags == 0x45);
};

UFunction* Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap()
{
    if (!Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap)
        UECodeGen_Private::ConstructUFunction(Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap,
                                              Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap_Statics::FuncParams);
    return Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap;
}

// ---------------------------------------------------------------------------
// Class accessor
// ---------------------------------------------------------------------------

UClass* ABumpCollider::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_ABumpCollider.InnerSingleton)
    {
        GetPrivateStaticClassBody(Z_PackageName_Script_Pellork, Z_ClassName_ABumpCollider + 1,
                                  Z_Registration_Info_UClass_ABumpCollider.InnerSingleton,
                                  &ABumpCollider::StaticRegisterNativesABumpCollider, sizeof(ABumpCollider),
                                  alignof(ABumpCollider),
                                  CLASS_Intrinsic | CLASS_Config, // 0x10000004
                                  CASTCLASS_None, TEXT("Engine"), &InternalConstructor<ABumpCollider>,
                                  &InternalVTableHelperCtorCaller<ABumpCollider>,
                                  {&ABumpCollider::AddReferencedObjects}, // AActor's: the class declares none
                                  &AActor::StaticClass, &UObject::StaticClass);
    }
    return Z_Registration_Info_UClass_ABumpCollider.InnerSingleton;
}

// ---------------------------------------------------------------------------
// Class constructor
// ---------------------------------------------------------------------------

struct Z_Construct_UClass_ABumpCollider_Statics
{
    static constexpr UObject* (*const DependentSingletons[])() = {
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_AActor>,
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_Pellork>,
    };
    static constexpr UECodeGen_Private::FClassFunctionLinkInfo FuncInfo[] = {
        {&Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap, Z_FunctionName_ActorBeginOverlap},
    };

    static constexpr UECodeGen_Private::FGenericPropertyParams NewProp_BumpPower = {
        "BumpPower",
        nullptr,
        CPF_Edit | CPF_NativeAccessSpecifierPublic, // 0x0010000000000001
        UECodeGen_Private::EPropertyGenFlags::Int,
        Z_RecordObjectFlags,
        1,
        nullptr,
        nullptr,
        offsetof(ABumpCollider, BumpPower),
    };
    static constexpr UECodeGen_Private::FObjectPropertyParams NewProp_BumperTrigger = {
        "BumperTrigger",
        nullptr,
        // 0x0010000000080009
        CPF_Edit | CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic,
        UECodeGen_Private::EPropertyGenFlags::Object,
        Z_RecordObjectFlags,
        1,
        nullptr,
        nullptr,
        offsetof(ABumpCollider, BumperTrigger),
        &UBoxComponent::StaticClass,
    };
    static constexpr const UECodeGen_Private::FPropertyParamsBase* PropPointers[] = {
        &NewProp_BumpPower,
        &NewProp_BumperTrigger,
    };

    static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};
    static constexpr UECodeGen_Private::FClassParams ClassParams = {
        &ABumpCollider::StaticClass,
        "Engine",
        &StaticCppClassTypeInfo,
        DependentSingletons,
        FuncInfo,
        PropPointers,
        nullptr,
        static_cast<int32>(std::size(DependentSingletons)),
        static_cast<int32>(std::size(FuncInfo)),
        static_cast<int32>(std::size(PropPointers)),
        0,
        // 0x009000a4: has instanced references, required API, native,
        // matched serialisers, configuration class
        CLASS_HasInstancedReference | CLASS_RequiredAPI | CLASS_Native | CLASS_MatchedSerializers | CLASS_Config,
    };
    static_assert(NewProp_BumpPower.PropertyFlags == 0x0010000000000001ull);
    static_assert(NewProp_BumperTrigger.PropertyFlags == 0x0010000000080009ull);
    static_assert(ClassParams.ClassFlags == 0x009000a4u);
};

UClass* Z_Construct_UClass_ABumpCollider()
{
    if (!Z_Registration_Info_UClass_ABumpCollider.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_ABumpCollider.OuterSingleton,
                                           Z_Construct_UClass_ABumpCollider_Statics::ClassParams);
    return Z_Registration_Info_UClass_ABumpCollider.OuterSingleton;
}

// ---------------------------------------------------------------------------
// Compiled-in registration: the second of the module's static initialisers.
// ---------------------------------------------------------------------------

namespace
{
constexpr FClassRegisterCompiledInInfo Z_CompiledInDeferFile_BumpCollider_ClassInfo[] = {
    {&Z_Construct_UClass_ABumpCollider, &ABumpCollider::StaticClass, Z_ClassName_ABumpCollider,
     &Z_Registration_Info_UClass_ABumpCollider, {}},
};
} // namespace

static FRegisterCompiledInInfo Z_CompiledInDeferFile_BumpCollider PELLORK_STATIC_INIT(
    PELLORK_INIT_STEP_BUMPCOLLIDER)(Z_PackageName_Script_Pellork, Z_CompiledInDeferFile_BumpCollider_ClassInfo,
                                     std::size(Z_CompiledInDeferFile_BumpCollider_ClassInfo), nullptr, 0, nullptr,
                                     0);
