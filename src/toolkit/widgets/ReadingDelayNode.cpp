/*
 * Lengthens the inherited delay node's wait by the shortest reading time of a notice.
 */
#include "toolkit/widgets/ReadingDelayNode.h"

#include "toolkit/widgets/NoticeQueueNode.h"

void ReadingDelayNode::Describe(TypeBuilder<ReadingDelayNode>& type) {
    type.Base<DelayNode>();
    type.Display("Reading delay", HVUtils::Board::Styles::Logic);
}

float ReadingDelayNode::WaitSeconds(const HVUtils::Board::Scope&) {
    // An empty text has no letters, so the 3 s minimum applies: a DelaySeconds of 0.5 waits 3.5 s.
    return DelaySeconds + NoticeQueueNode::ReadingSeconds({});
}
