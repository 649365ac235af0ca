// UZunTools: the module's Blueprint function library.
#pragma once

#include "FunctionLibrary/BlueprintFunctionLibrary.h"
#include "ZunTools.generated.h"

class AActor;

UCLASS()
class UZunTools : public UBlueprintFunctionLibrary
{
    GENERATED_BODY()

public:
    // Callable from Blueprint graphs with any actor, or none; does nothing.
    UFUNCTION(BlueprintCallable)
    static void StupidFunction(AActor* _actor);
};
