// A scratch directory per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class FScratchDirTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the trailing X characters in place, so the template has to be a
        // writable string.
        std::string Template = (std::filesystem::temp_directory_path() / "pellork-level-XXXXXX").string();
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        Dir = Template;
    }
    void TearDown() override
    {
        // With an error_code, a removal that fails does not throw out of the teardown.
        std::error_code Ec;
        std::filesystem::remove_all(Dir, Ec);
    }

    std::filesystem::path Write(const std::filesystem::path& Relative, std::string_view Text) const
    {
        const std::filesystem::path Path = Dir / Relative;
        std::filesystem::create_directories(Path.parent_path());
        // The stream is a temporary, so the text is flushed and the file closed before the path is
        // returned.
        std::ofstream(Path, std::ios::binary) << Text;
        return Path;
    }

    std::filesystem::path Dir;
};
