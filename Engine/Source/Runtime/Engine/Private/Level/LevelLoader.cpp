/*
 * Turns level text into an FLevelDescription in two stages: ParseLevelJson builds the document,
 * then one FLevelReader walks it and fills the description. The reader's methods return a bool;
 * the first failure is stored in Error and false passes straight up through the callers, so
 * ParseLevel finds the reason there and drops the half-filled description. Actor.Path and the
 * paths built from it travel down with the values so that a message can point at the exact
 * element. Property values are only sorted by literal kind here, because the class they belong to
 * is not consulted.
 */
#include "Level/LevelLoader.h"

#include "Level/LevelJson.h"
#include "Level/LevelNames.h"
#include "Level/LevelText.h"
#include "Level/TextFileReader.h"

#include <cmath>
#include <limits>
#include <unordered_map>

using PellorkLevel::AppendIndexToPath;
using PellorkLevel::AppendKeyToPath;
using PellorkLevel::FLevelJson;

namespace
{
const char* DescribeJsonType(const FLevelJson& Value)
{
    // Must come before the switch: a wide integer is held as a binary value and would otherwise be
    // described as "an unsupported value", though the file shows a number.
    if (PellorkLevel::IsWideInteger(Value))
        return "a number";
    switch (Value.type())
    {
    case FLevelJson::value_t::null: return "null";
    case FLevelJson::value_t::boolean: return "a boolean";
    case FLevelJson::value_t::number_integer:
    case FLevelJson::value_t::number_unsigned:
    case FLevelJson::value_t::number_float: return "a number";
    case FLevelJson::value_t::string: return "a string";
    case FLevelJson::value_t::array: return "an array";
    case FLevelJson::value_t::object: return "an object";
    default: return "an unsupported value";
    }
}

std::string Number(double D)
{
    return PellorkLevel::RoundTripNumber(D);
}

// Walks the document in file order and stops at the first error.
class FLevelReader
{
public:
    explicit FLevelReader(std::string_view InFile) : File(InFile) {}

    // Empty until Fail fills it. ParseLevel dereferences it as soon as ReadLevel returns false, so
    // a new check that returns false must go through Fail or Expect.
    std::optional<FLevelError> Error;

    // Keys left out of the file keep whatever FLevelDescription starts with; no top-level key is
    // required. Level may be partly filled when this returns false.
    bool ReadLevel(const FLevelJson& Root, FLevelDescription& Level)
    {
        Level.File = std::string(File);
        if (!Root.is_object())
            return Fail({}, std::string("expected an object at the top level, got ") + DescribeJsonType(Root));
        for (const auto& [Key, Value] : Root.items())
        {
            const std::string Path = AppendKeyToPath({}, Key);
            if (Key == "duration")
            {
                double Duration = 0.0;
                if (!ReadNumber(Value, Path, Duration))
                    return false;
                // Zero is refused as well as negatives. Written as a negated comparison, the test
                // would also catch a NaN, which a plain "<= 0" lets through.
                if (!(Duration > 0.0))
                    return Fail(Path, "must be greater than 0, got " + Number(Duration));
                Level.Duration = Duration;
            }
            else if (Key == "gravity_z")
            {
                if (!ReadNumber(Value, Path, Level.GravityZ))
                    return false;
            }
            else if (Key == "floor_z")
            {
                if (!ReadNumber(Value, Path, Level.FloorZ))
                    return false;
            }
            else if (Key == "actors")
            {
                if (!ReadActors(Value, Path, Level))
                    return false;
            }
            else
            {
                // An unknown key is reported at the object that holds it, here the empty root
                // path, and the message names the key. A bad value is reported at the key's own
                // path instead.
                return Fail({}, "unknown key " + QuoteForMessage(Key));
            }
        }
        return true;
    }

private:
    // Returns false in every case, so that a check can report and leave in one statement. The
    // document nodes are located by Path, so the two numeric fields stay 0.
    bool Fail(std::string Path, std::string Message)
    {
        Error = FLevelError{std::string(File), 0, 0, std::move(Path), std::move(Message)};
        return false;
    }

    // What needs its own article, since it is put into the sentence as it is: "a number" for a
    // string value gives "expected a number, got a string".
    bool Expect(const FLevelJson& Value, const std::string& Path, const char* What)
    {
        return Fail(Path, std::string("expected ") + What + ", got " + DescribeJsonType(Value));
    }

