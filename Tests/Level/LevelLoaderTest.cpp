/*
 * Checks the JSON level loader from full levels down to single bad bytes. Most tests hand text to
 * ParseLevel and compare either the fields of the description or, through ErrorOf, the exact
 * one-line message. Syntax and nesting errors are located by line and byte column, while errors in
 * well-formed JSON are located by a path such as actors[0].name. The last tests go through
 * LoadLevelFile with real files in a scratch folder, where the file's path takes the place of the
 * name in messages.
 */
#include "Level/LevelLoader.h"

#include "LevelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Repeats a piece of several bytes, such as one UTF-8 character, which the std::string fill
// constructor cannot do.
std::string Repeat(std::string_view Piece, size_t Count)
{
    std::string Out;
    for (size_t I = 0; I < Count; ++I)
        Out += Piece;
    return Out;
}

// Reduces a parse to one comparable string. Success gives "(parsed)", so a level that is wrongly
// accepted fails as a plain text mismatch and GetError is not called on a good result. Taking a
// string_view lets texts with embedded NUL bytes through at full length.
std::string ErrorOf(std::string_view Text)
{
    const TLevelResult<FLevelDescription> Result = ParseLevel(Text, "Demo.json");
    return Result.IsOk() ? std::string("(parsed)") : Result.GetError().ToString();
}
} // namespace

TEST(LevelLoader, ReadsEveryFieldOfAFullLevel)
{
    // The box and the capsule sit on different actors because one actor may not have both. The
    // numbers mix integer and fractional spellings, and all must arrive as doubles where a field
    // expects a number.
    const TLevelResult<FLevelDescription> Result = ParseLevel(R"({
        "duration": 8, "gravity_z": -490.5, "floor_z": 10,
        "actors": [
            {"class": "BumpCollider", "name": "Bumper", "location": [0, 0, 50], "rotation": [0, 90, 0],
             "scale": [2, 2, 1], "tags": ["Pad", "Red"], "box_extent": [100, 100, 20],
             "generate_overlap_events": true, "life_span": 2.5,
             "properties": {"BumpPower": 1500, "Ratio": 0.5, "bOn": false, "BumperTrigger": null, "Label": "x"}},
            {"class": "/Script/Engine.Character", "tags": ["Enemy"], "capsule": [34, 88],
             "velocity": [0, 0, -10]}
        ]})",
                                                              "Demo.json");
    ASSERT_TRUE(Result.IsOk()) << Result.GetError().ToString();
    const FLevelDescription& Level = Result.GetValue();
    EXPECT_EQ(Level.File, "Demo.json");
    EXPECT_EQ(Level.Duration, 8.0);
    EXPECT_EQ(Level.GravityZ, -490.5);
    EXPECT_EQ(Level.FloorZ, 10.0);
    ASSERT_EQ(Level.Actors.size(), 2u);

    const FActorDescription& Bumper = Level.Actors[0];
    EXPECT_EQ(Bumper.Path, "actors[0]");
    // FieldPath joins a key to the actor's own path, giving the form that the loader's messages
    // use.
    EXPECT_EQ(Bumper.FieldPath("class"), "actors[0].class");
    EXPECT_EQ(Bumper.ClassName, "BumpCollider");
    EXPECT_EQ(Bumper.Name, "Bumper");
    EXPECT_EQ(Bumper.Location, (FLevelTriple{0, 0, 50}));
    EXPECT_EQ(Bumper.Rotation, (FLevelTriple{0, 90, 0}));
    EXPECT_EQ(Bumper.Scale, (FLevelTriple{2, 2, 1}));
    EXPECT_EQ(Bumper.Tags, (std::vector<std::string>{"Pad", "Red"}));
    EXPECT_EQ(Bumper.BoxExtent, (FLevelTriple{100, 100, 20}));
    EXPECT_FALSE(Bumper.Capsule);
    EXPECT_EQ(Bumper.bGenerateOverlapEvents, true);
    EXPECT_EQ(Bumper.LifeSpan, 2.5);

    // File order is kept, and each value keeps the kind it was written as.
    ASSERT_EQ(Bumper.Properties.size(), 5u);
    EXPECT_EQ(Bumper.Properties[0].Name, "BumpPower");
    EXPECT_EQ(Bumper.Properties[0].Path, "actors[0].properties.BumpPower");
    // The cast asks for the integer kind: 1500 was written without a fraction, so it must not turn
    // into a double, while 0.5 below must be one.
    EXPECT_EQ(Bumper.Properties[0].Value, FPropertyLiteral(int64(1500)));
    EXPECT_EQ(Bumper.Properties[1].Value, FPropertyLiteral(0.5));
    EXPECT_EQ(Bumper.Properties[2].Value, FPropertyLiteral(false));
    EXPECT_EQ(Bumper.Properties[3].Value, FPropertyLiteral(nullptr));
    EXPECT_EQ(Bumper.Properties[4].Value, FPropertyLiteral(std::string("x")));

    const FActorDescription& Enemy = Level.Actors[1];
    // The class name is kept as written, whether short or a full path; parsing does not resolve
    // it.
    EXPECT_EQ(Enemy.ClassName, "/Script/Engine.Character");
    EXPECT_FALSE(Enemy.Name);
    ASSERT_TRUE(Enemy.Capsule);
    EXPECT_EQ(Enemy.Capsule->Radius, 34.0);
    EXPECT_EQ(Enemy.Capsule->HalfHeight, 88.0);
    EXPECT_EQ(Enemy.Velocity, (FLevelTriple{0, 0, -10}));
}

