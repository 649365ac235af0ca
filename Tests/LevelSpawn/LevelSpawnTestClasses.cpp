// Registration records of the test classes in LevelSpawnTestClasses.h, laid
// out as a header tool lays them out for a game class (BumpCollider.gen.cpp
// is the model), and their compiled-in registration.
#include "LevelSpawnTestClasses.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "UObject/ClassRegistration.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
#include <iterator>

// Member offsets of classes with virtual functions: the compiler lays them
// out once and offsetof reads them, which is all the records need.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

using namespace UECodeGen_Private;

namespace
{
// The package's Params below spells this path again as a narrow string. The two must stay equal,
// because the classes are registered under this one and name the package built from the other as
// their dependency.
constexpr TCHAR Z_PackageName_Script_LevelSpawnTests[] = TEXT("/Script/LevelSpawnTests");
// Both names keep the A prefix. The compiled-in table takes them whole, while
// RegisterTestActorClass steps over the first letter.
constexpr TCHAR Z_ClassName_ALevelGuardedActor[] = TEXT("ALevelGuardedActor");
constexpr TCHAR Z_ClassName_ALevelAbstractActor[] = TEXT("ALevelAbstractActor");
constexpr EObjectFlags Z_RecordObjectFlags = RF_Public | RF_Transient | RF_MarkAsNative;
// Required API, native, matched serialisers, configuration class.
constexpr EClassFlags Z_ClassParamsFlags = CLASS_RequiredAPI | CLASS_Native | CLASS_MatchedSerializers | CLASS_Config;

// These three cells are the file's only mutable state. A null singleton means "not made yet" to
// the accessors below, which fill it on the first call and return the stored pointer afterwards. A
// class has two: the inner one for the registered class, the outer one for the fully constructed
// class.
FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_LevelSpawnTests;
FClassRegistrationInfo Z_Registration_Info_UClass_ALevelGuardedActor;
FClassRegistrationInfo Z_Registration_Info_UClass_ALevelAbstractActor;

UPackage* Z_Construct_UPackage__Script_LevelSpawnTests()
{
    static constexpr FPackageParams Params = {"/Script/LevelSpawnTests", nullptr, 0, PKG_CompiledIn, 0, 0};
    if (!Z_Registration_Info_UPackage__Script_LevelSpawnTests.OuterSingleton)
        ConstructUPackage(Z_Registration_Info_UPackage__Script_LevelSpawnTests.OuterSingleton, Params);
    return Z_Registration_Info_UPackage__Script_LevelSpawnTests.OuterSingleton;
}

// The record of an integer property; the test class's differ in flags (and
// the fixed array in its dimension).
constexpr FGenericPropertyParams IntRecord(const char* Name, EPropertyFlags Flags, int32 Offset, int32 ArrayDim = 1)
{
    // The public access flag is added here, so callers pass only what differs. VisibleOnly passes
    // CPF_Edit | CPF_EditConst and ends up with three flags; NotEditable passes CPF_None and ends
    // up with the access flag alone.
    return {{{Name, nullptr, Flags | CPF_NativeAccessSpecifierPublic, EPropertyGenFlags::Int, Z_RecordObjectFlags,
              ArrayDim},
             nullptr,
             nullptr,
             Offset}};
}

// Size, alignment, constructor and reference collector all come from T, so they cannot disagree
// with one another. The superclass is fixed to AActor, so a test class with another parent cannot
// be registered through this. Cell is taken by reference because the call writes the new class
// into the registration info.
template <class T>
void RegisterTestActorClass(UClass*& Cell, const TCHAR* PrefixedName, void (*RegisterNatives)())
{
    // The + 1 drops the prefix letter: "ALevelGuardedActor" is registered as "LevelGuardedActor".
    // A name passed without its prefix would lose a real letter.
    GetPrivateStaticClassBody(Z_PackageName_Script_LevelSpawnTests, PrefixedName + 1, Cell, RegisterNatives,
                              sizeof(T), alignof(T), CLASS_Intrinsic | CLASS_Config, CASTCLASS_None, TEXT("Engine"),
                              &InternalConstructor<T>, &InternalVTableHelperCtorCaller<T>, {&T::AddReferencedObjects},
                              &AActor::StaticClass, &UObject::StaticClass);
}
} // namespace

// ---------------------------------------------------------------------------
// ALevelGuardedActor
// ---------------------------------------------------------------------------

