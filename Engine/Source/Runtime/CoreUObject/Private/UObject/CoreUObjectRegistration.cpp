// Registration records of the object system's own classes, in the package
// "/Script/CoreUObject": UObject, UField, UStruct, UClass, UFunction and
// UPackage. They register through the same operations as every other class
// (class accessor -> GetPrivateStaticClassBody, class constructor ->
// ConstructUClass) and are handed to start-up by ProcessNewlyLoadedUObjects,
// not by static initialisers, which an engine library may lose at link time.
#include "ObjectSystemInternals.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <iterator>

UClass* Z_Construct_UClass_UObject();
UPackage* Z_Construct_UPackage__Script_CoreUObject();

namespace
{
// Must spell the same name as the package record below. The classes create the package under this
// name, and ConstructUPackage then searches for the one in its record.
constexpr const TCHAR* CoreUObjectPackageName = TEXT("/Script/CoreUObject");
// Shared by the six classes registered here; the function it points to has an empty body, so it
// reports no references.
constexpr FUObjectCppClassStaticFunctions CoreUObjectStaticFunctions{&UObject::AddReferencedObjects};

// Cell for the finished package. It stays null until ConstructUPackage has found the package by
// name.
FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_CoreUObject;
} // namespace

// ---------------------------------------------------------------------------
// The package
// ---------------------------------------------------------------------------

UPackage* Z_Construct_UPackage__Script_CoreUObject()
{
    // The null array and the count of 0 mean the package constructs nothing in turn. Its classes
    // name the package as a dependency, not the other way round.
    static const UECodeGen_Private::FPackageParams PackageParams = {
        "/Script/CoreUObject", nullptr, 0, PKG_CompiledIn, 0x00000000, 0x00000000,
    };
    // Needs at least one class of the package to be registered already, as ConstructUPackage stops
    // when the package does not exist. ProcessNewlyLoadedUObjects ensures this by running the
    // registration pass over the whole batch first.
    if (!Z_Registration_Info_UPackage__Script_CoreUObject.OuterSingleton)
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_CoreUObject.OuterSingleton,
                                             PackageParams);
    return Z_Registration_Info_UPackage__Script_CoreUObject.OuterSingleton;
}

// ---------------------------------------------------------------------------
// UObject: its own base and within-class.
// ---------------------------------------------------------------------------

namespace
{
// Holds two cells for the same class object: InnerSingleton is filled on registration,
// OuterSingleton on construction. ConstructUClass takes its object from the class accessor, so
// both end up with the same pointer.
FClassRegistrationInfo Z_Registration_Info_UClass_UObject;
}

// Has nothing to list, but must exist because registration calls the pointer it is given without
// testing it.
void UObject::StaticRegisterNativesUObject() {}

// Registers the class on first use. Asking for UObject first sets off a nested chain: its class
// object needs UClass, whose parent is UStruct, whose parent is UField, whose parent is UObject
// again. That last request finds the cell filled and ends the chain, so UField gets its parent
// first, then UStruct, then UClass.
UClass* UObject::GetPrivateStaticClass()
{
    // The test is required, not just a shortcut: GetPrivateStaticClassBody stops if it is given a
    // cell that is already filled.
    if (!Z_Registration_Info_UClass_UObject.InnerSingleton)
    {
        // The cell goes in by reference and is filled in the middle of the call. Base and
        // within-class are both UObject itself; registration recognises the base as the new class
        // and sets no parent. The name carries no prefix letter, to agree with the start-up check,
        // which drops the first letter of "UObject".
        GetPrivateStaticClassBody(CoreUObjectPackageName, TEXT("Object"),
                                  Z_Registration_Info_UClass_UObject.InnerSingleton,
                                  &UObject::StaticRegisterNativesUObject, sizeof(UObject), alignof(UObject),
                                  CLASS_Abstract | CLASS_MatchedSerializers | CLASS_Intrinsic, CASTCLASS_None,
                                  TEXT("Engine"), &InternalConstructor<UObject>,
                                  &InternalVTableHelperCtorCaller<UObject>, CoreUObjectStaticFunctions,
                                  &UObject::StaticClass, &UObject::StaticClass);
    }
    return Z_Registration_Info_UClass_UObject.InnerSingleton;
}

