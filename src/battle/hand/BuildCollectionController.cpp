/*
 * Builds the hand's pages from a card collection and keeps them in step with the field.
 * OnCollectionChanged fills pages with pooled items. Card state changes come back as page events,
 * on which the controller recounts the pages, leaves an empty one and updates the page buttons.
 * When the field changes, MatchCardsToField puts cards away or brings them back. PageIsEmpty reads
 * a cached count, so RecountPages has to run before a page is chosen by it.
 */
#include "battle/hand/BuildCollectionController.h"

#include "battle/drag/UnitDragReceivers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "network/Connection.h"
#include "protocol/messages/MatchActions.h"

using Hand = BuildCollectionController;

void BuildCollectionController::Describe(TypeBuilder<BuildCollectionController>& type) {
    type.Field("NumberCardsInPage", &Hand::NumberCardsInPage);
    type.Field("ArcHeight", &Hand::ArcHeight);
    type.Field("CardScrollGridTransform", &Hand::CardScrollGridTransform).Required();
    type.Field("AngleRotationCards", &Hand::AngleRotationCards);
    type.Field("Template", &Hand::Template).Required();
    type.Field("ReturnArea", &Hand::ReturnArea).Required();
    type.Field("UICardsDragReceiver", &Hand::UICardsDragReceiver).Required();
    type.Field("DefaultCapacityPoolObject", &Hand::DefaultCapacityPoolObject).AtMost(1000);
    type.Field("MaxCapacityPoolObject", &Hand::MaxCapacityPoolObject).AtMost(1000);
    type.Field("Collection", &Hand::Collection).Required();
    type.Field("FieldReceiver", &Hand::FieldReceiver).Required();
    type.Field("CurrentSelectedCard", &Hand::CurrentSelectedCard).Required();
    type.Field("NextClicked", &Hand::NextClicked).Required();
    type.Field("PrevClicked", &Hand::PrevClicked).Required();
    type.Field("SlotStartDragging", &Hand::SlotStartDragging).Required();
    type.Field("SlotEndDragging", &Hand::SlotEndDragging).Required();
    type.Field("UnitMax", &Hand::UnitMax).Required();
    type.Field("UnitLessMax", &Hand::UnitLessMax).Required();
    type.Field("NextAvailable", &Hand::NextAvailable).Required();
    type.Field("PrevAvailable", &Hand::PrevAvailable).Required();
}

void BuildCollectionController::Awake() {
    const bool isOwnChild = Template->GetTransform().Parent() == &GetTransform();
    const Handle<GameObject> blank = isOwnChild ? Template : InstantiateInactive(Template, GetTransform());
    blank->SetActive(false);
    // Added to the blank, so that each copy the pool makes of it carries the component too.
    if (!blank->GetComponent<Board::FreeScopedDomainObject>())
        blank->AddComponent<Board::FreeScopedDomainObject>();

    _collectionItemPool.emplace(ObjectPool<BuildPage::Item>::Settings{
        .Create = [this, blank] { return MakeRef<BuildCollectionItem>(Instantiate(blank, GetTransform())); },
        .Capacity = DefaultCapacityPoolObject,
        .MaxSize = MaxCapacityPoolObject,
    });
}

// OnEnable and OnDisable both walk this one list, so an input added here is subscribed and
// unsubscribed with the same callbacks.
template <class Visitor>
void BuildCollectionController::ForEachInput(Visitor visit) {
    visit(FieldReceiver, Callback<Ref<FieldModel>>(this, &Hand::OnFieldReceived),
          Callback<>(this, &Hand::OnFieldReset));
    visit(NextClicked, Callback<>(this, &Hand::NextPage));
    visit(PrevClicked, Callback<>(this, &Hand::PrevPage));
    visit(CurrentSelectedCard, Callback<Ref<UnitModel>>(this, &Hand::OnCardTapped));
    visit(SlotStartDragging, Callback<>(this, &Hand::ShowReturnArea));
    visit(SlotEndDragging, Callback<>(this, &Hand::HideReturnArea));
    visit(Collection, Callback<Ref<CardList>>(this, &Hand::OnCollectionChanged));
    visit(UnitMax, Callback<>(this, &Hand::Lock));
    visit(UnitLessMax, Callback<>(this, &Hand::Unlock));
}

void BuildCollectionController::OnEnable() {
    ForEachInput([this](const auto& input, const auto&... callbacks) { input->Subscribe(GetScope(), callbacks...); });
    UICardsDragReceiver->UnitReceived.Subscribe({this, &Hand::CardIsBack});
    if (!_pagesList.empty())
        _pagesList[_currentPage]->EnablePage();
    HideReturnArea();
}

