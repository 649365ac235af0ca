// Registration records of USceneComponent (Components/SceneComponent.h): no reflected functions or
// properties.
#include "Components/SceneComponent.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(USceneComponent, UActorComponent, EngineClassParamsFlags);
