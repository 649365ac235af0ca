// UBoxComponent: a box-shaped collision component; BoxExtent holds the half
// sizes along its local axes, scaled by the component's absolute scale.
#pragma once

#include "Components/PrimitiveComponent.h"

class UBoxComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UBoxComponent, UPrimitiveComponent)

public:
    UBoxComponent();
    explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);

    // Extents must be non-negative.
    void SetBoxExtent(const FVector& InBoxExtent);
    const FVector& GetUnscaledBoxExtent() const { return BoxExtent; }

    FPrimitiveShape GetCollisionShape() const override;

    FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};

UClass* Z_Construct_UClass_UBoxComponent();
