#include "Level/LevelJson.h"

#include "Level/LevelLoader.h"
#include "Level/LevelText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace PellorkLevel
{
namespace
{
// 1-based line and byte column of the byte at Offset.
void LocateOffset(std::string_view Text, SIZE_T Offset, int32& OutLine, int32& OutColumn)
{
    SIZE_T LineStart = 0;
    int32 LineNumber = 1;
    for (SIZE_T I = 0; I < Offset && I < Text.size(); ++I)
    {
        if (Text[I] == '\n')
        {
            ++LineNumber;
            LineStart = I + 1;
        }
    }
    OutLine = LineNumber;
    OutColumn = static_cast<int32>(Offset - LineStart + 1);
}

// Offset of the first '[' or '{' that opens a level deeper than
// MaxLevelNesting. Only asked once the parser has met that level, so the
// text before it is valid JSON and quotes delimit strings as the parser saw.
SIZE_T FindTooDeepOpening(std::string_view Text)
{
    SIZE_T Depth = 0;
    bool bInString = false;
    bool bEscaped = false;
    for (SIZE_T I = 0; I < Text.size(); ++I)
    {
        const char C = Text[I];
        if (bInString)
        {
            if (bEscaped)
                bEscaped = false;
            else if (C == '\\')
                bEscaped = true;
            else if (C == '"')
                bInString = false;
        }
        else if (C == '"')
            bInString = true;
        else if ((C == '[' || C == '{') && ++Depth > MaxLevelNesting)
            return I;
        else if ((C == ']' || C == '}') && Depth > 0)
            --Depth;
    }
    return Text.size();
}

bool IsIntegerText(std::string_view Token)
{
    if (Token.starts_with('-'))
        Token.remove_prefix(1);
    if (Token.empty())
        return false;
    for (const char C : Token)
    {
        if (C < '0' || C > '9')
            return false;
    }
    return true;
}

// The end of the parser's last token, which is where it stopped: the token
// can be a whole string of any length.
std::string LastReadExcerpt(std::string_view Token)
{
    SIZE_T Start = StartOfLastCharacters(Token, MaxQuotedCharacters / 2);
    if (Start == 0)
        return std::string(Token);
    // Not in the middle of the parser's own escape "<U+001F>" either.
    const SIZE_T Escape = Token.rfind("<U+", Start);
    if (Escape != std::string_view::npos && Escape + 8 > Start && Escape + 8 <= Token.size())
        Start = Escape + 8;
    return "..." + std::string(Token.substr(Start));
}

// Lets nlohmann's own document builder do the building, and watches the
// events on the way: it knows the path of every value, which the parser's
// own errors do not carry, and sees duplicate keys, which the document
// builder would silently merge (last one wins).
class FCheckingSax
{
public:
    using FDom = nlohmann::detail::json_sax_dom_parser<FLevelJson>;

    FCheckingSax(FLevelJson& Root, std::string_view InText, std::string_view InFile)
        : Dom(Root, /*allow_exceptions=*/false), Text(InText), File(InFile)
    {
    }

    std::optional<FLevelError> Error;

    bool null() { return Dom.null() && EndValue(); }
    bool boolean(bool Value) { return Dom.boolean(Value) && EndValue(); }
    bool number_integer(FLevelJson::number_integer_t Value) { return Dom.number_integer(Value) && EndValue(); }
    bool number_unsigned(FLevelJson::number_unsigned_t Value) { return Dom.number_unsigned(Value) && EndValue(); }
    bool number_float(FLevelJson::number_float_t Value, const FLevelJson::string_t& Token)
    {
        if (IsIntegerText(Token))
        {
            FLevelJson::binary_t Wide(std::vector<std::uint8_t>(Token.begin(), Token.end()));
            return Dom.binary(Wide) && EndValue();
        }
        return Dom.number_float(Value, Token) && EndValue();
    }
    bool string(FLevelJson::string_t& Value) { return Dom.string(Value) && EndValue(); }
    bool binary(FLevelJson::binary_t& Value) { return Dom.binary(Value) && EndValue(); }

    bool start_object(std::size_t Elements)
    {
        if (Frames.size() >= MaxLevelNesting)
            return FailTooDeep();
        Frames.push_back(FFrame{false, 0, {}, {}});
        return Dom.start_object(Elements);
    }
    bool key(FLevelJson::string_t& Key)
    {
        FFrame& Top = Frames.back();
        if (!Top.Keys.insert(Key).second)
        {
            Error = FLevelError{std::string(File), 0, 0, ContainerPath(), "duplicate key " + QuoteForMessage(Key)};
            return false;
        }
        Top.Key = Key;
        return Dom.key(Key);
    }
    bool end_object()
    {
        Frames.pop_back();
        return Dom.end_object() && EndValue();
    }
    bool start_array(std::size_t Elements)
    {
        if (Frames.size() >= MaxLevelNesting)
            return FailTooDeep();
        Frames.push_back(FFrame{true, 0, {}, {}});
        return Dom.start_array(Elements);
    }
    bool end_array()
    {
        Frames.pop_back();
        return Dom.end_array() && EndValue();
    }

    bool parse_error(std::size_t Position, const std::string& LastToken, const nlohmann::detail::exception& Ex)
    {
        // 406: the number does not fit a double. Not malformed JSON; the
        // path says which value it is.
        if (Ex.id == 406)
        {
            const std::string Max = RoundTripNumber(std::numeric_limits<double>::max());
            Error = FLevelError{std::string(File), 0, 0, ValuePath(),
                                "number out of range for a double (-" + Max + " to " + Max +
                                    "): " + ExcerptForMessage(LastToken)};
            return false;
        }
        // Position counts the bytes read, the offending one included.
        const SIZE_T Offset = std::min<SIZE_T>(Position > 0 ? Position - 1 : 0, Text.size());
        std::string Detail = DetailOf(Ex, LastToken);
        // The parser takes a NUL byte for the end of the input.
        if (Offset < Text.size() && Text[Offset] == '\0')
            Detail = ReplaceFirst(Detail, "unexpected end of input", "unexpected NUL byte");
        Error = SyntaxError(Offset, std::move(Detail));
        return false;
    }

    FLevelError SyntaxError(SIZE_T Offset, std::string Detail) const
    {
        FLevelError Out{std::string(File), 0, 0, {}, "malformed JSON: " + std::move(Detail)};
        LocateOffset(Text, Offset, Out.Line, Out.Column);
        return Out;
    }

private:
    struct FFrame
    {
        bool bArray;
        SIZE_T Index;             // arrays: index of the element being read
        std::string Key;          // objects: key of the member being read
        std::unordered_set<std::string> Keys;
    };

    bool FailTooDeep()
    {
        Error = FLevelError{std::string(File), 0, 0, {},
                            "nested deeper than " + std::to_string(MaxLevelNesting) + " arrays and objects"};
        LocateOffset(Text, FindTooDeepOpening(Text), Error->Line, Error->Column);
        return false;
    }

    static std::string ReplaceFirst(std::string Text, std::string_view What, std::string_view By)
    {
        const SIZE_T At = Text.find(What);
        if (At != std::string::npos)
            Text.replace(At, What.size(), By);
        return Text;
    }

    bool EndValue()
    {
        if (!Frames.empty() && Frames.back().bArray)
            ++Frames.back().Index;
        return true;
    }

    std::string PathOfFrames(SIZE_T Count) const
    {
        std::string Path;
        for (SIZE_T I = 0; I < Count; ++I)
        {
            const FFrame& F = Frames[I];
            Path = F.bArray ? AppendIndexToPath(Path, F.Index) : AppendKeyToPath(Path, F.Key);
        }
        return Path;
    }
    // Path of the value being read.
    std::string ValuePath() const { return PathOfFrames(Frames.size()); }
    // Path of the innermost object or array being read.
    std::string ContainerPath() const { return PathOfFrames(Frames.empty() ? 0 : Frames.size() - 1); }

    // nlohmann's text without its "[json.exception...] parse error at line
    // L, column C: " lead-in (the place is given as file:line:column already),
    // and with only the end of the token it last read.
    static std::string DetailOf(const nlohmann::detail::exception& Ex, std::string_view LastToken)
    {
        std::string_view Detail = Ex.what();
        const SIZE_T ColumnAt = Detail.find(", column ");
        const SIZE_T Colon = ColumnAt != std::string_view::npos ? Detail.find(": ", ColumnAt) : std::string_view::npos;
        const SIZE_T Bracket = Detail.find("] ");
        if (Colon != std::string_view::npos)
            Detail.remove_prefix(Colon + 2);
        else if (Bracket != std::string_view::npos)
            Detail.remove_prefix(Bracket + 2);

        constexpr std::string_view LastRead = "; last read: '";
        const SIZE_T At = Detail.find(LastRead);
        if (At == std::string_view::npos || !Detail.substr(At + LastRead.size()).starts_with(LastToken))
            return std::string(Detail);
        std::string Out(Detail.substr(0, At + LastRead.size()));
        Out += LastReadExcerpt(LastToken);
        Out += Detail.substr(At + LastRead.size() + LastToken.size());
        return Out;
    }

    FDom Dom;
    std::vector<FFrame> Frames;
    std::string_view Text;
    std::string_view File;
};
} // namespace

std::optional<FLevelError> ParseLevelJson(std::string_view Text, std::string_view FileLabel, FLevelJson& Out)
{
    Out = FLevelJson();
    FCheckingSax Sax(Out, Text, FileLabel);
    const bool bOk = FLevelJson::sax_parse(Text.begin(), Text.end(), &Sax, nlohmann::json::input_format_t::json,
                                           /*strict=*/true, /*ignore_comments=*/false);
    if (bOk)
    {
        // The parser takes a NUL byte for the end of the input, so it has
        // accepted what came before the first one; whatever follows it, the
        // file holds more than the document.
        const SIZE_T Nul = Text.find('\0');
        if (Nul == std::string_view::npos)
            return std::nullopt;
        return Sax.SyntaxError(Nul, "syntax error while parsing value - unexpected NUL byte; expected end of input");
    }
    if (Sax.Error)
        return Sax.Error;
    // The parser stopped without telling why; not expected, still an error.
    return FLevelError{std::string(FileLabel), 0, 0, {}, "malformed JSON"};
}

bool IsWideInteger(const FLevelJson& Value)
{
    return Value.is_binary();
}

std::string_view WideIntegerText(const FLevelJson& Value)
{
    const FLevelJson::binary_t& Bytes = Value.get_binary();
    return std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
}

double WideIntegerValue(const FLevelJson& Value)
{
    const std::string_view Text = WideIntegerText(Value);
    double D = 0.0;
    std::from_chars(Text.data(), Text.data() + Text.size(), D);
    return D;
}
} // namespace PellorkLevel