void BuildCollectionController::OnDisable() {
    ForEachInput([this](const auto& input, const auto&... callbacks) {
        if (input)
            input->Unsubscribe(GetScope(), callbacks...);
    });
    if (UICardsDragReceiver)
        UICardsDragReceiver->UnitReceived.Unsubscribe({this, &Hand::CardIsBack});
    OnFieldReset();
    HideReturnArea();
    _currentPage = 0;
}

void BuildCollectionController::OnCollectionChanged(const Ref<CardList>& cards) {
    ClearPages();
    for (const Ref<CollectionUnitModel>& card : *cards) {
        const BuildPage::Item item = _collectionItemPool->Get();
        // Resets the card to Default before AddCard subscribes the page, so the reset raises no
        // page events. With 5 cards to a page, 12 cards make pages of 5, 5 and 2.
        item->SetCard(card);
        PageWithRoom().AddCard(item);
    }
    if (_currentPage >= _pagesList.Count())
        _currentPage = 0;
    if (_pagesList.empty())
        return;

    _pagesList[_currentPage]->EnablePage();
    // Putting cards away can turn the page through OnCardPlaced, so _currentPage is read afresh
    // below. The buttons need the counts that this call refreshes.
    MatchCardsToField();
    UpdatePageButtons();
    _pagesList[_currentPage]->PlaceCardsInArc();
}

void BuildCollectionController::ClearPages() {
    while (!_pagesList.empty()) {
        const Ref<BuildPage> page = _pagesList.back();
        _pagesList.pop_back();
        // Comes before the cards are switched off: a dragged card that then goes back to the hand
        // must not raise events from a page that has left the list.
        page->UnsubscribeFromCardsEvents();
        page->ReturnCardToPool(*_collectionItemPool);
    }
    HideReturnArea();
}

BuildPage& BuildCollectionController::PageWithRoom() {
    if (_pagesList.empty() || _pagesList.back()->GetNumberCardsPerPage() >= NumberCardsInPage) {
        // The arc takes semi-axes: a grid 800 wide gives 400, so the arc runs from 400 to -400.
        // The width is read when the page is made, and a later resize does not reach it.
        const ArrangeObjectsOnArc arc(CardScrollGridTransform->Size().x / 2, ArcHeight);
        BuildPage& page = *_pagesList.emplace_back(MakeRef<BuildPage>(arc, AngleRotationCards));
        page.IsCardMoving.Subscribe({this, &Hand::SwitchingObjectReturnCard});
        page.CardIsPlacedOutHand.Subscribe({this, &Hand::OnCardPlaced});
        page.CardReturnedToHand.Subscribe({this, &Hand::OnCardReturned});
    }
    return *_pagesList.back();
}

void BuildCollectionController::RecountPages() {
    for (const Ref<BuildPage>& page : _pagesList)
        page->UpdatePageState();
}

void BuildCollectionController::TurnPage(int direction) {
    if (_pagesList.empty())
        return;
    _pagesList[_currentPage]->DisablePage();

    const int last = _pagesList.Count() - 1;
    int index = _currentPage + direction;
    // Empty pages are skipped, but the first and the last are accepted as they are. With pages 0
    // to 3, of which 1 and 2 are empty, a step forward from 0 lands on 3. A step forward from 3
    // gives 4, which the clamp brings back to 3.
    while (index > 0 && index < last && _pagesList[index]->PageIsEmpty())
        index += direction;
    _currentPage = std::clamp(index, 0, last);

    _pagesList[_currentPage]->EnablePage();
    _pagesList[_currentPage]->PlaceCardsInArc();
    UpdatePageButtons();
}

void BuildCollectionController::UpdatePageButtons() {
    const auto anyCardsIn = [this](int from, int to) {
        for (int i = from; i < to; ++i)
            if (!_pagesList[i]->PageIsEmpty())
                return true;
        return false;
    };
    PrevAvailable->Deactivate(GetScope());
    NextAvailable->Deactivate(GetScope());
    if (anyCardsIn(0, _currentPage))
        PrevAvailable->Activate(GetScope());
    if (anyCardsIn(_currentPage + 1, _pagesList.Count()))
        NextAvailable->Activate(GetScope());
}

void BuildCollectionController::OnFieldReceived(const Ref<FieldModel>& field) {
    // Drops the subscriptions to the earlier field, so that only one field drives the hand.
    OnFieldReset();
    _currentField = field;
    field->UnitsChanged.Subscribe({this, &Hand::OnUnitsChanged});
    field->SlotWithUnitClicked.Subscribe({this, &Hand::OnFieldUnitTapped});
    MatchCardsToField();
}