    // Accepts integers and fractions alike, so 3 and 3.0 give the same double. Out is written only
    // on success, which lets callers pass a field of the description directly.
    bool ReadNumber(const FLevelJson& Value, const std::string& Path, double& Out)
    {
        const bool bWide = PellorkLevel::IsWideInteger(Value);
        // is_number() is false for a wide integer, so the flag has to be tested with it;
        // get<double>() on such a binary value would throw.
        if (!bWide && !Value.is_number())
            return Expect(Value, Path, "a number");
        const double D = bWide ? PellorkLevel::WideIntegerValue(Value) : Value.get<double>();
        // The parser refuses numbers that overflow; this keeps the promise
        // that no non-finite number ever leaves the loader.
        if (!std::isfinite(D))
            return Fail(Path, "number is not finite");
        Out = D;
        return true;
    }

    // The length is checked before the elements: with N = 3, [1, "a"] is reported as having 2
    // elements, not for its string. A failure at a later element leaves the earlier ones written
    // in Out, so callers pass a local array and copy it on success.
    template <SIZE_T N>
    bool ReadNumbers(const FLevelJson& Value, const std::string& Path, const char* Shape, std::array<double, N>& Out)
    {
        if (!Value.is_array())
            return Expect(Value, Path, Shape);
        if (Value.size() != N)
            return Fail(Path, std::string("expected ") + Shape + ", got " + std::to_string(Value.size()) +
                                  (Value.size() == 1 ? " element" : " elements"));
        for (SIZE_T I = 0; I < N; ++I)
        {
            if (!ReadNumber(Value[I], AppendIndexToPath(Path, I), Out[I]))
                return false;
        }
        return true;
    }

    // Out gets a value only once all three numbers are read, so a set optional means a complete
    // triple. N is deduced from FLevelTriple.
    bool ReadTriple(const FLevelJson& Value, const std::string& Path, std::optional<FLevelTriple>& Out)
    {
        FLevelTriple Triple{};
        if (!ReadNumbers(Value, Path, "an array of 3 numbers", Triple))
            return false;
        Out = Triple;
        return true;
    }

    bool ReadName(const FLevelJson& Value, const std::string& Path, PellorkLevel::ENameKind Kind, std::string& Out)
    {
        if (!Value.is_string())
            return Expect(Value, Path, "a string");
        const std::string& Text = Value.get_ref<const std::string&>();
        if (std::optional<std::string> Problem = PellorkLevel::CheckLevelName(Text, Kind))
            return Fail(Path, *Problem);
        Out = Text;
        return true;
    }

    // Reads the actors in file order and compares each explicit name with those before it. Actors
    // without a name take no part in the comparison.
    bool ReadActors(const FLevelJson& Value, const std::string& Path, FLevelDescription& Level)
    {
        if (!Value.is_array())
            return Expect(Value, Path, "an array of actors");
        Level.Actors.clear();
        Level.Actors.reserve(Value.size());
        // Explicit names seen so far, lower-cased, with the actor that has it.
        std::unordered_map<std::string, SIZE_T> Names;
        for (SIZE_T I = 0; I < Value.size(); ++I)
        {
            FActorDescription& Actor = Level.Actors.emplace_back();
            // Set before ReadActor runs, which builds the paths of all its fields and errors from
            // it.
            Actor.Path = AppendIndexToPath(Path, I);
            if (!ReadActor(Value[I], Actor))
                return false;
            if (Actor.Name)
            {
                // Keys are lower-cased, so "Door" and "door" collide. When the key exists, emplace
                // keeps the old entry and returns it: if actor 0 is "Door" and actor 4 is "door",
                // the error lies at actor 4 and It->second is 0, the one named under "also". An
                // index is stored because it stays valid however the vector grows.
                const auto [It, bAdded] = Names.emplace(PellorkLevel::ToLowerAsciiString(*Actor.Name), I);
                if (!bAdded)
                    return Fail(Actor.FieldPath("name"), "duplicate actor name " + QuoteForMessage(*Actor.Name) +
                                                             " (also " + Level.Actors[It->second].FieldPath("name") + ")");
            }
        }
        return true;
    }

