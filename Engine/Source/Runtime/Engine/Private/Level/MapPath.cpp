/*
 * Decides which map to play and turns its name into a file path. A map on the command line wins,
 * and the project's configuration is read only when there is none. The name travels together with
 * the place it came from, so an error in resolving it points at the command line or at the
 * configuration line. Names under /Game/ are mapped into the project's Content folder and must
 * stay there, while any other name has to be a path to a .json file and is taken as written.
 */
#include "Level/MapPath.h"

#include "Level/ConfigFile.h"
#include "Level/LevelText.h"

namespace
{
constexpr std::string_view ContentRoot = "/Game/";

// Characters the engine refuses in package names; '.' among them, which also
// keeps "." and ".." out.
bool IsRefusedInContentName(char C)
{
    // Unsigned, so that the bytes of UTF-8 sequences do not count as control characters where char
    // is signed.
    const unsigned char U = static_cast<unsigned char>(C);
    if (U < 0x20 || U == 0x7F)
        return true;
    constexpr std::string_view Refused = "\\:*?\"<>|' ,.&!~@#";
    return Refused.find(C) != std::string_view::npos;
}

// Both paths resolved: free of links, "." and "..".
bool IsInside(const std::filesystem::path& File, const std::filesystem::path& Dir)
{
    // The comparison goes by path component, not by text. Against /p/Content, the file
    // /p/Content/a.json gives "a.json" and is inside, while /p/Content2/a.json gives
    // "../Content2/a.json" and is not. The folder itself gives "." and is refused.
    const std::filesystem::path Relative = File.lexically_relative(Dir);
    return !Relative.empty() && *Relative.begin() != ".." && Relative != ".";
}
} // namespace

bool IsProjectFileArgument(std::string_view Arg)
{
    return PellorkLevel::EndsWithIgnoreCaseAscii(Arg, ".uproject");
}

// The first argument that is neither an option nor a project file wins, and later ones are
// ignored. An empty argument counts as well and is then refused by ResolveMapPath.
std::optional<FMapReference> FindMapArgument(std::span<const std::string> Args)
{
    for (const std::string& Arg : Args)
    {
        if (Arg.starts_with('-') || IsProjectFileArgument(Arg))
            continue;
        return FMapReference{Arg, "command line", 0};
    }
    return std::nullopt;
}

TLevelResult<FMapReference> ReadDefaultMap(const std::filesystem::path& ProjectDir)
{
    const std::filesystem::path ConfigPath = ProjectDir / DefaultMapConfigFile;
    TLevelResult<FConfigFile> Config = FConfigFile::Load(ConfigPath);
    if (!Config.IsOk())
        return Config.GetError();
    const std::string& File = Config.GetValue().GetFile();
    const FConfigFile::FEntry* Entry = Config.GetValue().Find(DefaultMapSection, DefaultMapKey);
    if (!Entry)
        return FLevelError{File, 0, 0, {},
                           "no " + std::string(DefaultMapKey) + " in [" + std::string(DefaultMapSection) + "]"};
    // Unlike a missing key, an empty value has a line of its own that the error can point to.
    if (Entry->Value.empty())
        return FLevelError{File, Entry->Line, 0, {}, std::string(DefaultMapKey) + " is empty"};
    return FMapReference{Entry->Value, File, Entry->Line};
}

TLevelResult<FResolvedMap> ResolveMapPath(const FMapReference& Map, const std::filesystem::path& ProjectDir)
{
    const auto Failure = [&Map](std::string Problem) {
        return TLevelResult<FResolvedMap>(
            FLevelError{Map.Origin, Map.Line, 0, {}, "map name " + QuoteForMessage(Map.Name) + ": " + std::move(Problem)});
    };
    const std::string_view Name = Map.Name;

    if (Name.starts_with(ContentRoot))
    {
        std::string_view Rest = Name.substr(ContentRoot.size());
        if (Rest.empty())
            return Failure("no map after \"/Game/\"");
        std::filesystem::path File = ProjectDir / "Content";
        // Takes one segment per turn: "Maps/Arena" gives "Maps", then "Arena", where no slash is
        // found and the loop ends with Content/Maps/Arena.
        while (true)
        {
            const SIZE_T Slash = Rest.find('/');
            const std::string_view Segment = Rest.substr(0, Slash);
            // Catches doubled slashes and also a trailing one: after "Maps/" the rest is empty,
            // and so is the next segment.
            if (Segment.empty())
                return Failure("empty path segment");
            // The loop below would refuse the dots too, but this message names the whole segment.
            if (Segment == "." || Segment == "..")
                return Failure(QuoteForMessage(Segment) + " is not allowed");
            for (const char C : Segment)
            {
                if (IsRefusedInContentName(C))
                    return Failure(PellorkLevel::QuoteCharacter(C) + " is not allowed");
            }
            File /= Segment;
            if (Slash == std::string_view::npos)
                break;
            Rest.remove_prefix(Slash + 1);
        }
        // The += operator extends the last component, where /= would start a new one.
        File += ".json";
        // The segments keep the name inside Content/ as written; a symbolic
        // link in it (to a file or a folder) could still lead out.
        std::error_code Ec;
        // Both sides are resolved, so a project that is itself reached through a link still
        // compares correctly. The weak form accepts paths whose last parts do not exist.
        const std::filesystem::path ContentDir = std::filesystem::weakly_canonical(ProjectDir / "Content", Ec);
        std::filesystem::path Resolved;
        if (!Ec)
            Resolved = std::filesystem::weakly_canonical(File, Ec);
        if (Ec)
            return Failure("cannot resolve " + QuoteForMessage(File.native()) + ": " + Ec.message());
        if (!IsInside(Resolved, ContentDir))
            return Failure("its file " + QuoteForMessage(File.native()) + " leads to " +
                           QuoteForMessage(Resolved.native()) + ", outside the content directory " +
                           QuoteForMessage(ContentDir.native()));
        return FResolvedMap{Map.Name, std::move(File)};
    }
    // A file the user named: opening it is what was asked for.
    if (PellorkLevel::EndsWithIgnoreCaseAscii(Name, ".json") && Name.find('\0') == std::string_view::npos)
        return FResolvedMap{Map.Name, std::filesystem::path(Map.Name)};
    return Failure("expected \"/Game/<path>\" or a path to a .json file");
}

TLevelResult<FResolvedMap> SelectMap(std::span<const std::string> Args, const std::filesystem::path& ProjectDir)
{
    // A command-line map that cannot be resolved is an error; the default map does not step in for
    // it.
    if (std::optional<FMapReference> FromCommandLine = FindMapArgument(Args))
        return ResolveMapPath(*FromCommandLine, ProjectDir);
    TLevelResult<FMapReference> FromConfig = ReadDefaultMap(ProjectDir);
    if (!FromConfig.IsOk())
        return FromConfig.GetError();
    return ResolveMapPath(FromConfig.GetValue(), ProjectDir);
}
