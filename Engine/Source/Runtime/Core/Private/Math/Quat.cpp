#include "Math/Quat.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
}

FQuat FQuat::FromAxisAngle(const FVector& Axis, double AngleRad)
{
    const double S = std::sin(AngleRad * 0.5);
    return {Axis.X * S, Axis.Y * S, Axis.Z * S, std::cos(AngleRad * 0.5)};
}

FQuat FQuat::FromRotator(const FRotator& R)
{
    // In right-handed terms (X forward, Y right, Z up): yaw is a positive turn
    // about Z, while pitch (X toward Z) and roll (Z toward Y) are negative
    // turns about Y and X. Roll applies first, yaw last.
    const FQuat QRoll = FromAxisAngle(FVector::ForwardVector, -R.Roll * RadiansPerDegree);
    const FQuat QPitch = FromAxisAngle(FVector::RightVector, -R.Pitch * RadiansPerDegree);
    const FQuat QYaw = FromAxisAngle(FVector::UpVector, R.Yaw * RadiansPerDegree);
    return QYaw * (QPitch * QRoll);
}

FQuat FQuat::GetNormalized() const
{
    const double SquareSum = SizeSquared();
    if (SquareSum <= 1.e-16)
    {
        return Identity;
    }
    const double Scale = 1.0 / std::sqrt(SquareSum);
    return {X * Scale, Y * Scale, Z * Scale, W * Scale};
}

bool FQuat::Equals(const FQuat& Q, double Tolerance) const
{
    const auto Near = [Tolerance](const FQuat& A, const FQuat& B)
    {
        return std::abs(A.X - B.X) <= Tolerance && std::abs(A.Y - B.Y) <= Tolerance &&
               std::abs(A.Z - B.Z) <= Tolerance && std::abs(A.W - B.W) <= Tolerance;
    };
    return Near(*this, Q) || Near(*this, FQuat(-Q.X, -Q.Y, -Q.Z, -Q.W));
}
