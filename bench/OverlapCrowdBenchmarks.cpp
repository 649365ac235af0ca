// What one overlapping pair costs the world: N characters standing at one
// spot, so every two of them overlap (N(N-1)/2 pairs). Memory is the engine
// allocator's peak of live bytes from the start of play through a few frames
// (the start-of-play update, where every pair begins, included), per pair;
// time is one frame per pair. "Still" crowds rest, so their pairs are
// remembered; "Milling" ones shuffle 1 cm back and forth every frame, so
// every pair is found afresh.
#include "Engine/World.h"
#include "EngineObjectSystem.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/EngineAllocator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
constexpr double TickSeconds = 1.0 / 60.0;

// Live bytes of the engine allocator and their peak. Block sizes are kept in
// a table of its own on the C heap, which does not pass through the engine
// allocator (the observer must not allocate through it).
class FLiveBytesTracker final : public IMemoryObserver
{
public:
    FLiveBytesTracker() : Slots(static_cast<FSlot*>(std::calloc(Capacity, sizeof(FSlot)))) {}
    ~FLiveBytesTracker() override { std::free(Slots); }
    FLiveBytesTracker(const FLiveBytesTracker&) = delete;
    FLiveBytesTracker& operator=(const FLiveBytesTracker&) = delete;

    void OnMalloc(void* Result, SIZE_T Count, uint32 /*Alignment*/) override { Add(Result, Count); }
    void OnRealloc(void* Original, void* Result, SIZE_T Count, uint32 /*Alignment*/) override
    {
        Remove(Original);
        if (Result)
            Add(Result, Count);
    }
    void OnFree(void* Original) override { Remove(Original); }

    SIZE_T GetLive() const { return Live; }
    SIZE_T GetPeak() const { return Peak; }
    // Blocks made before tracking began are not known; freeing them is ignored.
    void ResetPeak() { Peak = Live; }
    bool Overflowed() const { return bOverflowed; }

private:
    struct FSlot
    {
        void* Block;
        SIZE_T Size;
    };
    static constexpr SIZE_T Capacity = SIZE_T{1} << 22;
    // Marks a removed entry, so probe chains stay unbroken.
    static inline char Tombstone;

    static SIZE_T Home(const void* Block) { return (reinterpret_cast<uintptr_t>(Block) >> 4) * 0x9E3779B97F4A7C15ull >> 42; }

    void Add(void* Block, SIZE_T Size)
    {
        if (++Used * 4 > Capacity * 3)
        {
            bOverflowed = true;
            return;
        }
        SIZE_T Pos = Home(Block);
        while (Slots[Pos].Block && Slots[Pos].Block != &Tombstone)
            Pos = (Pos + 1) & (Capacity - 1);
        Slots[Pos] = {Block, Size};
        Live += Size;
        if (Live > Peak)
            Peak = Live;
    }

    void Remove(void* Block)
    {
        if (!Block)
            return;
        for (SIZE_T Pos = Home(Block); Slots[Pos].Block; Pos = (Pos + 1) & (Capacity - 1))
        {
            if (Slots[Pos].Block == Block)
            {
                Live -= Slots[Pos].Size;
                Slots[Pos].Block = &Tombstone;
                return;
            }
        }
    }

    FSlot* Slots;
    SIZE_T Used = 0;
    SIZE_T Live = 0;
    SIZE_T Peak = 0;
    bool bOverflowed = false;
};

void RunCrowdAtOneSpot(benchmark::State& State, bool bMilling)
{
    InitEngineObjectSystem();
    const int32 Count = static_cast<int32>(State.range(0));
    const double Pairs = static_cast<double>(Count) * (Count - 1) / 2.0;

    auto World = std::make_unique<UWorld>();
    std::vector<UCharacterMovementComponent*> Movements;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        ACharacter* Character = World->SpawnActor<ACharacter>(FName(), FTransform(FVector(0.0, 0.0, 88.0)));
        Movements.push_back(Character->GetCharacterMovement());
    }
    // One step is 1 cm; the velocity turns every frame, so nobody leaves.
    const auto Shuffle = [&]
    {
        for (SIZE_T Index = 0; Index < Movements.size(); ++Index)
        {
            UCharacterMovementComponent* Movement = Movements[Index];
            Movement->Velocity = Movement->Velocity.X > 0.0 ? FVector(-60.0, 0.0, 0.0) : FVector(60.0, 0.0, 0.0);
        }
    };

    FLiveBytesTracker Tracker;
    FMemory::SetObserver(&Tracker);
    World->BeginPlay();
    for (int32 Frame = 0; Frame < 3; ++Frame)
    {
        if (bMilling)
            Shuffle();
        World->Tick(TickSeconds);
    }
    FMemory::SetObserver(nullptr);
    if (Tracker.Overflowed())
    {
        State.SkipWithError("too many blocks to track");
        return;
    }

    for (auto _ : State)
    {
        if (bMilling)
        {
            State.PauseTiming();
            Shuffle();
            State.ResumeTiming();
        }
        World->Tick(TickSeconds);
    }
    State.counters["pairs"] = benchmark::Counter(Pairs);
    State.counters["peak_bytes_per_pair"] = benchmark::Counter(static_cast<double>(Tracker.GetPeak()) / Pairs);
    State.counters["held_bytes_per_pair"] = benchmark::Counter(static_cast<double>(Tracker.GetLive()) / Pairs);
    State.counters["ns_per_pair"] = benchmark::Counter(Pairs * State.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World.reset();
}

void BM_WorldCrowdAtOneSpotStill(benchmark::State& State)
{
    RunCrowdAtOneSpot(State, false);
}
BENCHMARK(BM_WorldCrowdAtOneSpotStill)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_WorldCrowdAtOneSpotMilling(benchmark::State& State)
{
    RunCrowdAtOneSpot(State, true);
}
BENCHMARK(BM_WorldCrowdAtOneSpotMilling)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
} // namespace
