#pragma once

#include "base/Geometry.h"

class DataReader;
struct DataNode;

namespace Engine {

/// The part of its parent that a rectangle is tied to, in fractions from the bottom-left corner. On an axis where the
/// two differ, the rectangle stretches. Data: a name such as "top-left" or "fill-top", [x, y] or [x0, y0, x1, y1].
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    static const Anchors Fill;

    void ReadData(const DataNode& node, DataReader& reader);
    bool Stretches(int axis) const { return Min[axis] != Max[axis]; }

    /// On the parent's edge where the anchors are, and otherwise in the middle.
    Vec2 NaturalPivot() const;

    bool operator==(const Anchors&) const = default;
};

inline constexpr Anchors Anchors::Fill{{0, 0}, {1, 1}};

/// Room kept free inside the edges of a rectangle. Data: one number, [horizontal, vertical] or [left, top, right,
/// bottom].
struct Insets {
    Vec2 LeftBottom{};
    Vec2 RightTop{};

    void ReadData(const DataNode& node, DataReader& reader);
    Vec2 Total() const { return LeftBottom + RightTop; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + LeftBottom, rect.Size - Total()}; }
    bool operator==(const Insets&) const = default;
};

/// Where something smaller sits in a box. Data: "center", "left", "top-right" and so on.
struct Alignment {
    /// From the bottom-left corner.
    Vec2 Fraction{0.5f};

    static const Alignment TopLeft;

    void ReadData(const DataNode& node, DataReader& reader);
    Rect Place(Vec2 size, const Rect& box) const { return {box.Min + (box.Size - size) * Fraction, size}; }
};

inline constexpr Alignment Alignment::TopLeft{{0, 1}};

/// Empty, with a size of zero, when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);

} // namespace Engine
