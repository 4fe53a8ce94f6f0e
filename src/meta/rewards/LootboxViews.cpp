/*
 * Drives the scene objects of a lootbox screen: the pooled lootbox and background, the drops that
 * count upgrades, and a panel shown after a delay. The first two controllers subscribe to a
 * receiver node in OnEnable and, in OnDisable, unsubscribe before giving their pooled objects
 * back, so that no update takes new ones afterwards. The panel has no receiver; ShowLootbox sets a
 * flag that a routine reads once the delay is over.
 */
#include "meta/rewards/LootboxViews.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "toolkit/pools/TemplatePool.h"

void LootboxAppearanceController::Describe(TypeBuilder<LootboxAppearanceController>& type) {
    type.Field("RewardLootbox", &LootboxAppearanceController::RewardLootbox).Required();
    type.Field("LootboxParent", &LootboxAppearanceController::LootboxParent).Required();
    type.Field("LootboxInitialRotation", &LootboxAppearanceController::LootboxInitialRotation);
    type.Field("BackgroundParent", &LootboxAppearanceController::BackgroundParent);
}

void LootboxAppearanceController::OnEnable() {
    RewardLootbox->Subscribe(GetScope(), {this, &LootboxAppearanceController::UpdateAppearance});
}

void LootboxAppearanceController::OnDisable() {
    if (RewardLootbox)
        RewardLootbox->Unsubscribe(GetScope(), {this, &LootboxAppearanceController::UpdateAppearance});
    ReleaseObjects();
}

void LootboxAppearanceController::UpdateAppearance(const LootboxLook& look) {
    ReleaseObjects();
    // Remembered because the objects have to go back through the look that handed them out.
    _activeLook = look;

    _lootbox = look->GetLootboxFromPool();
    Transform& lootbox = _lootbox->GetTransform();
    lootbox.SetParent(LootboxParent, false);
    // A pooled object may still carry the transform of its last use, so rotation, position and
    // scale are all set again.
    lootbox.SetLocalRotation(Math::Euler(LootboxInitialRotation));
    lootbox.SetLocalPosition(Vec3(0));
    lootbox.SetLocalScale(Vec3(look->Size));

    _background = look->GetBackgroundFromPool();
    if (_background) {
        _background->GetTransform().SetParent(BackgroundParent, false);
        _background->GetTransform().SetLocalPosition(Vec3(0));
    }
}

void LootboxAppearanceController::ReleaseObjects() {
    // Clearing _activeLook makes a repeated call do nothing, as does a call before the first look
    // has arrived.
    if (const LootboxLook look = std::exchange(_activeLook, {})) {
        look->ReleaseLootboxToPool(std::exchange(_lootbox, {}));
        look->ReleaseBackgroundToPool(std::exchange(_background, {}));
    }
}

void LootboxAppearanceUIController::Describe(TypeBuilder<LootboxAppearanceUIController>& type) {
    type.Field("IntReceiverNode", &LootboxAppearanceUIController::IntReceiverNode).Required();
    type.Field("WaterEnergyPrefab", &LootboxAppearanceUIController::WaterEnergyPrefab).Required();
    type.Field("WaterEnergyParent", &LootboxAppearanceUIController::WaterEnergyParent).Required();
}

void LootboxAppearanceUIController::Awake() {
    _pool = MakeRef<PoolOfDestroyableObjects<GameObject>>(StepsForCopiesOf(WaterEnergyPrefab));
}

void LootboxAppearanceUIController::OnEnable() {
    IntReceiverNode->Subscribe(GetScope(), {this, &LootboxAppearanceUIController::UpdateEnergy});
}

void LootboxAppearanceUIController::OnDisable() {
    if (IntReceiverNode)
        IntReceiverNode->Unsubscribe(GetScope(), {this, &LootboxAppearanceUIController::UpdateEnergy});
    ReleaseIcons();
}

// A lower count uses up drops; the same or a higher one rebuilds the row. From 2 to 1, the last
// drop gets its Use trigger and leaves the stack but stays in the total list, so it remains in
// place. A later 2 releases both and takes two again.
void LootboxAppearanceUIController::UpdateEnergy(int upgradeCountLeft) {
    if (upgradeCountLeft < _activeWaterEnergyCount) {
        _activeWaterEnergyCount = upgradeCountLeft;
        // Clamped so that a negative count empties the stack just as 0 does.
        while (_activeWaterEnergyInstanceStack.Count() > std::max(upgradeCountLeft, 0)) {
            _activeWaterEnergyInstanceStack.back()->GetComponent<Engine::Animator>()->SetTrigger("Use");
            _activeWaterEnergyInstanceStack.pop_back();
        }
        return;
    }

    ReleaseIcons();
    for (int i = 0; i < upgradeCountLeft; ++i) {
        const Handle<GameObject> icon = _pool->Get();
        if (!icon)
            return;
        icon->GetTransform().SetParent(WaterEnergyParent, false);
        _totalWaterEnergyInstanceList.push_back(icon);
        _activeWaterEnergyInstanceStack.push_back(icon);
    }
    _activeWaterEnergyCount = upgradeCountLeft;
}

void LootboxAppearanceUIController::ReleaseIcons() {
    // The total list covers used drops as well as waiting ones, so both kinds go back to the pool.
    const List<Handle<GameObject>> icons = std::exchange(_totalWaterEnergyInstanceList, {});
    _activeWaterEnergyInstanceStack.clear();
    _activeWaterEnergyCount = 0;
    for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon)
        _pool->Release(*icon);
}

void UILootboxReward::Describe(TypeBuilder<UILootboxReward>& type) {
    type.Field("DelayBeforeShowReward", &UILootboxReward::DelayBeforeShowReward);
    type.Field("Lootbox", &UILootboxReward::Lootbox).Required();
    type.Field("MelonNamelocalized", &UILootboxReward::MelonNamelocalized);
    type.Method("ShowLootbox", &UILootboxReward::ShowLootbox);
}

void UILootboxReward::ShowLootbox(const Handle<Data::LootboxData>& lootbox) {
    _isPlayerGetLootbox = true;
    if (MelonNamelocalized)
        MelonNamelocalized->SetLocalizedText(lootbox->LocalizedName);
    else
        Log::Warning(*this, "Not set MelonName reference.");
}

void UILootboxReward::OnDisable() {
    // Stops a reveal that is still waiting, which could otherwise turn the panel on after this.
    StopAllRoutines();
    if (Lootbox)
        Lootbox->SetActive(false);
    _isPlayerGetLootbox = false;
}

Routine UILootboxReward::RevealAfterDelay() {
    co_await Delay(DelayBeforeShowReward);
    // Read just once: with a delay of 2, a ShowLootbox at 1 gets the panel shown at 2, while one
    // at 3 comes too late for this enabling.
    if (_isPlayerGetLootbox)
        Lootbox->SetActive(true);
}
