#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectPool.h"
#include "model/field/BattleTypes.h"

class UILeaderSpellDragReceiver;

namespace Engine {
class Image;
class Label;
class Slider;
} // namespace Engine

/// Keeps a view for each of the player's leaders.
class UILeaderSpellContainer final : public Component, public IFieldView {
public:
    static void Describe(TypeBuilder<UILeaderSpellContainer>& type);

    void BindModel(const Ref<FieldModel>& field) override;
    void UnbindModel() override;

    /// Its root has an `ISlotEventListener`.
    Handle<GameObject> UISpellTemplate;

private:
    class SlotSpellPresenter;
    using Pool = ObjectPool<Handle<GameObject>>;

    void Awake() override;

    List<Ref<SlotSpellPresenter>> _spells;
    Ref<Pool> _objectPool;
};

/// A leader's spell button, which shows its charges and takes the spells that are fed to it. It needs a `SimpleButton`
/// beside it; its parts are optional.
class UILeaderSpellWithChargesView final : public Component, public ISlotEventListener {
public:
    static void Describe(TypeBuilder<UILeaderSpellWithChargesView>& type);

    void SetCharges(int charges);

    void OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) override;
    void OnUnitStateChanged(const Ref<Protocol::UnitState>& state) override;
    void OnUnitDetachedFromSlot() override;

    Handle<Engine::Label> ChargesText;
    Handle<GameObject> DisabledState;
    Handle<Engine::Slider> ProgressSlider;
    Handle<Engine::Image> Icon;
    Handle<UILeaderSpellDragReceiver> DragReceiver;
    /// Shown while the leader can be fed the spell that is being aimed.
    Handle<GameObject> Arrow;

private:
    void Awake() override;

    void OnClick();
    void OnHighlightModeChanged(const Ref<SlotModel>&, SlotHighlightMode mode);

    Ref<SlotModel> _slot;
};
