#pragma once

#include "board/nodes/logic/DelayNode.h"

/// Passes its input on once the player has had the time to read what came with it: `DelaySeconds` for it to come into
/// full view, then as long as a notice stands at the least (`NoticeQueueNode::ReadingSeconds`). What a tap takes away
/// waits for it, so that the taps that brought it up cannot carry the player past it.
class ReadingDelayNode final : public HVUtils::Board::DelayNode {
public:
    static void Describe(TypeBuilder<ReadingDelayNode>& type);

private:
    float WaitSeconds(const HVUtils::Board::Scope&) override;
};
