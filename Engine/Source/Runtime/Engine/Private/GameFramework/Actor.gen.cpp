// Registration records of AActor: class accessor, class constructor, native
// registration (no native functions) and its compiled-in class record,
// handed to start-up by the Engine layer (EngineObjectSystem.cpp).
// Registered with 0x10000004 (intrinsic, configuration class); its class
// parameters carry 0x009000a4 (has instanced references, required API,
// native, matched serialisers, configuration class), as the classes derived
// from it do.
#include "EngineClassRegistration.h"
#include "GameFramework/Actor.h"

UClass* Z_Construct_UClass_UObject();

PELLORK_ENGINE_CLASS_RECORDS(AActor, UObject, EngineClassParamsFlags | CLASS_HasInstancedReference);
static_assert((EngineClassParamsFlags | CLASS_HasInstancedReference) == 0x009000a4u);