// Groups the constant records that ConstructUClass reads for UObject. They point at one another
// and at functions, and hold no state of their own.
struct Z_Construct_UClass_UObject_Statics
{
    static UObject* (*const DependentSingletons[])();
    static const UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo;
    static const UECodeGen_Private::FClassParams ClassParams;
};
// The package is the sole dependency, as UObject has no parent to construct first.
// SingletonConstructor adapts the accessor, which returns UPackage*, to the UObject* signature of
// the array.
UObject* (*const Z_Construct_UClass_UObject_Statics::DependentSingletons[])() = {
    &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_CoreUObject>,
};
const UECodeGen_Private::FCppClassTypeInfoStatic Z_Construct_UClass_UObject_Statics::StaticCppClassTypeInfo = {true};
// The null pointers go with counts of 0, so the loops over functions and properties do not run.
// Without a config name here, the class keeps "Engine" from its registration. The flags are added
// to those set at registration, not put in their place. The dependency count is taken from the
// array and comes to 1.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UObject_Statics::ClassParams = {
    &UObject::StaticClass,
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
    CLASS_Abstract | CLASS_MatchedSerializers | CLASS_Native | CLASS_RequiredAPI,
};

UClass* Z_Construct_UClass_UObject()
{
    // ConstructUClass fills the cell before it has finished the class, so a nested call during
    // construction returns the class in its unfinished state instead of starting over.
    if (!Z_Registration_Info_UClass_UObject.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UObject.OuterSingleton,
                                           Z_Construct_UClass_UObject_Statics::ClassParams);
    return Z_Registration_Info_UClass_UObject.OuterSingleton;
}

// ---------------------------------------------------------------------------
// The reflection classes: each a plain native class with a base, no
// functions and no reflected properties.
// ---------------------------------------------------------------------------