    // Fields may come in any order, so rules that involve the whole actor wait until the loop is
    // done. Branches that call a helper leave the result in bOk, tested once at the end of each
    // pass; the others return directly.
    bool ReadActor(const FLevelJson& Value, FActorDescription& Actor)
    {
        if (!Value.is_object())
            return Expect(Value, Actor.Path, "an object");
        bool bHasClass = false;
        for (const auto& [Key, Field] : Value.items())
        {
            const std::string Path = AppendKeyToPath(Actor.Path, Key);
            bool bOk = true;
            if (Key == "class")
            {
                if (!Field.is_string())
                    return Expect(Field, Path, "a string");
                Actor.ClassName = Field.get<std::string>();
                if (Actor.ClassName.empty())
                    return Fail(Path, "empty class name");
                bHasClass = true;
            }
            else if (Key == "name")
            {
                std::string Name;
                bOk = ReadName(Field, Path, PellorkLevel::ENameKind::Actor, Name);
                // Assigned before bOk is looked at; after a failed read the name is never used,
                // since the whole load stops.
                Actor.Name = std::move(Name);
            }
            else if (Key == "location")
                bOk = ReadTriple(Field, Path, Actor.Location);
            else if (Key == "rotation")
                bOk = ReadTriple(Field, Path, Actor.Rotation);
            else if (Key == "scale")
                bOk = ReadTriple(Field, Path, Actor.Scale);
            else if (Key == "velocity")
                bOk = ReadTriple(Field, Path, Actor.Velocity);
            else if (Key == "box_extent")
                bOk = ReadBoxExtent(Field, Path, Actor);
            else if (Key == "capsule")
                bOk = ReadCapsule(Field, Path, Actor);
            else if (Key == "tags")
                bOk = ReadTags(Field, Path, Actor);
            else if (Key == "properties")
                bOk = ReadProperties(Field, Path, Actor);
            else if (Key == "generate_overlap_events")
            {
                // Only true and false pass: 0, 1 and "true" are type errors.
                if (!Field.is_boolean())
                    return Expect(Field, Path, "a boolean");
                Actor.bGenerateOverlapEvents = Field.get<bool>();
            }
            else if (Key == "life_span")
            {
                double LifeSpan = 0.0;
                if (!ReadNumber(Field, Path, LifeSpan))
                    return false;
                if (!(LifeSpan > 0.0))
                    return Fail(Path, "must be greater than 0, got " + Number(LifeSpan));
                Actor.LifeSpan = LifeSpan;
            }
            else
            {
                return Fail(Actor.Path, "unknown key " + QuoteForMessage(Key));
            }
            if (!bOk)
                return false;
        }
        // "class" may stand anywhere in the object, so its absence is known only here. An empty
        // class name has already failed above with its own message.
        if (!bHasClass)
            return Fail(Actor.Path, "missing key \"class\"");
        // Checked after the loop so that the result does not depend on which of the two keys comes
        // first.
        if (Actor.BoxExtent && Actor.Capsule)
            return Fail(Actor.Path, "both \"box_extent\" and \"capsule\" given; the root has one shape");
        return true;
    }

    // The triple is stored first and its signs are checked in place. An extent of 0 is accepted;
    // for [10, -5, 2] the error points at element 1.
    bool ReadBoxExtent(const FLevelJson& Value, const std::string& Path, FActorDescription& Actor)
    {
        if (!ReadTriple(Value, Path, Actor.BoxExtent))
            return false;
        for (SIZE_T I = 0; I < 3; ++I)
        {
            if ((*Actor.BoxExtent)[I] < 0.0)
                return Fail(AppendIndexToPath(Path, I), "must not be negative, got " + Number((*Actor.BoxExtent)[I]));
        }
        return true;
    }

    bool ReadCapsule(const FLevelJson& Value, const std::string& Path, FActorDescription& Actor)
    {
        std::array<double, 2> Size{};
        if (!ReadNumbers(Value, Path, "an array of 2 numbers [radius, half height]", Size))
            return false;
        if (Size[0] < 0.0)
            return Fail(AppendIndexToPath(Path, 0), "radius must not be negative, got " + Number(Size[0]));
        // The half height includes the hemispheres, so it cannot be less than the radius.
        if (Size[1] < Size[0])
            return Fail(AppendIndexToPath(Path, 1), "half height must be at least the radius (" + Number(Size[0]) +
                                                        "), got " + Number(Size[1]));
        Actor.Capsule = FLevelCapsule{Size[0], Size[1]};
        return true;
    }

