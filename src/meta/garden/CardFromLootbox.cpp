/*
 * Dresses the card's back by the tier of its unit and starts the reveal animation whenever a card
 * is received. Enabling first puts the animator into its initial state and only then subscribes
 * for cards.
 */
#include "meta/garden/CardFromLootbox.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

constexpr Engine::AnimatorId CardTrigger = "Card";

} // namespace

void CardFromLootbox::Describe(TypeBuilder<CardFromLootbox>& type) {
    type.Base<ElementController>();
    type.WakeOrder(1); // After its animator, which starts over when it is enabled.
    type.Field("BackfaceRenderer", &CardFromLootbox::BackfaceRenderer);
    type.Field("BronzeSprite", &CardFromLootbox::BronzeSprite);
    type.Field("SilverSprite", &CardFromLootbox::SilverSprite);
    type.Field("GoldenSprite", &CardFromLootbox::GoldenSprite);
    type.Method("OnAnimationEnd", &CardFromLootbox::OnAnimationEnd);
}

void CardFromLootbox::OnEnable() {
    // A trigger left over from before would start the reveal without a card. This has to come
    // before `Subscribe`, or it could wipe the trigger of a card that arrives during that call.
    Element().ResetTrigger(CardTrigger);
    Element().Play("Initial");
    Subscribe();
}

void CardFromLootbox::Setup(const Ref<CollectionUnitModel>& card) {
    // The back is optional; the animation plays without it too.
    if (BackfaceRenderer) {
        using enum Data::UnitDataUpgradeTier;
        const auto tier = static_cast<Data::UnitDataUpgradeTier>(card->Unit->UpgradeTier());
        BackfaceRenderer->SetSprite(tier == Gold ? GoldenSprite : tier == Silver ? SilverSprite : BronzeSprite);
    }
    PlayAnimation();
}

void CardFromLootbox::PlayAnimation() {
    Element().SetTrigger(CardTrigger);
}
