// FQuat: a rotation as a unit quaternion (X, Y, Z imaginary, W real), doubles.
// A * B is the rotation that applies B first, then A, as the engine composes
// them. Operations that rotate vectors assume unit length; FromRotator and
// multiplication of unit quaternions keep it (up to rounding).
#pragma once

#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FQuat
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 1.0;

    static const FQuat Identity;

    constexpr FQuat() = default;
    constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    explicit FQuat(const FRotator& R) : FQuat(FromRotator(R)) {}

    static FQuat FromRotator(const FRotator& R);
    // Right-handed rotation of AngleRad about the unit Axis.
    static FQuat FromAxisAngle(const FVector& Axis, double AngleRad);

    constexpr FQuat operator*(const FQuat& Q) const
    {
        return {
            W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
            W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
            W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
            W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z,
        };
    }

    // Conjugate: the inverse of a unit quaternion.
    constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }

    constexpr FVector RotateVector(const FVector& V) const
    {
        // v' = v + 2w(q x v) + 2 q x (q x v), q the vector part.
        const FVector Q(X, Y, Z);
        const FVector T = Q.Cross(V) * 2.0;
        return V + T * W + Q.Cross(T);
    }
    constexpr FVector UnrotateVector(const FVector& V) const
    {
        const FVector Q(-X, -Y, -Z);
        const FVector T = Q.Cross(V) * 2.0;
        return V + T * W + Q.Cross(T);
    }

    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    FQuat GetNormalized() const;

    FVector GetAxisX() const { return RotateVector(FVector::ForwardVector); }
    FVector GetAxisY() const { return RotateVector(FVector::RightVector); }
    FVector GetAxisZ() const { return RotateVector(FVector::UpVector); }
    FVector GetForwardVector() const { return GetAxisX(); }
    FVector GetRightVector() const { return GetAxisY(); }
    FVector GetUpVector() const { return GetAxisZ(); }

    // True when both describe the same rotation within Tolerance (q and -q do).
    bool Equals(const FQuat& Q, double Tolerance = 1.e-6) const;
};

inline constexpr FQuat FQuat::Identity{0.0, 0.0, 0.0, 1.0};
