// FVector: a point or direction in world units, three doubles.
// World axes: X forward, Y right, Z up. Plain value type, no invariants.
#pragma once

#include <cmath>

struct FVector
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;      // (0, 0, 1)
    static const FVector ForwardVector; // (1, 0, 0)
    static const FVector RightVector;   // (0, 1, 0)

    constexpr FVector() = default;
    constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    constexpr FVector operator*(double Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator/(double Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    // Component-wise product, as the engine's vector offers it (used for 3D scale).
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }

    constexpr FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
    constexpr FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
    constexpr FVector& operator*=(double Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }

    constexpr bool operator==(const FVector& V) const = default;

    // Dot and cross products; the engine also spells them operator| and operator^.
    constexpr double Dot(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    constexpr FVector Cross(const FVector& V) const
    {
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }
    constexpr double operator|(const FVector& V) const { return Dot(V); }
    constexpr FVector operator^(const FVector& V) const { return Cross(V); }
    static constexpr double DotProduct(const FVector& A, const FVector& B) { return A.Dot(B); }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A.Cross(B); }

    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
    double Size() const { return std::sqrt(SizeSquared()); }

    // Unit vector in the same direction, or ZeroVector when the length squared
    // is at most Tolerance (too short to have a trustworthy direction).
    FVector GetSafeNormal(double Tolerance = 1.e-8) const
    {
        const double SquareSum = SizeSquared();
        if (SquareSum == 1.0)
        {
            return *this;
        }
        if (SquareSum <= Tolerance)
        {
            return ZeroVector;
        }
        return *this * (1.0 / std::sqrt(SquareSum));
    }

    FVector GetAbs() const { return {std::abs(X), std::abs(Y), std::abs(Z)}; }

    bool Equals(const FVector& V, double Tolerance = 1.e-4) const
    {
        return std::abs(X - V.X) <= Tolerance && std::abs(Y - V.Y) <= Tolerance && std::abs(Z - V.Z) <= Tolerance;
    }
};

inline constexpr FVector operator*(double Scale, const FVector& V) { return V * Scale; }

inline constexpr FVector FVector::ZeroVector{0.0, 0.0, 0.0};
inline constexpr FVector FVector::OneVector{1.0, 1.0, 1.0};
inline constexpr FVector FVector::UpVector{0.0, 0.0, 1.0};
inline constexpr FVector FVector::ForwardVector{1.0, 0.0, 0.0};
inline constexpr FVector FVector::RightVector{0.0, 1.0, 0.0};
