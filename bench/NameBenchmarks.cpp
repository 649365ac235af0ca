// Finding an existing name, against the obvious baseline of a string-keyed
// std::unordered_map holding the same names. Both sides hash the text and
// compare it on every iteration; the baseline also builds its key string, as
// a caller holding only a C string must.
#include "UObject/NameTypes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
constexpr int NumNames = 2000;
const char* const LookedUp = "Enemy";

std::vector<std::string> MakeNameTexts()
{
    std::vector<std::string> Texts{LookedUp};
    for (int I = 1; I < NumNames; ++I)
    {
        Texts.push_back("BenchActor" + std::to_string(I) + "Component");
    }
    return Texts;
}

void FillNameTable()
{
    static const bool bFilled = [] {
        for (const std::string& Text : MakeNameTexts())
        {
            FName Name(Text.c_str());
            benchmark::DoNotOptimize(Name);
        }
        return true;
    }();
    benchmark::DoNotOptimize(bFilled);
}

const std::unordered_map<std::string, uint32_t>& GetBaselineMap()
{
    static const std::unordered_map<std::string, uint32_t> Map = [] {
        std::unordered_map<std::string, uint32_t> Filled;
        uint32_t Next = 0;
        for (const std::string& Text : MakeNameTexts())
        {
            Filled.emplace(Text, Next++);
        }
        return Filled;
    }();
    return Map;
}

void BM_NameFindExisting(benchmark::State& State)
{
    FillNameTable();
    const char* Text = LookedUp;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Text);
        FName Name(Text);
        benchmark::DoNotOptimize(Name);
    }
}
BENCHMARK(BM_NameFindExisting);
BENCHMARK(BM_NameFindExisting)->Threads(8);

void BM_StdUnorderedMapFind(benchmark::State& State)
{
    const std::unordered_map<std::string, uint32_t>& Map = GetBaselineMap();
    const char* Text = LookedUp;
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Text);
        const std::string Key(Text);
        auto Found = Map.find(Key);
        benchmark::DoNotOptimize(Found);
    }
}
BENCHMARK(BM_StdUnorderedMapFind);
BENCHMARK(BM_StdUnorderedMapFind)->Threads(8);
} // namespace
