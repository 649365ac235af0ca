/*
 * Reads a file in blocks into the caller's string and returns a message on failure, in which case
 * the string is left empty.
 */
#include "Level/TextFileReader.h"

#include "Level/LevelText.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace PellorkLevel
{
std::optional<std::string> ReadTextFile(const std::filesystem::path& Path, SIZE_T MaxBytes, std::string& Out)
{
    Out.clear();
    std::error_code Ec;
    // On some systems fopen opens a directory and only reading fails. An error in this check
    // itself is ignored, as fopen then reports the problem.
    if (std::filesystem::is_directory(Path, Ec))
        return std::string("cannot read file: is a directory");
    std::FILE* Stream = std::fopen(Path.c_str(), "rb");
    if (!Stream)
        return "cannot read file: " + DescribeErrno(errno);
    char Buffer[65536];
    bool bTooLarge = false;
    for (;;)
    {
        const SIZE_T Read = std::fread(Buffer, 1, sizeof(Buffer), Stream);
        // Tested before appending, so Out never exceeds the limit; a file of exactly MaxBytes is
        // accepted.
        if (Out.size() + Read > MaxBytes)
        {
            bTooLarge = true;
            break;
        }
        Out.append(Buffer, Read);
        if (Read < sizeof(Buffer))
            break;
    }
    // Saved at once because fclose may change errno.
    const int ReadErrno = errno;
    const bool bReadError = std::ferror(Stream) != 0;
    std::fclose(Stream);
    if (bTooLarge)
    {
        Out.clear();
        return "cannot read file: larger than " + std::to_string(MaxBytes) + " bytes";
    }
    if (bReadError)
    {
        Out.clear();
        return "cannot read file: " + DescribeErrno(ReadErrno);
    }
    return std::nullopt;
}
} // namespace PellorkLevel