ALevelGuardedActor::ALevelGuardedActor()
{
    // Capsule gets no subobject and keeps the null of its member initialiser, so of the two
    // instanced references one is filled by default and the other is empty.
    Box = CreateDefaultSubobject<UBoxComponent>(FName("Box"));
}

// Empty because the class has no native functions, but registration still takes a callback.
// ClassParams says the same with a null function list and a count of 0.
void ALevelGuardedActor::StaticRegisterNativesALevelGuardedActor() {}

// First of two stages: it registers the class without its property records and fills only the
// inner cell. Z_Construct_UClass_ALevelGuardedActor does the second, and its ClassParams leads
// back to this class through StaticClass.
UClass* ALevelGuardedActor::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_ALevelGuardedActor.InnerSingleton)
        RegisterTestActorClass<ALevelGuardedActor>(Z_Registration_Info_UClass_ALevelGuardedActor.InnerSingleton,
                                                   Z_ClassName_ALevelGuardedActor,
                                                   &ALevelGuardedActor::StaticRegisterNativesALevelGuardedActor);
    return Z_Registration_Info_UClass_ALevelGuardedActor.InnerSingleton;
}

// Holds the constant data that ConstructUClass reads. The order of the members matters:
// PropPointers takes the addresses of the records above it, and ClassParams measures the arrays
// above it.
struct Z_Construct_UClass_ALevelGuardedActor_Statics
{
    // Holds functions, not objects, since neither the parent class nor the package exists at
    // compile time. SingletonConstructor gives them one signature: a pointer to a function
    // returning UClass* or UPackage* does not convert to one returning UObject*.
    static constexpr UObject* (*const DependentSingletons[])() = {
        &SingletonConstructor<&Z_Construct_UClass_AActor>,
        &SingletonConstructor<&Z_Construct_UPackage__Script_LevelSpawnTests>,
    };

    static constexpr FGenericPropertyParams NewProp_Editable =
        IntRecord("Editable", CPF_Edit, offsetof(ALevelGuardedActor, Editable));
    static constexpr FGenericPropertyParams NewProp_NotEditable =
        IntRecord("NotEditable", CPF_None, offsetof(ALevelGuardedActor, NotEditable));
    static constexpr FGenericPropertyParams NewProp_VisibleOnly =
        IntRecord("VisibleOnly", CPF_Edit | CPF_EditConst, offsetof(ALevelGuardedActor, VisibleOnly));
    static constexpr FGenericPropertyParams NewProp_DefaultsOnly =
        IntRecord("DefaultsOnly", CPF_Edit | CPF_DisableEditOnInstance, offsetof(ALevelGuardedActor, DefaultsOnly));
    // One record covers both elements: the offset is that of Pair[0] and the dimension is 2. Pair
    // therefore takes one place in PropPointers, not two.
    static constexpr FGenericPropertyParams NewProp_Pair =
        IntRecord("Pair", CPF_Edit, offsetof(ALevelGuardedActor, Pair), 2);

    // These records do not go through IntRecord, so the public access flag has to be written out
    // here.
    static constexpr EPropertyFlags InstancedEditFlags =
        CPF_Edit | CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;
    static constexpr FObjectPropertyParams NewProp_Box = {
        "Box",   nullptr, InstancedEditFlags,           EPropertyGenFlags::Object, Z_RecordObjectFlags, 1,
        nullptr, nullptr, offsetof(ALevelGuardedActor, Box), &UBoxComponent::StaticClass,
    };
    static constexpr FObjectPropertyParams NewProp_Capsule = {
        "Capsule", nullptr, InstancedEditFlags,               EPropertyGenFlags::Object, Z_RecordObjectFlags, 1,
        nullptr,   nullptr, offsetof(ALevelGuardedActor, Capsule), &UCapsuleComponent::StaticClass,
    };
    // A property missing from this list still compiles, but the class is constructed without it.
    // The count in ClassParams follows by std::size.
    static constexpr const FPropertyParamsBase* PropPointers[] = {
        &NewProp_Editable, &NewProp_NotEditable, &NewProp_VisibleOnly, &NewProp_DefaultsOnly,
        &NewProp_Pair,     &NewProp_Box,         &NewProp_Capsule,
    };

