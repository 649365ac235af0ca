/*
 * Hands the compiled-in class records of the Engine classes to the object system and builds the
 * package object they belong to. InitEngineObjectSystem registers the records on its first call
 * and then has newly loaded objects processed. The package is built on demand by
 * Z_Construct_UPackage__Script_Engine, which a class record can name among its dependencies, as
 * the one of UBlueprintFunctionLibrary does.
 */
#include "EngineObjectSystem.h"

#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/Package.h"

#include <iterator>

extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UBlueprintFunctionLibrary;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_AActor;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UActorComponent;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_USceneComponent;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UPrimitiveComponent;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UBoxComponent;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UCapsuleComponent;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UCharacterMovementComponent;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_ACharacter;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_ABoxActor;

namespace
{
FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Engine;
}

UPackage* Z_Construct_UPackage__Script_Engine()
{
    static constexpr UECodeGen_Private::FPackageParams PackageParams = {
        "/Script/Engine", nullptr, 0, PKG_CompiledIn, 0x00000000, 0x00000000,
    };
    // Construction runs only while the slot is null; once it is filled, every call returns the
    // same package.
    if (!Z_Registration_Info_UPackage__Script_Engine.OuterSingleton)
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_Engine.OuterSingleton,
                                             PackageParams);
    return Z_Registration_Info_UPackage__Script_Engine.OuterSingleton;
}

void InitEngineObjectSystem()
{
    static bool bHandedOver = false;
    if (!bHandedOver)
    {
        // Set before registering, so a nested call could not hand the records over twice.
        bHandedOver = true;
        // A new Engine class needs its record declared above and listed here, or this function
        // does not register it.
        const FClassRegisterCompiledInInfo ClassInfo[] = {
            Z_CompiledInClassInfo_UBlueprintFunctionLibrary,
            Z_CompiledInClassInfo_AActor,
            Z_CompiledInClassInfo_UActorComponent,
            Z_CompiledInClassInfo_USceneComponent,
            Z_CompiledInClassInfo_UPrimitiveComponent,
            Z_CompiledInClassInfo_UBoxComponent,
            Z_CompiledInClassInfo_UCapsuleComponent,
            Z_CompiledInClassInfo_UCharacterMovementComponent,
            Z_CompiledInClassInfo_ACharacter,
            Z_CompiledInClassInfo_ABoxActor,
        };
        RegisterCompiledInInfo(EnginePackageName, ClassInfo, std::size(ClassInfo), nullptr, 0, nullptr, 0);
    }
    // Stands outside the guard: a repeated call skips the handover but still runs this step.
    ProcessNewlyLoadedUObjects();
}
