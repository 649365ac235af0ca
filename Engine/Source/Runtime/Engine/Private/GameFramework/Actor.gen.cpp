// Registration records of AActor: class accessor, class constructor, native
// registration (no native functions) and its compiled-in class record,
// handed to start-up by the Engine layer (EngineObjectSystem.cpp).
#include "EngineObjectSystem.h"
#include "GameFramework/Actor.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/UObjectGlobals.h"

#include <iterator>

UClass* Z_Construct_UClass_UObject();

namespace
{
FClassRegistrationInfo Z_Registration_Info_UClass_AActor;
}

void AActor::StaticRegisterNativesAActor() {}

UClass* AActor::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_AActor.InnerSingleton)
    {
        GetPrivateStaticClassBody(EnginePackageName, TEXT("Actor"), Z_Registration_Info_UClass_AActor.InnerSingleton,
                                  &AActor::StaticRegisterNativesAActor, sizeof(AActor), alignof(AActor),
                                  CLASS_Intrinsic | CLASS_Config, // 0x10000004
                                  CASTCLASS_None, TEXT("Engine"), &InternalConstructor<AActor>,
                                  &InternalVTableHelperCtorCaller<AActor>, {&AActor::AddReferencedObjects},
                                  &UObject::StaticClass, &UObject::StaticClass);
    }
    return Z_Registration_Info_UClass_AActor.InnerSingleton;
}

struct Z_Construct_UClass_AActor_Statics
{
    static constexpr UObject* (*const DependentSingletons[])() = {
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_UObject>,
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_Engine>,
    };
    static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};
    static constexpr UECodeGen_Private::FClassParams ClassParams = {
        &AActor::StaticClass,
        "Engine",
        &StaticCppClassTypeInfo,
        DependentSingletons,
        nullptr,
        nullptr,
        nullptr,
        static_cast<int32>(std::size(DependentSingletons)),
        0,
        0,
        0,
        // has instanced references, required API, native, matched
        // serialisers, configuration class
        0x009000a4u,
    };
};

UClass* Z_Construct_UClass_AActor()
{
    if (!Z_Registration_Info_UClass_AActor.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_AActor.OuterSingleton,
                                           Z_Construct_UClass_AActor_Statics::ClassParams);
    return Z_Registration_Info_UClass_AActor.OuterSingleton;
}

extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_AActor = {
    &Z_Construct_UClass_AActor, &AActor::StaticClass, TEXT("AActor"), &Z_Registration_Info_UClass_AActor, {}};
