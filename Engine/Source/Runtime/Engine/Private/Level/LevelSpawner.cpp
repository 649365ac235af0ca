/*
 * Turns a level description into live actors in a world. Classes are resolved for the whole level
 * first, then missing actor names are filled in, and only after that does spawning begin, so a bad
 * class or name is reported before any actor exists. Each actor is spawned in the order of the
 * description and at once receives its tags, properties and other settings. The first error ends
 * the work and is returned with the path of the entry or field it concerns; actors spawned before
 * it are not removed here.
 */
#include "Level/LevelSpawner.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Level/LevelClassLookup.h"
#include "Level/LevelPropertyWriter.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
FVector ToVector(const FLevelTriple& V)
{
    return FVector(V[0], V[1], V[2]);
}

// Each missing field falls back on its own. Scale falls back to one rather than zero, so that an
// actor without a scale keeps its natural size.
FTransform MakeSpawnTransform(const FActorDescription& Actor)
{
    const FLevelTriple Location = Actor.Location.value_or(FLevelTriple{0.0, 0.0, 0.0});
    const FLevelTriple Rotation = Actor.Rotation.value_or(FLevelTriple{0.0, 0.0, 0.0});
    const FLevelTriple Scale = Actor.Scale.value_or(FLevelTriple{1.0, 1.0, 1.0});
    return FTransform(FRotator(Rotation[0], Rotation[1], Rotation[2]), ToVector(Location), ToVector(Scale));
}

// Ends the messages about a wrong root, so that a root of another class reads differently from no
// root at all; the casts below give null for both.
std::string DescribeRoot(const AActor* Actor)
{
    const USceneComponent* Root = Actor->GetRootComponent();
    return Root ? "its root is a " + Root->GetClass()->GetName() : "it has no root component";
}

// Returns nothing on success. It stops at the first setting that fails, and what was set before
// that stays on the actor.
std::optional<FLevelError> ApplyActorDescription(AActor* Actor, const FActorDescription& Description,
                                                 const std::string& File)
{
    // The line is left at 0 because these errors are located by the field's path in the
    // description instead.
    const auto Failure = [&](std::string_view Key, std::string Message) {
        return FLevelError{File, 0, 0, Description.FieldPath(Key), std::move(Message)};
    };
    const std::string ClassName = Actor->GetClass()->GetName();

    for (const std::string& Tag : Description.Tags)
        Actor->Tags.Add(FName(Tag.data(), Tag.size()));

    // Properties go first, so where one of the fields below sets the same value, the field wins.
    for (const FPropertyAssignment& Assignment : Description.Properties)
    {
        if (std::optional<FLevelError> Error = SetPropertyFromLevel(Actor, Assignment, File))
            return Error;
    }

    if (Description.BoxExtent)
    {
        UBoxComponent* Box = Cast<UBoxComponent>(Actor->GetRootComponent());
        if (!Box)
            return Failure("box_extent", "a " + ClassName + "'s root is not a box (" + DescribeRoot(Actor) + ")");
        Box->SetBoxExtent(ToVector(*Description.BoxExtent));
    }
    if (Description.Capsule)
    {
        UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Actor->GetRootComponent());
        if (!Capsule)
            return Failure("capsule", "a " + ClassName + "'s root is not a capsule (" + DescribeRoot(Actor) + ")");
        Capsule->SetCapsuleSize(Description.Capsule->Radius, Description.Capsule->HalfHeight);
    }
    // This asks whether the field was given, not what it says: a written false gets in here too
    // and turns the events off.
    if (Description.bGenerateOverlapEvents)
    {
        // Boxes and capsules are both primitive components, so this cast accepts more roots than
        // the two above.
        UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Actor->GetRootComponent());
        if (!Primitive)
            return Failure("generate_overlap_events",
                           "a " + ClassName + "'s root is not a shape (" + DescribeRoot(Actor) + ")");
        Primitive->bGenerateOverlapEvents = *Description.bGenerateOverlapEvents;
    }
    // The velocity is stored on the movement component, so being a character is not enough: the
    // component must exist too.
    if (Description.Velocity)
    {
        ACharacter* Character = Cast<ACharacter>(Actor);
        if (!Character)
            return Failure("velocity", "only characters have a velocity; a " + ClassName + " is not a character");
        if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
            Movement->Velocity = ToVector(*Description.Velocity);
        else
            return Failure("velocity", "this " + ClassName + " has no movement component");
    }
    if (Description.LifeSpan)
        Actor->SetLifeSpan(*Description.LifeSpan);
    return std::nullopt;
}
} // namespace

