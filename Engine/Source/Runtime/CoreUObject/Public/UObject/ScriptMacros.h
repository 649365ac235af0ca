// Helpers for native thunks: each P_GET_ reads the next parameter from the
// frame into a local of that name; P_FINISH ends the parameter list. A thunk
// reads every parameter in order, then finishes, then calls the function:
//
//   DEFINE_FUNCTION(UMyLibrary::execDoThing)
//   {
//       P_GET_OBJECT(AActor, Z_Param_Actor);
//       P_FINISH;
//       UMyLibrary::DoThing(Z_Param_Actor);
//   }
#pragma once

#include "UObject/Stack.h"

// A local ObjectType* named ParamName, null until the read fills it.
#define P_GET_OBJECT(ObjectType, ParamName)                                                                  \
    UObject* ParamName##_Object = nullptr;                                                                   \
    Stack.StepCompiledIn<FObjectPropertyBase>(&ParamName##_Object);                                           \
    ObjectType* ParamName = static_cast<ObjectType*>(ParamName##_Object)

// A local of the property's C++ type named ParamName, zero until the read
// fills it.
#define P_GET_PROPERTY(PropertyType, ParamName)                                                              \
    typename PropertyType::TCppType ParamName{};                                                             \
    Stack.StepCompiledIn<PropertyType>(&ParamName)

#define P_FINISH Stack.FinishParms()