TEST(LevelLoader, LeavesAbsentFieldsAtTheirDefaults)
{
    // "class" is the one key that an actor must have, so this is the smallest valid actor.
    const TLevelResult<FLevelDescription> Result = ParseLevel(R"({"actors": [{"class": "Character"}]})", "a.json");
    ASSERT_TRUE(Result.IsOk()) << Result.GetError().ToString();
    const FLevelDescription& Level = Result.GetValue();
    EXPECT_FALSE(Level.Duration);
    // Gravity and floor fall back to concrete values, while an absent duration stays unset.
    EXPECT_EQ(Level.GravityZ, -980.0);
    EXPECT_EQ(Level.FloorZ, 0.0);
    const FActorDescription& Actor = Level.Actors.at(0);
    // One set field makes the whole expression true, so this single check covers them all.
    EXPECT_FALSE(Actor.Name || Actor.Location || Actor.Rotation || Actor.Scale || Actor.BoxExtent || Actor.Capsule ||
                 Actor.bGenerateOverlapEvents || Actor.Velocity || Actor.LifeSpan);
    EXPECT_TRUE(Actor.Tags.empty());
    EXPECT_TRUE(Actor.Properties.empty());

    EXPECT_TRUE(ParseLevel("{}", "empty.json").IsOk()) << "a level without actors is valid";
}

