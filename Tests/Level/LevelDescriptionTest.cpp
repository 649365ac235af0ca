/*
 * Checks how unnamed actors get default names of the form Class_N, and how actor names are
 * compared. The tests build small levels in memory, let AssignDefaultActorNames fill the gaps in
 * place, then compare the list of names in file order. The class list passed along runs parallel
 * to the actors, one entry for each, including those already named.
 */
#include "Level/LevelDescription.h"

#include <gtest/gtest.h>

namespace
{
// Builds a level with just the fields that naming needs. A nullopt entry is an unnamed actor, and
// Path is set the way the loader writes it, because error messages are built from it.
FLevelDescription LevelWithNames(const std::vector<std::optional<std::string>>& Names)
{
    FLevelDescription Level;
    Level.File = "Demo.json";
    for (size_t I = 0; I < Names.size(); ++I)
    {
        FActorDescription& Actor = Level.Actors.emplace_back();
        Actor.Path = "actors[" + std::to_string(I) + "]";
        Actor.Name = Names[I];
    }
    return Level;
}

// An actor still without a name shows up as "(none)", so a missed assignment appears in the
// comparison.
std::vector<std::string> NamesOf(const FLevelDescription& Level)
{
    std::vector<std::string> Names;
    for (const FActorDescription& Actor : Level.Actors)
        Names.push_back(Actor.Name.value_or("(none)"));
    return Names;
}
} // namespace

TEST(AssignDefaultActorNames, CountsPerClassFromZeroInFileOrder)
{
    FLevelDescription Level = LevelWithNames({std::nullopt, std::nullopt, "Hero", std::nullopt});
    // The function returns an optional error, so an empty result means success.
    ASSERT_FALSE(AssignDefaultActorNames(Level, {"BumpCollider", "Character", "Character", "BumpCollider"}));
    EXPECT_EQ(NamesOf(Level), (std::vector<std::string>{"BumpCollider_0", "Character_0", "Hero", "BumpCollider_1"}));
}

TEST(AssignDefaultActorNames, SkipsNamesTakenAnywhereInTheLevelIgnoringCase)
{
    // The explicit "character_0" comes after the actor that would default to it.
    FLevelDescription Level = LevelWithNames({std::nullopt, "Character_1", std::nullopt, "character_0"});
    ASSERT_FALSE(AssignDefaultActorNames(Level, {"Character", "Character", "Character", "Character"}));
    // Names 0 and 1 are both taken by explicit names, so the unnamed actors get 2 and 3. Assigning
    // in a single pass would give the first actor Character_0 before the explicit "character_0"
    // was seen.
    EXPECT_EQ(NamesOf(Level), (std::vector<std::string>{"Character_2", "Character_1", "Character_3", "character_0"}));
}

TEST(AssignDefaultActorNames, SkipsNamesInUseElsewhere)
{
    FLevelDescription Level = LevelWithNames({std::nullopt, std::nullopt, "Character_2"});
    // Stands in for names already used outside this level. With 0 and 3 taken here and 2 taken in
    // the level, the unnamed actors get 1 and 4.
    const auto InWorld = [](std::string_view Name) { return Name == "Character_0" || Name == "Character_3"; };
    ASSERT_FALSE(AssignDefaultActorNames(Level, {"Character", "Character", "Character"}, InWorld));
    EXPECT_EQ(NamesOf(Level), (std::vector<std::string>{"Character_1", "Character_4", "Character_2"}));
}

TEST(AssignDefaultActorNames, RefusesDuplicateExplicitNames)
{
    FLevelDescription Level = LevelWithNames({"Enemy", std::nullopt, "ENEMY"});
    const std::optional<FLevelError> Error = AssignDefaultActorNames(Level, {"Character", "Character", "Character"});
    ASSERT_TRUE(Error);
    // The later actor is blamed and the earlier one is given as the reference, each by its path in
    // the file.
    EXPECT_EQ(Error->ToString(), "Demo.json: actors[2].name: duplicate actor name \"ENEMY\" (also actors[0].name)");
}

TEST(ActorNamesEqual, ComparesAsciiLettersIgnoringCaseOnly)
{
    EXPECT_TRUE(ActorNamesEqual("Enemy_1", "enemy_1"));
    EXPECT_FALSE(ActorNamesEqual("Enemy_1", "Enemy_01"));
    // These are the two cases of an accented E in UTF-8. Their last bytes differ by 0x20, just as
    // ASCII upper and lower case do, so folding bytes without checking for an ASCII letter could
    // make them equal.
    EXPECT_FALSE(ActorNamesEqual("\xC3\x89", "\xC3\xA9")) << "non-ASCII letters are compared as written";
}
