#include "Engine/World.h"

#include "Collision/Broadphase.h"
#include "Collision/ShapeOverlap.h"
#include "Components/PrimitiveComponent.h"
#include "Containers/StringConv.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <vector>

namespace
{
// Cells about 1.5 times a collider's width measured fastest for characters
// walking among floor colliders.
constexpr double OverlapCellSize = 320.0;
// Play time is a sum of frame times; a life span that ends "at" a frame
// must not slip to the next one through rounding.
constexpr double LifeSpanTolerance = 1e-9;

uint64 PairKey(uint32 A, uint32 B)
{
    return A < B ? (uint64{A} << 32) | B : (uint64{B} << 32) | A;
}

// Counts per actor pair: open addressing with linear probing, so the
// thousands of pairs that begin or end in a crowded frame each cost one
// probe into a flat table rather than a walk through allocated nodes. A
// slot is three 32-bit words (12 bytes); a count of zero marks a free one.
class FPairCounts
{
public:
    // The pair's count, added at zero when absent; the caller raises it at once.
    int32& FindOrAdd(uint64 Key)
    {
        if ((Num + 1) * 2 > Slots.size())
            Grow();
        uint32 Pos = Home(Key);
        while (Slots[Pos].Count != 0 && Slots[Pos].GetKey() != Key)
            Pos = (Pos + 1) & Mask;
        if (Slots[Pos].Count == 0)
        {
            Slots[Pos].High = static_cast<uint32>(Key >> 32);
            Slots[Pos].Low = static_cast<uint32>(Key);
            ++Num;
        }
        return Slots[Pos].Count;
    }

    // Lowers the pair's count, which must be present; drops it at zero.
    void Release(uint64 Key)
    {
        check(!Slots.empty());
        uint32 Pos = Home(Key);
        while (Slots[Pos].GetKey() != Key || Slots[Pos].Count == 0)
        {
            check(Slots[Pos].Count != 0);
            Pos = (Pos + 1) & Mask;
        }
        if (--Slots[Pos].Count != 0)
            return;
        --Num;
        // Backward-shift deletion keeps every probe chain unbroken.
        uint32 Hole = Pos;
        for (uint32 Next = (Hole + 1) & Mask; Slots[Next].Count != 0; Next = (Next + 1) & Mask)
        {
            const uint32 NextHome = Home(Slots[Next].GetKey());
            // The entry may move back into the hole unless its home lies cyclically in (Hole, Next].
            if (((Next - NextHome) & Mask) >= ((Next - Hole) & Mask))
            {
                Slots[Hole] = Slots[Next];
                Hole = Next;
            }
        }
        Slots[Hole].Count = 0;
    }

private:
    struct FSlot
    {
        uint32 High = 0;
        uint32 Low = 0;
        int32 Count = 0;
        uint64 GetKey() const { return (uint64{High} << 32) | Low; }
    };

    uint32 Home(uint64 Key) const { return static_cast<uint32>((Key * 0x9E3779B97F4A7C15ull) >> Shift); }

    void Grow()
    {
        std::vector<FSlot> Old;
        Old.swap(Slots);
        const SIZE_T NewSize = std::max<SIZE_T>(64, Old.size() * 2);
        Slots.assign(NewSize, FSlot{});
        Mask = static_cast<uint32>(NewSize - 1);
        Shift = 64 - std::countr_zero(NewSize);
        for (const FSlot& Slot : Old)
        {
            if (Slot.Count == 0)
                continue;
            uint32 Pos = Home(Slot.GetKey());
            while (Slots[Pos].Count != 0)
                Pos = (Pos + 1) & Mask;
            Slots[Pos] = Slot;
        }
    }

    std::vector<FSlot> Slots;
    SIZE_T Num = 0;
    uint32 Mask = 0;
    int Shift = 64;
};

std::u16string MakeWorldPackageName()
{
    static std::atomic<uint32> NextWorld{0};
    return Utf8ToWide("/Temp/World_" + std::to_string(NextWorld.fetch_add(1)));
}
} // namespace

