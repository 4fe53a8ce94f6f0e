/*
 * Shows a long list of cards through a recycling list, which asks this component for cells and for
 * their contents. Cards come from the receiver or a direct `Setup`. The list then takes a cell
 * with `GetObject`, has it filled by `ProvideData`, and hands it back through `ReturnObject`,
 * which empties it and puts it in the pool for the next request.
 */
#include "meta/collection/UIScrollListOfCards.h"

#include "engine/scene/Scene.h"
#include "meta/cards/CardViews.h"
#include "meta/cards/UICardButtonController.h"
#include "meta/cards/UnitTextViews.h"

void UIScrollItemCard::Describe(TypeBuilder<UIScrollItemCard>& type) {
    type.Field("UnitIconView", &UIScrollItemCard::UnitIconView);
    type.Field("CardInteractionView", &UIScrollItemCard::CardInteractionView);
    type.Field("ButtonController", &UIScrollItemCard::ButtonController);
    type.Field("CardDraggerView", &UIScrollItemCard::CardDraggerView);
    type.Field("Face", &UIScrollItemCard::Face);
}

// The views that share the bind and unbind calls, in the order in which they are bound. Absent
// ones stay in the array as empty handles, so callers check each. The icon view is left out
// because it takes the unit, not the card.
std::array<Handle<ICardView>, 4> UIScrollItemCard::CardViews() const {
    return {Face, CardInteractionView, ButtonController, CardDraggerView};
}

void UIScrollItemCard::BindModel(const Ref<CollectionUnitModel>& card) {
    if (UnitIconView)
        UnitIconView->Setup(card->Unit);
    for (const Handle<ICardView>& view : CardViews())
        if (view)
            view->BindModel(card);
}

void UIScrollItemCard::UnbindModel() {
    for (const Handle<ICardView>& view : CardViews())
        if (view)
            view->UnbindModel();
}

void UIScrollListOfCards::Describe(TypeBuilder<UIScrollListOfCards>& type) {
    type.Field("Receiver", &UIScrollListOfCards::Receiver);
    type.Field("ItemPrefab", &UIScrollListOfCards::ItemPrefab).Required();
    type.Field("Sorter", &UIScrollListOfCards::Sorter);
}

void UIScrollListOfCards::Validate(DataCheck& check) {
    Board::CheckHasComponent<Engine::RecyclingList>(check, *this);
}

void UIScrollListOfCards::Awake() {
    _scrollList = GetComponent<Engine::RecyclingList>();
    // This component implements both interfaces, so the lookups on its own object can find it.
    _scrollList->SetSources(GetComponent<IItemSource>(), GetComponent<IDataSource>());
}

void UIScrollListOfCards::OnEnable() {
    if (Receiver)
        Receiver->Subscribe(Board::Scope::Global, {this, &UIScrollListOfCards::Setup});
}

void UIScrollListOfCards::OnDisable() {
    if (Receiver)
        Receiver->Unsubscribe(Board::Scope::Global, {this, &UIScrollListOfCards::Setup});
}

void UIScrollListOfCards::Setup(const Ref<CardList>& cards) {
    // The cards must not be null here. With a sorter the list gets its own sorted copy; without
    // one it shares the caller's list.
    _cards = Sorter ? MakeRef<CardList>(Sorter->Sort(*cards)) : cards;
    // `_cards` is replaced before the count and the refill, because refilled cells read it through
    // `ProvideData`.
    _scrollList->SetTotalCount(_cards->Count());
    _scrollList->RefillCells();
}

// The index is ignored: all cells come from one prefab, so any pooled one will do, and the last
// returned goes out first.
Handle<GameObject> UIScrollListOfCards::GetObject(int) {
    if (_pool.empty())
        return Instantiate(ItemPrefab, GetTransform());
    const Handle<GameObject> item = _pool.back();
    _pool.pop_back();
    item->SetActive(true);
    return item;
}

void UIScrollListOfCards::ReturnObject(const Handle<Transform>& item) {
    // Unbinds before the cell is hidden, so that a pooled cell does not stay tied to its old card.
    if (const Handle<UIScrollItemCard> cell = item->GetComponent<UIScrollItemCard>())
        cell->UnbindModel();
    item->GetGameObject().SetActive(false);
    item->SetParent(GetTransform(), false);
    _pool.push_back(item->GetGameObject());
}

// The index must lie within the count last given to the list: with 20 cards, 0 to 19. It is not
// checked here.
void UIScrollListOfCards::ProvideData(const Handle<Transform>& item, int index) {
    if (const Handle<UIScrollItemCard> cell = item->GetComponent<UIScrollItemCard>())
        cell->BindModel((*_cards)[index]);
}
