#pragma once

#include "base/OrderedMap.h"
#include "board/NodeBases.h"
#include "meta/trophyroad/TrophyRoadItemModel.h"
#include "protocol/Forward.h"

namespace Data {
class MetaData;
class TrophyRoadItemCollectionData;
} // namespace Data

/// Builds the road from the meta's items and a list of the claimed ids.
class TrophyRoadItemModelSetupNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<TrophyRoadItemModelSetupNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int, const Value& arg) override;

    Handle<Data::MetaData> Metadata;
    Board::Output TrophyRoadItemModels;

private:
    using ItemMetas = List<Ref<Protocol::TrophyRoadItemMeta>>;

    void OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta);

    Ref<ItemMetas> _trophyRoadItems = MakeRef<ItemMetas>();
    /// Refilled in place, so that whoever keeps it sees the new models.
    Ref<TrophyRoadItemModelList> _trophyRoadItemModels = MakeRef<TrophyRoadItemModelList>();
};

/// What one stop looks like.
class TrophyRoadItemModelNode final : public Board::ValueNode<Ref<TrophyRoadItemModel>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<TrophyRoadItemModelNode>& type);

    Handle<Data::TrophyRoadItemCollectionData> TrophyRoadItemCollectionData;
    Board::Output ContainerWidth;
    Board::Output Prefab;
    Board::Output CrownsNumberRequired;
    Board::Output IsClaimed;
    Board::Output RewardContent;

private:
    void OnValue(const Board::Scope& scope, const Ref<TrophyRoadItemModel>& model) override;
};

/// Marks a model as claimed ahead of the server, and says so in the scope that shows it.
class TrophyRoadItemIsClaimedNode final : public Board::Node {
public:
    static constexpr int TrophyRoadItemModelPort = 0, ClaimedItemModelPort = 1;
    static void Describe(TypeBuilder<TrophyRoadItemIsClaimedNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int port) override;

    Board::Output IsClaimed;

private:
    void MarkClaimed(const Ref<TrophyRoadItemModel>& model);

    OrderedMap<Board::Scope, Ref<TrophyRoadItemModel>> _scopeTrophyRoadItemModelDictionary;
};

/// Collects the scopes of the stops, and fires in the one whose number, counted from 1, it is given.
class TrophyRoadNextItemNode final : public Board::Node {
public:
    static constexpr int NextItemNumberPort = 0, ScopePort = 1;
    static void Describe(TypeBuilder<TrophyRoadNextItemNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int port) override;

    Board::Output Trigger;

private:
    List<Board::Scope> _scopeList;
};
