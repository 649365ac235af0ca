// FRotator: an orientation as three angles in degrees.
// Applied to a vector in this order: Roll about X (turns +Z toward +Y), then
// Pitch about Y (turns +X toward +Z), then Yaw about Z (turns +X toward +Y).
// So yaw 90 faces +Y, pitch 90 faces +Z, pitch -90 tips up onto +X, roll 90
// tips up onto +Y.
#pragma once

#include "Math/Vector.h"

struct FQuat;

struct FRotator
{
    double Pitch = 0.0;
    double Yaw = 0.0;
    double Roll = 0.0;

    static const FRotator ZeroRotator;

    constexpr FRotator() = default;
    constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}

    constexpr bool operator==(const FRotator& R) const = default;

    FQuat Quaternion() const;
    FVector RotateVector(const FVector& V) const;
};

inline constexpr FRotator FRotator::ZeroRotator{0.0, 0.0, 0.0};
