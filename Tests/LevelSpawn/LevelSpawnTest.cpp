// Placing levels in a world, in this process: class lookup, property setting
// through the reflected records, the level's values on the spawned actors.
#include "BumpCollider.h"
#include "Components/BoxComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Level/LevelClassLookup.h"
#include "Level/LevelLoader.h"
#include "Level/LevelPropertyWriter.h"
#include "Level/LevelSpawner.h"
#include "LevelSpawnFuzzCheck.h"
#include "LevelSpawnTestClasses.h"
#include "UObject/Class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
class LevelSpawn : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, because the tests use StaticClass and spawn
    // actors, which need the object system.
    static void SetUpTestSuite() { PellorkFuzz::EnsureObjectSystem(); }

    // Parses level text under the file name Test.json, which is why later errors start with
    // "Test.json: ". A parse failure is recorded and an empty level returned, so the calling test
    // carries on and its own checks fail too.
    static FLevelDescription Parse(const char* Text)
    {
        TLevelResult<FLevelDescription> Level = ParseLevel(Text, "Test.json");
        // The streamed message is evaluated only when the check fails, so GetError is not called
        // on a good result. The same holds for the other checks here that stream an error.
        EXPECT_TRUE(Level.IsOk()) << Level.GetError().ToString();
        return Level.IsOk() ? Level.GetValue() : FLevelDescription{};
    }
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Bytes;
    Bytes << In.rdbuf();
    return Bytes.str();
}
} // namespace

TEST_F(LevelSpawn, ClassesAreFoundByShortNameOrPathIgnoringCase)
{
    UClass* Collider = ABumpCollider::StaticClass();
    EXPECT_EQ(FindLevelClass("BumpCollider").Class, Collider);
    EXPECT_EQ(FindLevelClass("bumpcollider").Class, Collider);
    EXPECT_EQ(FindLevelClass("/Script/Pellork.BumpCollider").Class, Collider);
    EXPECT_EQ(FindLevelClass("/Script/Engine.Character").Class, ACharacter::StaticClass());
    // The path name uses the declared spelling, whatever case a lookup was made in.
    EXPECT_EQ(GetClassPathName(Collider), "/Script/Pellork.BumpCollider");

    // These cover the wrong package, a path without its "/Script/" prefix, a path with no class
    // part or an empty one, an actor's instance name, and a class default object's name. The
    // message quotes the name as it was asked for.
    for (const char* Unknown : {"/Script/Engine.BumpCollider", "Pellork.BumpCollider", "/Script/Pellork",
                                "/Script/Pellork.", "BumpCollider_0", "Default__BumpCollider"})
    {
        const FLevelClassLookup Lookup = FindLevelClass(Unknown);
        EXPECT_EQ(Lookup.Class, nullptr) << Unknown;
        EXPECT_EQ(Lookup.Problem, "unknown class " + QuoteForMessage(Unknown)) << Unknown;
    }
}

