/*
 * Joins a collection record with its unit and derives from them whether the card is upgradable,
 * locked or new. The seen flag lives in the device's preferences, so it outlasts the model object.
 */
#include "model/cards/CollectionUnitModel.h"

#include "engine/os/Preferences.h"
#include "framework/utils/DateTimeUtils.h"
#include "model/cards/CollectionUnitUtils.h"

// Members are initialised in declaration order, so Unit is set before Base reads it, and the
// timestamp is read before the record is moved away.
CollectionUnitModel::CollectionUnitModel(Ref<Protocol::CollectionUnit> collectionUnit, Ref<UnitModel> unit)
    : Unit(std::move(unit)), Base(Unit->Base()), ObtainedTimestamp(collectionUnit->obtained),
      _collectionUnit(std::move(collectionUnit)) {}

CollectionUnitModel::CollectionUnitModel(const Ref<UnitModel>& unit)
    : CollectionUnitModel(MakeRef<Protocol::CollectionUnit>(Protocol::CollectionUnit{.base = unit->Base()}), unit) {}

bool CollectionUnitModel::CanBeUpgraded() const {
    // TryUpgrade works on a copy, so asking changes nothing; the result only tells whether one
    // step is possible.
    return Unit->Type() == Protocol::UnitType::BASIC && CollectionUnitUtils::TryUpgrade(*_collectionUnit);
}

bool CollectionUnitModel::IsLocked() const {
    return Unit->DefaultAppearance()->UpgradeTierCondition == Data::UnitDataUpgradeTier::Locked;
}

bool CollectionUnitModel::IsNew() const {
    constexpr double NewForSeconds = 86400;
    if (CollectionUnitUtils::CountCopies(*_collectionUnit) < 1)
        return false;
    // Obtained at 100000, a card is still new at 186400 and no longer at 186401. A timestamp of 0
    // passes without the age test.
    const double age = HVUtils::DateTimeUtils::ServerUtcNowTimestamp() - static_cast<double>(ObtainedTimestamp);
    return (ObtainedTimestamp < 1 || age <= NewForSeconds) && Engine::Preferences::GetInt(SeenKey()) == 0;
}

void CollectionUnitModel::SetSeenFlag() const {
    Engine::Preferences::SetInt(SeenKey(), 1);
}

void CollectionUnitModel::ResetSeenFlag() const {
    Engine::Preferences::SetInt(SeenKey(), 0);
}

// Cards of the same base share one flag, whatever their tier or level.
std::string CollectionUnitModel::SeenKey() const {
    return Format("CardSeen_{0}", Base);
}

void CollectionUnitModel::SetState(CardState state) {
    // The state is stored before the event, and setting the same state again raises nothing.
    if (std::exchange(_state, state) != state)
        StateChanged.Raise(SelfRef(), state);
}

std::string CollectionUnitModel::ToString() const {
    return Format("CollectionUnit {0} ({1})", Base, UnitId());
}
