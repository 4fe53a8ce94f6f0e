/*
 * Steps a lootbox through its looks, one per trigger, and opens it on the trigger after the last.
 * Both nodes work alike: Begin fills a queue from LooksOf and shows the first look at once,
 * Advance takes one more from the front, and an empty queue means it is time to open.
 * RewardLootboxNode leaves the current look on between steps and finally publishes the unit
 * inside, while LootboxUpgradeNode sends pulses.
 */
#include "meta/rewards/LootboxRevealNodes.h"

namespace Nodes {

namespace {

// Needs a non-empty queue. The handle is copied out before pop_front, which ends the life of the
// element that front() refers to.
LootboxLook TakeFirst(std::deque<LootboxLook>& looks) {
    const LootboxLook look = looks.front();
    looks.pop_front();
    return look;
}

} // namespace

void RewardLootboxNode::Describe(TypeBuilder<RewardLootboxNode>& type) {
    type.Port("Lootbox", LootboxPortId);
    type.Port("NextAppearance", NextAppearancePortId);
    type.Field("LootboxAppearanceCollectionData", &RewardLootboxNode::LootboxAppearanceCollectionData).Required();
    type.Field("LootboxAppearance", &RewardLootboxNode::LootboxAppearance);
    type.Field("Name", &RewardLootboxNode::Name);
    type.Field("FirstAppearance", &RewardLootboxNode::FirstAppearance);
    type.Field("UpgradeCountLeft", &RewardLootboxNode::UpgradeCountLeft);
    type.Field("UpgradeAnimationTrigger", &RewardLootboxNode::UpgradeAnimationTrigger);
    type.Field("AppearanceSound", &RewardLootboxNode::AppearanceSound);
    type.Field("OpenLootbox", &RewardLootboxNode::OpenLootbox);
    type.Field("OpeningSound", &RewardLootboxNode::OpeningSound);
    type.Field("UnitInfo", &RewardLootboxNode::UnitInfo);
    type.Field("UnitCount", &RewardLootboxNode::UnitCount);
    type.Field("IsNewUnit", &RewardLootboxNode::IsNewUnit);
}

void RewardLootboxNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    if (port == NextAppearancePortId)
        Advance(scope);
    else if (const auto reward = arg.TryGet<Ref<RewardLootbox>>(); reward && port == LootboxPortId)
        Begin(scope, *reward);
}

void RewardLootboxNode::OnPortDeactivated(const Board::Scope& scope, int port) {
    if (port == LootboxPortId)
        Hide(scope);
}

void RewardLootboxNode::Begin(const Board::Scope& scope, const Ref<RewardLootbox>& reward) {
    // An earlier lootbox may still be on show, so its outputs go off before the state is replaced.
    Hide(scope);
    const List<LootboxLook> looks = LooksOf(reward->Appearances, *LootboxAppearanceCollectionData);
    _looks.assign(looks.begin(), looks.end());
    _hasLootbox = true;
    _firstAppearance = true;
    _openingSound = nullptr;
    _reward = reward;
    // The queue holds at least one look here, as LooksOf falls back for an empty list, so this
    // shows a look and never opens.
    Advance(scope);
}

// With looks A, B and C, Begin shows A, the next two triggers show B and C, the third opens the
// lootbox, and a fourth does nothing because the exchange has already cleared _hasLootbox.
void RewardLootboxNode::Advance(const Board::Scope& scope) {
    if (!_looks.empty())
        ShowNextLook(scope);
    else if (std::exchange(_hasLootbox, false))
        Open(scope);
}

