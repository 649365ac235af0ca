// Sets a reflected property of a placed object to the value a level gives
// for it, through the class's property record: the property is found by name
// (ignoring ASCII letter case, as engine names compare), must be editable on
// instances (CPF_Edit, without CPF_DisableEditOnInstance or CPF_EditConst),
// and the value must suit its type:
//   FIntProperty           an integer within int32's range
//   FObjectPropertyBase    null, or the name of a component directly inside
//                          Object (one of the actor's own) whose class is the
//                          property's class or derives from it
// Any other kind of property is refused. Errors name File and the value's
// place in it (Assignment.Path); the object is left unchanged by a failure.
#pragma once

#include "Level/LevelDescription.h"
#include "Level/LevelError.h"

#include <optional>
#include <string_view>

class UObject;

std::optional<FLevelError> SetPropertyFromLevel(UObject* Object, const FPropertyAssignment& Assignment,
                                                std::string_view File);
