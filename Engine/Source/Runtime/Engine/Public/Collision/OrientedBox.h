// FOrientedBox: a solid box in world space, for exact overlap tests.
// Its local axes are Rotation's X, Y and Z; Extent holds the half sizes along
// them (non-negative). Built from a component by FromTransform, which scales
// the local half extents by the absolute scale, as box components do.
#pragma once

#include "Math/Box.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

struct FOrientedBox
{
    FVector Center;
    FQuat Rotation;
    FVector Extent;

    static FOrientedBox FromTransform(const FTransform& ComponentToWorld, const FVector& LocalExtent);

    // World-space bounds: the tightest axis-aligned box around the solid.
    FBox GetAABB() const;
};
