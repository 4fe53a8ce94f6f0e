#pragma once

#include "board/Node.h"
#include "engine/tasks/Task.h"

/// Watches a scene object, and says on which side it has left the screen.
class TrophyRoadScrollNavigationButtonsNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<TrophyRoadScrollNavigationButtonsNode>& type);

    void OnPortActivated(const Board::Scope& scope, int, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int) override;

    /// Seconds between two checks.
    float UpdateRate = 0.2f;
    Board::Output LeftButtonIsActive;
    Board::Output RightButtonIsActive;

private:
    Task<> Watch(Board::Scope scope, Handle<GameObject> target, CancellationToken token);
    void StopWatching();

    CancellationSource _cancellationTokenSource;
    std::optional<Board::Scope> _watchedScope;
    bool _lastLeftIsActive = false;
    bool _lastRightIsActive = false;
};
