/*
 * Holds the two shared visitor instances and the parts of the priority visitor that need more than
 * a constant.
 */
#include "meta/rewards/RewardMeasures.h"

// Constant-initialised, so both are ready before any dynamic initialiser runs.
constinit const RewardPriorityVisitor RewardPriorityVisitor::Instance{};
constinit const RewardQuantityVisitor RewardQuantityVisitor::Instance{};

void RewardPriorityVisitor::Sort(RewardList& rewards) {
    std::ranges::stable_sort(rewards, {}, [](const Ref<IReward>& reward) { return PriorityOf(*reward); });
}

int RewardPriorityVisitor::VisitUnit(const RewardUnit& reward) const {
    return reward.UnitData->Type() == Protocol::UnitType::LEADER ? 1 : 3;
}
