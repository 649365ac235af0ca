// Refusing hostile level files: the time to the error must grow with the
// input's length, not with its square, whatever is buried at the bottom of a
// deep nesting. Compare the reported complexity (and the per-size times) of
// each case; the valid level of the same size is the baseline.
#include "Level/LevelLoader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
std::string Repeat(std::string_view Piece, int64_t Count)
{
    std::string Out;
    Out.reserve(Piece.size() * static_cast<size_t>(Count));
    for (int64_t I = 0; I < Count; ++I)
        Out += Piece;
    return Out;
}

void Refuse(benchmark::State& State, const std::string& Text)
{
    for (auto _ : State)
    {
        TLevelResult<FLevelDescription> Result = ParseLevel(Text, "bench.json");
        benchmark::DoNotOptimize(Result);
        if (Result.IsOk())
            State.SkipWithError("the level was accepted");
    }
    State.SetComplexityN(State.range(0));
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Text.size()));
}

// Arrays nested N deep around a number that does not fit a double.
void BM_Level_RefuseDeepArrays(benchmark::State& State)
{
    const int64_t Depth = State.range(0);
    Refuse(State, "{\"actors\": [" + Repeat("[", Depth) + "1e400" + Repeat("]", Depth) + "]}");
}

// Objects nested N deep with a duplicate key at the bottom.
void BM_Level_RefuseDeepDuplicateKey(benchmark::State& State)
{
    Refuse(State, Repeat("{\"a\":", State.range(0)) + "1, \"a\": 2}");
}

// Baseline: a valid level of N actors, parsed to the end.
void BM_Level_ParseActors(benchmark::State& State)
{
    const std::string Text = "{\"actors\": [" + Repeat("{\"class\": \"Character\"},", State.range(0)) +
                             "{\"class\": \"Character\"}]}";
    for (auto _ : State)
    {
        TLevelResult<FLevelDescription> Result = ParseLevel(Text, "bench.json");
        benchmark::DoNotOptimize(Result);
    }
    State.SetComplexityN(State.range(0));
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Text.size()));
}
} // namespace

BENCHMARK(BM_Level_RefuseDeepArrays)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_Level_RefuseDeepDuplicateKey)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_Level_ParseActors)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);
