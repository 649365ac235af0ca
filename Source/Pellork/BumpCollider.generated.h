// Generated declarations of ABumpCollider (BumpCollider.h): the body that
// GENERATED_BODY() stands for, and the registration entry points that
// BumpCollider.gen.cpp defines. Included last by BumpCollider.h, right before
// the class.
#pragma once

#include "UObject/CompiledInRegistration.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ScriptMacros.h"

class UFunction;

#undef CURRENT_CLASS_GENERATED_BODY
#define CURRENT_CLASS_GENERATED_BODY                                                                         \
    DECLARE_CLASS(ABumpCollider, AActor)                                                                     \
    DECLARE_FUNCTION(execActorBeginOverlap);                                                                 \
                                                                                                             \
private:

// The class constructor and the function constructor of ActorBeginOverlap.
UClass* Z_Construct_UClass_ABumpCollider();
UFunction* Z_Construct_UFunction_ABumpCollider_ActorBeginOverlap();

// The class's pair of registration cells and ActorBeginOverlap's cell.
extern FClassRegistrationInfo Z_Registration_Info_UClass_ABumpCollider;
extern UFunction* Z_Registration_Info_UFunction_ABumpCollider_ActorBeginOverlap;