    // Tags keep their file order and repeated ones are kept too. An empty array is valid and
    // leaves no tags.
    bool ReadTags(const FLevelJson& Value, const std::string& Path, FActorDescription& Actor)
    {
        if (!Value.is_array())
            return Expect(Value, Path, "an array of strings");
        Actor.Tags.clear();
        for (SIZE_T I = 0; I < Value.size(); ++I)
        {
            std::string Tag;
            if (!ReadName(Value[I], AppendIndexToPath(Path, I), PellorkLevel::ENameKind::Tag, Tag))
                return false;
            Actor.Tags.push_back(std::move(Tag));
        }
        return true;
    }

    // Keeps the kind of literal the file used, because SetPropertyFromLevel later decides by that
    // kind what a property accepts.
    bool ReadProperties(const FLevelJson& Value, const std::string& Path, FActorDescription& Actor)
    {
        if (!Value.is_object())
            return Expect(Value, Path, "an object");
        Actor.Properties.clear();
        for (const auto& [Key, Field] : Value.items())
        {
            FPropertyAssignment Assignment;
            Assignment.Name = Key;
            Assignment.Path = AppendKeyToPath(Path, Key);
            if (Key.empty())
                return Fail(Assignment.Path, "empty property name");
            switch (Field.type())
            {
            case FLevelJson::value_t::null: Assignment.Value = nullptr; break;
            case FLevelJson::value_t::boolean: Assignment.Value = Field.get<bool>(); break;
            case FLevelJson::value_t::number_integer: Assignment.Value = Field.get<int64>(); break;
            // The parser gives non-negative integers this type and negative ones number_integer,
            // so an ordinary 5 arrives here and is brought to int64 like the rest.
            case FLevelJson::value_t::number_unsigned:
            {
                const uint64 U = Field.get<uint64>();
                // 9223372036854775807 still fits int64. One more would turn negative in the cast,
                // so it is kept as text, the same form as integers beyond 64 bits.
                if (U > static_cast<uint64>(std::numeric_limits<int64>::max()))
                    Assignment.Value = FWideIntegerLiteral{std::to_string(U)};
                else
                    Assignment.Value = static_cast<int64>(U);
                break;
            }
            case FLevelJson::value_t::binary:
                // Copied into a string of its own, since the description outlives the document it
                // was read from.
                Assignment.Value = FWideIntegerLiteral{std::string(PellorkLevel::WideIntegerText(Field))};
                break;
            // 1.0 and 1e3 stay doubles even though their values are whole, and an integer property
            // will refuse them.
            case FLevelJson::value_t::number_float:
            {
                double D = 0.0;
                if (!ReadNumber(Field, Assignment.Path, D))
                    return false;
                Assignment.Value = D;
                break;
            }
            case FLevelJson::value_t::string: Assignment.Value = Field.get<std::string>(); break;
            // Arrays and objects end here; property values cannot be nested.
            default: return Expect(Field, Assignment.Path, "null, a boolean, a number or a string");
            }
            Actor.Properties.push_back(std::move(Assignment));
        }
        return true;
    }

    // Borrowed, not copied: the label must outlive the reader. Fail and ReadLevel make their own
    // strings from it.
    std::string_view File;
};
} // namespace

TLevelResult<FLevelDescription> ParseLevel(std::string_view Text, std::string_view FileLabel)
{
    FLevelJson Root;
    if (std::optional<FLevelError> Error = PellorkLevel::ParseLevelJson(Text, FileLabel, Root))
        return *Error;
    FLevelDescription Level;
    FLevelReader Reader(FileLabel);
    // Dereferencing Error relies on each false return having gone through Fail.
    if (!Reader.ReadLevel(Root, Level))
        return *Reader.Error;
    return Level;
}

// A file that cannot be read gives an error with an empty document path, since no document exists
// yet. The temporary from Path.string() lives until ParseLevel has returned, which is long enough
// for the views made of it.
TLevelResult<FLevelDescription> LoadLevelFile(const std::filesystem::path& Path)
{
    std::string Text;
    if (std::optional<std::string> Problem = PellorkLevel::ReadTextFile(Path, MaxLevelFileBytes, Text))
        return FLevelError{Path.string(), 0, 0, {}, std::move(*Problem)};
    return ParseLevel(Text, Path.string());
}
