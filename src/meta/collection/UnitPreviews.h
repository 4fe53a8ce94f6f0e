#pragma once

#include "board/ScopedController.h"
#include "meta/collection/BorrowedUnit.h"
#include "model/TypedNodes.h"
#include "model/units/IUnitView.h"

class ClickOnObject;
class RotationControl;

/// The 3-D unit of a card's details: a drag spins it, and a tap makes it react.
class CollectionUnitPreviewView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<CollectionUnitPreviewView>& type);

    /// The unit stays until the next one, also while the view is disabled.
    void Setup(const Ref<UnitModel>& unit) override;

    Handle<Data::UnitCollectionData> Units;
    Handle<::RotationControl> RotationControl;
    Handle<::ClickOnObject> ClickOnObject;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTap();
    void PlayAppearanceSound() const;

    BorrowedUnit _activeUnit;
};

namespace Nodes {

/// Stands the received unit where this object is, without becoming its parent.
class UnitContainerController final : public Board::ReceiverController<UnitReceiverNode> {
public:
    static void Describe(TypeBuilder<UnitContainerController>& type);

    Handle<Data::UnitCollectionData> Units;
    /// Each activation makes the unit react.
    Handle<Board::ReceiverNode> InteractAnimation;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSet(const Ref<UnitModel>& unit) override;
    void OnReset() override { _shown.GiveBack(); }

    void Interact() { _shown.Interact(); }

    BorrowedUnit _shown;
};

} // namespace Nodes