// What the overlap update keeps between frames: one proxy per primitive
// component of the world's actors (its id is its index here, handed out in
// spawn order), the component pairs that overlap, and per pair of actors
// with more than one primitive between them the number of their component
// pairs that overlap. A pair of one-shape actors overlaps exactly when its
// one component pair does, so it needs no count: a crowd of characters,
// with a pair for every two of them, is held in the sorted pair lists alone.
struct UWorld::FOverlapState
{
    struct FProxy
    {
        UPrimitiveComponent* Component = nullptr;
        AActor* Owner = nullptr;
        // The owner's object index, kept here so pair bookkeeping need not
        // reach into the actor.
        uint32 OwnerIndex = 0;
        // The owner has other primitive components (fixed at spawn).
        bool bOwnerHasOtherShapes = false;
        bool bLive = false;
        bool bDirty = false;
        bool bInBroadphase = false;
    };

    // A proxy's shape as the pair tests read it, one cache line: an
    // unrotated shape (the common case: upright capsules, floor boxes) is
    // tested from this alone; a rotated one also reads Rotations.
    struct alignas(64) FShape
    {
        FVector Center;
        // Box: half extents. Capsule: radius, half height, half length of
        // the core segment.
        FVector Extent;
        AActor* Owner = nullptr;
        FPrimitiveShape::EKind Kind = FPrimitiveShape::EKind::None;
        // Identity rotation and finite values: the fast tests apply.
        bool bAxisAligned = false;
    };

    using FPair = std::pair<uint32, uint32>;

    std::vector<FProxy> Proxies;
    std::vector<FShape> Shapes;
    std::vector<FQuat> Rotations;
    std::vector<uint32> Dirty;
    FBroadphase Broadphase{OverlapCellSize};
    // The broadphase's pairs, narrowed in place to the overlapping ones:
    // a pair costs one list entry (8 bytes) while it is being found.
    std::vector<FPair> Candidates;
    // Overlapping component pairs (low id, high id), sorted.
    std::vector<FPair> Overlapping;
    // Actor pairs by the pair of their owners' object indices.
    FPairCounts ActorPairCounts;
    // Begins of actor overlaps found by this update, as the component pair
    // that began them: the owner of the first is told first.
    std::vector<FPair> Begins;

    // Refreshes the proxy's shape; returns its bounds (invalid for none).
    FBox RefreshShape(uint32 Id)
    {
        const FPrimitiveShape Source = Proxies[Id].Component->GetCollisionShape();
        FShape& Shape = Shapes[Id];
        Shape.Kind = Source.Kind;
        const FQuat* Rotation = nullptr;
        if (Source.Kind == FPrimitiveShape::EKind::Box)
        {
            Shape.Center = Source.Box.Center;
            Shape.Extent = Source.Box.Extent;
            Rotation = &Source.Box.Rotation;
        }
        else if (Source.Kind == FPrimitiveShape::EKind::Capsule)
        {
            Shape.Center = Source.Capsule.Center;
            Shape.Extent =
                FVector(Source.Capsule.Radius, Source.Capsule.HalfHeight, Source.Capsule.GetSegmentHalfLength());
            Rotation = &Source.Capsule.Rotation;
        }
        else
        {
            Shape.bAxisAligned = false;
            return FBox();
        }
        Rotations[Id] = *Rotation;
        const bool bFinite = std::isfinite(Shape.Center.X) && std::isfinite(Shape.Center.Y) &&
                             std::isfinite(Shape.Center.Z) && std::isfinite(Shape.Extent.X) &&
                             std::isfinite(Shape.Extent.Y) && std::isfinite(Shape.Extent.Z);
        // Exact comparison: only a true identity makes the fast tests exact.
        Shape.bAxisAligned =
            bFinite && Rotation->X == 0.0 && Rotation->Y == 0.0 && Rotation->Z == 0.0 && Rotation->W == 1.0;
        if (!Shape.bAxisAligned)
            return Source.GetAABB();
        // What GetAABB gives for an unrotated shape: its axes are exact unit vectors.
        if (Shape.Kind == FPrimitiveShape::EKind::Box)
            return FBox::BuildAABB(Shape.Center, Shape.Extent);
        const double Radius = Shape.Extent.X;
        return FBox::BuildAABB(Shape.Center, FVector(Radius, Radius, Shape.Extent.Z + Radius));
    }

