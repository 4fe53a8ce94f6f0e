#pragma once

#include "board/Node.h"
#include "engine/tasks/Task.h"

namespace ResourceAnimation {

class IResourceAnimatorController {
public:
    virtual ~IResourceAnimatorController() = default;

    /// Shows one flying item, and calls back with its amount when it has arrived.
    virtual void StartResourceItemAnimation(int amount, Callback<int> completedCallback) = 0;
};

/// Splits a gain into flying items, and counts a counter up as they land. The balance alone shows nothing; each gain
/// starts the count again from it.
class ResourceAnimationNode final : public Board::Node {
public:
    static constexpr int CurrentValuePortId = 0;
    static constexpr int DeltaValuePortId = 1;

    static void Describe(TypeBuilder<ResourceAnimationNode>& type);
    void Validate(DataCheck& check) override;

    /// There is one spawner at a time: the last to subscribe.
    void Subscribe(const Handle<IResourceAnimatorController>& controller) { _controller = controller; }
    void Unsubscribe(const Handle<IResourceAnimatorController>& controller);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int) override {}

    Board::Output CurrentValue;
    Board::Output ResourceItemAnimationCompleted;
    bool CurrentValueAlreadyContainsDelta = false;
    float SecondsBetweenSpawns = 0;
    /// Sets the size of an item's part; a gain can take up to twice as many items.
    int MaxSpawns = 100;

private:
    void StartAnimation(int delta);
    Task<> Spawn(int delta, CancellationToken token);
    void OnItemLanded(int amount);

    Handle<IResourceAnimatorController> _controller;
    CancellationSource _cts;
    int _currentAnimatedValue = 0;
    int _currentValueSource = 0;
};

} // namespace ResourceAnimation
