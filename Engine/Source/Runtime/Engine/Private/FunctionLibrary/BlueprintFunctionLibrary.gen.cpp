// Registration records of UBlueprintFunctionLibrary: class accessor, class
// constructor, native registration (no native functions) and its compiled-in
// class record, handed to start-up by the Engine layer.
#include "EngineObjectSystem.h"
#include "FunctionLibrary/BlueprintFunctionLibrary.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/UObjectGlobals.h"

#include <iterator>

UClass* Z_Construct_UClass_UObject();

namespace
{
// Has two slots for the one class: GetPrivateStaticClass fills InnerSingleton, and the Z_Construct
// function fills OuterSingleton.
FClassRegistrationInfo Z_Registration_Info_UClass_UBlueprintFunctionLibrary;
}

// Has nothing to register, but GetPrivateStaticClassBody is still given it as its registration
// callback.
void UBlueprintFunctionLibrary::StaticRegisterNativesUBlueprintFunctionLibrary() {}

UClass* UBlueprintFunctionLibrary::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_UBlueprintFunctionLibrary.InnerSingleton)
    {
        // The class is named without its U prefix here, while the compiled-in record below carries
        // the full C++ name. Size and alignment are taken from the type itself, so they follow a
        // changed layout.
        GetPrivateStaticClassBody(
            EnginePackageName, TEXT("BlueprintFunctionLibrary"),
            Z_Registration_Info_UClass_UBlueprintFunctionLibrary.InnerSingleton,
            &UBlueprintFunctionLibrary::StaticRegisterNativesUBlueprintFunctionLibrary,
            sizeof(UBlueprintFunctionLibrary), alignof(UBlueprintFunctionLibrary),
            CLASS_Intrinsic | CLASS_Abstract, // 0x10000001
            CASTCLASS_None, TEXT("Engine"), &InternalConstructor<UBlueprintFunctionLibrary>,
            &InternalVTableHelperCtorCaller<UBlueprintFunctionLibrary>, {&UObject::AddReferencedObjects},
            &UObject::StaticClass, &UObject::StaticClass);
    }
    return Z_Registration_Info_UClass_UBlueprintFunctionLibrary.InnerSingleton;
}

struct Z_Construct_UClass_UBlueprintFunctionLibrary_Statics
{
    // Lists functions rather than objects, so naming the parent class and the package here builds
    // neither of them.
    static constexpr UObject* (*const DependentSingletons[])() = {
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_UObject>,
        &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_Engine>,
    };
    static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {true};
    // The count is taken from the array, so it stays right when a dependency is added. The three
    // null lists after it go with the three zero counts.
    static constexpr UECodeGen_Private::FClassParams ClassParams = {
        &UBlueprintFunctionLibrary::StaticClass,
        nullptr,
        &StaticCppClassTypeInfo,
        DependentSingletons,
        nullptr,
        nullptr,
        nullptr,
        static_cast<int32>(std::size(DependentSingletons)),
        0,
        0,
        0,
        // minimal export, native, matched serialisers, abstract
        0x000800A1u,
    };
};

UClass* Z_Construct_UClass_UBlueprintFunctionLibrary()
{
    // Tests OuterSingleton and not InnerSingleton: a class object that GetPrivateStaticClass has
    // already made must still go through ConstructUClass once.
    if (!Z_Registration_Info_UClass_UBlueprintFunctionLibrary.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UBlueprintFunctionLibrary.OuterSingleton,
                                           Z_Construct_UClass_UBlueprintFunctionLibrary_Statics::ClassParams);
    return Z_Registration_Info_UClass_UBlueprintFunctionLibrary.OuterSingleton;
}

// A const object at namespace scope has internal linkage by default; extern makes it visible to
// EngineObjectSystem.cpp, which copies it into its list.
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UBlueprintFunctionLibrary = {
    &Z_Construct_UClass_UBlueprintFunctionLibrary, &UBlueprintFunctionLibrary::StaticClass,
    TEXT("UBlueprintFunctionLibrary"), &Z_Registration_Info_UClass_UBlueprintFunctionLibrary, {}};
