// Registration records of the script package "/Script/Pellork": the
// package's name in both text forms, its package parameters, its cells, its
// package constructor and the static initialiser that hands it to the
// engine's deferred package registration. What a header tool would write for
// the module.
#include "PellorkPackage.h"
#include "PellorkStaticInit.h"
#include "UObject/CodeGenRecords.h"
#include "UObject/CompiledInRegistration.h"

// The wide form names the package to the engine (class registration makes
// the package under it); the UTF-8 form is what package construction looks
// the package up by. They spell the same package.
extern const TCHAR Z_PackageName_Script_Pellork[] = TEXT("/Script/Pellork");
namespace
{
constexpr char Z_PackageNameUTF8_Script_Pellork[] = "/Script/Pellork";
}

FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Pellork;

namespace
{
constexpr UECodeGen_Private::FPackageParams Z_PackageParams_Script_Pellork = {
    Z_PackageNameUTF8_Script_Pellork,
    nullptr, // no singleton constructors
    0,
    PKG_CompiledIn, // 0x10: holds types defined by the program's own code
    0x340330D3,     // body checksum
    0x04EF2373,     // declarations checksum
};

// Hot-reload version information: empty in this configuration.
constexpr FPackageReloadVersionInfo Z_PackageVersionInfo_Script_Pellork{};
} // namespace

UPackage* Z_Construct_UPackage__Script_Pellork()
{
    if (!Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton)
        UECodeGen_Private::ConstructUPackage(Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton,
                                             Z_PackageParams_Script_Pellork);
    return Z_Registration_Info_UPackage__Script_Pellork.OuterSingleton;
}

// Third of the module's static initialisers.
static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage__Script_Pellork PELLORK_STATIC_INIT(
    PELLORK_INIT_STEP_SCRIPT_PACKAGE)(&Z_Construct_UPackage__Script_Pellork, Z_PackageName_Script_Pellork,
                                      Z_Registration_Info_UPackage__Script_Pellork,
                                      Z_PackageVersionInfo_Script_Pellork);
