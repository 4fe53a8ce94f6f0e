/*
 * Builds one child object for each card and, in a second component on the same object, follows
 * which of them are selected. `Setup` replaces the children and then raises `CollectionChanged`;
 * the multi-select component answers by listening to the new cards and raising `SelectionChanged`
 * when needed. `AddCard` and `Clear` raise nothing themselves, so after a direct call the
 * selection component is not told.
 */
#include "meta/collection/UIListOfCards.h"

#include "board/ScopedController.h"
#include "engine/scene/Scene.h"
#include "meta/cards/UICard.h"
#include "toolkit/pointer/PressTriggers.h"

void UIListOfCards::Describe(TypeBuilder<UIListOfCards>& type) {
    type.Field("LeaderCardPrefab", &UIListOfCards::LeaderCardPrefab).Required();
    type.Field("BasicCardPrefab", &UIListOfCards::BasicCardPrefab).Required();
    type.Field("Sorter", &UIListOfCards::Sorter);
    type.Field("NamePrefix", &UIListOfCards::NamePrefix);
    type.Method("Clear", &UIListOfCards::Clear);
}

void UIListOfCards::Setup(const Ref<CardList>& cards) {
    Clear();
    if (cards)
        for (const Ref<CollectionUnitModel>& card : Sorter ? Sorter->Sort(*cards) : *cards)
            AddCard(card);
    // Raised once, after the last card, so that listeners find `Cards` complete. An absent or
    // empty list raises it too.
    CollectionChanged.Raise();
}

void UIListOfCards::Clear() {
    _cards.clear();
    // Counts down, so the indexes still to come stay valid even if a child leaves its parent at
    // once.
    for (int i = GetTransform().ChildCount() - 1; i >= 0; --i)
        Destroy(GetTransform().GetChild(i).GetGameObject());
}

void UIListOfCards::AddCard(const Ref<CollectionUnitModel>& card) {
    const bool isBasic = card->Unit->Type() == Protocol::UnitType::BASIC;
    // Any type other than BASIC gets the leader prefab. The object starts inactive so that its
    // view has its card before it is switched on.
    const Handle<GameObject> object = InstantiateInactive(isBasic ? BasicCardPrefab : LeaderCardPrefab, GetTransform());
    object->SetName(NamePrefix + object->Name());
    if (const Handle<UICard> view = object->GetComponent<UICard>()) {
        view->Setup(card);
        _cards.push_back(view);
    } else {
        // The object stays as a child without a card, but is not listed in `Cards`.
        Log::Warning("Collection card prefab {} does not have a UICard component", object->Name());
    }
    object->SetActive(true);
}

// Ties one selectable to the list, as the event handlers take no argument that tells which card
// was meant.
class UIMultiSelectListOfCards::SelectionListener final : public Trackable {
public:
    SelectionListener(UIMultiSelectListOfCards& list, const Handle<UISelectable>& selectable)
        : _list(list), _selectable(selectable) {
        selectable->Selected.Subscribe({this, &SelectionListener::OnSelected});
        selectable->Unselected.Subscribe({this, &SelectionListener::OnUnselected});
    }

private:
    void OnSelected() {
        _list._activeSelection.push_back(_selectable);
        _list.SelectionChanged.Raise();
    }

    void OnUnselected() {
        _list._activeSelection.Remove(_selectable);
        _list.SelectionChanged.Raise();
    }

    UIMultiSelectListOfCards& _list;
    Handle<UISelectable> _selectable;
};

void UIMultiSelectListOfCards::Validate(DataCheck& check) {
    Board::CheckHasComponent<UIListOfCards>(check, *this);
}

void UIMultiSelectListOfCards::OnEnable() {
    _list->CollectionChanged.Subscribe({this, &UIMultiSelectListOfCards::Rebuild});
    Rebuild();
}

void UIMultiSelectListOfCards::OnDisable() {
    // The list component may already be gone when this one is disabled.
    if (_list)
        _list->CollectionChanged.Unsubscribe({this, &UIMultiSelectListOfCards::Rebuild});
    // Emptied before the event, so handlers already read an empty selection.
    if (!std::exchange(_activeSelection, {}).empty())
        SelectionChanged.Raise();
}

void UIMultiSelectListOfCards::Rebuild() {
    // Drops the old subscriptions first; a card that stayed would otherwise be listened to twice
    // and enter the selection twice.
    _listeners.clear();
    const bool hadSelection = !std::exchange(_activeSelection, {}).empty();
    for (const Handle<UICard>& card : _list->Cards()) {
        const Handle<UISelectable> selectable = card ? card->GetComponent<UISelectable>() : nullptr;
        if (!selectable)
            continue;
        _listeners.push_back(MakeRef<SelectionListener>(*this, selectable));
        // Cards that are selected already send no event now, so they are picked up here, in list
        // order.
        if (selectable->IsSelected())
            _activeSelection.push_back(selectable);
    }
    // Going from two selected cards to none raises the event; going from none to none stays
    // silent.
    if (hadSelection || !_activeSelection.empty())
        SelectionChanged.Raise();
}
