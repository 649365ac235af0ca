/*
 * Rotates vectors by converting the rotator to a quaternion first.
 */
#include "Math/Rotator.h"

#include "Math/Quat.h"

FQuat FRotator::Quaternion() const
{
    return FQuat::FromRotator(*this);
}

FVector FRotator::RotateVector(const FVector& V) const
{
    return Quaternion().RotateVector(V);
}
