// Registration records of UPrimitiveComponent (Components/PrimitiveComponent.h): no reflected functions or
// properties.
#include "Components/PrimitiveComponent.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(UPrimitiveComponent, USceneComponent, EngineClassParamsFlags | CLASS_Abstract);
