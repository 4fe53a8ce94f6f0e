/*
 * Works out from the list of stops and the number of crowns which rewards and stops lie around
 * that number, and sends the results to the outputs. Each port keeps its latest value in a field,
 * so an activation of one is combined with what the other last brought.
 */
#include "meta/trophyroad/TrophyRoadStatusNode.h"

void TrophyRoadStatusNode::Describe(TypeBuilder<TrophyRoadStatusNode>& type) {
    type.Port("AllTrophyRoadItemModels", AllTrophyRoadItemModelsPort);
    type.Port("CurrentCrownsNumber", CurrentCrownsNumberPort);
    type.Field("ItemsCount", &TrophyRoadStatusNode::ItemsCount);
    type.Field("LastRewardNumber", &TrophyRoadStatusNode::LastRewardNumber);
    type.Field("LastRewardRequired", &TrophyRoadStatusNode::LastRewardRequired);
    type.Field("NextRewardNumber", &TrophyRoadStatusNode::NextRewardNumber);
    type.Field("NextRewardRequired", &TrophyRoadStatusNode::NextRewardRequired);
    type.Field("LeftItemNumber", &TrophyRoadStatusNode::LeftItemNumber);
    type.Field("LeftItemRequired", &TrophyRoadStatusNode::LeftItemRequired);
    type.Field("RightItemNumber", &TrophyRoadStatusNode::RightItemNumber);
    type.Field("RightItemRequired", &TrophyRoadStatusNode::RightItemRequired);
}

void TrophyRoadStatusNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    // A value of another type leaves the former number in place.
    if (port == CurrentCrownsNumberPort)
        _currentCrownsNumber = arg.TryGet<float>().value_or(_currentCrownsNumber);
    else if (port == AllTrophyRoadItemModelsPort)
        _trophyRoadItemModels = arg.TryGet<Ref<TrophyRoadItemModelList>>().value_or(_trophyRoadItemModels);

    const auto [last, next] = LastAndNextReward();
    const auto [left, right] = LeftAndRightItem();
    ItemsCount.Activate(scope, _trophyRoadItemModels->Count());
    LastRewardNumber.Activate(scope, last.Number);
    LastRewardRequired.Activate(scope, last.Required);
    NextRewardNumber.Activate(scope, next.Number);
    NextRewardRequired.Activate(scope, next.Required);
    LeftItemNumber.Activate(scope, left.Number);
    LeftItemRequired.Activate(scope, left.Required);
    RightItemNumber.Activate(scope, right.Number);
    RightItemRequired.Activate(scope, right.Required);
}

void TrophyRoadStatusNode::OnPortDeactivated(const Board::Scope& scope, int port) {
    if (port == CurrentCrownsNumberPort)
        DeactivateOutputs(scope);
}

// Claimed stops are passed over even above the crowns. With stops at 10, 20 and 30, the second
// claimed, 15 crowns give stop 2 as last and stop 3 as next.
auto TrophyRoadStatusNode::LastAndNextReward() const -> std::pair<Stop, Stop> {
    Stop last;
    for (const Ref<TrophyRoadItemModel>& model : *_trophyRoadItemModels) {
        const Stop stop{last.Number + 1, model->Required()};
        if (!model->IsClaimed && _currentCrownsNumber < static_cast<float>(stop.Required))
            return {last, stop};
        last = stop;
    }
    // Nothing is left to reach: next repeats the last number with 0 required, and both are 0 for
    // an empty list.
    return {last, Stop{.Number = last.Number}};
}

// The first stop not below the crowns ends the walk, so the stops have to be in ascending order.
// With 10, 20 and 30, 15 crowns give stops 1 and 2, and 20 crowns give stop 2 twice.
auto TrophyRoadStatusNode::LeftAndRightItem() const -> std::pair<Stop, Stop> {
    Stop left;
    int number = 0;
    for (const Ref<TrophyRoadItemModel>& model : *_trophyRoadItemModels) {
        const Stop stop{++number, model->Required()};
        if (_currentCrownsNumber >= static_cast<float>(stop.Required))
            left = stop;
        if (_currentCrownsNumber <= static_cast<float>(stop.Required))
            return {left, stop};
    }
    // Past the final stop, as with 40 crowns, there is none on the right.
    return {left, Stop{}};
}
