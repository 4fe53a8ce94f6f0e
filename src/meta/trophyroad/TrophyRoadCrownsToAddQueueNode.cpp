/*
 * Plays a change of the crown count as a series of steps. A new count rebuilds the queue and shows
 * its first step at once; after that, each activation of NextElement shows another, and Complete
 * comes on when the queue is empty. OnAnimationComplete does not advance the queue, it only
 * reports the stop that the current step has reached.
 */
#include "meta/trophyroad/TrophyRoadCrownsToAddQueueNode.h"

using Board::Scope;

void TrophyRoadCrownsToAddQueueNode::Describe(TypeBuilder<TrophyRoadCrownsToAddQueueNode>& type) {
    type.Port("AllTrophyRoadItemModels", AllTrophyRoadItemModelsPort);
    type.Port("CrownsNumber", CrownsNumberPort);
    type.Port("OnAnimationComplete", OnAnimationCompletePort);
    type.Port("NextElement", NextElementPort);
    type.Port("Disconnect", DisconnectPort);
    type.Field("CrownsToAdd", &TrophyRoadCrownsToAddQueueNode::CrownsToAdd);
    type.Field("ClaimedTrophyRoadItemModel", &TrophyRoadCrownsToAddQueueNode::ClaimedTrophyRoadItemModel);
    type.Field("Complete", &TrophyRoadCrownsToAddQueueNode::Complete);
}

void TrophyRoadCrownsToAddQueueNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    switch (port) {
    case AllTrophyRoadItemModelsPort:
        // Only stores the list; a queue already built stays as it is. A value of another type
        // keeps the old list.
        _trophyRoadItemModels = arg.TryGet<Ref<TrophyRoadItemModelList>>().value_or(_trophyRoadItemModels);
        break;
    case CrownsNumberPort:
        if (const std::optional<int> crowns = arg.TryGet<int>())
            OnCrowns(scope, *crowns);
        break;
    case OnAnimationCompletePort:
        // A step that only moves the counter has no model and reports nothing.
        if (_currentTrophyRoadItemModel && _currentTrophyRoadItemModel->TrophyRoadItemModel)
            ClaimedTrophyRoadItemModel.Activate(scope, _currentTrophyRoadItemModel->TrophyRoadItemModel);
        break;
    case NextElementPort:
        ShowNextStep(scope);
        break;
    case DisconnectPort:
        // Forgetting the last value lets the same count run again after a reconnect.
        _lastCrownsValue = NoCrowns;
        CrownsToAdd.Deactivate(scope);
        ClaimedTrophyRoadItemModel.Deactivate(scope);
        break;
    }
}

void TrophyRoadCrownsToAddQueueNode::OnCrowns(const Scope& scope, int crowns) {
    // Stores the new count and compares the old one in a single step. A repeated count must not
    // restart a run in progress.
    if (std::exchange(_lastCrownsValue, crowns) == crowns)
        return;
    Complete.Deactivate(scope);
    BuildQueue(crowns);
    ShowNextStep(scope);
}

// Going from 10 to 50 with unclaimed stops at 20, 40 and 60 queues 20, 40 and a plain step to 50.
// If the last unclaimed stop is at 50 itself, its own step ends the run. A falling count passes no
// stops and gets one plain step.
void TrophyRoadCrownsToAddQueueNode::BuildQueue(int crowns) {
    _crownsAddQueue.clear();
    bool hasStopAhead = false;
    for (const Ref<TrophyRoadItemModel>& model : *_trophyRoadItemModels) {
        if (model->IsClaimed)
            continue;
        hasStopAhead = model->Required() > crowns;
        // Leaving the loop here relies on the list being in road order.
        if (hasStopAhead)
            break;
        if (model->Required() > _currentCrownsNumber)
            _crownsAddQueue.push_back({model, model->Required()});
    }
    if (hasStopAhead || _crownsAddQueue.empty() || _crownsAddQueue.back().Step != crowns)
        _crownsAddQueue.push_back({nullptr, crowns});
    // Must follow the loop, which still needs the previous count as its lower bound.
    _currentCrownsNumber = crowns;
}

void TrophyRoadCrownsToAddQueueNode::ShowNextStep(const Scope& scope) {
    if (_crownsAddQueue.empty()) {
        _currentTrophyRoadItemModel.reset();
        return Complete.Activate(scope);
    }
    _currentTrophyRoadItemModel = _crownsAddQueue.front();
    _crownsAddQueue.pop_front();
    CrownsToAdd.Activate(scope, _currentTrophyRoadItemModel->Step);
}
