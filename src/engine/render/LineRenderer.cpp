/*
 * Turns a row of world-space points into quads that face the camera. Lines pass their fixed
 * positions, while trails record the object's position in each LateUpdate and drop points by age.
 * Both end in SubmitRibbon, which spreads width and colour by distance along the ribbon, not by
 * the number of the point.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Core.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<Renderer>();
    type.Field("StartWidth", &RibbonRenderer::StartWidth);
    type.Field("EndWidth", &RibbonRenderer::EndWidth);
    type.Field("StartColor", &RibbonRenderer::StartColor);
    type.Field("EndColor", &RibbonRenderer::EndColor);
}

void RibbonRenderer::SubmitRibbon(RenderQueue& queue, std::span<const Vec3> points) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // No points, a single one or only coinciding ones have no length, and the division below needs
    // one.
    if (!(length > 0))
        return;

    constexpr std::uint16_t Indices[] = {0, 1, 3, 0, 3, 2};
    std::array<Vertex, 4> segment;
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 previous = points[i > 0 ? i - 1 : 0], next = points[std::min(i + 1, points.size() - 1)];
        travelled += glm::distance(previous, points[i]);
        // Points at 0, 1 and 4 on a straight line give 0, 0.25 and 1.
        const float along = travelled / length;
        // At right angles to both the line of sight and the direction between the neighbours. At
        // either end the point stands in for the missing neighbour.
        const Vec3 side = Math::Normalized(glm::cross(points[i] - queue.View.Position, next - previous)) *
                          (0.5f * Math::Lerp(StartWidth, EndWidth, along));
        const Color32 color = Math::Lerp(StartColor, EndColor, along) * Color;

        // The last two corners become the first two, so adjoining quads share an edge. The first
        // point only fills the second pair, which is why no quad is added for it.
        segment = {segment[2], segment[3], Vertex{points[i] - side, -queue.View.Forward, {along, 0}, color},
                   Vertex{points[i] + side, -queue.View.Forward, {along, 1}, color}};
        if (i > 0)
            queue.AddGeometry(segment, Indices, {FirstMaterial()});
    }
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<RibbonRenderer>();
    type.Field("Positions", &LineRenderer::Positions);
}

void LineRenderer::Submit(RenderQueue& queue) {
    SubmitRibbon(queue, Positions);
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>();
    type.Field("Duration", &TrailRenderer::Duration);
    type.Field("MinVertexDistance", &TrailRenderer::MinVertexDistance);
    type.Method("Clear", &TrailRenderer::Clear);
}

TrailRenderer::TrailRenderer() {
    EndWidth = 0;
    EndColor.a = 0;
}

void TrailRenderer::Clear() {
    _points.clear();
    _ages.clear();
}

void TrailRenderer::LateUpdate() {
    for (float& age : _ages)
        age += Time::Delta();
    // Ages grow towards the back, so the loop may stop at the first point that is young enough.
    // Both vectors must change together.
    while (!_ages.empty() && _ages.back() > Duration) {
        _points.pop_back();
        _ages.pop_back();
    }

    // The front still has its place from the last update here. When the object rests, the old
    // points expire and the remaining two coincide, so SubmitRibbon draws nothing.
    if (_points.size() < 2 || glm::distance(_points[0], _points[1]) >= MinVertexDistance) {
        _points.emplace(_points.begin());
        _ages.emplace(_ages.begin());
    }
    _points.front() = GetTransform().Position();
    _ages.front() = 0;
}

void TrailRenderer::Submit(RenderQueue& queue) {
    SubmitRibbon(queue, _points);
}

} // namespace Engine