TEST(LevelLoader, KeepsIntegersBeyondInt32ForTheRangeCheckAndThoseBeyondInt64AsWritten)
{
    // The values sit on the edges. Big and Low are the ends of int64; A is one above the top and D
    // one below the bottom. B is the largest unsigned 64-bit value and C is one more, so it fits
    // no 64-bit integer.
    const TLevelResult<FLevelDescription> Result = ParseLevel(
        R"({"actors": [{"class": "C", "properties": {"Big": 9223372036854775807, "Low": -9223372036854775808,
            "A": 9223372036854775808, "B": 18446744073709551615, "C": 18446744073709551616,
            "D": -9223372036854775809, "E": 1e19, "F": -0}}]})",
        "a.json");
    ASSERT_TRUE(Result.IsOk()) << Result.GetError().ToString();
    const std::vector<FPropertyAssignment>& Properties = Result.GetValue().Actors[0].Properties;
    ASSERT_EQ(Properties.size(), 8u);
    // The two extreme values still fit, so they must stay ordinary integers and not move to the
    // wide kind.
    EXPECT_EQ(Properties[0].Value, FPropertyLiteral(INT64_MAX));
    EXPECT_EQ(Properties[1].Value, FPropertyLiteral(INT64_MIN));
    // Too wide for int64, whether the parser read them as unsigned or as a
    // double: the property's range check says what they break.
    EXPECT_EQ(Properties[2].Value, FPropertyLiteral(FWideIntegerLiteral{"9223372036854775808"}));
    EXPECT_EQ(Properties[3].Value, FPropertyLiteral(FWideIntegerLiteral{"18446744073709551615"}));
    EXPECT_EQ(Properties[4].Value, FPropertyLiteral(FWideIntegerLiteral{"18446744073709551616"}));
    EXPECT_EQ(Properties[5].Value, FPropertyLiteral(FWideIntegerLiteral{"-9223372036854775809"}));
    EXPECT_EQ(Properties[6].Value, FPropertyLiteral(1e19)) << "an exponent makes a double";
    // Written without a fraction or exponent, -0 counts as an integer, and integers have no
    // negative zero.
    EXPECT_EQ(Properties[7].Value, FPropertyLiteral(int64(0)));

    // Where a number is expected, a wide integer is the number it spells.
    const TLevelResult<FLevelDescription> Numbers = ParseLevel(
        R"({"duration": 18446744073709551616, "actors": [{"class": "C", "location": [-9223372036854775809, 0, 1]}]})",
        "a.json");
    ASSERT_TRUE(Numbers.IsOk()) << Numbers.GetError().ToString();
    // This is 2 to the power 64, which a double holds exactly. The location value below is no such
    // power; both sides of its comparison round to the same nearest double.
    EXPECT_EQ(Numbers.GetValue().Duration, 18446744073709551616.0);
    EXPECT_EQ(Numbers.GetValue().Actors[0].Location, (FLevelTriple{-9223372036854775809.0, 0, 1}));
    // However a wide integer is carried inside, a type error must still call it a number.
    EXPECT_EQ(ErrorOf(R"({"actors": [{"class": "C", "tags": [99999999999999999999]}]})"),
              "Demo.json: actors[0].tags[0]: expected a string, got a number");
}

// One bad level and its full message. Both are plain C strings, which end at the first NUL byte,
// so inputs containing NUL are kept in tables of std::string further down.
struct FBadLevel
{
    const char* Text;
    const char* Message;
};

