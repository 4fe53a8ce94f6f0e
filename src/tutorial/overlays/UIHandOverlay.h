#pragma once

#include "engine/Core.h"
#include "engine/scene/Scene.h"

namespace Tutorial {

/// A pointing hand. Its position is that of the finger's tip.
class UIHand final : public Component {
public:
    void MoveToPosition(Vec3 position) { GetTransform().SetPosition(position); }
    void Destroy() { ::Destroy(Handle<GameObject>(GetGameObject())); }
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
