// The game as a whole process: the staged executable started, played and
// ended, with its output sent to /dev/null. Each iteration is one fork/exec
// and wait, so the figure includes process start-up (dynamic loading, static
// initialisation) and shutdown, as a player sees it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
int RunGameQuietly(std::vector<std::string> Args)
{
    std::string Program = PELLORK_GAME_EXECUTABLE;
    std::vector<char*> ArgV;
    ArgV.push_back(Program.data());
    for (std::string& Arg : Args)
        ArgV.push_back(Arg.data());
    ArgV.push_back(nullptr);

    const pid_t Child = fork();
    if (Child == 0)
    {
        const int Null = open("/dev/null", O_WRONLY);
        dup2(Null, STDOUT_FILENO);
        dup2(Null, STDERR_FILENO);
        execv(Program.c_str(), ArgV.data());
        _exit(127);
    }
    int Status = 0;
    if (Child < 0 || waitpid(Child, &Status, 0) != Child)
        return -1;
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

void RunOrFail(benchmark::State& State, const std::vector<std::string>& Args)
{
    for (auto _ : State)
    {
        if (RunGameQuietly(Args) != 0)
        {
            State.SkipWithError("the game did not exit with status 0");
            return;
        }
    }
}

// Start-up to the end of a one-frame level (the default level, cut to one
// frame): what every run of the game costs before play matters. Goal: 20 ms.
void BM_Game_StartUpToEndOfOneFrame(benchmark::State& State)
{
    RunOrFail(State, {"-benchmark", "-duration=0.01"});
}
BENCHMARK(BM_Game_StartUpToEndOfOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The demo level's whole play (480 frames), unpaced.
void BM_Game_DemoLevelFullPlay(benchmark::State& State)
{
    RunOrFail(State, {"/Game/Maps/Demo", "-benchmark"});
}
BENCHMARK(BM_Game_DemoLevelFullPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the trace written (to /dev/null), for the trace's share.
void BM_Game_DemoLevelFullPlayTraced(benchmark::State& State)
{
    RunOrFail(State, {"/Game/Maps/Demo", "-benchmark", "-trace=/dev/null"});
}
BENCHMARK(BM_Game_DemoLevelFullPlayTraced)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
