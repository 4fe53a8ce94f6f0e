#pragma once

#include "board/Node.h"
#include "meta/trophyroad/TrophyRoadItemModel.h"

/// Where a number of crowns, given as a float, stands on the road. Stops are numbered from 1, and 0 is none.
class TrophyRoadStatusNode final : public Board::Node {
public:
    static constexpr int AllTrophyRoadItemModelsPort = 0, CurrentCrownsNumberPort = 1;
    static void Describe(TypeBuilder<TrophyRoadStatusNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Board::Output ItemsCount;
    /// The next reward is the first that is neither claimed nor reached, and the last reward the one before it.
    Board::Output LastRewardNumber;
    Board::Output LastRewardRequired;
    Board::Output NextRewardNumber;
    Board::Output NextRewardRequired;
    /// The stops on either side of the crowns, claimed or not. On a stop, both are that one.
    Board::Output LeftItemNumber;
    Board::Output LeftItemRequired;
    Board::Output RightItemNumber;
    Board::Output RightItemRequired;

private:
    struct Stop {
        int Number = 0;
        int Required = 0;
    };

    std::pair<Stop, Stop> LastAndNextReward() const;
    std::pair<Stop, Stop> LeftAndRightItem() const;

    Ref<TrophyRoadItemModelList> _trophyRoadItemModels = MakeRef<TrophyRoadItemModelList>();
    float _currentCrownsNumber = 0;
};
