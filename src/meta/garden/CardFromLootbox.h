#pragma once

#include "board/ScopedController.h"
#include "engine/animation/Animator.h"
#include "model/TypedNodes.h"

namespace Engine {
class Image;
}

/// The card that comes out of a lootbox, with the back of its tier.
class CardFromLootbox final : public Board::ElementController<Nodes::CardReceiverNode, Engine::Animator> {
public:
    static void Describe(TypeBuilder<CardFromLootbox>& type);

    void Setup(const Ref<CollectionUnitModel>& card);
    void PlayAnimation();
    /// For the clip's last event.
    void OnAnimationEnd() {}

    Handle<Engine::Image> BackfaceRenderer;
    /// Also for every tier that has no back of its own.
    Handle<Engine::Sprite> BronzeSprite;
    Handle<Engine::Sprite> SilverSprite;
    Handle<Engine::Sprite> GoldenSprite;

private:
    void OnEnable() override;
    void OnSet(const Ref<CollectionUnitModel>& card) override { Setup(card); }
};