void RewardLootboxNode::ShowNextLook(const Board::Scope& scope) {
    const LootboxLook look = TakeFirst(_looks);
    // Hide leaves FirstAppearance on, so after a lootbox with a single look it is still on here.
    // Turning it off first gives the next lootbox a fresh activation.
    FirstAppearance.Deactivate(scope);
    if (std::exchange(_firstAppearance, false))
        FirstAppearance.Activate(scope);
    LootboxAppearance.Activate(scope, look);
    Name.Activate(scope, look->LocalizedName);
    // Counted after the look was taken: three looks give 2, 1, 0.
    UpgradeCountLeft.Activate(scope, static_cast<int>(_looks.size()));
    AppearanceSound.Activate(scope, look->AppearanceSound);
    // Kept for Open, which thus plays the sound of the last look shown.
    _openingSound = look->OpeningSound;
    UpgradeAnimationTrigger.Activate(scope);
}

void RewardLootboxNode::Open(const Board::Scope& scope) {
    OpenLootbox.Activate(scope);
    OpeningSound.Activate(scope, _openingSound);
    UnitInfo.Activate(scope, MakeRef<CollectionUnitModel>(_reward->Unit.UnitData));
    UnitCount.Activate(scope, _reward->Unit.Duplicates);
    IsNewUnit.SetActive(scope, _reward->Unit.IsNewForPlayer);
}

void RewardLootboxNode::Hide(const Board::Scope& scope) {
    for (Board::Output* output : {&LootboxAppearance, &Name, &UpgradeCountLeft, &UpgradeAnimationTrigger,
                                  &AppearanceSound, &OpeningSound, &OpenLootbox, &UnitInfo, &UnitCount, &IsNewUnit})
        output->Deactivate(scope);
}

void LootboxUpgradeNode::Describe(TypeBuilder<LootboxUpgradeNode>& type) {
    type.Port("LootboxAppearances", LootboxAppearancesPortId);
    type.Port("UpgradeTrigger", UpgradeTriggerPortId);
    type.Field("LootboxAppearanceCollectionData", &LootboxUpgradeNode::LootboxAppearanceCollectionData).Required();
    type.Field("LootboxAppearanceData", &LootboxUpgradeNode::LootboxAppearanceData);
    type.Field("Upgrade", &LootboxUpgradeNode::Upgrade);
    type.Field("Emergence", &LootboxUpgradeNode::Emergence);
    type.Field("Open", &LootboxUpgradeNode::Open);
    type.Field("UpgradeCountLeft", &LootboxUpgradeNode::UpgradeCountLeft);
    type.Field("FirstAppearanceIsActive", &LootboxUpgradeNode::FirstAppearanceIsActive);
}

void LootboxUpgradeNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    if (port == UpgradeTriggerPortId)
        Advance(scope);
    else if (const auto list = arg.TryGet<Ref<LootboxAppearances>>(); list && port == LootboxAppearancesPortId)
        Begin(scope, **list);
}

void LootboxUpgradeNode::Begin(const Board::Scope& scope, const LootboxAppearances& appearances) {
    const List<LootboxLook> looks = LooksOf(appearances, *LootboxAppearanceCollectionData);
    _looks.assign(looks.begin(), looks.end());
    // Rearms Open, which Advance pulses once per list.
    _isOpening = false;
    ShowNextLook(scope, Emergence);
    FirstAppearanceIsActive.Activate(scope);
}

void LootboxUpgradeNode::Advance(const Board::Scope& scope) {
    if (!_looks.empty()) {
        ShowNextLook(scope, Upgrade);
        FirstAppearanceIsActive.Deactivate(scope);
    } else if (!std::exchange(_isOpening, true)) {
        Open.ActivateAndDeactivateInstant(scope);
    }
}

void LootboxUpgradeNode::ShowNextLook(const Board::Scope& scope, Board::Output& occasion) {
    // Taking the look first keeps it out of the count sent below. The caller chooses the occasion:
    // Emergence for the first look, Upgrade for later ones.
    LootboxAppearanceData.ActivateAndDeactivateInstant(scope, TakeFirst(_looks));
    occasion.ActivateAndDeactivateInstant(scope);
    UpgradeCountLeft.ActivateAndDeactivateInstant(scope, static_cast<int>(_looks.size()));
}

} // namespace Nodes