TEST_F(LevelSpawn, LevelValuesApplyAfterTheConstructor)
{
    // The first collider overrides the constructor's values, with a property name in another
    // letter case. The second sets only its trigger, by component name, so its other values show
    // the defaults. The character takes a starting velocity.
    FLevelDescription Level = Parse(R"({"actors": [
        {"class": "BumpCollider", "location": [1, 2, 3], "tags": ["Pad"], "box_extent": [10, 20, 30],
         "generate_overlap_events": false, "life_span": 4,
         "properties": {"bumppower": -7, "BumperTrigger": null}},
        {"class": "BumpCollider", "name": "Second", "properties": {"BumperTrigger": "boxcomponent"}},
        {"class": "Character", "tags": ["Enemy"], "capsule": [10, 50], "velocity": [1, 2, 3]}]})");
    UWorld World;
    // The actors come back in the order of the level's list, so index 0 is its first entry.
    TLevelResult<std::vector<AActor*>> Placed = SpawnLevelActors(World, Level);
    ASSERT_TRUE(Placed.IsOk()) << Placed.GetError().ToString();
    ASSERT_EQ(Placed.GetValue().size(), 3u);

    ABumpCollider* First = Cast<ABumpCollider>(Placed.GetValue()[0]);
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->GetName(), "BumpCollider_0");
    EXPECT_EQ(First->BumpPower, -7);
    EXPECT_EQ(First->BumperTrigger, nullptr) << "the level's null replaced the constructor's box";
    // Setting the property to null clears only the pointer: the box stays a component of the actor
    // and remains its root, so the extent and overlap settings still apply to it.
    UBoxComponent* Root = Cast<UBoxComponent>(First->GetRootComponent());
    ASSERT_NE(Root, nullptr) << "the collider's box became its root at spawn";
    EXPECT_EQ(Root->GetUnscaledBoxExtent(), FVector(10, 20, 30));
    EXPECT_FALSE(Root->bGenerateOverlapEvents);
    EXPECT_EQ(First->GetActorLocation(), FVector(1, 2, 3));
    EXPECT_TRUE(First->ActorHasTag(FName("Pad")));
    EXPECT_EQ(First->GetLifeSpan(), 4.0);

    ABumpCollider* Second = Cast<ABumpCollider>(Placed.GetValue()[1]);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->BumpPower, 1000) << "the constructor's default stands";
    ASSERT_NE(Second->BumperTrigger, nullptr);
    // Component names are looked up among the actor's own components. Both colliders have a box of
    // the same name, so the outer object is what tells them apart.
    EXPECT_EQ(Second->BumperTrigger->GetOuter(), Second) << "its own box, not the first collider's";

    ACharacter* Character = Cast<ACharacter>(Placed.GetValue()[2]);
    ASSERT_NE(Character, nullptr);
    // Default numbers are counted per class: this is the third actor of the level but the first
    // Character.
    EXPECT_EQ(Character->GetName(), "Character_0");
    EXPECT_EQ(Character->GetVelocity(), FVector(1, 2, 3));
}

// A default name never takes the name of an actor the world already holds,
// so a level the loader accepted spawns.
TEST_F(LevelSpawn, DefaultNamesSkipActorsAlreadyInTheWorld)
{
    UWorld World;
    // The lower-case spelling still blocks Character_0, because actor names are compared without
    // regard to case.
    ASSERT_NE(World.SpawnActor<ACharacter>(FName("character_0"), FTransform()), nullptr);
    ASSERT_NE(World.SpawnActor<ACharacter>(FName("Character_2"), FTransform()), nullptr);
    FLevelDescription Level = Parse(R"({"actors": [{"class": "Character"},
        {"class": "Character", "name": "Character_1"}, {"class": "Character"}]})");
    const TLevelResult<std::vector<AActor*>> Placed = SpawnLevelActors(World, Level);
    ASSERT_TRUE(Placed.IsOk()) << Placed.GetError().ToString();
    ASSERT_EQ(Placed.GetValue().size(), 3u);
    // Numbers 0 and 2 are taken in the world and 1 is claimed by the level's second entry,
    // although that actor spawns later. The first free number is therefore 3, and the third entry
    // gets 4.
    EXPECT_EQ(Placed.GetValue()[0]->GetName(), "Character_3");
    EXPECT_EQ(Placed.GetValue()[1]->GetName(), "Character_1");
    EXPECT_EQ(Placed.GetValue()[2]->GetName(), "Character_4");
}

