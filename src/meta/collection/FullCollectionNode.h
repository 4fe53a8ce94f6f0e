#pragma once

#include "board/NodeBases.h"
#include "model/cards/Sorters.h"
#include "protocol/Forward.h"

namespace Data {
class UnitCollectionData;
}

namespace Nodes {

using CollectionRecords = List<Ref<Protocol::CollectionUnit>>;

/// Turns the server's records of the player's collection into sorted cards, and publishes them globally.
class FullCollectionNode final : public Board::ValueNode<Ref<CollectionRecords>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<FullCollectionNode>& type);

    void Initialize() override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Handle<Data::Sorter> CollectionSorter;
    Handle<Data::UnitCollectionData> Units;
    /// The cards that the player owns.
    Board::Output Collection;
    /// Those, and a locked card for every other unit that can be obtained.
    Board::Output FullCollection;
    /// The sum of the owned cards' levels.
    Board::Output Level;

private:
    void OnValue(const Board::Scope& scope, const Ref<CollectionRecords>& records) override;
    void OnCosmeticsStatus(const Ref<Protocol::S2CUnitCosmeticsStatus>& status);
    void OnProfile(const Ref<Protocol::S2CProfile>& message);

    void FindObtainableBases();
    void Publish();

    UnitCosmetics _cosmetics;
    Ref<CollectionRecords> _lastInput;
    List<Protocol::UnitBase> _obtainableUnitBases;
};

} // namespace Nodes
