/*
 * Derives the engine and project directories from the running executable's location and takes file
 * names apart. Directories carry a trailing slash, since names are appended to them directly.
 */
#include "Misc/Paths.h"

#include "Containers/StringConv.h"

#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr std::u16string_view DefaultEngineDirFromBase = u"../../../Engine/";
constexpr std::u16string_view ProjectDirFromBase = u"../../";

std::u16string MakeBaseDir()
{
    char Buffer[PATH_MAX];
    const ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer));
    // readlink cuts long paths without an error, so a full buffer counts as failure and gives an
    // empty base.
    if (Length <= 0 || Length >= ssize_t(sizeof(Buffer)))
        return std::u16string();
    std::u16string Path = Utf8ToWide(std::string_view(Buffer, SIZE_T(Length)));
    // Keeps the slash: "/a/b/game" gives "/a/b/". With no slash, npos + 1 wraps to 0 and the
    // result is empty.
    return Path.substr(0, Path.rfind(u'/') + 1);
}

std::u16string& ProjectFilePath()
{
    static std::u16string Storage;
    return Storage;
}

std::u16string_view FileName(std::u16string_view Path)
{
    const SIZE_T Slash = Path.rfind(u'/');
    return Slash == std::u16string_view::npos ? Path : Path.substr(Slash + 1);
}
} // namespace

const std::u16string& FPaths::BaseDir()
{
    static const std::u16string Dir = MakeBaseDir();
    return Dir;
}

std::u16string FPaths::ChooseEngineDir(std::u16string_view InBaseDir, const TCHAR* FallbackEngineDir)
{
    std::u16string Default(InBaseDir);
    Default += DefaultEngineDirFromBase;
    if (DirectoryExists(Default + u"Binaries"))
        return Default;
    // The fallback must end in a slash too, or the probe would look for a sibling with "Binaries"
    // glued to its name.
    if (FallbackEngineDir != nullptr && DirectoryExists(std::u16string(FallbackEngineDir) + u"Binaries"))
        return std::u16string(FallbackEngineDir);
    // With neither directory present, the default is still returned, so a result does not prove
    // that the directory exists.
    return Default;
}

std::u16string FPaths::ProjectDir()
{
    return BaseDir() + std::u16string(ProjectDirFromBase);
}

void FPaths::SetProjectFilePath(std::u16string_view Path)
{
    ProjectFilePath() = Path;
}

const std::u16string& FPaths::GetProjectFilePath()
{
    return ProjectFilePath();
}

std::u16string_view FPaths::GetExtension(std::u16string_view Path)
{
    const std::u16string_view Name = FileName(Path);
    const SIZE_T Dot = Name.rfind(u'.');
    // The result is a view into Path and must not outlive its text.
    return Dot == std::u16string_view::npos ? std::u16string_view() : Name.substr(Dot + 1);
}

std::u16string_view FPaths::GetBaseFilename(std::u16string_view Path)
{
    const std::u16string_view Name = FileName(Path);
    // Only the last dot counts: "/x/My.Game.uproject" gives "My.Game". With no dot, npos keeps the
    // whole name.
    return Name.substr(0, Name.rfind(u'.'));
}

bool FPaths::DirectoryExists(std::u16string_view Path)
{
    struct stat Info;
    return stat(WideToUtf8(Path).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}
