/*
 * Flattens the trees of all outermost canvases into `_entries`, a single list from back to front,
 * which `Draw` walks forwards and `Raycast` backwards, so that what is seen on top is also hit
 * first. Both, like `PaintedGraphics`, call `Collect` beforehand, because the entries hold raw
 * pointers into a tree that may have changed since. On the way down a `Context` carries what an
 * object inherits. On the way up `PutInOrder` sorts what each canvas has gathered by the orders of
 * the canvases inside it.
 */
#include "engine/ui/CanvasSystem.h"

#include "base/Log.h"
#include "engine/input/Pointers.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

#include <span>

namespace Engine {

namespace {

constexpr Color BarColor{0.05f, 0.11f, 0.09f, 1};

void DrawSideBars(DrawList& list) {
    const Rect covered = Canvas::CoveredRect();
    if (covered.Min.x <= 0)
        return;
    const AtlasRegion white = Atlas::Shared().White();
    // The left edge of the column is also the width of a bar, as both bars are equal. A column
    // from 555 to 1365 has them at 0 and at 1365, each 555 wide.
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
            // The outermost rectangle gets its size before the layout below it is updated.
            canvas->FitToWindow();
            canvas->GetRectTransform().UpdateLayout();
        }
    }
}

void CanvasSystem::Draw(DrawList* list) {
    Collect();
    const Rect window = Canvas::PixelRect();
    const float scale = Canvas::ScaleFactor();
    // A shader on the UI measures in units of the layout by this, whatever the size of the window.
    Graphics::Globals().SetFloat("_CanvasScale", scale);
    for (const Entry& entry : _entries) {
        Graphic* graphic = entry.Transform->Parts().Graphic;
        // An entry can be a control without a graphic. The clip, where there is one, takes the
        // place of the window in this test.
        if (graphic && entry.Alpha > 0 && entry.Transform->WorldRect().Overlaps(entry.Clip.value_or(window)))
            Log::Guard(graphic, [&] { graphic->Draw(*list, scale, entry.Alpha, entry.Clip); });
    }
    // Drawn after all entries, so that the bars cover whatever a canvas paints outside the column.
    if (!_entries.empty())
        DrawSideBars(*list);
}

Handle<GameObject> CanvasSystem::Raycast(Vec2 screenPosition) {
    Collect();
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        // Alpha plays no part here: a graphic faded to nothing still catches the pointer unless a
        // group lets it through.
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
        // Unlike `Draw`, this counts the graphic's own alpha too, so a graphic with a transparent
        // colour is left out.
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
    _blocks.clear();
    for (const Handle<Canvas>& canvas : _canvases)
        if (canvas->IsRoot())
            CollectCanvas(*canvas, {});
    // Each outermost canvas has left one block, and this sorts them against each other. The blocks
    // index into the old order, so they are dropped afterwards.
    PutInOrder(0, 0);
    _blocks.clear();
}

void CanvasSystem::Collect(Transform& transform, Context context) {
    // An object without a rectangle adds no entry and changes no context, but its children are
    // still visited.
    if (RectTransform* rect = RectTransform::From(transform)) {
        if (Canvas* canvas = rect->Parts().Canvas)
            return CollectCanvas(*canvas, context);
        Add(*rect, context);
    }
    CollectChildren(transform, context);
}

// A canvas keeps together all that is below it, and is drawn by its order among what the canvas around it holds.
void CanvasSystem::CollectCanvas(Canvas& canvas, Context context) {
    // Everything past these two marks belongs to this canvas.
    const size_t begin = _entries.size(), blocks = _blocks.size();
    // A canvas with an order leaves the masks around it, but keeps the alpha and the raycast
    // blocking of its groups. This comes before `Add`, so a mask on the canvas itself still cuts
    // its children.
    if (canvas.Order())
        context.Clip.reset();
    Transform& transform = canvas.GetTransform();
    Add(canvas.GetRectTransform(), context);
    CollectChildren(transform, context);
    PutInOrder(begin, blocks);
    // The inner blocks have served their purpose and point at places that may have moved. One
    // block for the whole canvas replaces them, for the sort of the canvas around it.
    _blocks.resize(blocks);
    _blocks.push_back({canvas.Order().value_or(0), begin, _entries.size()});
}

void CanvasSystem::CollectChildren(Transform& transform, const Context& context) {
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (Transform& child = transform.GetChild(i); child.GetGameObject().IsActiveInHierarchy())
            Collect(child, context);
}

// Changes the caller's context for the children. The order of steps matters: the group comes
// before the entry, so it applies to the object itself, and the mask after it, so it cuts only
// what is below. Nested groups multiply, 0.5 in 0.5 giving 0.25, and one that lets the pointer
// through cannot be overruled further down.
void CanvasSystem::Add(RectTransform& rect, Context& context) {
    const UiParts& parts = rect.Parts();
    if (parts.Group) {
        context.Alpha *= Math::Clamp01(parts.Group->Alpha);
        context.BlocksRaycasts &= parts.Group->BlocksRaycasts;
    }
    if (parts.Graphic || parts.Control)
        _entries.push_back({context, &rect});
    if (parts.Mask || (parts.Control && parts.Control->ClipsChildren()))
        context.Clip = context.Clip ? Intersection(*context.Clip, rect.WorldRect()) : rect.WorldRect();
}

// Sorts what a canvas has collected from `begin` on: each inner canvas from `blocks` on by its order, and the rest
// with the order 0, in the order of the hierarchy where the orders are the same.
void CanvasSystem::PutInOrder(size_t begin, size_t blocks) {
    const auto inner = std::span(_blocks).subspan(blocks);
    // The entries already stand in the order of the hierarchy, so without other orders, or without
    // inner canvases, there is nothing to move.
    if (std::ranges::all_of(inner, [](const Block& block) { return block.Order == 0; }))
        return;
    // Cuts the range into units without gaps: each inner canvas is one, each loose entry another.
    // With five entries and blocks of order 1 at 1 to 3 and order -1 at 4 to 5, the units sort to
    // the entries 4, 0, 3, 1, 2.
    _units.clear();
    size_t at = begin;
    for (const Block& block : inner) {
        for (; at < block.Begin; ++at)
            _units.push_back({0, at, at + 1});
        _units.push_back(block);
        at = block.End;
    }
    for (; at < _entries.size(); ++at)
        _units.push_back({0, at, at + 1});
    std::ranges::stable_sort(_units, {}, &Block::Order);
    _sorted.clear();
    for (const Block& unit : _units)
        _sorted.insert(_sorted.end(), _entries.begin() + unit.Begin, _entries.begin() + unit.End);
    // The sorted copy has as many entries as the range it replaces, so blocks that lie before
    // `begin` stay valid.
    std::ranges::copy(_sorted, _entries.begin() + static_cast<ptrdiff_t>(begin));
}

} // namespace Engine
