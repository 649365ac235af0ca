// Places a level's actors in a world: for each actor in file order, finds its
// class (LevelClassLookup.h), spawns it (its constructor runs), then applies
// the level's values: tags, properties (LevelPropertyWriter.h), the root's
// shape (box_extent on a box root, capsule on a capsule root), the root
// primitive's overlap flag, a character's initial velocity and the life span.
// Actors without a name get "<ClassName>_<N>" first. Begin play is left to
// the caller (UWorld::BeginPlay), once every actor is set up.
//
// The first error stops the placing; the actors placed so far stay in the
// world, which the caller then destroys without playing it.
#pragma once

#include "Level/LevelDescription.h"
#include "Level/LevelError.h"

#include <vector>

class AActor;
class UClass;
class UWorld;

// The class each actor names, checked to be a non-abstract actor class.
TLevelResult<std::vector<UClass*>> ResolveLevelClasses(const FLevelDescription& Level);

// Also names every unnamed actor in Level. Returns the actors in file order.
TLevelResult<std::vector<AActor*>> SpawnLevelActors(UWorld& World, FLevelDescription& Level);
