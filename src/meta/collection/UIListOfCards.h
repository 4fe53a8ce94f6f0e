#pragma once

#include "engine/Core.h"
#include "model/cards/Sorters.h"

class UICard;
class UISelectable;

/// One child object for each card: for lists that are short.
class UIListOfCards final : public Component {
public:
    static void Describe(TypeBuilder<UIListOfCards>& type);

    /// An absent list leaves it empty.
    void Setup(const Ref<CardList>& cards);
    /// Destroys every child, whoever made it.
    void Clear();
    void AddCard(const Ref<CollectionUnitModel>& card);

    const List<Handle<UICard>>& Cards() const { return _cards; }

    Handle<GameObject> LeaderCardPrefab, BasicCardPrefab;
    Handle<Data::Sorter> Sorter;
    std::string NamePrefix;
    Event<> CollectionChanged;

private:
    List<Handle<UICard>> _cards;
};

/// Keeps track of which cards of the list on its object are selected.
class UIMultiSelectListOfCards final : public Component {
public:
    void Validate(DataCheck& check) override;

    /// In the order of selection.
    const List<Handle<UISelectable>>& ActiveSelection() const { return _activeSelection; }

    Event<> SelectionChanged;

private:
    /// Its subscriptions lapse with it.
    class SelectionListener;

    void Awake() override { _list = GetComponent<UIListOfCards>(); }
    void OnEnable() override;
    void OnDisable() override;

    void Rebuild();

    Handle<UIListOfCards> _list;
    List<Handle<UISelectable>> _activeSelection;
    List<Ref<Trackable>> _listeners;
};
