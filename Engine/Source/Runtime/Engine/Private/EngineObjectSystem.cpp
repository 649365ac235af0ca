#include "EngineObjectSystem.h"

#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"
#include "UObject/Package.h"

#include <iterator>

extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_UBlueprintFunctionLibrary;
extern const FClassRegisterCompiledInInfo Z_CompiledInClassInfo_AActor;

namespace
{
FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Engine;
}

UPackage* Z_Construct_UPackage__Script_Engine()
{
    static constexpr UECodeGen_Private::FPackageParams PackageParams = {
        "/Script/Engine", nullptr, 0, PKG_CompiledIn, 0x00000000, 0x00000000,
    };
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
        bHandedOver = true;
        const FClassRegisterCompiledInInfo ClassInfo[] = {
            Z_CompiledInClassInfo_UBlueprintFunctionLibrary,
            Z_CompiledInClassInfo_AActor,
        };
        RegisterCompiledInInfo(EnginePackageName, ClassInfo, std::size(ClassInfo), nullptr, 0, nullptr, 0);
    }
    ProcessNewlyLoadedUObjects();
}
