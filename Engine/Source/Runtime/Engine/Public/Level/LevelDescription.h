// A level as its file describes it, before any class is resolved: plain data
// made by ParseLevel (LevelLoader.h) and read by the code that spawns the
// actors. Each actor keeps its place in the file ("actors[2]") so that the
// later stages (class lookup, property assignment) report errors at the same
// places as the parser does.
#pragma once

#include "CoreTypes.h"
#include "Level/LevelError.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// [x, y, z] in centimetres, [pitch, yaw, roll] in degrees, or a scale.
using FLevelTriple = std::array<double, 3>;

struct FLevelCapsule
{
    double Radius = 0.0;
    double HalfHeight = 0.0;
};

// An integer written outside the int64 range (-2^63 to 2^63 - 1), as written:
// no property type takes it, and its message names the property's range.
struct FWideIntegerLiteral
{
    std::string Text; // "9223372036854775808"

    friend bool operator==(const FWideIntegerLiteral&, const FWideIntegerLiteral&) = default;
};

// A property value as written. Integers keep the full int64 range (wider ones
// their text); whether one fits the property's own type is decided when the
// property is set. Numbers written with a fraction or an exponent are
// doubles, even 1000.0.
using FPropertyLiteral = std::variant<std::nullptr_t, int64, double, bool, std::string, FWideIntegerLiteral>;

struct FPropertyAssignment
{
    std::string Name;
    FPropertyLiteral Value;
    std::string Path; // "actors[2].properties.BumpPower"
};

struct FActorDescription
{
    std::string Path;      // "actors[2]"
    std::string ClassName; // as written: "BumpCollider" or "/Script/Pellork.BumpCollider"
    std::optional<std::string> Name; // absent until AssignDefaultActorNames
    std::optional<FLevelTriple> Location;
    std::optional<FLevelTriple> Rotation;
    std::optional<FLevelTriple> Scale;
    std::vector<std::string> Tags;
    std::vector<FPropertyAssignment> Properties; // in file order
    std::optional<FLevelTriple> BoxExtent;
    std::optional<FLevelCapsule> Capsule;
    std::optional<bool> bGenerateOverlapEvents;
    std::optional<FLevelTriple> Velocity;
    std::optional<double> LifeSpan;

    // "actors[2].class" for Key "class".
    std::string FieldPath(std::string_view Key) const;
};

struct FLevelDescription
{
    std::string File; // the file as named in messages
    std::optional<double> Duration; // seconds of play; absent: until interrupted
    double GravityZ = -980.0;
    double FloorZ = 0.0;
    std::vector<FActorDescription> Actors;
};

// Actor names compare as engine names do: ASCII letters ignoring case.
bool ActorNamesEqual(std::string_view A, std::string_view B);

// Gives every actor without a name "<ShortClassName>_<N>", N counting from 0
// for each class in file order and skipping names already taken: explicit
// ones anywhere in the level, and those for which IsNameInUse (when given)
// says yes, such as the names of objects already in the world. ShortClassNames
// holds one entry per actor (the resolved class's short name, e.g.
// "BumpCollider"). Fails when two explicit names are the same.
std::optional<FLevelError> AssignDefaultActorNames(FLevelDescription& Level,
                                                   const std::vector<std::string>& ShortClassNames,
                                                   const std::function<bool(std::string_view)>& IsNameInUse = {});
