#include "Level/LevelNames.h"

#include "Level/LevelError.h"
#include "Level/LevelLoader.h"
#include "Level/LevelText.h"

namespace PellorkLevel
{
std::optional<std::string> CheckLevelName(std::string_view Text, ENameKind Kind)
{
    const char* What = Kind == ENameKind::Actor ? "actor name" : "tag";
    if (Text.empty())
        return std::string("empty ") + What;
    if (Text.size() > MaxLevelNameBytes)
        return std::string(What) + " longer than " + std::to_string(MaxLevelNameBytes) + " bytes";
    // The engine reads "None" as no name at all: an actor so named would get
    // a generated name instead, and a tag so named would be no tag.
    if (EqualsIgnoreCaseAscii(Text, "None"))
        return std::string("invalid ") + What + " " + QuoteForMessage(Text) +
               ": \"None\" (in any letter case) means no name";
    for (const char C : Text)
    {
        const unsigned char U = static_cast<unsigned char>(C);
        const bool bBad = U < 0x20 || U == 0x7F || C == ' ' || C == '"' || C == '\'' || C == ',' ||
                          (Kind == ENameKind::Actor && (C == '/' || C == '.' || C == ':'));
        if (!bBad)
            continue;
        return std::string("invalid ") + What + " " + QuoteForMessage(Text) + ": " + QuoteCharacter(C) + " is not allowed";
    }
    return std::nullopt;
}
} // namespace PellorkLevel
