// What must hold for any input given to the level loader, whatever its
// bytes: it returns (no crash, no sanitizer report), and either the level
// holds only what the file format allows or the error is one line that names
// the file. Shared by the fuzzer and by the test that replays every input
// the fuzzer ever found, so both check the same thing.
#pragma once

#include "Level/LevelLoader.h"

#include <cmath>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace PellorkFuzz
{
inline constexpr std::string_view FuzzFileLabel = "fuzz.json";

inline bool AllFinite(const FLevelTriple& V)
{
    return std::isfinite(V[0]) && std::isfinite(V[1]) && std::isfinite(V[2]);
}

// Null when everything holds, else what broke.
inline const char* CheckLevelInput(std::string_view Input)
{
    TLevelResult<FLevelDescription> Result = ParseLevel(Input, FuzzFileLabel);
    if (!Result.IsOk())
    {
        const std::string Message = Result.GetError().ToString();
        if (Message.size() <= FuzzFileLabel.size() + 2 || Message.compare(0, FuzzFileLabel.size(), FuzzFileLabel) != 0)
            return "error message does not name the file";
        if (Message.find('\n') != std::string::npos || Message.find('\r') != std::string::npos)
            return "error message spans more than one line";
        return nullptr;
    }

    FLevelDescription& Level = Result.GetValue();
    if (Level.Duration && !(*Level.Duration > 0.0 && std::isfinite(*Level.Duration)))
        return "duration not positive and finite";
    if (!std::isfinite(Level.GravityZ) || !std::isfinite(Level.FloorZ))
        return "non-finite level number";
    std::vector<std::string> ShortClassNames;
    for (const FActorDescription& Actor : Level.Actors)
    {
        if (Actor.ClassName.empty())
            return "actor without a class";
        for (const std::optional<FLevelTriple>* Triple :
             {&Actor.Location, &Actor.Rotation, &Actor.Scale, &Actor.BoxExtent, &Actor.Velocity})
        {
            if (*Triple && !AllFinite(**Triple))
                return "non-finite actor triple";
        }
        if (Actor.BoxExtent && ((*Actor.BoxExtent)[0] < 0 || (*Actor.BoxExtent)[1] < 0 || (*Actor.BoxExtent)[2] < 0))
            return "negative box extent";
        if (Actor.Capsule && !(Actor.Capsule->Radius >= 0 && Actor.Capsule->HalfHeight >= Actor.Capsule->Radius))
            return "bad capsule";
        if (Actor.LifeSpan && !(*Actor.LifeSpan > 0.0))
            return "life span not positive";
        for (const FPropertyAssignment& Property : Actor.Properties)
        {
            if (const double* D = std::get_if<double>(&Property.Value); D && !std::isfinite(*D))
                return "non-finite property value";
        }
        // What the class lookup would give: the part after the package.
        const std::string_view Class = Actor.ClassName;
        const SIZE_T Dot = Class.rfind('.');
        std::string Short(Dot == std::string_view::npos ? Class : Class.substr(Dot + 1));
        ShortClassNames.push_back(Short.empty() ? std::string("Actor") : Short);
    }
    // Explicit names were checked unique by the loader, so naming cannot fail.
    if (AssignDefaultActorNames(Level, ShortClassNames))
        return "default naming failed after a successful load";
    std::unordered_set<std::string> Names;
    for (const FActorDescription& Actor : Level.Actors)
    {
        std::string Lower = *Actor.Name;
        for (char& C : Lower)
            C = (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
        if (!Names.insert(std::move(Lower)).second)
            return "two actors with one name";
    }
    return nullptr;
}
} // namespace PellorkFuzz
