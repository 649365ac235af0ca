// Runs the staged game executable as a player would, to see its exit status
// and its output streams.
#include "CoreTypes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration of environ to the program. Passing it to posix_spawn gives the game
// the same environment as the test.
extern char** environ;

namespace
{
// ExitStatus keeps -1 when the game could not be started or waited for, a value that no real exit
// produces.
struct FRunResult
{
    int ExitStatus = -1;
    std::string Stdout;
    std::string Stderr;
};

// Returns the whole file as bytes and deletes it. A file that cannot be opened yields an empty
// string.
std::string ReadAndRemove(const std::string& Path)
{
    std::string Text;
    if (std::FILE* File = std::fopen(Path.c_str(), "rb"))
    {
        char Chunk[4096];
        SIZE_T Read = 0;
        // fread may return a short count before the end, so only the bytes really read are
        // appended: 10000 bytes arrive as 4096, 4096 and 1808.
        while ((Read = std::fread(Chunk, 1, sizeof(Chunk), File)) > 0)
            Text.append(Chunk, Read);
        std::fclose(File);
    }
    std::remove(Path.c_str());
    return Text;
}

// Runs the game to its end with both output streams sent to temporary files. Files are used in
// place of pipes, so a talkative child cannot block on a full pipe while the parent is still in
// waitpid.
FRunResult RunGame(const std::vector<std::string>& Args)
{
    // mkstemp writes the chosen name over the X characters, so these must be writable arrays;
    // ReadAndRemove later needs the changed names.
    char OutTemplate[] = "/tmp/PellorkOutXXXXXX";
    char ErrTemplate[] = "/tmp/PellorkErrXXXXXX";
    const int OutFd = mkstemp(OutTemplate);
    const int ErrFd = mkstemp(ErrTemplate);
    EXPECT_GE(OutFd, 0);
    EXPECT_GE(ErrFd, 0);

    std::vector<char*> ArgV;
    std::string Program = PELLORK_GAME_EXECUTABLE;
    ArgV.push_back(Program.data());
    // posix_spawn wants mutable char pointers, while Args is const. ArgV points into these copies,
    // so they must neither move nor change until the spawn call returns.
    std::vector<std::string> Copies = Args;
    for (std::string& Arg : Copies)
        ArgV.push_back(Arg.data());
    ArgV.push_back(nullptr);

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, OutFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, ErrFd, STDERR_FILENO);
    pid_t Child = 0;
    const int SpawnError = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, ArgV.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    // The child holds its own duplicates, so closing these does not cut off its output.
    close(OutFd);
    close(ErrFd);

    FRunResult Result;
    EXPECT_EQ(SpawnError, 0) << "cannot start " << Program;
    int Status = 0;
    // A normal exit gives its own code; death by a signal gives 128 plus the signal number, as
    // shells report it, so signal 11 becomes 139.
    if (SpawnError == 0 && waitpid(Child, &Status, 0) == Child)
        Result.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    // Read only after waitpid has returned, when the child has finished writing.
    Result.Stdout = ReadAndRemove(OutTemplate);
    Result.Stderr = ReadAndRemove(ErrTemplate);
    return Result;
}
} // namespace

TEST(StagedGame, AcceptsItsStartUpSwitchesAndPlaysTheDefaultLevel)
{
    // The last row puts a foreign project file in eleventh place and still expects a normal run,
    // although the same name in second place stops start-up in the test below.
    const std::vector<std::vector<std::string>> Runs = {
        {},
        {"-unattended", "-NoExceptionHandler", "-bogus"},
        {"pellork.uproject"},
        {"-x", "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-x", "Other.uproject"},
    };
    // Args is a copy because the loop appends its own switches; the label is taken first so that
    // it shows the row's own last argument.
    for (std::vector<std::string> Args : Runs)
    {
        const std::string Label = Args.empty() ? "no arguments" : Args.back();
        // One frame, unpaced: the default level plays all the same.
        Args.push_back("-benchmark");
        // 0.01 s is shorter than one frame, so play ends after a single step, which is reported as
        // 0.017 s.
        Args.push_back("-duration=0.01");
        const FRunResult Result = RunGame(Args);
        EXPECT_EQ(Result.ExitStatus, 0) << Label << "\nstderr: " << Result.Stderr;
        EXPECT_TRUE(Result.Stdout.starts_with("Loaded /Game/Maps/Demo (")) << Label << "\n" << Result.Stdout;
        EXPECT_TRUE(Result.Stdout.ends_with("Played 1 frame (0.017 s), 0 launches\n")) << Label << "\n" << Result.Stdout;
        EXPECT_EQ(Result.Stderr, "") << Label;
    }
}

TEST(StagedGame, ForeignProjectFileStopsStartUp)
{
    // The second path shows that the folder is dropped and the extension is matched in any case:
    // both spellings are reported as [Other].
    for (const char* ProjectFile : {"Other.uproject", "/elsewhere/Other.UPROJECT"})
    {
        const FRunResult Result = RunGame({"-unattended", ProjectFile});
        EXPECT_EQ(Result.ExitStatus, 1) << ProjectFile;
        // An empty stdout shows that the refusal comes before the "Loaded" line is printed.
        EXPECT_EQ(Result.Stdout, "") << ProjectFile;
        EXPECT_EQ(Result.Stderr,
            "Non-agnostic games cannot load projects on cooked platforms - expected [Pellork], found [Other]\n")
            << ProjectFile;
    }
}
