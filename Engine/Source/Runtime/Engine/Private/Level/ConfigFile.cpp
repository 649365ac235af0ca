/*
 * Reads sections of Key=Value lines into a configuration and looks entries up without regard to
 * ASCII case. Load reads a file and passes its text to Parse, which stops at the first bad line
 * and reports its number. Parse stores section names and keys in lower case, so Find has to lower
 * its arguments in the same way.
 */
#include "Level/ConfigFile.h"

#include "Level/LevelText.h"
#include "Level/TextFileReader.h"

using PellorkLevel::ToLowerAsciiString;
using PellorkLevel::TrimAscii;

namespace
{
// Configuration files are small; anything this large is not one.
constexpr SIZE_T MaxConfigFileBytes = SIZE_T(1) << 20;
} // namespace

TLevelResult<FConfigFile> FConfigFile::Parse(std::string_view Text, std::string_view FileLabel)
{
    FConfigFile Config;
    Config.File = std::string(FileLabel);
    const auto Failure = [&FileLabel](int32 Line, std::string Message) {
        return TLevelResult<FConfigFile>(FLevelError{std::string(FileLabel), Line, 0, {}, std::move(Message)});
    };

    // A UTF-8 byte order mark would otherwise stick to the first line and make a section header
    // there malformed.
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.remove_prefix(3);

    std::map<std::string, FEntry>* Section = nullptr;
    std::string SectionName;
    int32 LineNumber = 0;
    // The second condition lets empty text through once, as a single blank line.
    while (!Text.empty() || LineNumber == 0)
    {
        ++LineNumber;
        const SIZE_T End = Text.find('\n');
        const std::string_view Raw = Text.substr(0, End);
        Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
        const std::string_view Line = TrimAscii(Raw);

        if (Line.empty() || Line.front() == ';' || Line.front() == '#')
            continue;
        if (Line.front() == '[')
        {
            // A lone "[" fails here too, so the line has at least two characters when size() - 2
            // is taken below.
            if (Line.back() != ']')
                return Failure(LineNumber, "malformed section line: expected [Section]");
            const std::string_view Name = TrimAscii(Line.substr(1, Line.size() - 2));
            if (Name.empty())
                return Failure(LineNumber, "empty section name");
            SectionName = std::string(Name);
            // A repeated header continues the earlier section, so duplicate keys are found across
            // both blocks. The pointer is set anew each time a section may be added.
            Section = &Config.Sections[ToLowerAsciiString(Name)];
            continue;
        }
        // Only the first '=' splits the line: "A=B=C" gives key "A" and value "B=C". Comment marks
        // count only at the start of a line, so "A=1 ; x" keeps "1 ; x" as its value.
        const SIZE_T Equals = Line.find('=');
        if (Equals == std::string_view::npos)
            return Failure(LineNumber, "malformed line: expected [Section], Key=Value or a comment");
        const std::string_view Key = TrimAscii(Line.substr(0, Equals));
        const std::string_view Value = TrimAscii(Line.substr(Equals + 1));
        if (Key.empty())
            return Failure(LineNumber, "empty key");
        if (!Section)
            return Failure(LineNumber, "key " + QuoteForMessage(Key) + " before any [Section]");
        // emplace leaves an existing entry alone, so on a duplicate It still holds the line of the
        // first one.
        const auto [It, bAdded] = Section->emplace(ToLowerAsciiString(Key), FEntry{std::string(Value), LineNumber});
        if (!bAdded)
            return Failure(LineNumber, "duplicate key " + QuoteForMessage(Key) + " in [" + SectionName +
                                           "] (first on line " + std::to_string(It->second.Line) + ")");
    }
    return Config;
}

TLevelResult<FConfigFile> FConfigFile::Load(const std::filesystem::path& Path)
{
    std::string Text;
    if (std::optional<std::string> Problem = PellorkLevel::ReadTextFile(Path, MaxConfigFileBytes, Text))
        return FLevelError{Path.string(), 0, 0, {}, std::move(*Problem)};
    return Parse(Text, Path.string());
}

// Returns null when the section or the key is missing. The pointer refers into this object, so it
// must not be used after the configuration is gone.
const FConfigFile::FEntry* FConfigFile::Find(std::string_view Section, std::string_view Key) const
{
    const auto SectionIt = Sections.find(ToLowerAsciiString(Section));
    if (SectionIt == Sections.end())
        return nullptr;
    const auto KeyIt = SectionIt->second.find(ToLowerAsciiString(Key));
    return KeyIt == SectionIt->second.end() ? nullptr : &KeyIt->second;
}