// Some rules are visible only in the values. A capsule's half height includes its round cap, so
// [34, 20] is refused because 20 is below the radius 34. Life span and duration must be above
// zero, while box extents and the radius are only barred from being negative. Names collide
// regardless of case: "A" and "a" clash even with an unnamed actor between them, and "None" in any
// case is refused for names and tags alike.
TEST(LevelLoader, ReportsEachBadLevelWithFilePlaceAndProblem)
{
    // The column is that of the byte where reading failed, not of the token's start: in "
    // \"actors\": [tru]" the word starts in column 14, but the error is at the closing bracket in
    // column 17. Once the JSON is well-formed, the line and column give way to a path. A missing
    // or unknown key is reported on the object that should or does hold it, a bad value on the
    // value itself, and an element by its index, as in location[1]. Faults of the top-level object
    // carry no path.
    const FBadLevel Cases[] = {
        // Syntax: line and byte column of the offending byte.
        {"{\n  \"duration\": 8,\n  \"actors\": [tru]\n}",
         "Demo.json:3:17: malformed JSON: syntax error while parsing value - invalid literal; last read: "
         "'\"actors\": [tru]'"},
        {"", "Demo.json:1:1: malformed JSON: syntax error while parsing value - unexpected end of input; expected "
             "'[', '{', or a literal"},
        {"{} {}", "Demo.json:1:4: malformed JSON: syntax error while parsing value - unexpected '{'; expected end of "
                  "input"},
        {"{\"actors\": [{\"class\": \"C\",}]}",
         "Demo.json:1:27: malformed JSON: syntax error while parsing object key - unexpected '}'; expected string "
         "literal"},
        // Structure.
        {"[]", "Demo.json: expected an object at the top level, got an array"},
        {R"({"duraton": 8})", "Demo.json: unknown key \"duraton\""},
        {R"({"duration": 8, "duration": 9})", "Demo.json: duplicate key \"duration\""},
        {R"({"actors": [{"class": "C", "class": "D"}]})", "Demo.json: actors[0]: duplicate key \"class\""},
        {R"({"actors": [{"class": "C", "properties": {"A": 1, "A": 2}}]})",
         "Demo.json: actors[0].properties: duplicate key \"A\""},
        {R"({"actors": {}})", "Demo.json: actors: expected an array of actors, got an object"},
        {R"({"actors": [{"class": "C"}, 7]})", "Demo.json: actors[1]: expected an object, got a number"},
        {R"({"actors": [{"class": "C"}, {"clas": "C"}]})", "Demo.json: actors[1]: unknown key \"clas\""},
        {R"({"actors": [{"name": "A"}]})", "Demo.json: actors[0]: missing key \"class\""},
        {R"({"actors": [{"class": 3}]})", "Demo.json: actors[0].class: expected a string, got a number"},
        {R"({"actors": [{"class": ""}]})", "Demo.json: actors[0].class: empty class name"},
        // Numbers.
        {R"({"duration": "8"})", "Demo.json: duration: expected a number, got a string"},
        {R"({"duration": 0})", "Demo.json: duration: must be greater than 0, got 0"},
        {R"({"duration": -0.5})", "Demo.json: duration: must be greater than 0, got -0.5"},
        {R"({"gravity_z": 1e999})",
         "Demo.json: gravity_z: number out of range for a double (-1.7976931348623157e+308 to "
         "1.7976931348623157e+308): 1e999"},
        {R"({"actors": [{"class": "C", "location": [0, -1e400, 0]}]})",
         "Demo.json: actors[0].location[1]: number out of range for a double (-1.7976931348623157e+308 to "
         "1.7976931348623157e+308): -1e400"},
        {R"({"actors": [{"class": "C", "properties": {"BumpPower": 1e999}}]})",
         "Demo.json: actors[0].properties.BumpPower: number out of range for a double (-1.7976931348623157e+308 to "
         "1.7976931348623157e+308): 1e999"},
        {R"({"actors": [{"class": "C", "location": [0, 0]}]})",
         "Demo.json: actors[0].location: expected an array of 3 numbers, got 2 elements"},
        {R"({"actors": [{"class": "C", "scale": 1}]})",
         "Demo.json: actors[0].scale: expected an array of 3 numbers, got a number"},
        {R"({"actors": [{"class": "C", "rotation": [0, null, 0]}]})",
         "Demo.json: actors[0].rotation[1]: expected a number, got null"},
        {R"({"actors": [{"class": "C", "box_extent": [1, -2, 3]}]})",
         "Demo.json: actors[0].box_extent[1]: must not be negative, got -2"},
        {R"({"actors": [{"class": "C", "capsule": [34]}]})",
         "Demo.json: actors[0].capsule: expected an array of 2 numbers [radius, half height], got 1 element"},
        {R"({"actors": [{"class": "C", "capsule": [-1, 5]}]})",
         "Demo.json: actors[0].capsule[0]: radius must not be negative, got -1"},
        {R"({"actors": [{"class": "C", "capsule": [34, 20]}]})",
         "Demo.json: actors[0].capsule[1]: half height must be at least the radius (34), got 20"},
        {R"({"actors": [{"class": "C", "capsule": [34, 88], "box_extent": [1, 1, 1]}]})",
         "Demo.json: actors[0]: both \"box_extent\" and \"capsule\" given; the root has one shape"},
        {R"({"actors": [{"class": "C", "life_span": 0}]})",
         "Demo.json: actors[0].life_span: must be greater than 0, got 0"},
        {R"({"actors": [{"class": "C", "generate_overlap_events": 1}]})",
         "Demo.json: actors[0].generate_overlap_events: expected a boolean, got a number"},
        // Names and tags.
        {R"({"actors": [{"class": "C", "name": "A"}, {"class": "C"}, {"class": "D", "name": "a"}]})",
         "Demo.json: actors[2].name: duplicate actor name \"a\" (also actors[0].name)"},
        {R"({"actors": [{"class": "C", "name": ""}]})", "Demo.json: actors[0].name: empty actor name"},
        {R"({"actors": [{"class": "C", "name": "Level.Bumper"}]})",
         "Demo.json: actors[0].name: invalid actor name \"Level.Bumper\": '.' is not allowed"},
        {R"({"actors": [{"class": "C", "name": "a\u0000b"}]})",
         "Demo.json: actors[0].name: invalid actor name \"a\\u0000b\": '\\u0000' is not allowed"},
        // "None" is the engine's "no name", in either order of named and unnamed actors.
        {R"({"actors": [{"class": "Character", "name": "None"}, {"class": "Character"}]})",
         "Demo.json: actors[0].name: invalid actor name \"None\": \"None\" (in any letter case) means no name"},
        {R"({"actors": [{"class": "Character"}, {"class": "Character", "name": "nONe"}]})",
         "Demo.json: actors[1].name: invalid actor name \"nONe\": \"None\" (in any letter case) means no name"},
        {R"({"actors": [{"class": "C", "tags": ["Enemy", "NONE"]}]})",
         "Demo.json: actors[0].tags[1]: invalid tag \"NONE\": \"None\" (in any letter case) means no name"},
        {R"({"actors": [{"class": "C", "tags": "Enemy"}]})",
         "Demo.json: actors[0].tags: expected an array of strings, got a string"},
        {R"({"actors": [{"class": "C", "tags": ["Enemy", 1]}]})",
         "Demo.json: actors[0].tags[1]: expected a string, got a number"},
        {R"({"actors": [{"class": "C", "tags": ["Enemy", ""]}]})", "Demo.json: actors[0].tags[1]: empty tag"},
        {R"({"actors": [{"class": "C", "tags": ["Big Enemy"]}]})",
         "Demo.json: actors[0].tags[0]: invalid tag \"Big Enemy\": ' ' is not allowed"},
        // Properties.
        {R"({"actors": [{"class": "C", "properties": []}]})",
         "Demo.json: actors[0].properties: expected an object, got an array"},
        {R"({"actors": [{"class": "C", "properties": {"V": [1, 2]}}]})",
         "Demo.json: actors[0].properties.V: expected null, a boolean, a number or a string, got an array"},
        {R"({"actors": [{"class": "C", "properties": {"": 1}}]})",
         "Demo.json: actors[0].properties[\"\"]: empty property name"},
        {R"({"actors": [{"class": "C", "properties": {"a.b": {}}}]})",
         "Demo.json: actors[0].properties[\"a.b\"]: expected null, a boolean, a number or a string, got an object"},
    };
    // EXPECT lets the loop go on, so one run shows every message that changed.
    for (const FBadLevel& Case : Cases)
        EXPECT_EQ(ErrorOf(Case.Text), Case.Message) << Case.Text;
}

