/*
 * Brings the game name and the project file path into agreement, working on a buffer and a string
 * that the caller owns. The command line may confirm the name and supply the path, an empty path
 * can be built from the name, and the name can be taken back from the path.
 */
#include "Misc/ProjectNameSetup.h"

#include "Misc/Paths.h"
#include "Misc/WideCompare.h"

#include <algorithm>

namespace
{
constexpr std::u16string_view ProjectFileExtension = u"uproject";

bool IsUnsetName(std::u16string_view Name)
{
    return Name.empty() || EqualsIgnoreCase(Name, u"None");
}
} // namespace

void FProjectNameSetup::CopyName(FNameBuffer& Buffer, std::u16string_view Name)
{
    // Longer names are cut to leave room for the terminator.
    const SIZE_T Count = std::min<SIZE_T>(Name.size(), ProjectNameCapacity - 1);
    Name.copy(Buffer, Count);
    Buffer[Count] = 0;
}

// Returns an error text on failure and nullopt on success.
std::optional<std::u16string> FProjectNameSetup::SetFromCommandLine(std::span<const std::u16string> Args,
    FNameBuffer& Name, std::u16string& InOutProjectFile)
{
    const SIZE_T SearchCount = std::min<SIZE_T>(Args.size(), ProjectFileArgCount);
    for (const std::u16string& Arg : Args.first(SearchCount))
    {
        if (Arg.starts_with(u'-') || !EqualsIgnoreCase(FPaths::GetExtension(Arg), ProjectFileExtension))
            continue;
        const std::u16string_view Named = FPaths::GetBaseFilename(Arg);
        // Only a difference in case gets past this test: with the name "MyGame",
        // "/p/mygame.uproject" is accepted and the name takes the file's spelling, "mygame".
        if (!EqualsIgnoreCase(Named, Name))
        {
            return u"Non-agnostic games cannot load projects on cooked platforms - expected [" + std::u16string(Name) +
                   u"], found [" + std::u16string(Named) + u"]";
        }
        CopyName(Name, Named);
        InOutProjectFile = Arg;
        break;
    }
    if (IsUnsetName(Name))
        return u"Could not set game name!";
    return std::nullopt;
}

void FProjectNameSetup::DeriveProjectFile(const FNameBuffer& Name, std::u16string_view ProjectDir,
    std::u16string& InOutProjectFile)
{
    // A path that is already set wins over a derived one.
    if (!InOutProjectFile.empty() || IsUnsetName(Name))
        return;
    InOutProjectFile = std::u16string(ProjectDir) + Name + u"." + std::u16string(ProjectFileExtension);
}

void FProjectNameSetup::CorrectFromProjectFile(FNameBuffer& Name, bool bGameAgnostic, std::u16string_view ProjectFile)
{
    if (ProjectFile.empty())
        return;
    const std::u16string_view FileProject = FPaths::GetBaseFilename(ProjectFile);
    // This comparison is exact, so a difference in case alone still counts as a mismatch.
    if (FileProject == std::u16string_view(Name))
        return;
    // A name that is already set is kept unless the build is game-agnostic.
    if (Name[0] == 0 || bGameAgnostic)
        CopyName(Name, FileProject);
}
