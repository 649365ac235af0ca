// FBox: an axis-aligned bounding box given by its Min and Max corners.
// Boxes are closed: boxes that share only a face, edge or corner intersect.
#pragma once

#include "Math/Vector.h"

struct FBox
{
    FVector Min;
    FVector Max;

    constexpr FBox() = default;
    constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax) {}

    static constexpr FBox BuildAABB(const FVector& Center, const FVector& Extent)
    {
        return {Center - Extent, Center + Extent};
    }

    constexpr bool operator==(const FBox& B) const = default;

    constexpr bool Intersect(const FBox& B) const
    {
        return Min.X <= B.Max.X && B.Min.X <= Max.X && Min.Y <= B.Max.Y && B.Min.Y <= Max.Y && Min.Z <= B.Max.Z &&
               B.Min.Z <= Max.Z;
    }
    constexpr FVector GetCenter() const { return (Min + Max) * 0.5; }
    constexpr FVector GetExtent() const { return (Max - Min) * 0.5; }
};
