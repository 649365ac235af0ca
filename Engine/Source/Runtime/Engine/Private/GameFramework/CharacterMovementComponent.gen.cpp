// Registration records of UCharacterMovementComponent (GameFramework/CharacterMovementComponent.h): no reflected functions or
// properties.
#include "GameFramework/CharacterMovementComponent.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(UCharacterMovementComponent, UActorComponent, EngineClassParamsFlags);
