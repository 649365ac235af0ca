// UCapsuleComponent: a capsule-shaped collision component standing along its
// local Z axis. CapsuleHalfHeight counts the hemispherical caps; both sizes
// scale by the smallest absolute component of the component's scale.
#pragma once

#include "Components/PrimitiveComponent.h"

class UCapsuleComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UCapsuleComponent, UPrimitiveComponent)

public:
    UCapsuleComponent();
    explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);

    // The half height is raised to the radius when smaller (a sphere).
    void SetCapsuleSize(double InRadius, double InHalfHeight);
    double GetScaledCapsuleRadius() const;
    double GetScaledCapsuleHalfHeight() const;

    FPrimitiveShape GetCollisionShape() const override;

    double CapsuleRadius = 22.0;
    double CapsuleHalfHeight = 44.0;
};

UClass* Z_Construct_UClass_UCapsuleComponent();
