#pragma once

#include "engine/input/Raycaster.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class DrawList;

/// Lays out, draws and hit-tests all canvases, in one common order.
class CanvasSystem final : public Trackable, public IRaycaster {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    Handle<GameObject> Raycast(Vec2 screenPosition) override;

private:
    /// What an object inherits from those above it.
    struct Context {
        int Order = 0;
        float Alpha = 1;
        bool BlocksRaycasts = true;
        std::optional<Rect> Clip;
    };

    struct Entry : Context {
        RectTransform* Transform = nullptr;
        size_t Sequence = 0;
    };

    void LayOut();
    void Draw(DrawList* list);
    void Collect();
    void Collect(Transform& transform, Context context);

    List<Handle<Canvas>> _canvases;
    /// Back to front. Only valid straight after `Collect`.
    std::vector<Entry> _entries;
};

} // namespace Engine
