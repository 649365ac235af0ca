// Registration records of ABoxActor (GameFramework/BoxActor.h): no reflected functions or
// properties.
#include "GameFramework/BoxActor.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(ABoxActor, AActor, EngineClassParamsFlags | CLASS_HasInstancedReference);
