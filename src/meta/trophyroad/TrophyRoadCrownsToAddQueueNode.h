#pragma once

#include "board/NodeBases.h"
#include "meta/trophyroad/TrophyRoadItemModel.h"

#include <deque>

struct TrophyRoadItemModelStepPair {
    /// Empty for a step that only moves the counter.
    Ref<::TrophyRoadItemModel> TrophyRoadItemModel;
    /// The crowns that the counter runs to.
    int Step = 0;
};

/// Splits a change of the crowns into steps: one to each unclaimed stop on the way, and one to the new count.
class TrophyRoadCrownsToAddQueueNode final : public Board::ActionNode {
public:
    static constexpr int AllTrophyRoadItemModelsPort = 0, CrownsNumberPort = 1, OnAnimationCompletePort = 2,
                         NextElementPort = 3, DisconnectPort = 4;
    static void Describe(TypeBuilder<TrophyRoadCrownsToAddQueueNode>& type);

    void Initialize() override { _lastCrownsValue = NoCrowns; }
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Board::Output CrownsToAdd;
    Board::Output ClaimedTrophyRoadItemModel;
    Board::Output Complete;

private:
    static constexpr int NoCrowns = -1;

    void OnCrowns(const Board::Scope& scope, int crowns);
    void BuildQueue(int crowns);
    void ShowNextStep(const Board::Scope& scope);

    Ref<TrophyRoadItemModelList> _trophyRoadItemModels = MakeRef<TrophyRoadItemModelList>();
    std::deque<TrophyRoadItemModelStepPair> _crownsAddQueue;
    std::optional<TrophyRoadItemModelStepPair> _currentTrophyRoadItemModel;
    /// Where the next run starts. Unlike `_lastCrownsValue`, it outlasts a disconnect.
    int _currentCrownsNumber = 0;
    int _lastCrownsValue = NoCrowns;
};