TEST(LevelLoader, ReportsTheFirstErrorInFileOrder)
{
    // "zzz" is written before "aaa", so walking the keys in sorted order would report the wrong
    // one. The unknown top-level "bad" comes later in the text and must not win for being less
    // deeply nested.
    EXPECT_EQ(ErrorOf(R"({"actors": [{"class": "C", "zzz": 1, "aaa": 2}], "bad": 0})"),
              "Demo.json: actors[0]: unknown key \"zzz\"");
}

TEST(LevelLoader, KeepsMessagesOnOneLine)
{
    // The first control byte stands inside a string, where JSON does not allow it raw, and the
    // second follows outside. The parser's own wording is passed on, so the message must not carry
    // such bytes or a line break along.
    const std::string Message = ErrorOf("{\"actors\": [\"\x01\"\x02]}");
    EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
    EXPECT_EQ(Message.find('\x02'), std::string::npos) << Message;
}

// Only white space may follow the document; the parser would take a NUL byte
// for the end of the input and ignore the rest.
TEST(LevelLoader, RefusesWhatFollowsTheDocumentAndNamesANulByte)
{
    using namespace std::string_literals;
    const std::pair<std::string, std::string> Cases[] = {
        {"{\"duration\":0.05}\0 garbage }}}"s,
         "Demo.json:1:18: malformed JSON: syntax error while parsing value - unexpected NUL byte; expected end of "
         "input"},
        {"{\"duration\": 1}\n \0"s,
         "Demo.json:2:2: malformed JSON: syntax error while parsing value - unexpected NUL byte; expected end of "
         "input"},
        {"{\"duration\": 1} x"s,
         "Demo.json:1:17: malformed JSON: syntax error while parsing value - invalid literal; last read: '1} x'; "
         "expected end of input"},
        {"{\"duration\":\0 1}"s, "Demo.json:1:13: malformed JSON: syntax error while parsing value - unexpected NUL "
                                 "byte; expected '[', '{', or a literal"},
        {"\0"s, "Demo.json:1:1: malformed JSON: syntax error while parsing value - unexpected NUL byte; expected '[', "
                "'{', or a literal"},
        {"{\"a\0b\": 1}"s,
         "Demo.json:1:4: malformed JSON: syntax error while parsing object key - invalid string: control character "
         "U+0000 (NUL) must be escaped to \\u0000; last read: '\"a<U+0000>'; expected string literal"},
    };
    for (const auto& [Text, Message] : Cases)
        EXPECT_EQ(ErrorOf(Text), Message) << Text;
    // The four JSON white space characters may follow the document, which also covers a file that
    // ends with a line break.
    EXPECT_EQ(ErrorOf("{\"duration\": 1}\n\t\r "), "(parsed)");
}

