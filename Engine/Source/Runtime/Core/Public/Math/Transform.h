// FTransform: scale, then rotation, then translation, applied to a point in
// that order. Composition follows the engine: Child * Parent is the transform
// that applies Child first and Parent after it, i.e. a component's world
// transform is Relative * ParentWorld. Non-uniform scale under a rotated
// child cannot be represented exactly (shear is dropped), as in the engine.
#pragma once

#include "Math/Axis.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

struct FTransform
{
    FQuat Rotation = FQuat::Identity;
    FVector Translation = FVector::ZeroVector;
    FVector Scale3D = FVector::OneVector;

    static const FTransform Identity;

    constexpr FTransform() = default;
    constexpr FTransform(const FQuat& InRotation, const FVector& InTranslation,
                         const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}

    const FQuat& GetRotation() const { return Rotation; }
    const FVector& GetTranslation() const { return Translation; }
    const FVector& GetLocation() const { return Translation; }
    const FVector& GetScale3D() const { return Scale3D; }
    void SetRotation(const FQuat& Q) { Rotation = Q; }
    void SetTranslation(const FVector& V) { Translation = V; }
    void SetLocation(const FVector& V) { Translation = V; }
    void SetScale3D(const FVector& V) { Scale3D = V; }

    constexpr FVector TransformPosition(const FVector& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
    constexpr FVector TransformVector(const FVector& V) const { return Rotation.RotateVector(Scale3D * V); }
    // Inverses divide by scale; a zero scale component yields 0 on that axis
    // instead of dividing by zero.
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformVector(const FVector& V) const;

    // The local axis turned into world space: unit length, scale ignored.
    FVector GetUnitAxis(EAxis::Type Axis) const;
    // The local axis turned and scaled: its length is |Scale3D| on that axis.
    FVector GetScaledAxis(EAxis::Type Axis) const;

    // Smallest absolute scale component (how shape components scale radii).
    double GetMinimumAxisScale() const;

    FTransform operator*(const FTransform& Parent) const;

    bool Equals(const FTransform& Other, double Tolerance = 1.e-6) const;
};

inline constexpr FTransform FTransform::Identity{};
