#pragma once

#include "board/ScopedController.h"
#include "engine/tasks/Routine.h"
#include "meta/rewards/LootboxInfoNodes.h"
#include "toolkit/pools/Pools.h"

namespace Engine {
class Label;
}

/// Shows the lootbox and the background of the look that it receives. They stay until the next look.
class LootboxAppearanceController final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<LootboxAppearanceController>& type);

    void UpdateAppearance(const LootboxLook& look);

    Handle<Nodes::LootboxAppearanceReceiverNode> RewardLootbox;
    Handle<Transform> LootboxParent;
    /// Euler degrees.
    Vec3 LootboxInitialRotation{0};
    Handle<Transform> BackgroundParent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReleaseObjects();

    LootboxLook _activeLook;
    Handle<GameObject> _lootbox;
    Handle<GameObject> _background;
};

/// Shows a drop of water for each upgrade still to come. A used drop plays its animation and keeps its place.
class LootboxAppearanceUIController final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<LootboxAppearanceUIController>& type);

    void UpdateEnergy(int upgradeCountLeft);

    Handle<Board::IntReceiverNode> IntReceiverNode;
    Handle<GameObject> WaterEnergyPrefab;
    Handle<Transform> WaterEnergyParent;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReleaseIcons();

    Ref<IPool<GameObject>> _pool;
    List<Handle<GameObject>> _activeWaterEnergyInstanceStack;
    List<Handle<GameObject>> _totalWaterEnergyInstanceList;
    int _activeWaterEnergyCount = 0;
};

/// Reveals a panel some time after it is enabled, if it has been given a lootbox by then.
class UILootboxReward final : public Component {
public:
    static void Describe(TypeBuilder<UILootboxReward>& type);

    void ShowLootbox(const Handle<Data::LootboxData>& lootbox);

    float DelayBeforeShowReward = 0;
    Handle<GameObject> Lootbox;
    Handle<Engine::Label> MelonNamelocalized;

private:
    void Awake() override { Lootbox->SetActive(false); }
    void OnEnable() override { StartRoutine(RevealAfterDelay()); }
    void OnDisable() override;
    Routine RevealAfterDelay();

    bool _isPlayerGetLootbox = false;
};
