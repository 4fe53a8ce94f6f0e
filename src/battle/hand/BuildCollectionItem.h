#pragma once

#include "engine/scene/GameObject.h"
#include "model/cards/CollectionUnitModel.h"

/// One card object of the hand, and the card that it shows for now.
class BuildCollectionItem {
public:
    using StateHandler = Callback<Ref<CollectionUnitModel>, CardState>;

    explicit BuildCollectionItem(const Handle<GameObject>& instance) : _instance(instance) {}

    /// Binds the views on the object itself, and resets the card's state.
    void SetCard(const Ref<CollectionUnitModel>& card);

    void EnableCard() { _instance->SetActive(true); }
    void DisableCard() { _instance->SetActive(false); }
    void SetPositionAndRotationCard(Vec3 position, float angle);

    const Ref<UnitModel>& GetUnit() const { return _card->Unit; }
    CardState GetCardState() const { return _card->State(); }
    bool IsPlaced() const { return GetCardState() == CardState::Placed; }
    void SetState(CardState state) { _card->SetState(state); }

    void SubscribeToCardEvents(const StateHandler& handler) { _card->StateChanged.Subscribe(handler); }
    void UnsubscribeFromCardEvents(const StateHandler& handler) { _card->StateChanged.Unsubscribe(handler); }

private:
    Handle<GameObject> _instance;
    Ref<CollectionUnitModel> _card;
};
