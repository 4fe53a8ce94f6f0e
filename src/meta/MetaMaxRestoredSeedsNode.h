#pragma once

#include "board/NodeBases.h"
#include "protocol/Forward.h"

namespace Data {
class MetaData;
}

namespace Nodes {

/// The number of seeds up to which the player's stock grows back.
class MetaMaxRestoredSeedsNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<MetaMaxRestoredSeedsNode>& type);

    void Initialize() override;

    Board::Output MaxRestoredSeeds;
    Handle<Data::MetaData> Meta;

private:
    void OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta);
};

} // namespace Nodes
