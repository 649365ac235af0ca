// The registration records of an engine class without reflected functions
// or properties: its cells, class accessor, native registration, class
// constructor and compiled-in class record (handed to start-up by
// EngineObjectSystem.cpp). What a header tool would write for such a class,
// kept in one place because every such engine class writes the same.
//
// TClass's header declares Z_Construct_UClass_<TClass>(); TSuperClass's
// header declares its own. ParamsClassFlags are the class parameters' flags.
#pragma once

#include "EngineObjectSystem.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/UObjectGlobals.h"

#include <iterator>

// Use once per class at file scope, with the prefixed class name: the + 1 drops the first letter,
// so UBoxComponent registers as "BoxComponent". Two singletons are built on first request:
// GetPrivateStaticClass fills InnerSingleton with the native class, and Z_Construct_UClass_ fills
// OuterSingleton from ClassParams, whose dependencies name the superclass and the package. The
// parentheses around ParamsClassFlags matter: & binds tighter than |, so a bare "A | B &
// CLASS_Abstract" would be nonzero for concrete classes as well. The extern gives the const record
// external linkage. The caller's semicolon ends that last declaration.
#define PELLORK_ENGINE_CLASS_RECORDS(TClass, TSuperClass, ParamsClassFlags)                                   \
    namespace                                                                                                \
    {                                                                                                        \
    FClassRegistrationInfo Z_Registration_Info_UClass_##TClass;                                              \
    constexpr TCHAR Z_ClassName_##TClass[] = TEXT(#TClass);                                                  \
    }                                                                                                        \
    void TClass::StaticRegisterNatives##TClass() {}                                                          \
    UClass* TClass::GetPrivateStaticClass()                                                                  \
    {                                                                                                        \
        if (!Z_Registration_Info_UClass_##TClass.InnerSingleton)                                             \
            GetPrivateStaticClassBody(EnginePackageName, Z_ClassName_##TClass + 1,                           \
                                      Z_Registration_Info_UClass_##TClass.InnerSingleton,                    \
                                      &TClass::StaticRegisterNatives##TClass, sizeof(TClass), alignof(TClass), \
                                      CLASS_Intrinsic | CLASS_Config, CASTCLASS_None, TEXT("Engine"),        \
                                      &InternalConstructor<TClass>, &InternalVTableHelperCtorCaller<TClass>, \
                                      {&TClass::AddReferencedObjects}, &TSuperClass::StaticClass,            \
                                      &UObject::StaticClass);                                                \
        return Z_Registration_Info_UClass_##TClass.InnerSingleton;                                           \
    }                                                                                                        \
    struct Z_Construct_UClass_##TClass##_Statics                                                             \
    {                                                                                                        \
        static constexpr UObject* (*const DependentSingletons[])() = {                                       \
            &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_##TSuperClass>,                     \
            &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_Engine>,                  \
        };                                                                                                   \
        static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {              \
            ((ParamsClassFlags) & CLASS_Abstract) != 0};                                                     \
        static constexpr UECodeGen_Private::FClassParams ClassParams = {                                     \
            &TClass::StaticClass,                                                                            \
            "Engine",                                                                                        \
            &StaticCppClassTypeInfo,                                                                         \
            DependentSingletons,                                                                             \
            nullptr,                                                                                         \
            nullptr,                                                                                         \
            nullptr,                                                                                         \
            static_cast<int32>(std::size(DependentSingletons)),                                              \
            0,                                                                                               \
            0,                                                                                               \
            0,                                                                                               \
            static_cast<uint32>(ParamsClassFlags),                                                           \
        };                                                                                                   \
    };                                                                                                       \
    UClass* Z_Construct_UClass_##TClass()                                                                    \
    {                                                                                                        \
        if (!Z_Registration_Info_UClass_##TClass.OuterSingleton)                                             \
            UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_##TClass.OuterSingleton,           \
                                               Z_Construct_UClass_##TClass##_Statics::ClassParams);          \
        return Z_Registration_Info_UClass_##TClass.OuterSingleton;                                           \
    }                                                                                                        \
    extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_##TClass = {                             \
        &Z_Construct_UClass_##TClass, &TClass::StaticClass, Z_ClassName_##TClass,                            \
        &Z_Registration_Info_UClass_##TClass, {}}

// Flags of the class parameters: required API, native, matched serialisers,
// configuration class; actors and classes with instanced subobjects add
// CLASS_HasInstancedReference, abstract ones CLASS_Abstract.
inline constexpr EClassFlags EngineClassParamsFlags =
    CLASS_RequiredAPI | CLASS_Native | CLASS_MatchedSerializers | CLASS_Config; // 0x001000a4
