/*
 * Draws curved lines from a pool of line renderers. `ShowLine` takes a line, writes its sampled
 * points and its material, and notes it in `_activeLines`; `ClearLines` hands all of those back,
 * which switches their objects off for reuse. Lines add up over calls, so a caller that wants a
 * fresh set has to clear first.
 */
#include "battle/field/LineHighlightsManager.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

void LineHighlightsManager::Describe(TypeBuilder<LineHighlightsManager>& type) {
    type.Field("PositiveLine", &LineHighlightsManager::PositiveLine);
    type.Field("NegativeLine", &LineHighlightsManager::NegativeLine);
    type.Field("NeutralLine", &LineHighlightsManager::NeutralLine);
    type.Field("Curve", &LineHighlightsManager::Curve);
    // This bounds the count from above only. `CreateLine` turns a negative count into 0.
    type.Field("SamplePoints", &LineHighlightsManager::SamplePoints).AtMost(256);
    type.Field("Width", &LineHighlightsManager::Width);
}

LineHighlightsManager::LineHighlightsManager()
    : _linePool({
          .Create = [this] { return CreateLine(); },
          .OnGet = [](const Line& line) { line->GetGameObject().SetActive(true); },
          .OnRelease = [](const Line& line) { line->GetGameObject().SetActive(false); },
      }) {}

auto LineHighlightsManager::CreateLine() -> Line {
    const Line line = GameObject::Create("line", GetTransform())->AddComponent<Engine::LineRenderer>();
    // Width and point count are fixed here. A pooled line keeps them even if the fields change
    // later.
    line->StartWidth = line->EndWidth = Width;
    line->Positions.resize(std::max(SamplePoints, 0));
    return line;
}

void LineHighlightsManager::ShowLine(const Handle<Engine::Material>& material, Vec3 start, Vec3 end) {
    const Line line = _linePool.Get();
    FillSampleCurvePoints({line->Positions.data(), line->Positions.size()}, Curve, start, end);
    // The pool is shared by all materials, so a reused line may still carry another one.
    line->Materials = {material};
    _activeLines.push_back(line);
}

void LineHighlightsManager::ClearLines() {
    for (const Line& line : std::exchange(_activeLines, {}))
        _linePool.Release(line);
}

void LineHighlightsManager::FillSampleCurvePoints(std::span<Vec3> points, const Engine::AnimationCurve& heightCurve,
                                                  Vec3 start, Vec3 end) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point is handled apart because a single point would otherwise divide 0 by 0.
        // With 6 points, index 3 gives t = 3 / 5 = 0.6.
        const float t = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // The ends are raised too: the line touches `start` and `end` only where the curve is 0 at
        // 0 and at 1.
        points[i] = start + (end - start) * t + heightCurve.Evaluate(t) * Math::Up;
    }
}
