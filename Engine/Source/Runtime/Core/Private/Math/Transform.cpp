/*
 * Composes and inverts transforms that scale first, then rotate, then translate; the inverse
 * functions undo these steps in reverse order.
 */
#include "Math/Transform.h"

#include <algorithm>
#include <cmath>

namespace
{
double SafeReciprocal(double Value)
{
    // A zero scale gives 0 rather than infinity, so inverting a flattened axis yields 0 on that
    // axis.
    return Value == 0.0 ? 0.0 : 1.0 / Value;
}

FVector SafeReciprocal(const FVector& V)
{
    return {SafeReciprocal(V.X), SafeReciprocal(V.Y), SafeReciprocal(V.Z)};
}

FVector LocalAxis(EAxis::Type Axis)
{
    switch (Axis)
    {
    case EAxis::X:
        return FVector::ForwardVector;
    case EAxis::Y:
        return FVector::RightVector;
    case EAxis::Z:
        return FVector::UpVector;
    case EAxis::None:
        break;
    }
    return FVector::ZeroVector;
}
} // namespace

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation) * SafeReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    // Translation is left out because a direction has no position.
    return Rotation.UnrotateVector(V) * SafeReciprocal(Scale3D);
}

FVector FTransform::GetUnitAxis(EAxis::Type Axis) const
{
    return Rotation.RotateVector(LocalAxis(Axis)).GetSafeNormal();
}

FVector FTransform::GetScaledAxis(EAxis::Type Axis) const
{
    return TransformVector(LocalAxis(Axis));
}

double FTransform::GetMinimumAxisScale() const
{
    // Signs are dropped, so a mirrored scale of (-3, 2, 5) gives 2.
    return std::min({std::abs(Scale3D.X), std::abs(Scale3D.Y), std::abs(Scale3D.Z)});
}

FTransform FTransform::operator*(const FTransform& Parent) const
{
    FTransform Result;
    Result.Rotation = Parent.Rotation * Rotation;
    Result.Scale3D = Scale3D * Parent.Scale3D;
    // The child's offset lies in the parent's space, so the parent's scale and rotation apply to
    // it before the parent's offset. With parent scale 2, no rotation and offset 10, a child at 1
    // lands at 12.
    Result.Translation = Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation;
    return Result;
}

bool FTransform::Equals(const FTransform& Other, double Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}
