#pragma once

#include "board/nodes/Receivers.h"
#include "model/field/BattleTypes.h"

class IUnitAttackSourcePositionHint;
class IUnitBodyCenterPositionHint;
class UnitModel;
class UnitRotation;

namespace Data {
class UnitAppearanceData;
class UnitCollectionData;
class VFXData;
} // namespace Data

/// Stands the object of the slot's unit on the slot. It borrows that from the catalogue's pool, and makes the object's
/// components listen to the slot meanwhile.
class SlotUnitContainer final : public Component, public ISlotView, public ISlotPositionProvider {
public:
    static void Describe(TypeBuilder<SlotUnitContainer>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override;

    Vec3 GetWorldSpaceAttackSource() const override;
    Vec3 GetWorldSpaceBodyCenter() const override;
    Vec3 GetWorldSpaceGroundPosition() const override;

    Handle<Data::UnitCollectionData> Units;
    Vec3 SpawnOffset{0};
    Handle<Board::ReceiverNode> BuildPhase;
    Handle<Data::VFXData> UnitPlacedFx;
    Handle<Data::VFXData> UnitDeathFx;
    /// On while a living unit is shown. Its collider keeps a press on the unit from landing on the slot behind.
    Handle<GameObject> TouchArea;

private:
    struct UnitInstance {
        Handle<Data::UnitAppearanceData> Appearance;
        Handle<GameObject> Instance;
        Handle<UnitRotation> Rotation;
        Handle<IUnitAttackSourcePositionHint> AttackSourcePositionHint;
        Handle<IUnitBodyCenterPositionHint> BodyCenterPositionHint;
        List<Handle<ISlotEventListener>> Components;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { RemoveCurrentUnitInstance(); }

    void ShowUnit(const Ref<SlotModel>& slot, const Ref<UnitModel>& unit, SetupSource source);
    void ShowCurrentUnit(const Ref<SlotModel>& slot);
    void RemoveCurrentUnitInstance();
    void SetTouchable(bool touchable);
    Vec3 UnitPosition() const;
    void Play(const Handle<Data::VFXData>& effect) const;

    void OnUnitDetached(const Ref<SlotModel>&, SetupSource) { RemoveCurrentUnitInstance(); }
    void OnUnitDied(const Ref<SlotModel>&);
    void OnBuildStarted();
    void OnBuildEnded() { _isBuildPhaseActive = false; }

    Ref<SlotModel> _model;
    /// All empty while no unit is shown.
    UnitInstance _unitInstance;
    bool _isBuildPhaseActive = false;
};
