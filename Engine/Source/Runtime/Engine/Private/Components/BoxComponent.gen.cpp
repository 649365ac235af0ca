// Registration records of UBoxComponent (Components/BoxComponent.h): no reflected functions or
// properties.
#include "Components/BoxComponent.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(UBoxComponent, UPrimitiveComponent, EngineClassParamsFlags);
