#pragma once

#include "base/Event.h"
#include "model/units/UnitModel.h"

NAMED_ENUM(CardState, Default, Locked, Selected, Moving, Placed);

/// A card: the server's record of the copies held, and the unit that they amount to. Each status makes new models.
class CollectionUnitModel : public RefFromThis<CollectionUnitModel> {
public:
    CollectionUnitModel(Ref<Protocol::CollectionUnit> collectionUnit, Ref<UnitModel> unit);

    /// A card without copies: one of a deck, a reward, or one that is locked.
    explicit CollectionUnitModel(const Ref<UnitModel>& unit);

    const Ref<Protocol::CollectionUnit>& AsCollectionUnit() const { return _collectionUnit; }
    int Bronze() const { return _collectionUnit->bronze; }
    int Silver() const { return _collectionUnit->silver; }
    int Gold() const { return _collectionUnit->gold; }
    int Diamond() const { return _collectionUnit->diamond; }
    Protocol::UnitMetaId UnitId() const { return Unit->Id(); }
    int Power() const { return Unit->Power(); }
    int Level() const { return Unit->Level(); }

    bool CanBeUpgraded() const;
    bool IsLocked() const;

    /// Owned, not known to be more than a day old, and its base not yet seen on this device.
    bool IsNew() const;
    void SetSeenFlag() const;
    void ResetSeenFlag() const;

    CardState State() const { return _state; }
    void SetState(CardState state);
    void DoClick() { Clicked.Raise(SelfRef()); }

    std::string ToString() const;

    const Ref<UnitModel> Unit;
    const Protocol::UnitBase Base;
    /// Server seconds; 0 when unknown.
    const std::int64_t ObtainedTimestamp;

    Event<Ref<CollectionUnitModel>, CardState> StateChanged;
    Event<Ref<CollectionUnitModel>> Clicked;

private:
    std::string SeenKey() const;

    Ref<Protocol::CollectionUnit> _collectionUnit;
    CardState _state = CardState::Default;
};

using CardList = List<Ref<CollectionUnitModel>>;

/// A component that shows a card.
class ICardView {
public:
    virtual ~ICardView() = default;

    virtual void BindModel(const Ref<CollectionUnitModel>& card) = 0;
    virtual void UnbindModel() = 0;
};