void BuildCollectionController::OnFieldReset() {
    if (const auto field = std::exchange(_currentField, nullptr)) {
        field->UnitsChanged.Unsubscribe({this, &Hand::OnUnitsChanged});
        field->SlotWithUnitClicked.Unsubscribe({this, &Hand::OnFieldUnitTapped});
    }
}

void BuildCollectionController::MatchCardsToField() {
    // Units of every type keep their placed cards away, but only BASIC ones put away a card that
    // is in the hand. If A (BASIC) and B (another type) stand on the field, A's card leaves the
    // hand, B's stays if it is there, and a placed card of C comes back. Without a field both
    // lists are empty, and every placed card comes back.
    List<Protocol::UnitBase> standing, ordinary;
    if (_currentField) {
        _currentField->ForEach([&](const Ref<SlotModel>& slot) {
            if (!slot->Unit())
                return;
            standing.push_back(slot->Unit()->Base());
            if (slot->Unit()->Type() == Protocol::UnitType::BASIC)
                ordinary.push_back(slot->Unit()->Base());
        });
    }

    // Loops over a copy, because the state changes below call back into this controller through
    // the page events.
    for (const Ref<BuildPage>& page : List(_pagesList)) {
        // The server may refuse a placement or take a unit off: its card must not be lost.
        page->RecallCardsOtherThan(standing, _unitOnFieldMAX ? CardState::Locked : CardState::Default);
        page->TurnOffCards(ordinary);
    }
    // A new page has a count of 0, and so reads as empty, until it is recounted.
    RecountPages();
}

void BuildCollectionController::Lock() {
    // Kept as a flag because it matters beyond the cards now in hand: taps send nothing, and
    // MatchCardsToField brings cards back as Locked.
    _unitOnFieldMAX = true;
    for (const Ref<BuildPage>& page : List(_pagesList))
        page->LockUpCards();
}

void BuildCollectionController::Unlock() {
    _unitOnFieldMAX = false;
    for (const Ref<BuildPage>& page : List(_pagesList))
        page->UnlockUpCards();
}

void BuildCollectionController::OnCardTapped(const Ref<UnitModel>& unit) {
    // Only the request goes out, and the card keeps its state here: the hand follows the field,
    // not the tap.
    if (!_unitOnFieldMAX && !_cardIsMoved)
        Network::Connection::Instance()->Send(Protocol::C2SGamePlaceCardAuto{.unit_base = unit->Base()});
}

void BuildCollectionController::OnFieldUnitTapped(const Ref<SlotModel>& slot) {
    const Ref<UnitModel> unit = slot->Unit();
    if (!unit || unit->Type() == Protocol::UnitType::LEADER || _cardIsMoved)
        return;
    // Hand and field change at once, before the request is sent. `unit` holds its own reference,
    // as the slot gives up its unit in the next step.
    CardIsBack(unit);
    slot->DetachUnit(SetupSource::UserInteraction);
    Network::Connection::Instance()->Send(Protocol::C2SGameRemoveCard{.slot = slot->Id()});
}

void BuildCollectionController::CardIsBack(const Ref<UnitModel>& unit) {
    for (const Ref<BuildPage>& page : List(_pagesList))
        page->CardIsBack(*unit);
}

void BuildCollectionController::OnCardPlaced() {
    RecountPages();
    if (!_pagesList[_currentPage]->PageIsEmpty())
        return UpdatePageButtons();
    // TurnPage passes over further empty pages. From an empty last page the way is back, and a
    // single page stays in view even when empty.
    if (_currentPage + 1 < _pagesList.Count())
        NextPage();
    else if (_currentPage > 0)
        PrevPage();
}

void BuildCollectionController::OnCardReturned() {
    RecountPages();
    // Once every card was out the hand rests on an empty page; a card that comes back on another must be seen.
    if (!_pagesList[_currentPage]->PageIsEmpty())
        return UpdatePageButtons();
    // Finds the side on which a card is to be seen. With page 0 of three empty pages in view, a
    // card that returns on page 2 gives a step of 1, and TurnPage passes over page 1.
    const bool isLater = std::ranges::any_of(_pagesList.begin() + _currentPage + 1, _pagesList.end(),
                                             [](const Ref<BuildPage>& page) { return !page->PageIsEmpty(); });
    TurnPage(isLater ? 1 : -1);
}

// Reached from moving cards through the page events and from placed units through the slot nodes,
// so either kind of drag also blocks taps while it lasts.
void BuildCollectionController::SwitchingObjectReturnCard(bool value) {
    if (ReturnArea)
        ReturnArea->SetActive(value);
    _cardIsMoved = value;
}
