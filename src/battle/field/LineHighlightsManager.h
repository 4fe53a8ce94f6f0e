#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/ObjectPool.h"
#include "framework/Singleton.h"

#include <span>

namespace Engine {
class LineRenderer;
class Material;
} // namespace Engine

/// Draws the arcs between a unit and the slots that its effects reach. They stay until `ClearLines`.
class LineHighlightsManager final : public HVUtils::Singleton<LineHighlightsManager> {
public:
    static void Describe(TypeBuilder<LineHighlightsManager>& type);

    /// From `start` to `end` in even steps, each point raised by the curve.
    static void FillSampleCurvePoints(std::span<Vec3> points, const Engine::AnimationCurve& heightCurve, Vec3 start,
                                      Vec3 end);

    LineHighlightsManager();

    void ShowPositiveLine(Vec3 start, Vec3 end) { ShowLine(PositiveLine, start, end); }
    void ShowNegativeLine(Vec3 start, Vec3 end) { ShowLine(NegativeLine, start, end); }
    void ShowNeutralLine(Vec3 start, Vec3 end) { ShowLine(NeutralLine, start, end); }
    void ShowLine(const Handle<Engine::Material>& material, Vec3 start, Vec3 end);
    void ClearLines();

    Handle<Engine::Material> PositiveLine;
    Handle<Engine::Material> NegativeLine;
    Handle<Engine::Material> NeutralLine;
    /// The height above the straight line, from 0 at its start to 1 at its end.
    Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    int SamplePoints = 6;
    float Width = 0;

private:
    using Line = Handle<Engine::LineRenderer>;

    Line CreateLine();

    ObjectPool<Line> _linePool;
    List<Line> _activeLines;
};