    FPrimitiveShape GetPrimitiveShape(uint32 Id) const
    {
        const FShape& Shape = Shapes[Id];
        FPrimitiveShape Result;
        Result.Kind = Shape.Kind;
        if (Shape.Kind == FPrimitiveShape::EKind::Box)
            Result.Box = {Shape.Center, Rotations[Id], Shape.Extent};
        else if (Shape.Kind == FPrimitiveShape::EKind::Capsule)
            Result.Capsule = {Shape.Center, Rotations[Id], Shape.Extent.X, Shape.Extent.Y};
        return Result;
    }

    bool ShapesOverlapById(uint32 IdA, uint32 IdB) const
    {
        using EKind = FPrimitiveShape::EKind;
        const FShape& A = Shapes[IdA];
        const FShape& B = Shapes[IdB];
        if (A.bAxisAligned & B.bAxisAligned)
        {
            if (A.Kind == EKind::Capsule && B.Kind == EKind::Capsule)
                return UprightCapsulesOverlap(A.Center, A.Extent.X, A.Extent.Z, B.Center, B.Extent.X, B.Extent.Z);
            if (A.Kind == EKind::Box && B.Kind == EKind::Capsule)
                return AlignedBoxUprightCapsuleOverlap(A.Center, A.Extent, B.Center, B.Extent.X, B.Extent.Z);
            if (A.Kind == EKind::Capsule && B.Kind == EKind::Box)
                return AlignedBoxUprightCapsuleOverlap(B.Center, B.Extent, A.Center, A.Extent.X, A.Extent.Z);
            return AlignedBoxesOverlap(A.Center, A.Extent, B.Center, B.Extent);
        }
        if (A.Kind == EKind::None || B.Kind == EKind::None)
            return false;
        return ShapesOverlap(GetPrimitiveShape(IdA), GetPrimitiveShape(IdB));
    }

    uint64 ActorKey(const FProxy& A, const FProxy& B) const
    {
        return PairKey(A.OwnerIndex, B.OwnerIndex);
    }

    void MarkDirty(uint32 Id)
    {
        FProxy& Proxy = Proxies[Id];
        if (Proxy.bLive && !Proxy.bDirty)
        {
            Proxy.bDirty = true;
            Dirty.push_back(Id);
        }
    }

    // Drops the overlaps of proxies that are no longer live.
    void PurgeDeadPairs()
    {
        std::erase_if(Overlapping,
                      [this](const FPair& Pair)
                      {
                          if (Proxies[Pair.first].bLive && Proxies[Pair.second].bLive)
                              return false;
                          EndPair(Pair);
                          return true;
                      });
    }

    void EndPair(const FPair& Pair)
    {
        const FProxy& A = Proxies[Pair.first];
        const FProxy& B = Proxies[Pair.second];
        if (A.bOwnerHasOtherShapes | B.bOwnerHasOtherShapes)
            ActorPairCounts.Release(ActorKey(A, B));
    }

    void BeginPair(const FPair& Pair)
    {
        const FProxy& A = Proxies[Pair.first];
        const FProxy& B = Proxies[Pair.second];
        if (!(A.bOwnerHasOtherShapes | B.bOwnerHasOtherShapes) || ActorPairCounts.FindOrAdd(ActorKey(A, B))++ == 0)
            Begins.push_back(Pair);
    }
};

UWorld::UWorld(const FWorldSettings& InSettings)
    : Settings(InSettings), Overlaps(std::make_unique<FOverlapState>())
{
    Package = CreatePackage(MakeWorldPackageName().c_str());
}

