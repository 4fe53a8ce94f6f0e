#pragma once

#include "engine/input/Raycaster.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class DrawList;
class Graphic;

/// Lays out, draws and hit-tests all canvases, in one common order.
class CanvasSystem final : public Trackable, public IRaycaster {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    Handle<GameObject> Raycast(Vec2 screenPosition) override;

    /// A graphic as the next frame would draw it.
    struct Painted {
        Handle<Engine::Graphic> Graphic;
        /// The screen pixels that it paints, cut to its masks. Some of them are in the window.
        Rect Area;
        /// Uncut, and turned as it is: bottom-left, top-left, top-right, bottom-right.
        std::array<Vec2, 4> Corners;
        /// Its colour's and its groups' together.
        float Alpha = 1;
    };

    /// What the next frame draws, back to front: how a test sees whether anything covers a text.
    List<Painted> PaintedGraphics();

private:
    /// What an object inherits from those above it.
    struct Context {
        float Alpha = 1;
        bool BlocksRaycasts = true;
        std::optional<Rect> Clip;
    };

    struct Entry : Context {
        RectTransform* Transform = nullptr;
    };

    /// What a canvas has put in `_entries`, from `Begin` to `End`, to be moved as one by its order.
    struct Block {
        int Order = 0;
        size_t Begin = 0;
        size_t End = 0;
    };

    void LayOut();
    void Draw(DrawList* list);
    void Collect();
    void Collect(Transform& transform, Context context);
    void CollectCanvas(Canvas& canvas, Context context);
    void CollectChildren(Transform& transform, const Context& context);
    void Add(RectTransform& rect, Context& context);
    void PutInOrder(size_t begin, size_t blocks);

    List<Handle<Canvas>> _canvases;
    /// Back to front. Only valid straight after `Collect`.
    std::vector<Entry> _entries;
    /// The canvases that the canvases being collected hold, innermost last.
    std::vector<Block> _blocks;
    /// Kept from one sort to the next, which would otherwise allocate every frame.
    std::vector<Block> _units;
    std::vector<Entry> _sorted;
};

} // namespace Engine
