// Registration records of UZunTools (ZunTools.h), as a header tool would
// write them: the class's three registration cells, the native thunk and
// native registration, the function constructor of StupidFunction, the
// class accessor, the class constructor, and the compiled-in registration,
// which is the first of the module's static initialisers.
#include "GameFramework/Actor.h"
#include "PellorkPackage.h"
#include "PellorkStaticInit.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectGlobals.h"
#include "ZunTools.h"

#include <cstddef>
#include <iterator>

namespace
{
// The class name with its prefix; the class accessor names the class from
// its second character on.
constexpr TCHAR Z_ClassName_UZunTools[] = TEXT("UZunTools");
// One text for the function link, the function parameters and the native
// function table: the engine binds the function to its thunk by this name.
constexpr char Z_FunctionName_StupidFunction[] = "StupidFunction";
} // namespace

// ---------------------------------------------------------------------------
// Registration cells
// ---------------------------------------------------------------------------

FClassRegistrationInfo Z_Registration_Info_UClass_UZunTools;
UFunction* Z_Registration_Info_UFunction_UZunTools_StupidFunction = nullptr;

// ---------------------------------------------------------------------------
// Native thunk and native registration
// ---------------------------------------------------------------------------

DEFINE_FUNCTION(UZunTools::execStupidFunction)
{
    P_GET_OBJECT(AActor, Z_Param__actor);
    P_FINISH;
    UZunTools::StupidFunction(Z_Param__actor);
}

void UZunTools::StaticRegisterNativesUZunTools()
{
    UClass* Class = UZunTools::StaticClass();
    static const FNameNativePtrPair Funcs[] = {
        {Z_FunctionName_StupidFunction, &UZunTools::execStupidFunction},
    };
    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, static_cast<int32>(std::size(Funcs)));
}

// ---------------------------------------------------------------------------
// StupidFunction
// ---------------------------------------------------------------------------

struct Z_Construct_UFunction_UZunTools_StupidFunction_Statics
{
    // The parameter block: the parameters in declaration order.
    struct ZunTools_eventStupidFunction_Parms
    {
        AActor* _actor;
    };

    static constexpr UECodeGen_Private::FObjectPropertyParams NewProp__actor = {
        "_actor",
        nullptr,
        CPF_Parm | CPF_NativeAccessSpecifierPublic, // 0x0010000000000080
        UECodeGen_Private::EPropertyGenFlags::Object,
        RF_Public | RF_Transient | RF_MarkAsNative, // 0x45
        1,
        nullptr,
        nullptr,
        offsetof(ZunTools_eventStupidFunction_Parms, _actor),
        &AActor::StaticClass,
    };
    static constexpr const UECodeGen_Private::FPropertyParamsBase* PropPointers[] = {
        &NewProp__actor,
    };
    static constexpr UECodeGen_Private::FFunctionParams FuncParams = {
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_UZunTools>,
        nullptr,
        Z_FunctionName_StupidFunction,
        nullptr,
        nullptr,
        sizeof(ZunTools_eventStupidFunction_Parms),
        PropPointers,
        static_cast<int32>(std::size(PropPointers)),
        RF_Public | RF_Transient | RF_MarkAsNative, // 0x45
        // 0x04022401: Blueprint-callable, public, static, native, final
        FUNC_BlueprintCallable | FUNC_Public | FUNC_Static | FUNC_Native | FUNC_Final,
        0,
        0,
    };
    static_assert(NewProp__actor.PropertyFlags == 0x0010000000000080ull);
    static_assert(FuncParams.FunctionFlags == 0x04022401u);
};

UFunction* Z_Construct_UFunction_UZunTools_StupidFunction()
{
    if (!Z_Registration_Info_UFunction_UZunTools_StupidFunction)
        UECodeGen_Private::ConstructUFunction(Z_Registration_Info_UFunction_UZunTools_StupidFunction,
                                              Z_Construct_UFunction_UZunTools_StupidFunction_Statics::FuncParams);
    return Z_Registration_Info_UFunction_UZunTools_StupidFunction;
}

// ---------------------------------------------------------------------------
// Class accessor
// ---------------------------------------------------------------------------

UClass* UZunTools::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_UZunTools.InnerSingleton)
    {
        GetPrivateStaticClassBody(Z_PackageName_Script_Pellork, Z_ClassName_UZunTools + 1,
                                  Z_Registration_Info_UClass_UZunTools.InnerSingleton,
                                  &UZunTools::StaticRegisterNativesUZunTools, sizeof(UZunTools), alignof(UZunTools),
                                  CLASS_Intrinsic, // 0x10000000
                                  CASTCLASS_None, TEXT("Engine"), &InternalConstructor<UZunTools>,
                                  &InternalVTableHelperCtorCaller<UZunTools>, {&UZunTools::AddReferencedObjects},
                                  &UBlueprintFunctionLibrary::StaticClass, &UObject::StaticClass);
    }
    return Z_Registration_Info_UClass_UZunTools.InnerSingleton;
}

// ---------------------------------------------------------------------------
// Class constructor
// ---------------------------------------------------------------------------

struct Z_Construct_UClass_UZunTools_Statics
{
    static constexpr UObject* (*const DependentSingletons[])() = {
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_UBlueprintFunctionLibrary>,
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_Pellork>,
    };
    static constexpr UECodeGen_Private::FClassFunctionLinkInfo FuncInfo[] = {
        {&Z_Construct_UFunction_UZunTools_StupidFunction, Z_FunctionName_StupidFunction},
    };
    static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};
    static constexpr UECodeGen_Private::FClassParams ClassParams = {
        &UZunTools::StaticClass,
        nullptr,
        &StaticCppClassTypeInfo,
        DependentSingletons,
        FuncInfo,
        nullptr,
        nullptr,
        static_cast<int32>(std::size(DependentSingletons)),
        static_cast<int32>(std::size(FuncInfo)),
        0,
        0,
        // 0x001000A0: required API (exported whole), native, matched serialisers
        CLASS_RequiredAPI | CLASS_Native | CLASS_MatchedSerializers,
    };
    static_assert(ClassParams.ClassFlags == 0x001000A0u);
};

UClass* Z_Construct_UClass_UZunTools()
{
    if (!Z_Registration_Info_UClass_UZunTools.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UZunTools.OuterSingleton,
                                           Z_Construct_UClass_UZunTools_Statics::ClassParams);
    return Z_Registration_Info_UClass_UZunTools.OuterSingleton;
}

// ---------------------------------------------------------------------------
// Compiled-in registration: the first of the module's static initialisers.
// ---------------------------------------------------------------------------

namespace
{
constexpr FClassRegisterCompiledInInfo Z_CompiledInDeferFile_ZunTools_ClassInfo[] = {
    {&Z_Construct_UClass_UZunTools, &UZunTools::StaticClass, Z_ClassName_UZunTools,
     &Z_Registration_Info_UClass_UZunTools, {}},
};
} // namespace

static FRegisterCompiledInInfo Z_CompiledInDeferFile_ZunTools PELLORK_STATIC_INIT(PELLORK_INIT_STEP_ZUNTOOLS)(
    Z_PackageName_Script_Pellork, Z_CompiledInDeferFile_ZunTools_ClassInfo,
    std::size(Z_CompiledInDeferFile_ZunTools_ClassInfo), nullptr, 0, nullptr, 0);
