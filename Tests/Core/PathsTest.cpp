#include "Misc/Paths.h"

#include "Containers/StringConv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

std::u16string Wide(const fs::path& Path)
{
    return Utf8ToWide(Path.string());
}

// A scratch tree laid out like a staged game:
//   <root>/Stage/Game/Binaries/Linux/   the base directory
//   <root>/Stage/Engine/                the default engine directory
//   <root>/Installed/Engine/            the fallback engine directory
class FEngineDirChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char Template[] = "/tmp/PellorkPathsXXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Root = Template;
        BaseDir = Root / "Stage/Game/Binaries/Linux/";
        fs::create_directories(BaseDir);
        fs::create_directories(Root / "Stage/Engine");
        fs::create_directories(Root / "Installed/Engine");
    }
    void TearDown() override { fs::remove_all(Root); }

    std::u16string Choose(const TCHAR* Fallback) const { return FPaths::ChooseEngineDir(Wide(BaseDir), Fallback); }
    std::u16string Default() const { return Wide(BaseDir) + u"../../../Engine/"; }
    std::u16string Fallback() const { return Wide(Root / "Installed/Engine/"); }

    fs::path Root;
    fs::path BaseDir;
};
} // namespace

TEST_F(FEngineDirChoice, DefaultWinsWhenItHasBinariesEvenIfFallbackHasToo)
{
    fs::create_directory(Root / "Stage/Engine/Binaries");
    fs::create_directory(Root / "Installed/Engine/Binaries");
    EXPECT_EQ(Choose(Fallback().c_str()), Default());
}

TEST_F(FEngineDirChoice, FallbackTextUnchangedWhenOnlyItHasBinaries)
{
    fs::create_directory(Root / "Installed/Engine/Binaries");
    EXPECT_EQ(Choose(Fallback().c_str()), Fallback());
}

TEST_F(FEngineDirChoice, DefaultWhenNeitherHasBinariesOrNoFallback)
{
    EXPECT_EQ(Choose(Fallback().c_str()), Default());
    EXPECT_EQ(Choose(nullptr), Default());
    fs::create_directory(Root / "Installed/Engine/Binaries");
    EXPECT_EQ(Choose(nullptr), Default());
}

TEST_F(FEngineDirChoice, BinariesMustBeADirectory)
{
    std::FILE* File = std::fopen((Root / "Stage/Engine/Binaries").c_str(), "w");
    ASSERT_NE(File, nullptr);
    std::fclose(File);
    fs::create_directory(Root / "Installed/Engine/Binaries");
    EXPECT_EQ(Choose(Fallback().c_str()), Fallback());
}

TEST(FPaths, BaseDirIsTheExecutablesFolder)
{
    const std::u16string& BaseDir = FPaths::BaseDir();
    ASSERT_FALSE(BaseDir.empty());
    EXPECT_EQ(BaseDir.front(), u'/');
    EXPECT_EQ(BaseDir.back(), u'/');
    EXPECT_EQ(fs::canonical(WideToUtf8(BaseDir) + "/CoreTests"), fs::canonical("/proc/self/exe"));
    EXPECT_EQ(FPaths::ProjectDir(), BaseDir + u"../../");
}

TEST(FPaths, ExtensionAndBaseFilenameLookOnlyAtTheFileName)
{
    struct FCase
    {
        std::u16string Path;
        std::u16string Extension;
        std::u16string Base;
    };
    const FCase Cases[] = {
        {u"Pellork.uproject", u"uproject", u"Pellork"},
        {u"/a/b/Pellork.UPROJECT", u"UPROJECT", u"Pellork"},
        {u"../x.y/Pellork", u"", u"Pellork"},
        {u"a.b.uproject", u"uproject", u"a.b"},
        {u".uproject", u"uproject", u""},
        {u"dir/", u"", u""},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FPaths::GetExtension(Case.Path), Case.Extension) << WideToUtf8(Case.Path);
        EXPECT_EQ(FPaths::GetBaseFilename(Case.Path), Case.Base) << WideToUtf8(Case.Path);
    }
}
