#pragma once

#include "engine/ui/RecyclingList.h"
#include "model/TypedNodes.h"
#include "model/cards/Sorters.h"

class UICardButtonController;
class UICardFace;
class UICardInteractionView;
class UIUnitIconView;

/// One cell of a `UIScrollListOfCards`. Every view is optional.
class UIScrollItemCard final : public Component, public ICardView {
public:
    static void Describe(TypeBuilder<UIScrollItemCard>& type);

    void BindModel(const Ref<CollectionUnitModel>& card) override;
    void UnbindModel() override;

    Handle<UIUnitIconView> UnitIconView;
    Handle<UICardInteractionView> CardInteractionView;
    Handle<UICardButtonController> ButtonController;
    /// The hand's drag source.
    Handle<ICardView> CardDraggerView;
    Handle<UICardFace> Face;

private:
    std::array<Handle<ICardView>, 4> CardViews() const;
};

/// Feeds the recycling list on its object with cards, from a pool of cells.
class UIScrollListOfCards final : public Component, public Engine::IItemSource, public Engine::IDataSource {
public:
    static void Describe(TypeBuilder<UIScrollListOfCards>& type);

    void Validate(DataCheck& check) override;

    /// Shows the cards from the first.
    void Setup(const Ref<CardList>& cards);

    Handle<GameObject> GetObject(int index) override;
    void ReturnObject(const Handle<Transform>& item) override;
    void ProvideData(const Handle<Transform>& item, int index) override;

    /// Followed in the global scope. A reset leaves the list as it is.
    Handle<Nodes::CollectionReceiverNode> Receiver;
    Handle<GameObject> ItemPrefab;
    Handle<Data::Sorter> Sorter;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Engine::RecyclingList> _scrollList;
    List<Handle<GameObject>> _pool;
    Ref<CardList> _cards = MakeRef<CardList>();
};
