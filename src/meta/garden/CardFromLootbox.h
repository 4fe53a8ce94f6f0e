#pragma once

#include "board/ScopedController.h"
#include "model/TypedNodes.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

/// The card that comes out of a lootbox, with the back of its tier.
class CardFromLootbox final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<CardFromLootbox>& type);

    void Validate(DataCheck& check) override;

    void Setup(const Ref<CollectionUnitModel>& card);
    void PlayAnimation();
    /// For the clip's last event.
    void OnAnimationEnd() {}

    Handle<Nodes::CardReceiverNode> Receiver;
    Handle<Engine::Image> BackfaceRenderer;
    /// Also for every tier that has no back of its own.
    Handle<Engine::Sprite> BronzeSprite;
    Handle<Engine::Sprite> SilverSprite;
    Handle<Engine::Sprite> GoldenSprite;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Engine::Animator> _animator;
};