UWorld::~UWorld()
{
    for (AActor* Actor : Actors)
    {
        if (!Actor->bActorIsBeingDestroyed)
        {
            Actor->bActorIsBeingDestroyed = true;
            Actor->SetFlags(RF_BeginDestroyed);
            PendingDestroy.Add(Actor);
        }
    }
    Observer = nullptr;
    UpdateDepth = 0;
    // The overlap state goes as a whole; nothing needs its proxies removed.
    Overlaps->Proxies.clear();
    for (AActor* Actor : PendingDestroy)
        for (UActorComponent* Component : Actor->OwnedComponents)
            if (UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
                Primitive->OverlapProxyIndex = -1;
    Overlaps->Overlapping.clear();
    FlushPendingDestroys();
    StaticDestroyObject(Package);
}

AActor* UWorld::SpawnActor(UClass* Class, FName Name, const FTransform& Transform, std::string* OutError)
{
    const auto Fail = [OutError](std::string Message) -> AActor*
    {
        if (OutError)
            *OutError = std::move(Message);
        return nullptr;
    };
    if (!Class)
        return Fail("SpawnActor: no class given");
    if (!Class->IsChildOf(AActor::StaticClass()))
        return Fail("SpawnActor: class " + Class->GetName() + " is not an actor class");
    if (Class->HasAnyClassFlags(CLASS_Abstract))
        return Fail("SpawnActor: class " + Class->GetName() + " is abstract");
    if (!Name.IsNone() && StaticFindObjectFast(nullptr, Package, Name))
        return Fail("SpawnActor: an actor named " + Name.ToString() + " already exists in the world");

    AActor* Actor = static_cast<AActor*>(StaticConstructObject_Internal(Class, Package, Name, RF_NoFlags));
    Actor->World = this;
    if (!Actor->RootComponent)
    {
        for (UActorComponent* Component : Actor->OwnedComponents)
        {
            if (USceneComponent* Scene = Cast<USceneComponent>(Component))
            {
                Actor->RootComponent = Scene;
                break;
            }
        }
    }
    if (USceneComponent* Root = Actor->RootComponent)
    {
        if (!Root->GetAttachParent())
            Root->SetWorldTransform(Transform);
    }

    Actors.Add(Actor);
    if (ACharacter* Character = Cast<ACharacter>(Actor))
        Characters.Add(Character);
    RegisterActorComponents(Actor);
    if (Actor->LifeSpan > 0.0)
        NotifyLifeSpanChanged(Actor);
    bHasNewActors = true;
    return Actor;
}

void UWorld::RegisterActorComponents(AActor* Actor)
{
    int32 ShapeCount = 0;
    for (UActorComponent* Component : Actor->OwnedComponents)
        ShapeCount += Cast<UPrimitiveComponent>(Component) != nullptr;
    for (UActorComponent* Component : Actor->OwnedComponents)
    {
        UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
        if (!Primitive)
            continue;
        const uint32 Id = static_cast<uint32>(Overlaps->Proxies.size());
        checkf(Id < 0x7FFFFFFFu, "The world has run out of overlap proxy ids");
        FOverlapState::FProxy& Proxy = Overlaps->Proxies.emplace_back();
        Proxy.Component = Primitive;
        Proxy.Owner = Actor;
        Proxy.OwnerIndex = static_cast<uint32>(Actor->GetUniqueID());
        Proxy.bOwnerHasOtherShapes = ShapeCount > 1;
        Overlaps->Shapes.emplace_back().Owner = Actor;
        Overlaps->Rotations.emplace_back();
        Proxy.bLive = true;
        Primitive->OverlapProxyIndex = static_cast<int32>(Id);
        Overlaps->MarkDirty(Id);
    }
}

void UWorld::NotifyShapeChanged(UPrimitiveComponent* Component)
{
    if (Component->OverlapProxyIndex >= 0)
        Overlaps->MarkDirty(static_cast<uint32>(Component->OverlapProxyIndex));
}

void UWorld::NotifyLifeSpanChanged(AActor* Actor)
{
    if (Actor->World != this)
        return;
    Actor->LifeSpanExpiryTime = TimeSeconds + Actor->LifeSpan;
    if (std::find(ActorsWithLifeSpan.begin(), ActorsWithLifeSpan.end(), Actor) == ActorsWithLifeSpan.end())
        ActorsWithLifeSpan.Add(Actor);
}

void UWorld::DestroyActor(AActor* Actor)
{
    if (!Actor || Actor->World != this || Actor->bActorIsBeingDestroyed)
        return;
    Actor->bActorIsBeingDestroyed = true;
    // Listeners on the actor, and weak references to it, stop resolving now.
    Actor->SetFlags(RF_BeginDestroyed);
    PendingDestroy.Add(Actor);
    if (Observer)
        Observer->OnActorDestroyed(Actor);
    if (UpdateDepth == 0)
        FlushPendingDestroys();
}

void UWorld::FlushPendingDestroys()
{
    if (PendingDestroy.IsEmpty())
        return;
    FOverlapState& State = *Overlaps;
    for (AActor* Actor : PendingDestroy)
    {
        for (UActorComponent* Component : Actor->OwnedComponents)
        {
            UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
            if (!Primitive || Primitive->OverlapProxyIndex < 0)
                continue;
            const uint32 Id = static_cast<uint32>(Primitive->OverlapProxyIndex);
            FOverlapState::FProxy& Proxy = State.Proxies[Id];
            Proxy.bLive = false;
            if (Proxy.bInBroadphase)
                State.Broadphase.RemoveProxy(Id);
            Proxy.bInBroadphase = false;
            Primitive->OverlapProxyIndex = -1;
        }
    }
    State.PurgeDeadPairs();
    const auto Compact = [](auto& Array)
    {
        int32 Kept = 0;
        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            if (!Array[Index]->bActorIsBeingDestroyed)
                Array[Kept++] = Array[Index];
        }
        Array.RemoveAt(Kept, Array.Num() - Kept);
    };
    Compact(Actors);
    Compact(Characters);
    Compact(ActorsWithLifeSpan);

    TArray<AActor*> Destroying;
    Destroying.Swap(PendingDestroy);
    for (AActor* Actor : Destroying)
        DestroyActorNow(Actor);
}

