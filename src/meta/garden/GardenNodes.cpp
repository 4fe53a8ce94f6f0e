/*
 * Sorts the player's lootboxes into groups of one kind, lets the user page through them, and
 * breaks a group or a single lootbox into outputs. The selector rebuilds its groups from each list
 * it gets and publishes the current one globally. The other two nodes look up names, icons and
 * prefabs in the `Lootboxes` data and answer in the scope of their input.
 */
#include "meta/garden/GardenNodes.h"

namespace Nodes {

void GardenLootboxGroupSelectorNode::Describe(TypeBuilder<GardenLootboxGroupSelectorNode>& type) {
    type.Port("Lootboxes", LootboxesPort);
    type.Port("Next", NextPort);
    type.Port("Prev", PrevPort);
    type.Field("Lootboxes", &GardenLootboxGroupSelectorNode::Lootboxes).Required();
    type.Field("CurrentGroup", &GardenLootboxGroupSelectorNode::CurrentGroup);
    type.Field("GroupSelectionAvailable", &GardenLootboxGroupSelectorNode::GroupSelectionAvailable);
    type.Field("NoLootboxes", &GardenLootboxGroupSelectorNode::NoLootboxes);
}

void GardenLootboxGroupSelectorNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    // The paging ports need no argument; the list port ignores a value that is not a lootbox list.
    if (port == NextPort)
        Page(+1);
    else if (port == PrevPort)
        Page(-1);
    else if (const auto lootboxes = arg.TryGet<Ref<LootboxList>>(); lootboxes && port == LootboxesPort)
        Regroup(**lootboxes);
}

void GardenLootboxGroupSelectorNode::OnPortDeactivated(const Board::Scope&, int port) {
    if (port == LootboxesPort)
        CurrentGroup.DeactivateGlobal();
}

void GardenLootboxGroupSelectorNode::Regroup(const LootboxList& lootboxes) {
    _groups.clear();
    // Each new list starts again at the first group, because the old index may not exist among the
    // new groups or may mean another kind.
    _currentGroupIndex = 0;
    // The data sets the order of the groups, not the player's list. With entries A, B, C and
    // lootboxes B, A, B, the groups are A with one and B with two; C is left out because it would
    // be empty. A lootbox whose kind has no entry lands in no group.
    for (const auto& entry : Lootboxes->Items) {
        if (!entry)
            continue;
        // Starts from a copy of the full list, and the next step removes the other kinds, so the
        // player's own list stays untouched and each group keeps its order.
        GardenLootboxGroup group{entry->Id, lootboxes};
        group.Lootboxes.RemoveAll([&](const auto& lootbox) { return lootbox->meta_id != group.Id; });
        if (group.Count() > 0)
            _groups.push_back(MakeRef<GardenLootboxGroup>(std::move(group)));
    }

    NoLootboxes.SetActive(Board::Scope::Global, _groups.empty());
    CurrentGroup.SetIfPresent(Board::Scope::Global, _groups.empty() ? nullptr : _groups.front());
    GroupSelectionAvailable.SetActive(Board::Scope::Global, _groups.Count() > 1);
}

void GardenLootboxGroupSelectorNode::Page(int step) {
    const int count = _groups.Count();
    // With one group or none there is nowhere to go; this matches `GroupSelectionAvailable`, which
    // is on from two groups up.
    if (count < 2)
        return;
    // Wraps at both ends. With three groups, a step back from 0 gives (3 + 0 - 1) % 3 = 2, and a
    // step on from 2 gives 6 % 3 = 0. Without the added count the step back would give -1, since %
    // keeps the sign in C++.
    _currentGroupIndex = (count + _currentGroupIndex + step) % count;
    CurrentGroup.ActivateGlobal(_groups[_currentGroupIndex]);
}

void GardenLootboxGroupNode::Describe(TypeBuilder<GardenLootboxGroupNode>& type) {
    type.Field("Lootboxes", &GardenLootboxGroupNode::Lootboxes).Required();
    type.Field("Id", &GardenLootboxGroupNode::Id);
    type.Field("Name", &GardenLootboxGroupNode::Name);
    type.Field("Count", &GardenLootboxGroupNode::Count);
    type.Field("FirstLootbox", &GardenLootboxGroupNode::FirstLootbox);
}

void GardenLootboxGroupNode::OnValue(const Board::Scope& scope, const Ref<GardenLootboxGroup>& group) {
    const auto entry = Lootboxes->GetById(group->Id);
    // A group of unknown kind changes no output, so they keep what they had.
    if (!entry)
        return;
    Id.Activate(scope, entry->Id);
    Name.Activate(scope, entry->LocalizedName);
    Count.Activate(scope, group->Count());
    FirstLootbox.SetIfPresent(scope, group->Count() > 0 ? group->Lootboxes.front() : nullptr);
}

void LootboxNode::Describe(TypeBuilder<LootboxNode>& type) {
    type.Field("Lootboxes", &LootboxNode::Lootboxes).Required();
    type.Field("Id", &LootboxNode::Id);
    type.Field("MetaId", &LootboxNode::MetaId);
    type.Field("Name", &LootboxNode::Name);
    type.Field("Icon", &LootboxNode::Icon);
    type.Field("Prefab", &LootboxNode::Prefab);
    type.Field("IsGolden", &LootboxNode::IsGolden);
    type.Field("IsNotGolden", &LootboxNode::IsNotGolden);
}

void LootboxNode::OnValue(const Board::Scope& scope, const Ref<Protocol::Lootbox>& lootbox) {
    // `meta_id` names the kind and finds the shared data, while `id` belongs to this one lootbox.
    const auto entry = Lootboxes->GetById(lootbox->meta_id);
    const bool isGolden = entry->Id == Protocol::LootboxMetaId::GOLDEN;
    Id.Activate(scope, lootbox->id);
    MetaId.Activate(scope, lootbox->meta_id);
    Name.Activate(scope, entry->LocalizedName);
    Icon.Activate(scope, entry->Icon);
    Prefab.Activate(scope, entry->Prefab);
    // The two outputs are opposites, so exactly one of them is on after each value.
    IsGolden.SetActive(scope, isGolden);
    IsNotGolden.SetActive(scope, !isGolden);
}

} // namespace Nodes
