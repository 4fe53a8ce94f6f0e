/*
 * Joins three sources into the player's cards: the records that arrive as the node's value, the
 * cosmetics from two server messages, and the unit data in `Units`. Records and a cosmetics status
 * both end in `Publish`, which rebuilds both lists from the last records. So the node keeps its
 * last input, and either source may come first. Each rebuild also refreshes the debugger's
 * entries.
 */
#include "meta/collection/FullCollectionNode.h"

#include "base/Numbers.h"
#include "framework/debugger/Debugger.h"
#include "model/cards/CollectionUnitUtils.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Profile.h"
#include "toolkit/ServerNodes.h"

namespace Nodes {

using HVUtils::Debugger::Display;
using Protocol::CollectionUnit;
using Protocol::UnitBase;

namespace {

std::string DebugPath(UnitBase base, std::string_view entry) {
    return Format("Collection/{0}/{1}", base, entry);
}

void ShowInDebugger(const CollectionUnit& record) {
    const UnitBase base = record.base;
    // A float holds every whole number exactly only up to 16,777,216; larger ones may show
    // rounded.
    const auto showNumber = [base](std::string_view entry, std::int64_t number) {
        Display(DebugPath(base, entry), static_cast<float>(number));
    };
    // Captures the base by value, since the button can be pressed after `record` has gone out of
    // scope.
    Display(DebugPath(base, "Upgrade"), [base] { Server::SendToServer(Protocol::C2SUpgradeUnit{.unit = base}); });
    Display(DebugPath(base, "Can be upgraded"), Format("{}", bool(CollectionUnitUtils::TryUpgrade(record))));
    showNumber("Obtained", record.obtained);
    showNumber("Level", CollectionUnitUtils::GetLevel(record));
    showNumber("Bronze", record.bronze);
    showNumber("Silver", record.silver);
    showNumber("Gold", record.gold);
    showNumber("Diamond", record.diamond);
}

} // namespace

void FullCollectionNode::Describe(TypeBuilder<FullCollectionNode>& type) {
    type.Field("CollectionSorter", &FullCollectionNode::CollectionSorter).Required();
    type.Field("Units", &FullCollectionNode::Units).Required();
    type.Field("Collection", &FullCollectionNode::Collection);
    type.Field("FullCollection", &FullCollectionNode::FullCollection);
    type.Field("Level", &FullCollectionNode::Level);
}

void FullCollectionNode::Initialize() {
    _lastInput = nullptr;
    _cosmetics.clear();
    _obtainableUnitBases.clear();
    Server::Listen(this, &FullCollectionNode::OnCosmeticsStatus);
    Server::Listen(this, &FullCollectionNode::OnProfile);
}

void FullCollectionNode::OnValue(const Board::Scope&, const Ref<CollectionRecords>& records) {
    _lastInput = records;
    Publish();
}

void FullCollectionNode::OnPortDeactivated(const Board::Scope& scope, int) {
    Collection.Deactivate(scope);
    FullCollection.Deactivate(scope);
}

void FullCollectionNode::OnCosmeticsStatus(const Ref<Protocol::S2CUnitCosmeticsStatus>& status) {
    _cosmetics = *status->unit_cosmetics;
    // Before the first records there is nothing to build from, so the cosmetics just wait in
    // `_cosmetics`.
    if (_lastInput)
        Publish();
}

// Stores the cosmetics without publishing; cards pick them up at the next rebuild.
void FullCollectionNode::OnProfile(const Ref<Protocol::S2CProfile>& message) {
    _cosmetics = *message->profile->cosmetics;
}

void FullCollectionNode::FindObtainableBases() {
    for (const Ref<UnitModel>& unit : Units->All())
        if (unit->IsObtainable() && !_obtainableUnitBases.Contains(unit->Base()))
            _obtainableUnitBases.push_back(unit->Base());
}

void FullCollectionNode::Publish() {
    // Filled on first use and kept until `Initialize` clears it, so later rebuilds skip the search
    // through all units.
    if (_obtainableUnitBases.empty())
        FindObtainableBases();

    OrderedMap<UnitBase, Ref<CollectionUnit>> records;
    for (const Ref<CollectionUnit>& record : *_lastInput) {
        ShowInDebugger(*record);
        // If a base comes twice, the later record wins.
        records[record->base] = record;
    }

    const auto full = MakeRef<CardList>();
    const auto owned = MakeRef<CardList>();
    std::int64_t level = 0;
    // Walks the obtainable bases, not the records: a record whose base cannot be obtained gets
    // into neither list and adds nothing to the level.
    for (const UnitBase base : _obtainableUnitBases) {
        const Ref<CollectionUnit>* record = records.Find(base);
        if (!record) {
            if (const Ref<UnitModel> locked = Units->TryGetLocked(base))
                full->push_back(MakeRef<CollectionUnitModel>(locked));
        } else if (const Ref<UnitModel> unit = Units->TryGetWithCosmetics(**record, _cosmetics)) {
            // Both lists share this one card object, so a change to it shows in both.
            const auto card = MakeRef<CollectionUnitModel>(*record, unit);
            full->push_back(card);
            owned->push_back(card);
            level += card->Level();
            Display(DebugPath(base, "Reset NEW"), [card] { card->ResetSeenFlag(); });
        }
    }

    CollectionSorter->SortInPlace(*full);
    CollectionSorter->SortInPlace(*owned);
    FullCollection.ActivateGlobal(full);
    Collection.ActivateGlobal(owned);
    // The sum runs in 64 bits and is clamped at the end: 3,000,000,000 goes out as 2,147,483,647
    // instead of wrapping.
    Level.ActivateGlobal(Math::Saturate<int>(level));
}

} // namespace Nodes
