// The cost of one bump: a begin-overlap event raised on a bound collider,
// through the sparse-delegate storage, reflection, the native thunk, the
// handler and LaunchCharacter; beside it the same handler called directly.
// And one world frame with a crowd of walking characters among colliders.
#include "BumpCollider.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "EngineObjectSystem.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
struct FBumpScene
{
    FBumpScene()
    {
        InitEngineObjectSystem();
        Collider = World.SpawnActor<ABumpCollider>(FName(), FTransform());
        Enemy = World.SpawnActor<ACharacter>(FName(), FTransform(FVector(0, 0, 88)));
        Enemy->Tags = {FName("Friendly"), FName("Enemy")};
        World.BeginPlay();
    }
    UWorld World;
    ABumpCollider* Collider = nullptr;
    ACharacter* Enemy = nullptr;
};

void BM_BumpOverlapEvent(benchmark::State& State)
{
    FBumpScene Scene;
    for (auto _ : State)
    {
        Scene.Collider->OnActorBeginOverlap.Broadcast(Scene.Collider, Scene.Enemy);
        benchmark::ClobberMemory();
    }
    if (Scene.Enemy->GetCharacterMovement()->GetPendingLaunchVelocity() != FVector(0, 0, 1000))
        State.SkipWithError("the event did not launch the character");
}
BENCHMARK(BM_BumpOverlapEvent);

void BM_DirectLaunchPath(benchmark::State& State)
{
    FBumpScene Scene;
    for (auto _ : State)
    {
        Scene.Collider->ActorBeginOverlap(Scene.Collider, Scene.Enemy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectLaunchPath);

// N walking characters (capsules 34/88 on the floor, 300-600 cm/s in random
// directions, one in ten tagged "Enemy") and N/10 colliders (100x100x20)
// spread over a floor of 4 square metres per character.
constexpr double AreaPerCharacter = 40000.0;
constexpr double TickSeconds = 1.0 / 60.0;

void BM_WorldTick(benchmark::State& State)
{
    InitEngineObjectSystem();
    const int32 Count = static_cast<int32>(State.range(0));
    const double FloorSize = std::sqrt(Count * AreaPerCharacter);
    std::mt19937 Rng(2024);
    std::uniform_real_distribution<double> Coord(0.0, FloorSize);
    std::uniform_real_distribution<double> Heading(0.0, 6.283185307179586);
    std::uniform_real_distribution<double> Speed(300.0, 600.0);

    auto World = std::make_unique<UWorld>();
    for (int32 Index = 0; Index < Count / 10; ++Index)
    {
        ABumpCollider* Collider =
            World->SpawnActor<ABumpCollider>(FName(), FTransform(FVector(Coord(Rng), Coord(Rng), 20.0)));
        Collider->BumperTrigger->SetBoxExtent(FVector(100.0, 100.0, 20.0));
    }
    std::vector<UCharacterMovementComponent*> Movements;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        ACharacter* Character =
            World->SpawnActor<ACharacter>(FName(), FTransform(FVector(Coord(Rng), Coord(Rng), 88.0)));
        if (Index % 10 == 0)
            Character->Tags.Add(FName("Enemy"));
        const double Angle = Heading(Rng);
        const double Walk = Speed(Rng);
        Character->GetCharacterMovement()->Velocity = FVector(std::cos(Angle) * Walk, std::sin(Angle) * Walk, 0.0);
        Movements.push_back(Character->GetCharacterMovement());
    }
    World->BeginPlay();

    // Walkers turn back at the floor's edges, so the crowd stays as dense
    // over any number of iterations. That is the benchmark's doing, not the
    // world's, so it runs outside the timing (every 32 frames: a walker
    // overshoots by at most 32 steps of 10 cm).
    const auto TurnAtEdges = [&]
    {
        for (UCharacterMovementComponent* Movement : Movements)
        {
            const FVector Location = Movement->UpdatedComponent->GetComponentLocation();
            if ((Location.X < 0.0 && Movement->Velocity.X < 0.0) ||
                (Location.X > FloorSize && Movement->Velocity.X > 0.0))
                Movement->Velocity.X = -Movement->Velocity.X;
            if ((Location.Y < 0.0 && Movement->Velocity.Y < 0.0) ||
                (Location.Y > FloorSize && Movement->Velocity.Y > 0.0))
                Movement->Velocity.Y = -Movement->Velocity.Y;
        }
    };
    // Reach the steady state first: the first frame after play begins sees
    // every shape as new.
    World->Tick(TickSeconds);
    World->Tick(TickSeconds);

    int64 Frame = 0;
    for (auto _ : State)
    {
        World->Tick(TickSeconds);
        if ((++Frame & 31) == 0)
        {
            State.PauseTiming();
            TurnAtEdges();
            State.ResumeTiming();
        }
    }
    State.counters["ns_per_character"] = benchmark::Counter(
        static_cast<double>(Count) * State.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldTick)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
} // namespace
