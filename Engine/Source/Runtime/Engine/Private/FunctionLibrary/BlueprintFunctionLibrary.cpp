/*
 * Passes construction straight on to UObject and adds no set-up.
 */
#include "FunctionLibrary/BlueprintFunctionLibrary.h"

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer)
{
}
