// Test-only actor classes in "/Script/LevelSpawnTests" for what no engine or
// game class has: properties a level may not set, and an abstract actor
// class. Their records are written the way a header tool writes a game
// class's and handed to start-up by a compiled-in registration in this
// executable, so the object system's start-up (EnsureObjectSystem) constructs
// them and the level class lookup finds them like any other script class.
#pragma once

#include "GameFramework/Actor.h"

class UBoxComponent;
class UCapsuleComponent;

// One property for each reason a level's value is refused, beside ones a
// level may set. The constructor makes one box subobject, "Box".
class ALevelGuardedActor : public AActor
{
    DECLARE_CLASS(ALevelGuardedActor, AActor)

public:
    ALevelGuardedActor();

    int32 Editable = 1;                   // EditAnywhere
    int32 NotEditable = 2;                // no edit specifier: not CPF_Edit
    int32 VisibleOnly = 3;                // VisibleAnywhere: CPF_Edit | CPF_EditConst
    int32 DefaultsOnly = 4;               // EditDefaultsOnly: CPF_Edit | CPF_DisableEditOnInstance
    int32 Pair[2] = {5, 6};               // EditAnywhere, a fixed array
    UBoxComponent* Box = nullptr;         // EditAnywhere
    UCapsuleComponent* Capsule = nullptr; // EditAnywhere; the actor has no capsule
};

// An actor class with CLASS_Abstract: only its default object may exist.
class ALevelAbstractActor : public AActor
{
    DECLARE_CLASS(ALevelAbstractActor, AActor)

public:
    using AActor::AActor;
};

UClass* Z_Construct_UClass_ALevelGuardedActor();
UClass* Z_Construct_UClass_ALevelAbstractActor();
