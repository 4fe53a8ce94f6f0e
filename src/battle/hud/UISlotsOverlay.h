#pragma once

#include "base/OrderedMap.h"
#include "board/Scope.h"
#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"

class UISlotView;

namespace Nodes::inline Receivers {
class FieldReceiverNode;
}

/// Keeps a panel over every slot of both fields. It reads the slots' positions when a field is delivered, so the
/// field's scene object must be there first.
class UISlotsOverlay final : public Component {
public:
    static void Describe(TypeBuilder<UISlotsOverlay>& type);

    /// Has a `UISlotView` and a `FreeScopedDomainObject`, and may have a `UIFollowSceneObject`.
    Handle<GameObject> UISlotTemplate;
    Handle<Nodes::FieldReceiverNode> PlayerField, OpponentField;

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlayerFieldChanged(const Ref<FieldModel>& field) { UpdateFiled(field, _playerSlots); }
    void OpponentFieldChanged(const Ref<FieldModel>& field) { UpdateFiled(field, _opponentSlots); }
    void UpdateFiled(const Ref<FieldModel>& field, List<Handle<UISlotView>>& activeInstances);
    Handle<UISlotView> ViewFor(const HVUtils::Board::Scope& scope);

    List<Handle<UISlotView>> _playerSlots, _opponentSlots;
    /// A panel serves the same slot in every match.
    OrderedMap<HVUtils::Board::Scope, Handle<UISlotView>> _scopedInstances;
};