TEST(LevelLoader, RefusesNestingDeeperThanTheLimitAtItsPlace)
{
    // The bracket counts and messages below are written out for 32. If the limit changes,
    // compilation stops here instead of the cases failing one by one.
    static_assert(MaxLevelNesting == 32);
    const std::string TooDeep = "Demo.json:1:33: nested deeper than 32 arrays and objects";
    // Exactly 32 levels pass the nesting check and fail only later, because the top level is an
    // array. One more bracket is refused at its own place, column 33.
    EXPECT_EQ(ErrorOf(std::string(32, '[') + std::string(32, ']')), "Demo.json: expected an object at the top level, "
                                                                     "got an array");
    EXPECT_EQ(ErrorOf(std::string(33, '[') + std::string(33, ']')), TooDeep);
    // Refused before the fault deep down is reached: a duplicate key, an
    // unreadable number, a truncated file.
    EXPECT_EQ(ErrorOf(std::string(33, '[') + "1e400"), TooDeep);
    // Each opening piece is 5 bytes long, so the 33rd brace comes after 32 * 5 = 160 bytes, in
    // column 161.
    EXPECT_EQ(ErrorOf(Repeat("{\"a\":", 100000) + "1, \"a\": 2"),
              "Demo.json:1:161: nested deeper than 32 arrays and objects");
    // Brackets, braces and escaped quotes in strings are no nesting.
    EXPECT_EQ(ErrorOf("{\"a\\\"[{\":\n" + std::string(31, '[') + "\"]]}\"," + std::string(2, '[')),
              "Demo.json:2:38: nested deeper than 32 arrays and objects");
    // An error before the nesting limit is still the first one reported.
    EXPECT_EQ(ErrorOf("{\"x\": 1, \"x\": " + std::string(40, '[')), "Demo.json: duplicate key \"x\"");
}

TEST(LevelLoader, RefusesDeeplyNestedValuesWithoutExhaustingTheStack)
{
    // At this depth, code that calls itself once for each level could run out of stack. The text
    // is otherwise valid JSON, so only the nesting limit can refuse it.
    const size_t Depth = 200000;
    const std::string Prefix = R"({"actors": [{"class": "C", "properties": {"V": )";
    const std::string Text = Prefix + std::string(Depth, '[') + std::string(Depth, ']') + "}}]}";
    // Four levels hold the value; its 29th array is the 33rd level.
    EXPECT_EQ(ErrorOf(Text), "Demo.json:1:" + std::to_string(Prefix.size() + 29) +
                                 ": nested deeper than 32 arrays and objects");
    // The brackets are never closed, yet the limit is reported and not the early end of input.
    // Only the first 30 characters are compared, enough to cover the place and the start of the
    // reason.
    EXPECT_EQ(ErrorOf(std::string(Depth, '[')).substr(0, 30), "Demo.json:1:33: nested deeper ");
}

