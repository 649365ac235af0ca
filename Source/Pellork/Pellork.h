// The game module "Pellork": the program's primary game module.
//
// Its module object is the engine's FDefaultGameModuleImpl: it has nothing to
// start or shut down and answers that it is a game module. The registrant
// below makes it known to the module manager during static initialisation;
// it is declared here so that start-up code and tests can see what the
// registration bound its initialiser to.
#pragma once

#include "Modules/ModuleInterface.h"
#include "Modules/StaticallyLinkedModuleRegistrant.h"

using FPellorkModuleRegistrant = FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl>;

// The fifth and last of the module's static initialisers. Holds no data and
// is never destroyed.
extern FPellorkModuleRegistrant GPellorkModuleRegistrant;
