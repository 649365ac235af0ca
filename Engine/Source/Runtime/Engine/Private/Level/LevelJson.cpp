#include "Level/LevelJson.h"

#include "Level/LevelText.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace PellorkLevel
{
namespace
{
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
        return Dom.number_float(Value, Token) && EndValue();
    }
    bool string(FLevelJson::string_t& Value) { return Dom.string(Value) && EndValue(); }
    bool binary(FLevelJson::binary_t& Value) { return Dom.binary(Value) && EndValue(); }

    bool start_object(std::size_t Elements)
    {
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
            std::string Token = LastToken.size() > 40 ? LastToken.substr(0, 40) + "..." : LastToken;
            Error = FLevelError{std::string(File), 0, 0, ValuePath(), "number out of range: " + Token};
            return false;
        }
        // Position counts the bytes read, the offending one included.
        const SIZE_T Offset = std::min<SIZE_T>(Position > 0 ? Position - 1 : 0, Text.size());
        SIZE_T LineStart = 0;
        int32 LineNumber = 1;
        for (SIZE_T I = 0; I < Offset; ++I)
        {
            if (Text[I] == '\n')
            {
                ++LineNumber;
                LineStart = I + 1;
            }
        }
        const int32 ColumnNumber = static_cast<int32>(Offset - LineStart + 1);
        Error = FLevelError{std::string(File), LineNumber, ColumnNumber, {}, "malformed JSON: " + DetailOf(Ex)};
        return false;
    }

private:
    struct FFrame
    {
        bool bArray;
        SIZE_T Index;             // arrays: index of the element being read
        std::string Key;          // objects: key of the member being read
        std::unordered_set<std::string> Keys;
    };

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
    // L, column C: " lead-in: the place is given as file:line:column already.
    static std::string DetailOf(const nlohmann::detail::exception& Ex)
    {
        const std::string_view What = Ex.what();
        const SIZE_T ColumnAt = What.find(", column ");
        if (ColumnAt != std::string_view::npos)
        {
            const SIZE_T Colon = What.find(": ", ColumnAt);
            if (Colon != std::string_view::npos)
                return std::string(What.substr(Colon + 2));
        }
        const SIZE_T Bracket = What.find("] ");
        return std::string(Bracket != std::string_view::npos ? What.substr(Bracket + 2) : What);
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
        return std::nullopt;
    if (Sax.Error)
        return Sax.Error;
    // The parser stopped without telling why; not expected, still an error.
    return FLevelError{std::string(FileLabel), 0, 0, {}, "malformed JSON"};
}
} // namespace PellorkLevel
