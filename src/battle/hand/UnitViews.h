#pragma once

#include "board/ScopedController.h"
#include "model/TypedNodes.h"
#include "model/units/IUnitView.h"

/// Shows the unit of the receiver's card on every unit view at and below it.
class AllUnitViewsFromCardController final : public Board::ReceiverController<Nodes::CardReceiverNode> {
    void Awake() override { _views = GetComponentsInChildren<IUnitView>(true); }
    void OnSet(const Ref<CollectionUnitModel>& card) override;

    List<Handle<IUnitView>> _views;
};

/// Names its object after the unit's base, so that a tag look-up can tell one card from another.
class UnitBaseToObjectNameView final : public Component, public IUnitView {
public:
    void Setup(const Ref<UnitModel>& unit) override;
};
