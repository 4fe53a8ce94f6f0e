#include "engine/ui/CanvasSystem.h"

#include "base/Log.h"
#include "engine/input/Pointers.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

constexpr Color BarColor{0.05f, 0.11f, 0.09f, 1};

void DrawSideBars(DrawList& list) {
    const Rect covered = Canvas::CoveredRect();
    if (covered.Min.x <= 0)
        return;
    const AtlasRegion white = Atlas::Shared().White();
    for (const float left : {0.0f, covered.Max().x})
        list.AddQuad({{left, 0}, {covered.Min.x, covered.Size.y}}, white.Uv, BarColor, {white.Page});
}

bool CatchesPointer(const UiParts& parts) {
    return (parts.Graphic && parts.Graphic->IsRaycastTarget()) || (parts.Control && parts.Control->CatchesPointer());
}

} // namespace

CanvasSystem::CanvasSystem() {
    FrameLoop::On(Phase::Layout).Subscribe({this, &CanvasSystem::LayOut});
    RenderPipeline::Current().DrawOverlay.Subscribe({this, &CanvasSystem::Draw});
    Pointers::AddRaycaster(*this);
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.push_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    _canvases.Remove(canvas);
}

void CanvasSystem::LayOut() {
    for (const Handle<Canvas>& canvas : _canvases) {
        if (canvas->IsRoot()) {
            canvas->FitToWindow();
            canvas->GetRectTransform().UpdateLayout();
        }
    }
}

void CanvasSystem::Draw(DrawList* list) {
    Collect();
    const Rect window = Canvas::PixelRect();
    const float scale = Canvas::ScaleFactor();
    for (const Entry& entry : _entries) {
        Graphic* graphic = entry.Transform->Parts().Graphic;
        if (graphic && entry.Alpha > 0 && entry.Transform->WorldRect().Overlaps(entry.Clip.value_or(window)))
            Log::Guard(graphic, [&] { graphic->Draw(*list, scale, entry.Alpha, entry.Clip); });
    }
    if (!_entries.empty())
        DrawSideBars(*list);
}

Handle<GameObject> CanvasSystem::Raycast(Vec2 screenPosition) {
    Collect();
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        const bool reachable = entry->BlocksRaycasts && (!entry->Clip || entry->Clip->Contains(screenPosition));
        if (reachable && CatchesPointer(entry->Transform->Parts()) &&
            entry->Transform->ContainsScreenPoint(screenPosition))
            return entry->Transform->GetGameObject();
    }
    return nullptr;
}

List<CanvasSystem::Painted> CanvasSystem::PaintedGraphics() {
    Collect();
    const Rect window = Canvas::PixelRect();
    List<Painted> painted;
    for (const Entry& entry : _entries) {
        Graphic* graphic = entry.Transform->Parts().Graphic;
        const float alpha = graphic ? entry.Alpha * graphic->GetColor().a : 0;
        if (!graphic || alpha <= 0)
            continue;
        const std::array<Vec2, 4> corners = graphic->PaintedScreenCorners();
        const Rect whole = graphic->PaintedScreenArea();
        const Rect area = entry.Clip ? Intersection(whole, *entry.Clip) : whole;
        if (area.Size.x > 0 && area.Size.y > 0 && area.Overlaps(window))
            painted.push_back({*graphic, area, corners, alpha});
    }
    return painted;
}

void CanvasSystem::Collect() {
    _entries.clear();
    for (const Handle<Canvas>& canvas : _canvases)
        if (canvas->IsRoot())
            Collect(canvas->GetTransform(), {});
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::pair(entry.Order, entry.Sequence); });
}

void CanvasSystem::Collect(Transform& transform, Context context) {
    if (RectTransform* rect = RectTransform::From(transform)) {
        const UiParts& parts = rect->Parts();
        if (parts.Canvas && parts.Canvas->Order()) {
            context.Order = *parts.Canvas->Order();
            context.Clip.reset();
        }
        if (parts.Group) {
            context.Alpha *= Math::Clamp01(parts.Group->Alpha);
            context.BlocksRaycasts &= parts.Group->BlocksRaycasts;
        }
        if (parts.Graphic || parts.Control)
            _entries.push_back({context, rect, _entries.size()});
        if (parts.Mask || (parts.Control && parts.Control->ClipsChildren()))
            context.Clip = context.Clip ? Intersection(*context.Clip, rect->WorldRect()) : rect->WorldRect();
    }
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (Transform& child = transform.GetChild(i); child.GetGameObject().IsActiveInHierarchy())
            Collect(child, context);
}

} // namespace Engine
