#pragma once

#include "board/ScopedController.h"
#include "meta/cards/UICard.h"
#include "model/TypedNodes.h"
#include "model/units/IUnitView.h"

// Controllers that hand what a board sends to the views on their own scene object.
namespace Nodes {

class CardController final : public Board::ElementController<CardReceiverNode, UICard> {
    void OnSet(const Ref<CollectionUnitModel>& card) override;
};

class CardViewCardController final : public Board::ReceiverController<CardReceiverNode> {
    void Awake() override { _views = GetComponents<ICardView>(); }
    void OnSet(const Ref<CollectionUnitModel>& card) override;
    void OnReset() override;

    List<Handle<ICardView>> _views;
};

/// A reset leaves the views showing the last card.
class UnitViewFromCardController final : public Board::ReceiverController<CardReceiverNode> {
public:
    void Setup(const Ref<CollectionUnitModel>& card);

private:
    void Awake() override { _views = GetComponents<IUnitView>(); }
    void OnSet(const Ref<CollectionUnitModel>& card) override { Setup(card); }

    List<Handle<IUnitView>> _views;
};

/// A reset leaves the views showing the last unit.
class UnitViewsController final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<UnitViewsController>& type);

    Handle<UnitReceiverNode> Unit;

private:
    void Awake() override { _viewComponents = GetComponents<IUnitView>(); }
    void OnEnable() override { Unit->Subscribe(GetScope(), {this, &UnitViewsController::Setup}); }
    void OnDisable() override;

    void Setup(const Ref<UnitModel>& unit);

    List<Handle<IUnitView>> _viewComponents;
};

} // namespace Nodes