    static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = {false};
    // Four list pointers are followed by their four counts in the same order, here 2, 0, 7 and 0;
    // a null list has to go with a count of 0. CLASS_HasInstancedReference is added because Box
    // and Capsule carry CPF_InstancedReference.
    static constexpr FClassParams ClassParams = {
        &ALevelGuardedActor::StaticClass,
        "Engine",
        &StaticCppClassTypeInfo,
        DependentSingletons,
        nullptr,
        PropPointers,
        nullptr,
        static_cast<int32>(std::size(DependentSingletons)),
        0,
        static_cast<int32>(std::size(PropPointers)),
        0,
        Z_ClassParamsFlags | CLASS_HasInstancedReference,
    };
};

// Second stage: ConstructUClass gets the outer cell and the records, and later calls return the
// stored class without constructing again.
UClass* Z_Construct_UClass_ALevelGuardedActor()
{
    if (!Z_Registration_Info_UClass_ALevelGuardedActor.OuterSingleton)
        ConstructUClass(Z_Registration_Info_UClass_ALevelGuardedActor.OuterSingleton,
                        Z_Construct_UClass_ALevelGuardedActor_Statics::ClassParams);
    return Z_Registration_Info_UClass_ALevelGuardedActor.OuterSingleton;
}

// ---------------------------------------------------------------------------
// ALevelAbstractActor
// ---------------------------------------------------------------------------

void ALevelAbstractActor::StaticRegisterNativesALevelAbstractActor() {}

UClass* ALevelAbstractActor::GetPrivateStaticClass()
{
    if (!Z_Registration_Info_UClass_ALevelAbstractActor.InnerSingleton)
        RegisterTestActorClass<ALevelAbstractActor>(Z_Registration_Info_UClass_ALevelAbstractActor.InnerSingleton,
                                                    Z_ClassName_ALevelAbstractActor,
                                                    &ALevelAbstractActor::StaticRegisterNativesALevelAbstractActor);
    return Z_Registration_Info_UClass_ALevelAbstractActor.InnerSingleton;
}

struct Z_Construct_UClass_ALevelAbstractActor_Statics
{
    static constexpr UObject* (*const DependentSingletons[])() = {
        &SingletonConstructor<&Z_Construct_UClass_AActor>,
        &SingletonConstructor<&Z_Construct_UPackage__Script_LevelSpawnTests>,
    };
    // True here and false for the guarded actor; it has to agree with CLASS_Abstract in the flags
    // below.
    static constexpr FCppClassTypeInfoStatic StaticCppClassTypeInfo = {true};
    // The class adds no properties of its own, so the property list is null with a count of 0, and
    // only the two dependencies are counted.
    static constexpr FClassParams ClassParams = {
        &ALevelAbstractActor::StaticClass,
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
        Z_ClassParamsFlags | CLASS_Abstract,
    };
};

UClass* Z_Construct_UClass_ALevelAbstractActor()
{
    if (!Z_Registration_Info_UClass_ALevelAbstractActor.OuterSingleton)
        ConstructUClass(Z_Registration_Info_UClass_ALevelAbstractActor.OuterSingleton,
                        Z_Construct_UClass_ALevelAbstractActor_Statics::ClassParams);
    return Z_Registration_Info_UClass_ALevelAbstractActor.OuterSingleton;
}

// ---------------------------------------------------------------------------
// Compiled-in registration: handed over before main, constructed by the
// object system's start-up with the engine's and the game module's classes.
// ---------------------------------------------------------------------------

namespace
{
// Each row must name one class throughout: its constructor, its StaticClass, its prefixed name and
// the cells those two functions fill.
constexpr FClassRegisterCompiledInInfo Z_CompiledInDeferFile_LevelSpawnTestClasses_ClassInfo[] = {
    {&Z_Construct_UClass_ALevelGuardedActor, &ALevelGuardedActor::StaticClass, Z_ClassName_ALevelGuardedActor,
     &Z_Registration_Info_UClass_ALevelGuardedActor, {}},
    {&Z_Construct_UClass_ALevelAbstractActor, &ALevelAbstractActor::StaticClass, Z_ClassName_ALevelAbstractActor,
     &Z_Registration_Info_UClass_ALevelAbstractActor, {}},
};

// The constructor of this object does the registering, during static initialisation. It can read
// the table at that point because a constexpr array needs no initialisation at run time. The two
// null lists with counts of 0 are empty.
FRegisterCompiledInInfo Z_CompiledInDeferFile_LevelSpawnTestClasses(
    Z_PackageName_Script_LevelSpawnTests, Z_CompiledInDeferFile_LevelSpawnTestClasses_ClassInfo,
    std::size(Z_CompiledInDeferFile_LevelSpawnTestClasses_ClassInfo), nullptr, 0, nullptr, 0);
} // namespace
