#pragma once

#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"
#include "protocol/enums/Units.h"
#include "toolkit/pools/Pools.h"

class UIUnitSpellView;

/// Keeps a spell button for each unit that the player has put on one kind of slot.
class UISpellContainer final : public Component, public IFieldView {
public:
    static void Describe(TypeBuilder<UISpellContainer>& type);

    void BindModel(const Ref<FieldModel>& field) override;
    void UnbindModel() override;

    /// Has a `UIUnitSpellView`.
    Handle<GameObject> UISpellTemplate;
    Protocol::UnitType UnitType{};

private:
    class SlotSpellPresenter;

    void Awake() override;

    List<Ref<SlotSpellPresenter>> _spells;
    Ref<IPool<UIUnitSpellView>> _objectPool;
};

/// Whether a slot takes that kind of unit, and is not held by one that came about during the battle.
bool HasSpellView(const SlotModel& slot, Protocol::UnitType unitType);
