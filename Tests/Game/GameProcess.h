// Runs the staged game executable in a child process with its output
// streams captured in files, and reads play traces back.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// RunGame covers the plain case: it constructs an FGameProcess, which spawns the child, and Wait
// reaps it and loads its output into an FRunResult. A test that must act while the game runs holds
// the FGameProcess itself and calls Signal before Wait. Trace text passes from ReadFile through
// ParseJsonLines to EventsOf, which picks out one kind of event.
extern char** environ;

namespace PellorkGameTest
{
struct FRunResult
{
    // Stays -1 if the child never started or could not be waited for.
    int ExitStatus = -1; // 128 + signal when killed
    std::string Stdout;
    std::string Stderr;
};

// A file that cannot be opened reads as an empty string, so a missing trace shows up as no events.
inline std::string ReadFile(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// A scratch directory for one test, removed with it.
class FScratchDir
{
public:
    FScratchDir()
    {
        std::string Template = (std::filesystem::temp_directory_path() / "pellork-game-XXXXXX").string();
        if (mkdtemp(Template.data()))
            Path = Template;
    }
    ~FScratchDir()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code Ec;
        std::filesystem::remove_all(Path, Ec);
    }
    std::filesystem::path Write(const std::string& Name, const std::string& Text) const
    {
        const std::filesystem::path File = Path / Name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(File, std::ios::binary) << Text;
        return File;
    }
    std::filesystem::path Path;
};

// A copy of the game staged in a scratch project, <Root>/Binaries/Linux/Pellork,
// with the project's files left to each test to write.
class FScratchProject
{
public:
    FScratchProject() : Root(Scratch.Path / "Pellork"), Program(Root / "Binaries" / "Linux" / "Pellork")
    {
        std::filesystem::create_directories(Program.parent_path());
        std::filesystem::copy_file(PELLORK_GAME_EXECUTABLE, Program);
    }
    // Relative to Root; the folders are made as needed.
    std::filesystem::path Write(const std::filesystem::path& Relative, const std::string& Text) const
    {
        const std::filesystem::path File = Root / Relative;
        std::filesystem::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << Text;
        return File;
    }

private:
    // Must stay declared before Root and Program: members initialize in declaration order, and
    // both paths derive from Scratch.Path.
    FScratchDir Scratch;

public:
    const std::filesystem::path Root;
    const std::filesystem::path Program;
};

// The game, started; Wait collects it.
class FGameProcess
{
public:
    explicit FGameProcess(const std::vector<std::string>& Args, const std::string& Program = PELLORK_GAME_EXECUTABLE)
    {
        // posix_spawn wants mutable char pointers. ArgV points into these copies, so they must not
        // change or go away before the spawn.
        std::vector<std::string> Copies = Args;
        std::vector<char*> ArgV;
        std::string ProgramCopy = Program;
        ArgV.push_back(ProgramCopy.data());
        for (std::string& Arg : Copies)
            ArgV.push_back(Arg.data());
        ArgV.push_back(nullptr);

        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, (Scratch.Path / "stdout").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, (Scratch.Path / "stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        bStarted = posix_spawn(&Child, Program.c_str(), &Actions, nullptr, ArgV.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&Actions);
        // Non-fatal, since ASSERT macros cannot be used in a constructor; Wait then reports -1
        // with empty output.
        EXPECT_TRUE(bStarted) << "cannot start " << Program;
    }

    void Signal(int Number) const
    {
        // Without a started child, Child is 0, and kill would signal the test's own process group.
        if (bStarted)
            kill(Child, Number);
    }

    FRunResult Wait()
    {
        FRunResult Result;
        int Status = 0;
        // Exit code 1 gives 1; death by SIGKILL (9) gives 128 + 9 = 137.
        if (bStarted && waitpid(Child, &Status, 0) == Child)
            Result.ExitStatus = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        // The pid is reaped and may be reused, so neither Signal nor the destructor may touch it
        // again.
        bStarted = false;
        Result.Stdout = ReadFile(Scratch.Path / "stdout");
        Result.Stderr = ReadFile(Scratch.Path / "stderr");
        return Result;
    }

    ~FGameProcess()
    {
        if (bStarted)
        {
            // Reached when a test ends without Wait. SIGKILL cannot be caught, so the waitpid that
            // follows does not hang on a game that plays endlessly.
            kill(Child, SIGKILL);
            waitpid(Child, nullptr, 0);
        }
    }

private:
    FScratchDir Scratch;
    pid_t Child = 0;
    bool bStarted = false;
};

inline FRunResult RunGame(const std::vector<std::string>& Args, const std::string& Program = PELLORK_GAME_EXECUTABLE)
{
    return FGameProcess(Args, Program).Wait();
}

// Every line of a JSON Lines text, parsed; a line that is not JSON fails the test.
inline std::vector<nlohmann::json> ParseJsonLines(const std::string& Text)
{
    std::vector<nlohmann::json> Events;
    std::istringstream Lines(Text);
    std::string Line;
    while (std::getline(Lines, Line))
    {
        // With exceptions off, bad input yields a discarded value; an empty line counts as bad
        // too.
        nlohmann::json Event = nlohmann::json::parse(Line, nullptr, false);
        EXPECT_FALSE(Event.is_discarded()) << "not JSON: " << Line;
        Events.push_back(std::move(Event));
    }
    return Events;
}

inline std::vector<nlohmann::json> EventsOf(const std::vector<nlohmann::json>& Events, const std::string& Kind)
{
    std::vector<nlohmann::json> Matching;
    for (const nlohmann::json& Event : Events)
    {
        // An object without "event" falls back to "" and is skipped; value throws on anything that
        // is not an object.
        if (Event.value("event", "") == Kind)
            Matching.push_back(Event);
    }
    return Matching;
}
} // namespace PellorkGameTest
