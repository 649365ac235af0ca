// What must hold for any input given to the level loader, whatever its
// bytes: it returns (no crash, no sanitizer report), and either the level
// holds only what the file format allows or the error is one line that names
// the file. Shared by the fuzzer and by the test that replays every input
// the fuzzer ever found, so both check the same thing.
#pragma once

#include "Level/LevelLoader.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace PellorkFuzz
{
inline constexpr std::string_view FuzzFileLabel = "fuzz.json";

// Well-formed UTF-8 (no overlong forms or surrogates) without C0 controls or
// DEL: what a terminal shows as it is, on one line. Written apart from the
// escaping code it checks.
inline bool IsPrintableUtf8Line(std::string_view Text)
{
    for (size_t I = 0; I < Text.size();)
    {
        const unsigned char Lead = static_cast<unsigned char>(Text[I]);
        if (Lead < 0x20 || Lead == 0x7F)
            return false;
        const size_t Length = Lead < 0x80 ? 1 : Lead >= 0xC2 && Lead <= 0xDF ? 2 : Lead >= 0xE0 && Lead <= 0xEF ? 3
                            : Lead >= 0xF0 && Lead <= 0xF4                   ? 4
                                                                             : 0;
        if (Length == 0 || I + Length > Text.size())
            return false;
        uint32_t CodePoint = Lead & (0x7F >> Length);
        for (size_t J = 1; J < Length; ++J)
        {
            const unsigned char Next = static_cast<unsigned char>(Text[I + J]);
            if ((Next & 0xC0) != 0x80)
                return false;
            CodePoint = CodePoint << 6 | (Next & 0x3F);
        }
        const uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (CodePoint < Least[Length] || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
            return false;
        I += Length;
    }
    return true;
}

// Null when Message is an error line as the README promises, else what broke.
inline const char* CheckErrorLine(const std::string& Message, std::string_view File)
{
    if (Message.size() <= File.size() + 2 || Message.compare(0, File.size(), File) != 0)
        return "error message does not name the file";
    if (Message.find('\n') != std::string::npos || Message.find('\r') != std::string::npos)
        return "error message spans more than one line";
    if (Message.size() > MaxMessageLineBytes)
        return "error message longer than its bound";
    if (!IsPrintableUtf8Line(Message))
        return "error message is not printable UTF-8";
    return nullptr;
}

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
        return CheckErrorLine(Result.GetError().ToString(), FuzzFileLabel);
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
