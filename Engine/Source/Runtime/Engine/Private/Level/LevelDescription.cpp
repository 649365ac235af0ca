/*
 * Gives each actor of a level a name that is unique in it, without regard to ASCII case.
 * AssignDefaultActorNames first reserves the explicit names and reports a duplicate, then numbers
 * the unnamed actors by class.
 */
#include "Level/LevelDescription.h"

#include "Level/LevelText.h"

#include <unordered_map>
#include <unordered_set>

std::string FActorDescription::FieldPath(std::string_view Key) const
{
    return PellorkLevel::AppendKeyToPath(Path, Key);
}

bool ActorNamesEqual(std::string_view A, std::string_view B)
{
    return PellorkLevel::EqualsIgnoreCaseAscii(A, B);
}

std::optional<FLevelError> AssignDefaultActorNames(FLevelDescription& Level,
                                                   const std::vector<std::string>& ShortClassNames,
                                                   const std::function<bool(std::string_view)>& IsNameInUse)
{
    checkf(ShortClassNames.size() == Level.Actors.size(),
           "AssignDefaultActorNames needs one class name per actor (%zu names for %zu actors)",
           ShortClassNames.size(), Level.Actors.size());

    // Every explicit name is taken before any default is made, so a default
    // never takes a name that an actor later in the file asks for.
    std::unordered_map<std::string, SIZE_T> Taken;
    for (SIZE_T I = 0; I < Level.Actors.size(); ++I)
    {
        const FActorDescription& Actor = Level.Actors[I];
        if (!Actor.Name)
            continue;
        // Keeps the index of the actor that took the name, so the error can point to both. This
        // return comes before any default is assigned, so a failure leaves Level unchanged.
        const auto [It, bAdded] = Taken.emplace(PellorkLevel::ToLowerAsciiString(*Actor.Name), I);
        if (!bAdded)
            return FLevelError{Level.File, 0, 0, Actor.FieldPath("name"),
                               "duplicate actor name " + QuoteForMessage(*Actor.Name) + " (also " +
                                   Level.Actors[It->second].FieldPath("name") + ")"};
    }

    std::unordered_map<std::string, uint64> NextNumber; // lower-cased class name -> next N to try
    for (SIZE_T I = 0; I < Level.Actors.size(); ++I)
    {
        FActorDescription& Actor = Level.Actors[I];
        if (Actor.Name)
            continue;
        checkf(!ShortClassNames[I].empty(), "AssignDefaultActorNames: empty class name for %s", Actor.Path.c_str());
        // A new class starts at 0. Class names that differ only in case share one counter, as
        // their default names would clash.
        uint64& N = NextNumber[PellorkLevel::ToLowerAsciiString(ShortClassNames[I])];
        // With "BoxActor_0" given explicitly, two unnamed actors of class BoxActor become
        // "BoxActor_1" and "BoxActor_2", if neither name is in use.
        for (;; ++N)
        {
            std::string Candidate = ShortClassNames[I] + "_" + std::to_string(N);
            if (IsNameInUse && IsNameInUse(Candidate))
                continue;
            // Tests and reserves the name in one step; if it is taken, the loop tries the next
            // number.
            if (Taken.emplace(PellorkLevel::ToLowerAsciiString(Candidate), I).second)
            {
                Actor.Name = std::move(Candidate);
                // break skips the loop's own increment, so the counter is moved on here for the
                // next actor of this class.
                ++N;
                break;
            }
        }
    }
    return std::nullopt;
}
