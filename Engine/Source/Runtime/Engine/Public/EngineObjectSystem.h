// The Engine layer's part in the object system: its script package
// "/Script/Engine" and the hand-over of its classes to start-up.
//
// Engine classes cannot register from static initialisers (the linker may
// drop them from the engine library), so InitEngineObjectSystem hands them
// over explicitly, then runs the object system's start-up
// (ProcessNewlyLoadedUObjects) over everything handed over so far, the game
// module's classes included. The engine's initialisation calls it once, on
// the main thread. A new engine class adds its compiled-in record to the list
// in EngineObjectSystem.cpp.
#pragma once

#include "CoreTypes.h"

class UPackage;

inline constexpr const TCHAR* EnginePackageName = TEXT("/Script/Engine");

// The package constructor of "/Script/Engine".
UPackage* Z_Construct_UPackage__Script_Engine();

void InitEngineObjectSystem();
