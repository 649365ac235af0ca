// Generated declarations of UZunTools (ZunTools.h): the body that
// GENERATED_BODY() stands for, and the registration entry points that
// ZunTools.gen.cpp defines. Included last by ZunTools.h, right before the
// class.
#pragma once

#include "UObject/CompiledInRegistration.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

class UFunction;

#undef CURRENT_CLASS_GENERATED_BODY
#define CURRENT_CLASS_GENERATED_BODY                                                                         \
    DECLARE_CLASS(UZunTools, UBlueprintFunctionLibrary)                                                      \
    DECLARE_FUNCTION(execStupidFunction);                                                                    \
    /* No constructor is declared: construction hands the initializer on unchanged. */                      \
    UZunTools(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())                       \
        : Super(ObjectInitializer)                                                                           \
    {                                                                                                        \
    }                                                                                                        \
                                                                                                             \
private:

// The class constructor and the function constructor of StupidFunction.
UClass* Z_Construct_UClass_UZunTools();
UFunction* Z_Construct_UFunction_UZunTools_StupidFunction();

// The class's pair of registration cells and StupidFunction's cell.
extern FClassRegistrationInfo Z_Registration_Info_UClass_UZunTools;
extern UFunction* Z_Registration_Info_UFunction_UZunTools_StupidFunction;