void UWorld::DestroyActorNow(AActor* Actor)
{
    // Components first: they may refer to their owner while they go.
    TArray<UActorComponent*> Components;
    Components.Swap(Actor->OwnedComponents);
    for (UActorComponent* Component : Components)
        StaticDestroyObject(Component);
    Actor->RootComponent = nullptr;
    StaticDestroyObject(Actor);
}

void UWorld::DispatchBeginPlayForNewActors()
{
    bHasNewActors = false;
    // By index: a BeginPlay may spawn actors, which begin play in this pass.
    for (int32 Index = 0; Index < Actors.Num(); ++Index)
    {
        AActor* Actor = Actors[Index];
        if (!Actor->bActorIsBeingDestroyed)
            Actor->DispatchBeginPlay();
    }
    bHasNewActors = false;
}

void UWorld::BeginPlay()
{
    if (bBegunPlay)
        return;
    bBegunPlay = true;
    ++UpdateDepth;
    DispatchBeginPlayForNewActors();
    UpdateOverlaps();
    --UpdateDepth;
    FlushPendingDestroys();
}

void UWorld::Tick(double DeltaSeconds)
{
    ++FrameNumber;
    TimeSeconds += DeltaSeconds;
    ++UpdateDepth;
    if (bBegunPlay && bHasNewActors)
        DispatchBeginPlayForNewActors();
    for (ACharacter* Character : Characters)
    {
        if (UCharacterMovementComponent* Movement = Character->GetCharacterMovement())
            Movement->TickMovement(DeltaSeconds, Settings.GravityZ, Settings.FloorZ);
    }
    UpdateOverlaps();
    ExpireLifeSpans();
    --UpdateDepth;
    FlushPendingDestroys();
}

void UWorld::ExpireLifeSpans()
{
    for (int32 Index = 0; Index < ActorsWithLifeSpan.Num(); ++Index)
    {
        AActor* Actor = ActorsWithLifeSpan[Index];
        if (Actor->LifeSpan > 0.0 && TimeSeconds + LifeSpanTolerance >= Actor->LifeSpanExpiryTime)
            DestroyActor(Actor);
    }
}

