// The script package "/Script/Pellork" as the module's class registrations
// use it: its wide name, its package constructor and its pair of cells
// (defined in Pellork.init.gen.cpp).
#pragma once

#include "CoreTypes.h"
#include "UObject/CompiledInRegistration.h"

class UPackage;

// "/Script/Pellork": the engine's script prefix and the module name.
extern const TCHAR Z_PackageName_Script_Pellork[];

// Returns the package, having the engine complete it from its records on the
// first call. Called by the class constructions of the module's classes,
// after the classes have registered (which makes the package).
UPackage* Z_Construct_UPackage__Script_Pellork();

// The package's pair of cells; the second is its registration cell.
extern FPackageRegistrationInfo Z_Registration_Info_UPackage__Script_Pellork;
