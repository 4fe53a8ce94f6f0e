/*
 * Reads anchors, insets and alignments from data, where a value may be a name or a list of
 * numbers. Anchors and alignments share the named points, and anchors also know named spans.
 * Fractions count from the bottom-left corner, so a y of 1 is the top.
 */
#include "engine/ui/Placement.h"

#include "base/Quote.h"
#include "engine/assets/DataCodec.h"

namespace Engine {

namespace {

constexpr std::pair<std::string_view, Vec2> NamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

// An axis with two equal values does not stretch: "fill-top" spans the width but stays on the top
// edge.
constexpr std::pair<std::string_view, Anchors> NamedSpans[] = {
    {"fill", Anchors::Fill},          {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},  {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

Vec2 ReadPoint(const DataNode& node, DataReader& reader) {
    if (node.IsList())
        return ReadAs<Vec2>(node, reader);
    for (const auto& [name, point] : NamedPoints)
        if (name == node.Text())
            return point;
    node.Fail("{} is no known place, such as center, top or bottom-left", Quote(node.Text()));
}

bool IsListOfFour(const DataNode& node) {
    return node.IsList() && node.Items().size() == 4;
}

} // namespace

void Anchors::ReadData(const DataNode& node, DataReader& reader) {
    // The forms are tried from the most specific on. ReadPoint comes last because it fails on a
    // name it does not know.
    if (IsListOfFour(node)) {
        const Vec4 corners = ReadAs<Vec4>(node, reader);
        *this = {{corners[0], corners[1]}, {corners[2], corners[3]}};
        return;
    }
    for (const auto& [name, anchors] : NamedSpans) {
        if (node.IsScalar() && name == node.Text()) {
            *this = anchors;
            return;
        }
    }
    Min = Max = ReadPoint(node, reader);
}

Vec2 Anchors::NaturalPivot() const {
    // "top-left" gives (0, 1). "fill-top" gives (0.5, 1), because its x runs from 0 to 1 and
    // touches both edges.
    const auto along = [this](int axis) { return Max[axis] == 0 ? 0.0f : Min[axis] == 1 ? 1.0f : 0.5f; };
    return {along(0), along(1)};
}

void Insets::ReadData(const DataNode& node, DataReader& reader) {
    if (IsListOfFour(node)) {
        // The data goes left, top, right, bottom, so the bottom is the last number and the top the
        // second.
        const Vec4 sides = ReadAs<Vec4>(node, reader);
        *this = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    } else {
        LeftBottom = RightTop = ReadAs<Vec2>(node, reader);
    }
}

void Alignment::ReadData(const DataNode& node, DataReader& reader) {
    Fraction = ReadPoint(node, reader);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min, b.Min);
    // Raising the upper corner to the lower keeps the size from going negative: 0 to 10 and 20 to
    // 30 give an empty range at 20.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

} // namespace Engine