void UWorld::UpdateOverlaps()
{
    if (bOverlapLimitPassed)
        return;
    FOverlapState& State = *Overlaps;

    for (const uint32 Id : State.Dirty)
    {
        FOverlapState::FProxy& Proxy = State.Proxies[Id];
        Proxy.bDirty = false;
        if (!Proxy.bLive)
            continue;
        const FBox Bounds = State.RefreshShape(Id);
        if (State.Shapes[Id].Kind != FPrimitiveShape::EKind::None)
        {
            State.Broadphase.SetProxy(Id, Bounds);
            Proxy.bInBroadphase = true;
        }
        else if (Proxy.bInBroadphase)
        {
            State.Broadphase.RemoveProxy(Id);
            Proxy.bInBroadphase = false;
        }
    }
    State.Dirty.clear();

    // Past the limit nothing of this update is applied: the pairs and counts
    // stay as the last update left them and no event is raised.
    if (!State.Broadphase.ComputePairs(State.Candidates, Settings.MaxOverlapPairs))
    {
        bOverlapLimitPassed = true;
        return;
    }
    // Narrowed in place, first to the pairs whose shapes overlap, then to
    // those whose components both generate overlap events; reads run ahead
    // of writes, so what is fetched ahead is still unchanged.
    // The partners of a pair lie anywhere in the proxy table: fetching a few
    // pairs ahead overlaps those memory reads instead of waiting on each.
    constexpr SIZE_T PrefetchDistance = 8;
    std::vector<FOverlapState::FPair>& Pairs = State.Candidates;
    const SIZE_T CandidateCount = Pairs.size();
    SIZE_T ShapeOverlapCount = 0;
    for (SIZE_T Index = 0; Index < CandidateCount; ++Index)
    {
        if (Index + PrefetchDistance < CandidateCount)
        {
            const auto& Ahead = Pairs[Index + PrefetchDistance];
            for (const uint32 Id : {Ahead.first, Ahead.second})
            {
                __builtin_prefetch(&State.Shapes[Id]);
            }
        }
        const auto [IdA, IdB] = Pairs[Index];
        if (State.Shapes[IdA].Owner != State.Shapes[IdB].Owner && State.ShapesOverlapById(IdA, IdB))
            Pairs[ShapeOverlapCount++] = {IdA, IdB};
    }
    // The flags live in the components, elsewhere in memory: read them only
    // for the fewer pairs whose shapes overlap, fetching a few pairs ahead
    // (the proxies naming the components further ahead still).
    SIZE_T OverlapCount = 0;
    for (SIZE_T Index = 0; Index < ShapeOverlapCount; ++Index)
    {
        if (Index + 2 * PrefetchDistance < ShapeOverlapCount)
        {
            const auto& Ahead = Pairs[Index + 2 * PrefetchDistance];
            __builtin_prefetch(&State.Proxies[Ahead.first]);
            __builtin_prefetch(&State.Proxies[Ahead.second]);
        }
        if (Index + PrefetchDistance < ShapeOverlapCount)
        {
            const auto& Ahead = Pairs[Index + PrefetchDistance];
            __builtin_prefetch(&State.Proxies[Ahead.first].Component->bGenerateOverlapEvents);
            __builtin_prefetch(&State.Proxies[Ahead.second].Component->bGenerateOverlapEvents);
        }
        const FOverlapState::FPair Pair = Pairs[Index];
        if (State.Proxies[Pair.first].Component->bGenerateOverlapEvents &&
            State.Proxies[Pair.second].Component->bGenerateOverlapEvents)
            Pairs[OverlapCount++] = Pair;
    }
    Pairs.resize(OverlapCount);

    // Both lists are sorted: one merge finds the pairs that began and ended.
    State.Begins.clear();
    const std::vector<FOverlapState::FPair>& Before = State.Overlapping;
    const std::vector<FOverlapState::FPair>& After = Pairs;
    SIZE_T I = 0;
    SIZE_T J = 0;
    while (I < Before.size() || J < After.size())
    {
        if (J == After.size() || (I < Before.size() && Before[I] < After[J]))
        {
            State.EndPair(Before[I]);
            ++I;
        }
        else if (I == Before.size() || After[J] < Before[I])
        {
            State.BeginPair(After[J]);
            ++J;
        }
        else
        {
            ++I;
            ++J;
        }
    }
    State.Overlapping.swap(State.Candidates);

    // Events last: a listener may spawn or destroy actors, and the state
    // above is complete by now. Begins is not touched until the next update.
    // Owners are read through the proxy ids each time: a listener that
    // spawns actors may move the proxy table.
    for (SIZE_T Index = 0; Index < State.Begins.size(); ++Index)
    {
        AActor* First = State.Proxies[State.Begins[Index].first].Owner;
        AActor* Second = State.Proxies[State.Begins[Index].second].Owner;
        for (int32 Side = 0; Side < 2; ++Side)
        {
            AActor* Actor = Side == 0 ? First : Second;
            AActor* Other = Side == 0 ? Second : First;
            if (First->bActorIsBeingDestroyed || Second->bActorIsBeingDestroyed)
                break;
            if (Observer)
                Observer->OnBeginOverlap(Actor, Other);
            Actor->OnActorBeginOverlap.Broadcast(Actor, Other);
        }
    }
}
