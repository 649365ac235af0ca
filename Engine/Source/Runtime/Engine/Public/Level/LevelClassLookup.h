// Finds the class a level names for an actor: by short name ("BumpCollider",
// the class's name in whatever script package holds it) or by full path
// ("/Script/Pellork.BumpCollider"). Names compare as engine names do,
// ignoring ASCII letter case. Only classes the object system has registered
// are found, so call it after the object system's start-up.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>

class UClass;

struct FLevelClassLookup
{
    UClass* Class = nullptr;
    // Why Class is null: "unknown class ...", "ambiguous class name ...".
    std::string Problem;
};

FLevelClassLookup FindLevelClass(std::string_view ClassName);

// "/Script/Pellork.BumpCollider" for BumpCollider.
std::string GetClassPathName(const UClass* Class);
