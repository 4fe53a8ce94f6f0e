#pragma once

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/cards/CollectionUnitModel.h"
#include "model/units/IUnitView.h"

// The views that a card of the collection is bound to. All but the interaction view show it as it was at that moment.

/// A portrait with an ordinary unit's figures and tier.
class UICardView final : public Component, public IUnitView, public ICardView {
public:
    static void Describe(TypeBuilder<UICardView>& type);

    void Setup(const Ref<UnitModel>& unit) override;
    void BindModel(const Ref<CollectionUnitModel>& card) override { Setup(card->Unit); }
    void UnbindModel() override {}

    Handle<Engine::Image> Icon;
    Handle<Engine::Label> DamageLabel, LevelLabel, HpLabel;
    Handle<GameObject> DamageIcon, HpIcon;
    Handle<GameObject> Tier1Container, Tier2Container, Tier3Container;
};

/// The "new" and "upgrade" badges; the first hides the second.
class UICardCollectionLabelsView final : public Component, public ICardView {
public:
    static void Describe(TypeBuilder<UICardCollectionLabelsView>& type);

    void BindModel(const Ref<CollectionUnitModel>& card) override;
    void UnbindModel() override {}

    Handle<GameObject> UpgradableLabel, IsNewLabel;
};

/// Follows the card's state: dims it while locked, marks it while selected.
class UICardInteractionView final : public Component, public ICardView {
public:
    static void Describe(TypeBuilder<UICardInteractionView>& type);

    void BindModel(const Ref<CollectionUnitModel>& card) override;
    void UnbindModel() override;

    Handle<Engine::Image> Icon;
    Color LockedColor;
    Handle<GameObject> SelectedState;

private:
    void OnStateChanged(const Ref<CollectionUnitModel>& card, CardState state);

    Ref<CollectionUnitModel> _card;
};

/// Passes a card on to every other card view of its object.
class UICardViewBinder final : public Component, public ICardView {
public:
    void BindModel(const Ref<CollectionUnitModel>& card) override;
    void UnbindModel() override;

private:
    void Awake() override;

    List<Handle<ICardView>> _otherViews;
};

/// Makes one view of all the views below its object, so that the same card art serves whoever supplies a card or a
/// unit.
class UICardFace final : public Component, public IUnitView, public ICardView {
public:
    void Setup(const Ref<UnitModel>& unit) override;
    void BindModel(const Ref<CollectionUnitModel>& card) override;
    void UnbindModel() override;

private:
    /// Found on first use, since a card may be bound before it wakes.
    template <class View>
    const List<Handle<View>>& Below(List<Handle<View>>& views) const;

    List<Handle<IUnitView>> _unitViews;
    List<Handle<ICardView>> _cardViews;
};