// The result holds one class per actor in the order of Level.Actors, repeats included.
// SpawnLevelActors relies on this when it uses one index for both lists.
TLevelResult<std::vector<UClass*>> ResolveLevelClasses(const FLevelDescription& Level)
{
    std::vector<UClass*> Classes;
    Classes.reserve(Level.Actors.size());
    for (const FActorDescription& Actor : Level.Actors)
    {
        const auto Failure = [&](std::string Message) {
            return FLevelError{Level.File, 0, 0, Actor.FieldPath("class"), std::move(Message)};
        };
        const FLevelClassLookup Lookup = FindLevelClass(Actor.ClassName);
        if (!Lookup.Class)
            return Failure(Lookup.Problem);
        if (!Lookup.Class->IsChildOf(AActor::StaticClass()))
            return Failure("class " + GetClassPathName(Lookup.Class) + " is not an actor class");
        if (Lookup.Class->HasAnyClassFlags(CLASS_Abstract))
            return Failure("class " + GetClassPathName(Lookup.Class) + " is abstract");
        Classes.push_back(Lookup.Class);
    }
    return Classes;
}

// Level is changed: actors without a name get one here. The returned actors stand in the order of
// Level.Actors.
TLevelResult<std::vector<AActor*>> SpawnLevelActors(UWorld& World, FLevelDescription& Level)
{
    TLevelResult<std::vector<UClass*>> Classes = ResolveLevelClasses(Level);
    if (!Classes.IsOk())
        return Classes.GetError();

    std::vector<std::string> ShortNames;
    ShortNames.reserve(Level.Actors.size());
    for (const UClass* Class : Classes.GetValue())
        ShortNames.push_back(Class->GetName());
    // A default name skips the names of objects already in the world too, so
    // that it never stops a level the loader accepted from spawning.
    const auto IsInWorld = [&World](std::string_view Name) {
        // FNAME_Find only looks a name up, so trying out candidates does not add them to the
        // global name table.
        const FName Existing(Name.data(), Name.size(), FNAME_Find);
        return StaticFindObjectFast(nullptr, World.GetPackage(), Existing) != nullptr;
    };
    if (std::optional<FLevelError> Error = AssignDefaultActorNames(Level, ShortNames, IsInWorld))
        return *Error;

    std::vector<AActor*> Actors;
    Actors.reserve(Level.Actors.size());
    for (SIZE_T Index = 0; Index < Level.Actors.size(); ++Index)
    {
        const FActorDescription& Description = Level.Actors[Index];
        // The dereference relies on AssignDefaultActorNames having succeeded above, which leaves
        // no actor without a name.
        const std::string& Name = *Description.Name;
        std::string SpawnError;
        AActor* Actor = World.SpawnActor(Classes.GetValue()[Index], FName(Name.data(), Name.size()),
                                         MakeSpawnTransform(Description), &SpawnError);
        // The error carries the path of the whole actor entry, since a failed spawn cannot be
        // pinned to one field.
        if (!Actor)
            return FLevelError{Level.File, 0, 0, Description.Path, "cannot spawn: " + SpawnError};
        if (std::optional<FLevelError> Error = ApplyActorDescription(Actor, Description, Level.File))
            return *Error;
        Actors.push_back(Actor);
    }
    return Actors;
}
