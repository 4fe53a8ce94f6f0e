/*
 * Binds a reusable card object to a card model, and passes state and events through to that model.
 */
#include "battle/hand/BuildCollectionItem.h"

#include "model/units/IUnitView.h"

void BuildCollectionItem::SetCard(const Ref<CollectionUnitModel>& card) {
    _card = card;
    for (const auto& view : _instance->GetComponents<IUnitView>())
        view->Setup(card->Unit);
    for (const auto& view : _instance->GetComponents<ICardView>())
        view->BindModel(card);
    // The state lives in the model, so one left over from earlier use is cleared here.
    SetState(CardState::Default);
}

void BuildCollectionItem::SetPositionAndRotationCard(Vec3 position, float angle) {
    _instance->GetTransform().SetLocalPosition(position);
    _instance->GetTransform().SetLocalRotation(Math::AngleAxis(angle, Math::Forward));
}
