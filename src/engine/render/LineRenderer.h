#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// A band through some points that always faces the camera. Its u runs from the start to the end, its v across.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    /// Both are multiplied by `Color`.
    ::Color StartColor;
    ::Color EndColor;

protected:
    /// `points` are in world space.
    void SubmitRibbon(RenderQueue& queue, std::span<const Vec3> points) const;
};

class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Submit(RenderQueue& queue) override;

    /// In world space.
    List<Vec3> Positions;
};

/// Draws the way that its object has lately come. The ribbon starts at the object.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    TrailRenderer();

    void Submit(RenderQueue& queue) override;

    void Clear();
    int PositionCount() const { return static_cast<int>(_points.size()); }

    /// Seconds for which a point stays.
    float Duration = 0.3f;
    float MinVertexDistance = 0.08f;

private:
    void LateUpdate() override;

    /// Newest first. The first follows the object until it is far enough from the second to be left behind.
    std::vector<Vec3> _points;
    std::vector<float> _ages;
};

} // namespace Engine
