// FCapsuleShape: a solid capsule in world space, for exact overlap tests.
// Its axis is Rotation's Z. HalfHeight counts the hemispherical caps, as the
// engine's capsule does: the core segment runs HalfHeight - Radius either side
// of Center (0 when HalfHeight <= Radius, which makes the capsule a sphere).
// FromTransform scales radius and half height by the smallest absolute scale
// component, as capsule components do, so the shape stays a capsule.
#pragma once

#include "Math/Box.h"
#include "Math/Quat.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

struct FCapsuleShape
{
    FVector Center;
    FQuat Rotation;
    double Radius = 0.0;
    double HalfHeight = 0.0;

    static FCapsuleShape FromTransform(const FTransform& ComponentToWorld, double LocalRadius, double LocalHalfHeight);

    double GetSegmentHalfLength() const { return HalfHeight > Radius ? HalfHeight - Radius : 0.0; }
    // End points of the core segment (equal for a sphere).
    FVector GetSegmentTop() const;
    FVector GetSegmentBottom() const;

    FBox GetAABB() const;
};
