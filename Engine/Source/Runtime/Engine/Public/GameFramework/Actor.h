// AActor: the base class of objects placed in a level.
//
// For now only the class itself, registered in "/Script/Engine" so that
// reflected functions can name actors as parameters; its behaviour (tags,
// components, begin play, overlap events) comes with the actor framework.
#pragma once

#include "UObject/Object.h"

class AActor : public UObject
{
    DECLARE_CLASS(AActor, UObject)

public:
    AActor();
    explicit AActor(const FObjectInitializer& ObjectInitializer);
};

// The class constructor of AActor, for the dependency records of classes
// derived from it.
UClass* Z_Construct_UClass_AActor();
