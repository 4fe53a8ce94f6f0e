#pragma once

#include "battle/hand/BuildPage.h"
#include "board/ScopedController.h"
#include "model/TypedNodes.h"

class UICardsDragReceiver;

namespace Engine {
class RectTransform;
}

/// The hand of the build phase: the cards that are not on the field, in pages. It turns a tap on a card into a request
/// to place it, and a tap on a placed unit into one to take it back.
class BuildCollectionController final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<BuildCollectionController>& type);

    int NumberCardsInPage = 5;
    float ArcHeight = 0;
    /// As wide as the arc.
    Handle<Engine::RectTransform> CardScrollGridTransform;
    float AngleRotationCards = 0;
    Handle<GameObject> Template;
    /// Shown while a card or a placed unit is being dragged.
    Handle<GameObject> ReturnArea;
    Handle<::UICardsDragReceiver> UICardsDragReceiver;
    int DefaultCapacityPoolObject = 20;
    int MaxCapacityPoolObject = 100;

    Handle<Nodes::CollectionReceiverNode> Collection;
    Handle<Nodes::FieldReceiverNode> FieldReceiver;
    Handle<Nodes::UnitReceiverNode> CurrentSelectedCard;
    Handle<Board::ReceiverNode> NextClicked, PrevClicked;
    Handle<Board::ReceiverNode> SlotStartDragging, SlotEndDragging;
    Handle<Board::ReceiverNode> UnitMax, UnitLessMax;
    Handle<Board::SenderNode> NextAvailable, PrevAvailable;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Calls `visit(receiver, set[, reset])` for each input, in the order of subscription.
    template <class Visitor>
    void ForEachInput(Visitor visit);

    void OnCollectionChanged(const Ref<CardList>& cards);
    void ClearPages();
    BuildPage& PageWithRoom();
    void RecountPages();
    void NextPage() { TurnPage(1); }
    void PrevPage() { TurnPage(-1); }
    void TurnPage(int direction);
    void UpdatePageButtons();

    void OnFieldReceived(const Ref<FieldModel>& field);
    void OnFieldReset();
    void OnUnitsChanged(const Ref<FieldModel>&) { MatchCardsToField(); }
    void MatchCardsToField();
    void Lock();
    void Unlock();

    void OnCardTapped(const Ref<UnitModel>& unit);
    void OnFieldUnitTapped(const Ref<SlotModel>& slot);
    void CardIsBack(const Ref<UnitModel>& unit);
    void OnCardPlaced();
    void OnCardReturned();
    void ShowReturnArea() { SwitchingObjectReturnCard(true); }
    void HideReturnArea() { SwitchingObjectReturnCard(false); }
    void SwitchingObjectReturnCard(bool value);

    List<Ref<BuildPage>> _pagesList;
    int _currentPage = 0;
    std::optional<ObjectPool<BuildPage::Item>> _collectionItemPool;
    Ref<FieldModel> _currentField;
    bool _cardIsMoved = false;
    bool _unitOnFieldMAX = false;
};
