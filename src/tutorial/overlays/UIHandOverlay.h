#pragma once

#include "engine/Core.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Tutorial {

/// A pointing hand. Its position is that of the finger's tip. Near the right edge of its parent the glove would leave
/// the screen, so there `Side` is mirrored and the hand points from the left; near the bottom it is turned upside down
/// and points from above, and in the left half it is mirrored too.
class UIHand final : public Component {
public:
    static void Describe(TypeBuilder<UIHand>& type) {
        type.Field("Side", &UIHand::Side);
        type.Field("Reach", &UIHand::Reach);
        type.Field("Drop", &UIHand::Drop);
    }

    void MoveToPosition(Vec3 position) {
        GetTransform().SetPosition(position);
        if (!Side)
            return;
        const Handle<Transform> parent = GetTransform().Parent();
        const Engine::RectTransform* area = parent ? Engine::RectTransform::From(*parent) : nullptr;
        if (!area)
            return;
        const Vec2 tip = area->ScreenToLocal(Vec2(position));
        const Rect& rect = area->LocalRect();
        const bool upsideDown = tip.y < rect.Min.y + Drop;
        // From above, the glove would lie over what stands above the target, towards the middle: in the left half it
        // leans out to the left instead, where there is room for it.
        const bool leansLeft = upsideDown && tip.x < rect.Center().x && tip.x > rect.Min.x + Reach;
        const bool mirrored = tip.x > rect.Max().x - Reach || leansLeft;
        const Vec3 scale = Side->LocalScale();
        Side->SetLocalScale(Vec3(mirrored ? -std::abs(scale.x) : std::abs(scale.x),
                                 upsideDown ? -std::abs(scale.y) : std::abs(scale.y), scale.z));
    }
    void Destroy() { ::Destroy(Handle<GameObject>(GetGameObject())); }

    /// Turned over near the right edge.
    Handle<Transform> Side;
    /// How far the glove reaches to the right of the tip.
    float Reach = 200;
    /// How far the glove hangs below the tip.
    float Drop = 200;
};

/// The parent of the hands.
class UIHandOverlay final : public Component {
public:
    static void Describe(TypeBuilder<UIHandOverlay>& type) {
        type.Field("HandPrefab", &UIHandOverlay::HandPrefab).Required();
    }

    Handle<UIHand> CreateHand(Vec2 position) {
        const Handle<UIHand> hand = Instantiate(HandPrefab, GetTransform());
        hand->MoveToPosition(Vec3(position, 0));
        return hand;
    }

    Handle<UIHand> HandPrefab;
};

} // namespace Tutorial
