// UBlueprintFunctionLibrary: the abstract base of classes that hold static
// functions for Blueprint graphs. Adds nothing to UObject.
#pragma once

#include "UObject/Object.h"

class UBlueprintFunctionLibrary : public UObject
{
    DECLARE_CLASS(UBlueprintFunctionLibrary, UObject)

public:
    explicit UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer);
};

// The class constructor of UBlueprintFunctionLibrary, for the dependency
// records of libraries derived from it.
UClass* Z_Construct_UClass_UBlueprintFunctionLibrary();
