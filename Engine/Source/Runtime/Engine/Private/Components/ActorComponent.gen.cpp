// Registration records of UActorComponent (Components/ActorComponent.h): no reflected functions or
// properties.
#include "Components/ActorComponent.h"
#include "EngineClassRegistration.h"

UClass* Z_Construct_UClass_UObject();

PELLORK_ENGINE_CLASS_RECORDS(UActorComponent, UObject, EngineClassParamsFlags | CLASS_Abstract);