TEST_F(LevelSpawn, FailedPropertyLeavesTheValue)
{
    UWorld World;
    ABumpCollider* Collider = World.SpawnActor<ABumpCollider>(FName("Pad"), FTransform());
    ASSERT_NE(Collider, nullptr);
    // The value is one below the 32-bit minimum. Narrowed without a range check it would wrap to
    // 2147483647. An empty result means success, so the error has to be present here.
    const std::optional<FLevelError> Error =
        SetPropertyFromLevel(Collider, {"BumpPower", int64(-2147483649LL), "actors[0].properties.BumpPower"}, "a.json");
    ASSERT_TRUE(Error);
    EXPECT_EQ(Error->ToString(), "a.json: actors[0].properties.BumpPower: integer out of range for a 32-bit property "
                                 "(-2147483648 to 2147483647): -2147483649");
    EXPECT_EQ(Collider->BumpPower, 1000);
    // Integers wider than int64 break the same rule; they are no component name either.
    const FPropertyAssignment TooWide{"BumpPower", FWideIntegerLiteral{"-9223372036854775809"},
                                      "actors[0].properties.BumpPower"};
    // This number is one below the int64 minimum, so it travels as its digits, and the message can
    // still quote it exactly.
    const std::optional<FLevelError> Wide = SetPropertyFromLevel(Collider, TooWide, "a.json");
    ASSERT_TRUE(Wide);
    EXPECT_EQ(Wide->ToString(), "a.json: actors[0].properties.BumpPower: integer out of range for a 32-bit property "
                                "(-2147483648 to 2147483647): -9223372036854775809");
    // 18446744073709551616 is 2 to the power 64. For a component property the kind of value is
    // wrong, so the message is about the type and not the range.
    const std::optional<FLevelError> NotAName = SetPropertyFromLevel(
        Collider, {"BumperTrigger", FWideIntegerLiteral{"18446744073709551616"}, "p"}, "a.json");
    ASSERT_TRUE(NotAName);
    EXPECT_EQ(NotAName->Message, "expected null or the name of one of the actor's components, got an integer");
    EXPECT_EQ(Collider->BumpPower, 1000);
    // The minimum itself is accepted, so the lower bound is inclusive.
    EXPECT_FALSE(SetPropertyFromLevel(Collider, {"BumpPower", int64(-2147483648LL), "p"}, "a.json"));
    // The literal 2147483648 does not fit a 32-bit int, so the minimum is spelled as a
    // subtraction.
    EXPECT_EQ(Collider->BumpPower, -2147483647 - 1);
}

// A class of another script package is found like the engine's and the
// game's, and what levels may set on it, they set.
TEST_F(LevelSpawn, TestPackageClassTakesEditableValues)
{
    EXPECT_EQ(FindLevelClass("LevelGuardedActor").Class, ALevelGuardedActor::StaticClass());
    EXPECT_EQ(FindLevelClass("/Script/LevelSpawnTests.LevelGuardedActor").Class, ALevelGuardedActor::StaticClass());

    // Three things are covered: a property name in another letter case, null replacing a component
    // the constructor made, and null for a pointer that is already null.
    FLevelDescription Level = Parse(R"({"actors": [{"class": "LevelGuardedActor",
        "properties": {"editable": -9, "Box": null, "Capsule": null}}]})");
    UWorld World;
    const TLevelResult<std::vector<AActor*>> Placed = SpawnLevelActors(World, Level);
    ASSERT_TRUE(Placed.IsOk()) << Placed.GetError().ToString();
    const ALevelGuardedActor* Actor = Cast<ALevelGuardedActor>(Placed.GetValue().at(0));
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->Editable, -9);
    EXPECT_EQ(Actor->Box, nullptr) << "the level's null replaced the constructor's box";
}

// Each property a level may not set is refused with its reason, found in any
// letter case, and the constructor's value stands.
TEST_F(LevelSpawn, PropertiesLevelsMayNotSetAreRefused)
{
    struct FCase
    {
        // The inside of a JSON object, pasted between the braces of the level text below.
        const char* Properties;
        // The expected text without the leading "Test.json: ", which the comparison adds.
        const char* Error;
    };
    // The place in the message keeps the level's spelling, as in "properties.visibleonly", while
    // the reason uses the declared name VisibleOnly. In the last case the component is found by
    // name, but its class does not fit the property.
    const FCase Cases[] = {
        {R"("NotEditable": 9)", "actors[0].properties.NotEditable: property NotEditable of class LevelGuardedActor is "
                                "not editable on instances"},
        {R"("visibleonly": 9)", "actors[0].properties.visibleonly: property VisibleOnly of class LevelGuardedActor is "
                                "not editable on instances"},
        {R"("DefaultsOnly": 9)", "actors[0].properties.DefaultsOnly: property DefaultsOnly of class "
                                 "LevelGuardedActor is not editable on instances"},
        {R"("Pair": 9)", "actors[0].properties.Pair: property Pair is a fixed array, which levels cannot set"},
        {R"("Capsule": "box")",
         "actors[0].properties.Capsule: component \"box\" is a BoxComponent, not a CapsuleComponent"},
    };
    for (const FCase& Case : Cases)
    {
        FLevelDescription Level = Parse(
            (std::string(R"({"actors": [{"class": "LevelGuardedActor", "properties": {)") + Case.Properties + "}}]}")
                .c_str());
        // Adds the case's text to any failure in this pass of the loop, since the cases share the
        // same checks.
        SCOPED_TRACE(Case.Properties);
        UWorld World;
        const TLevelResult<std::vector<AActor*>> Placed = SpawnLevelActors(World, Level);
        // Comparing against "placed" turns an unexpected success into a readable mismatch and
        // avoids asking a good result for its error.
        EXPECT_EQ(Placed.IsOk() ? "placed" : Placed.GetError().ToString(), std::string("Test.json: ") + Case.Error);

        // Properties are set after the actor is spawned, so a refused property fails the level but
        // leaves the actor in the world, where its values can be inspected.
        ASSERT_EQ(World.GetActors().Num(), 1);
        const ALevelGuardedActor* Actor = Cast<ALevelGuardedActor>(World.GetActors()[0]);
        ASSERT_NE(Actor, nullptr);
        EXPECT_EQ(Actor->NotEditable, 2);
        EXPECT_EQ(Actor->VisibleOnly, 3);
        EXPECT_EQ(Actor->DefaultsOnly, 4);
        EXPECT_EQ(Actor->Pair[0], 5);
        EXPECT_EQ(Actor->Pair[1], 6);
        EXPECT_EQ(Actor->Capsule, nullptr);
    }
}

