/*
 * Passes the seed limit from each public meta update on to the board. Initialize attaches
 * OnMetaUpdated to the event, and the handler activates the output globally, not for a single
 * scope.
 */
#include "meta/MetaMaxRestoredSeedsNode.h"

#include "model/MetaData.h"
#include "protocol/records/PublicMeta.h"

namespace Nodes {

void MetaMaxRestoredSeedsNode::Describe(TypeBuilder<MetaMaxRestoredSeedsNode>& type) {
    type.Field("Meta", &MetaMaxRestoredSeedsNode::Meta).Required();
    type.Field("MaxRestoredSeeds", &MetaMaxRestoredSeedsNode::MaxRestoredSeeds);
}

void MetaMaxRestoredSeedsNode::Initialize() {
    Meta->MetaUpdated.Resubscribe({this, &MetaMaxRestoredSeedsNode::OnMetaUpdated});
}

void MetaMaxRestoredSeedsNode::OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta) {
    MaxRestoredSeeds.ActivateGlobal(meta->max_restored_seeds);
}

} // namespace Nodes
