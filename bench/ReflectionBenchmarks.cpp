// StupidFunction called through its UFunction with a parameter block (what
// the engine does when it calls a reflected function by name), beside the
// direct native call.
#include "EngineObjectSystem.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "ZunTools.h"

#include <benchmark/benchmark.h>

namespace
{
struct FStupidFunctionParms
{
    AActor* _actor;
};

UObject* StartedDefaultObject()
{
    InitEngineObjectSystem();
    return UZunTools::StaticClass()->GetDefaultObject();
}
} // namespace

static void BM_ProcessEventStupidFunction(benchmark::State& State)
{
    UObject* Context = StartedDefaultObject();
    UFunction* Function = UZunTools::StaticClass()->FindFunctionByName(FName("StupidFunction"));
    AActor* Actor = NewObject<AActor>();
    FStupidFunctionParms Parms{Actor};
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Parms);
        Context->ProcessEvent(Function, &Parms);
        benchmark::ClobberMemory();
    }
    StaticDestroyObject(Actor);
}
BENCHMARK(BM_ProcessEventStupidFunction);

static void BM_DirectCallStupidFunction(benchmark::State& State)
{
    StartedDefaultObject();
    AActor* Actor = NewObject<AActor>();
    for (auto _ : State)
    {
        benchmark::DoNotOptimize(Actor);
        UZunTools::StupidFunction(Actor);
        benchmark::ClobberMemory();
    }
    StaticDestroyObject(Actor);
}
BENCHMARK(BM_DirectCallStupidFunction);