// An abstract actor class stops the level before anything is spawned, by
// short name or by path.
TEST_F(LevelSpawn, AbstractActorClassIsRefused)
{
    // If the class lost its abstract flag, the refusals below would no longer test what they are
    // meant to, so this is checked first.
    ASSERT_TRUE(ALevelAbstractActor::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
    for (const char* ClassName : {"LevelAbstractActor", "/Script/LevelSpawnTests.levelabstractactor"})
    {
        // A valid collider comes first, so the refused class sits at index 1. An empty world
        // afterwards shows that the classes of the whole list are checked before the first spawn.
        FLevelDescription Level = Parse(
            (std::string(R"({"actors": [{"class": "BumpCollider"}, {"class": ")") + ClassName + "\"}]}").c_str());
        SCOPED_TRACE(ClassName);
        UWorld World;
        const TLevelResult<std::vector<AActor*>> Placed = SpawnLevelActors(World, Level);
        // Both spellings lead to the same message, with the class's declared path name.
        EXPECT_EQ(Placed.IsOk() ? "placed" : Placed.GetError().ToString(),
                  "Test.json: actors[1].class: class /Script/LevelSpawnTests.LevelAbstractActor is abstract");
        EXPECT_EQ(World.GetActors().Num(), 0);
    }
}

// Every shipped map places fully; the fuzzer's seeds and every input it ever
// found hold its checks.
TEST_F(LevelSpawn, ContentSeedsAndFuzzFindingsPlace)
{
    // The iterator does not descend into subfolders, so this covers the entries directly in Maps.
    for (const std::filesystem::directory_entry& Entry :
         std::filesystem::directory_iterator(std::filesystem::path(PELLORK_CONTENT_DIR) / "Maps"))
    {
        FLevelDescription Level = Parse(ReadFile(Entry.path()).c_str());
        // A fresh world for each map keeps actors of one from taking names in the next.
        UWorld World;
        const TLevelResult<std::vector<AActor*>> Placed = SpawnLevelActors(World, Level);
        EXPECT_TRUE(Placed.IsOk()) << Entry.path() << ": " << Placed.GetError().ToString();
    }
    for (const char* Folder : {"corpus/level", "regressions/spawn"})
    {
        for (const std::filesystem::directory_entry& Entry :
             std::filesystem::directory_iterator(std::filesystem::path(PELLORK_FUZZ_DIR) / Folder))
        {
            // The folder's notes are no fuzzer input.
            if (Entry.path().filename() == "README.md")
                continue;
            // The check gets the raw bytes, including inputs that are not valid levels, and
            // returns null when its rules hold or a text describing what broke.
            const char* Broken = PellorkFuzz::CheckLevelSpawn(ReadFile(Entry.path()));
            // Broken is streamed only on failure, when it is not null.
            EXPECT_EQ(Broken, nullptr) << Entry.path() << ": " << Broken;
        }
    }
}
