#pragma once

#include "base/Geometry.h"

/// Spaces things evenly along the upper half of an ellipse.
class ArrangeObjectsOnArc {
public:
    /// The horizontal and the vertical semi-axis.
    ArrangeObjectsOnArc(float arcLength, float arcHeight);

    /// Index 0 is the right end, and the last index the left one.
    Vec3 CalculateArcPosition(int indexObject, int numberObjects) const;

private:
    Vec3 GetEllipsePoint(float theta) const;
    float CalculateDS(float theta) const;
    float CalculateDeltaLength(float from, float to) const;
    float CalculateSemiEllipseArcLength() const;

    float _arcLength;
    float _arcHeight;
    float _semiEllipseLength;
};
