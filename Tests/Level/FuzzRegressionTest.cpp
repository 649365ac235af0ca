// Replays the fuzzer's seed corpus and every input it ever found to break the
// level loader, with the fuzzer's own checks.
#include "LevelFuzzCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Runs the shared level check on the files directly inside the folder. It returns void because a
// failing gtest ASSERT leaves the function with a plain return.
void ReplayFolder(const std::filesystem::path& Folder, bool bMustHaveInputs)
{
    ASSERT_TRUE(std::filesystem::is_directory(Folder)) << Folder;
    int Replayed = 0;
    for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Folder))
    {
        const std::string Name = Entry.path().filename().string();
        if (!Entry.is_regular_file() || Name.starts_with('.') || Name == "README.md")
            continue;
        // Binary mode keeps line ends and control bytes as stored, since a reproducing input may
        // depend on a single byte.
        std::ifstream In(Entry.path(), std::ios::binary);
        std::ostringstream Bytes;
        Bytes << In.rdbuf();
        // A null result means that the checks held; otherwise the text says what broke.
        const char* Broken = PellorkFuzz::CheckLevelInput(Bytes.str());
        EXPECT_EQ(Broken, nullptr) << Entry.path() << ": " << Broken;
        ++Replayed;
    }
    if (bMustHaveInputs)
    {
        // Without this an emptied corpus folder would pass, as the loop would have nothing to
        // check.
        EXPECT_GT(Replayed, 0) << Folder;
    }
}
} // namespace

TEST(LevelLoaderFuzzInputs, RegressionCasesStayFixed)
{
    // This folder may hold no inputs, hence false, but it must exist.
    ReplayFolder(std::filesystem::path(PELLORK_FUZZ_DIR) / "regressions" / "level", false);
}

TEST(LevelLoaderFuzzInputs, SeedCorpusHoldsTheChecks)
{
    ReplayFolder(std::filesystem::path(PELLORK_FUZZ_DIR) / "corpus" / "level", true);
}
