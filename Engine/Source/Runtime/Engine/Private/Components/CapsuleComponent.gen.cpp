// Registration records of UCapsuleComponent (Components/CapsuleComponent.h): no reflected functions or
// properties.
#include "Components/CapsuleComponent.h"
#include "EngineClassRegistration.h"

PELLORK_ENGINE_CLASS_RECORDS(UCapsuleComponent, UPrimitiveComponent, EngineClassParamsFlags);
