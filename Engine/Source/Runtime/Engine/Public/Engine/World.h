// UWorld: the actors in play, their movement and their overlaps.
//
// A frame (Tick) runs, in this order: begin play for actors spawned since
// play began, character movement, the overlap update, then life-span expiry.
// The overlap update tests the collision shapes of every primitive
// component of every actor against those of other actors (a broadphase
// first, then the exact shape tests) and, when a component of one actor
// begins to overlap a component of another, both components generating
// overlap events and the two actors not overlapping before, raises
// OnActorBeginOverlap on both actors (each with itself as OverlappedActor;
// the actor spawned first is told first). Overlaps that end are tracked, so
// actors that part and meet again begin again.
//
// The world owns its actors: each lives in the world's own package, and the
// world destroys it with its components (DestroyActor, or the world's own
// destruction). Destruction asked for from inside an event takes effect when
// the current step of the frame is done; the actor is marked at once
// (IsActorBeingDestroyed, weak references stop resolving) and gets no more
// events. GetActors lists live actors in spawn order (a TArray), actors
// marked for destruction until the step ends.
//
// A plain engine class, not a UObject. Game thread only.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Math/Transform.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <string>

class AActor;
class ACharacter;
class UClass;
class UPackage;
class UPrimitiveComponent;
struct FVector;

// The most pairs of collision shapes whose bounding boxes overlap that the
// overlap update takes on at once (2^22). Each costs a few dozen bytes while
// it lasts, so a crowd standing at one spot, with a pair for every two of its
// members, is held to a few hundred MiB.
inline constexpr SIZE_T DefaultMaxOverlapPairs = SIZE_T{1} << 22;

struct FWorldSettings
{
    double GravityZ = -980.0;
    double FloorZ = 0.0;
    SIZE_T MaxOverlapPairs = DefaultMaxOverlapPairs;
};

// Hooks through which the engine's play trace sees what happens; all
// optional, called on the game thread.
class IWorldObserver
{
public:
    virtual ~IWorldObserver() = default;
    // Each time an actor's OnActorBeginOverlap is raised (listeners or not);
    // Actor is the one whose event it is.
    virtual void OnBeginOverlap(AActor* /*Actor*/, AActor* /*OtherActor*/) {}
    // Each OnLaunched event.
    virtual void OnLaunched(ACharacter* /*Character*/, const FVector& /*LaunchVelocity*/, bool /*bXYOverride*/,
                            bool /*bZOverride*/)
    {
    }
    virtual void OnActorDestroyed(AActor* /*Actor*/) {}
};

class UWorld
{
public:
    explicit UWorld(const FWorldSettings& Settings = {});
    // Destroys every actor left.
    ~UWorld();
    UWorld(const UWorld&) = delete;
    UWorld& operator=(const UWorld&) = delete;

    // Constructs an actor of Class (through the engine's object creation: the
    // constructor runs) named Name (none: "<ClassName>_<N>"), gives it its
    // first scene component as root when its constructor set none, places
    // the root at Transform and registers it; begin play does not run here.
    // Returns null (and sets OutError) for a null, abstract or non-actor
    // class or a name already used in the world.
    AActor* SpawnActor(UClass* Class, FName Name, const FTransform& Transform, std::string* OutError = nullptr);
    template <class T>
    T* SpawnActor(FName Name, const FTransform& Transform)
    {
        return static_cast<T*>(SpawnActor(T::StaticClass(), Name, Transform));
    }

    // Deferred-safe: may be called from inside an event. Nothing for null or
    // an actor already being destroyed.
    void DestroyActor(AActor* Actor);

    // Frame 0: BeginPlay for every actor that has not begun play, then the
    // start-of-play overlap update.
    void BeginPlay();
    // One frame: character movement, then the overlap update, then
    // life-span expiry.
    void Tick(double DeltaSeconds);

    // True once an overlap update met more than Settings.MaxOverlapPairs
    // pairs of shapes with overlapping bounds. That update was dropped whole
    // (no overlap begins or ends, no events) and overlaps are not updated
    // again: the world's owner is expected to end play.
    bool HasPassedOverlapLimit() const { return bOverlapLimitPassed; }

    void SetObserver(IWorldObserver* InObserver) { Observer = InObserver; }
    IWorldObserver* GetObserver() const { return Observer; }
    bool HasBegunPlay() const { return bBegunPlay; }
    // 0 after BeginPlay, k after the k-th Tick.
    uint64 GetFrameNumber() const { return FrameNumber; }
    // Sum of DeltaSeconds ticked.
    double GetTimeSeconds() const { return TimeSeconds; }
    const TArray<AActor*>& GetActors() const { return Actors; }
    const FWorldSettings& GetSettings() const { return Settings; }
    // The package the world's actors live in.
    UPackage* GetPackage() const { return Package; }

    // Called by components and actors of this world.
    void NotifyShapeChanged(UPrimitiveComponent* Component);
    void NotifyLifeSpanChanged(AActor* Actor);

private:
    struct FOverlapState;

    void DispatchBeginPlayForNewActors();
    void RegisterActorComponents(AActor* Actor);
    void UpdateOverlaps();
    void ExpireLifeSpans();
    void FlushPendingDestroys();
    void DestroyActorNow(AActor* Actor);

    FWorldSettings Settings;
    UPackage* Package = nullptr;
    IWorldObserver* Observer = nullptr;
    TArray<AActor*> Actors;
    TArray<ACharacter*> Characters;
    TArray<AActor*> PendingDestroy;
    TArray<AActor*> ActorsWithLifeSpan;
    std::unique_ptr<FOverlapState> Overlaps;
    uint64 FrameNumber = 0;
    double TimeSeconds = 0.0;
    // Set while a step that may raise events runs; destruction waits for it.
    int32 UpdateDepth = 0;
    bool bBegunPlay = false;
    bool bHasNewActors = false;
    bool bOverlapLimitPassed = false;
};
