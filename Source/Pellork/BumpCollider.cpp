/*
 * Launches qualifying actors that begin to overlap the collider: the constructor sets the
 * defaults, BeginPlay binds the handler, and the handler filters by tag and class.
 */
#include "BumpCollider.h"

#include "Components/BoxComponent.h"
#include "GameFramework/Character.h"

ABumpCollider::ABumpCollider() : AActor()
{
    PrimaryActorTick.bCanEverTick = true;
    BumpPower = 1000;
    const FName SubobjectName(TEXT("BoxComponent"));
    UClass* BoxClass = UBoxComponent::StaticClass();
    BumperTrigger = static_cast<UBoxComponent*>(
        CreateDefaultSubobject(SubobjectName, BoxClass, BoxClass, /*bIsRequired=*/true, /*bIsTransient=*/false));
}

ABumpCollider::~ABumpCollider() = default;

void ABumpCollider::ActorBeginOverlap(AActor* /*_OverlappedActor*/, AActor* _OtherActor)
{
    const FName EnemyTag(TEXT("Enemy"));
    if (!_OtherActor)
        return;
    if (!_OtherActor->ActorHasTag(EnemyTag))
        return;
    // The tag alone does not prove the type; this check makes the static_cast below valid.
    if (!_OtherActor->IsA(ACharacter::StaticClass()))
        return;
    const FVector Up = GetActorUpVector();
    const double Power = static_cast<double>(BumpPower);
    // With power 1000 and up (0, 0, 1) this gives (0, 0, 1000).
    const FVector LaunchVelocity(Up.X * Power, Up.Y * Power, Up.Z * Power);
    static_cast<ACharacter*>(_OtherActor)->LaunchCharacter(LaunchVelocity, true, true);
}

void ABumpCollider::BeginPlay()
{
    Super::BeginPlay();
    OnActorBeginOverlap.AddUniqueDynamic(this, &ABumpCollider::ActorBeginOverlap);
}
