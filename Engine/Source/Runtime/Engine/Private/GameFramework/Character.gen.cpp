// Registration records of ACharacter (GameFramework/Character.h): no reflected functions or
// properties.
#include "GameFramework/Character.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(ACharacter, AActor, EngineClassParamsFlags | CLASS_HasInstancedReference);