// Outside text in a message is a short excerpt, marked when cut, in valid
// UTF-8 that a terminal shows as it is.
TEST(LevelLoader, QuotesOutsideTextAsShortPrintableExcerpts)
{
    // Up to 80 characters are shown whole; from 81 on, the first and last 40 are kept. In the
    // first case the final x uses up one of the last 40, leaving 39 k. The literal before "ab" is
    // split because a and b are hex digits and would otherwise extend the \xAE escape. In the last
    // case 23 bytes precede the long value, so the control byte after its 1048576 characters is in
    // column 24 + 1048576, and the parser's token keeps its last 32 characters, where the fault
    // is.
    const std::pair<std::string, std::string> Cases[] = {
        // Its first and last forty characters.
        {"{\"" + std::string(1 << 20, 'k') + "x\": 1}",
         "Demo.json: unknown key \"" + std::string(40, 'k') + "\"...\"" + std::string(39, 'k') + "x\""},
        {"{\"" + std::string(80, 'k') + "\": 1}", "Demo.json: unknown key \"" + std::string(80, 'k') + "\""},
        // Characters, not bytes: each is three bytes here.
        {"{\"" + Repeat("\xE2\x82\xAC", 81) + "\": 1}",
         "Demo.json: unknown key \"" + Repeat("\xE2\x82\xAC", 40) + "\"...\"" + Repeat("\xE2\x82\xAC", 40) + "\""},
        // A key in a path is cut like a quoted one.
        {R"({"actors": [{"class": "C", "properties": {")" + std::string(5000, 'P') + R"(": []}}]})",
         "Demo.json: actors[0].properties[\"" + std::string(40, 'P') + "\"...\"" + std::string(40, 'P') +
             "\"]: expected null, a boolean, a number or a string, got an array"},
        // A right-to-left override and a C1 control (CSI) would act on the terminal.
        {"{\"\xE2\x80\xAE" "ab\xC2\x9B\": 1}", "Demo.json: unknown key \"\\u202eab\\u009b\""},
        // The first byte of a four-byte character, cut off: not UTF-8.
        {"{\xF0", "Demo.json:1:2: malformed JSON: syntax error while parsing object key - invalid literal; last read: "
                  "'{\\xf0'; expected string literal"},
        // The parser's last token is a whole string: only its end is shown.
        {R"({"actors": [{"class": ")" + std::string(1 << 20, 'x') + "\x01",
         "Demo.json:1:" + std::to_string(24 + (1 << 20)) +
             ": malformed JSON: syntax error while parsing value - invalid string: control character U+0001 (SOH) must "
             "be escaped to \\u0001; last read: '..." +
             std::string(32, 'x') + "<U+0001>'"},
    };
    // The printed input is cut to 80 bytes, since some of these texts are over a megabyte long.
    for (const auto& [Text, Message] : Cases)
        EXPECT_EQ(ErrorOf(Text), Message) << Text.substr(0, 80);
}

using LevelFileTest = FScratchDirTest;

TEST_F(LevelFileTest, LoadsAFileAndNamesItInMessages)
{
    // Write returns the path of the new file, which the checks below reuse as the expected name.
    const std::filesystem::path Good = Write("Good.json", R"({"duration": 1, "actors": []})");
    const TLevelResult<FLevelDescription> Result = LoadLevelFile(Good);
    ASSERT_TRUE(Result.IsOk()) << Result.GetError().ToString();
    EXPECT_EQ(Result.GetValue().File, Good.string());

    const std::filesystem::path Bad = Write("Bad.json", R"({"duration": -1})");
    // A fault in a file's content reads as it does from ParseLevel, with the path given by the
    // caller in front.
    EXPECT_EQ(LoadLevelFile(Bad).GetError().ToString(), Bad.string() + ": duration: must be greater than 0, got -1");
}

TEST_F(LevelFileTest, ReportsFilesThatCannotBeRead)
{
    // This path is only put together, never written, so opening it fails with the system's own
    // reason.
    const std::filesystem::path Missing = Dir / "Missing.json";
    EXPECT_EQ(LoadLevelFile(Missing).GetError().ToString(),
              Missing.string() + ": cannot read file: No such file or directory");
    // On Linux a directory can be opened for reading and fails only when it is read, so it has to
    // be recognised separately to get a clear message.
    EXPECT_EQ(LoadLevelFile(Dir).GetError().ToString(), Dir.string() + ": cannot read file: is a directory");
}