#define IMPLEMENT_CORE_INTRINSIC_CLASS(TClass, TSuperClass, NameText)                                        \
    namespace                                                                                                \
    {                                                                                                        \
    FClassRegistrationInfo Z_Registration_Info_UClass_##TClass;                                              \
    }                                                                                                        \
    void TClass::StaticRegisterNatives##TClass() {}                                                          \
    UClass* TClass::GetPrivateStaticClass()                                                                  \
    {                                                                                                        \
        if (!Z_Registration_Info_UClass_##TClass.InnerSingleton)                                             \
        {                                                                                                    \
            GetPrivateStaticClassBody(CoreUObjectPackageName, NameText,                                      \
                                      Z_Registration_Info_UClass_##TClass.InnerSingleton,                    \
                                      &TClass::StaticRegisterNatives##TClass, sizeof(TClass), alignof(TClass), \
                                      CLASS_MatchedSerializers | CLASS_Intrinsic, CASTCLASS_None, TEXT("Engine"), \
                                      &InternalConstructor<TClass>, &InternalVTableHelperCtorCaller<TClass>,   \
                                      CoreUObjectStaticFunctions, &TSuperClass::StaticClass,                 \
                                      &UObject::StaticClass);                                                \
        }                                                                                                    \
        return Z_Registration_Info_UClass_##TClass.InnerSingleton;                                           \
    }                                                                                                        \
    UClass* Z_Construct_UClass_##TSuperClass();                                                              \
    struct Z_Construct_UClass_##TClass##_Statics                                                             \
    {                                                                                                        \
        static constexpr UObject* (*const DependentSingletons[])() = {                                       \
            &UECodeGen_Private::SingletonConstructor<&Z_Construct_UClass_##TSuperClass>,                     \
            &UECodeGen_Private::SingletonConstructor<&Z_Construct_UPackage__Script_CoreUObject>,             \
        };                                                                                                   \
        static constexpr UECodeGen_Private::FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};        \
        static constexpr UECodeGen_Private::FClassParams ClassParams = {                                     \
            &TClass::StaticClass, nullptr, &StaticCppClassTypeInfo, DependentSingletons, nullptr, nullptr,   \
            nullptr, 2, 0, 0, 0, CLASS_MatchedSerializers | CLASS_Native | CLASS_RequiredAPI};               \
    };                                                                                                       \
    UClass* Z_Construct_UClass_##TClass()                                                                    \
    {                                                                                                        \
        if (!Z_Registration_Info_UClass_##TClass.OuterSingleton)                                             \
            UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_##TClass.OuterSingleton,           \
                                               Z_Construct_UClass_##TClass##_Statics::ClassParams);          \
        return Z_Registration_Info_UClass_##TClass.OuterSingleton;                                           \
    }

// Each line defines one class's cells, its accessor, its records and its constructor function. The
// second argument is used twice: as the parent given at registration, and as the first dependency
// at construction, ahead of the package. Constructing UClass therefore constructs UStruct, UField
// and UObject before it. The dependency count in the macro is the literal 2 and must change along
// with the array. The text is the class name without its prefix letter. A class added here also
// needs an entry in the table below, or start-up will not construct it by itself.
IMPLEMENT_CORE_INTRINSIC_CLASS(UField, UObject, TEXT("Field"))
IMPLEMENT_CORE_INTRINSIC_CLASS(UStruct, UField, TEXT("Struct"))
IMPLEMENT_CORE_INTRINSIC_CLASS(UClass, UStruct, TEXT("Class"))
IMPLEMENT_CORE_INTRINSIC_CLASS(UFunction, UStruct, TEXT("Function"))
IMPLEMENT_CORE_INTRINSIC_CLASS(UPackage, UObject, TEXT("Package"))

#undef IMPLEMENT_CORE_INTRINSIC_CLASS

void RegisterCoreUObjectCompiledInClasses()
{
    // Each entry pairs the function that constructs a class with the accessor that registers it.
    // Start-up calls the accessors for the whole batch first and the constructors afterwards. The
    // names do carry the prefix letter: "UField" here has to match "Field" in the macro line.
    // Parents are listed before children, but nothing depends on it, since accessors, constructors
    // and default objects each bring in the parent on demand.
    static const FClassRegisterCompiledInInfo ClassInfo[] = {
        {&Z_Construct_UClass_UObject, &UObject::StaticClass, TEXT("UObject"), &Z_Registration_Info_UClass_UObject, {}},
        {&Z_Construct_UClass_UField, &UField::StaticClass, TEXT("UField"), &Z_Registration_Info_UClass_UField, {}},
        {&Z_Construct_UClass_UStruct, &UStruct::StaticClass, TEXT("UStruct"), &Z_Registration_Info_UClass_UStruct, {}},
        {&Z_Construct_UClass_UClass, &UClass::StaticClass, TEXT("UClass"), &Z_Registration_Info_UClass_UClass, {}},
        {&Z_Construct_UClass_UFunction, &UFunction::StaticClass, TEXT("UFunction"),
         &Z_Registration_Info_UClass_UFunction, {}},
        {&Z_Construct_UClass_UPackage, &UPackage::StaticClass, TEXT("UPackage"), &Z_Registration_Info_UClass_UPackage,
         {}},
    };
    // Adds 6 pending classes and 12 announcements, one for each class and one for its default
    // object. The struct and enum counts have to be 0, as RegisterCompiledInInfo checks.
    // ProcessNewlyLoadedUObjects calls this a single time, since repeated entries would be queued
    // again.
    RegisterCompiledInInfo(CoreUObjectPackageName, ClassInfo, std::size(ClassInfo), nullptr, 0, nullptr, 0);
}
