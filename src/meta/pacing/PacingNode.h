#pragma once

#include "board/Node.h"
#include "framework/debugger/Logger.h"

namespace Pacing {

/// Lets a signal through only when a condition holds, as in "gamesTotal >= 3, sinceLast > 600". Its counters are stored
/// under its name, so give each gate a name of its own.
class PacingNode final : public Board::Node {
public:
    static constexpr int SignalPort = 0;
    /// A text that takes the place of `DefaultCondition` while it is active.
    static constexpr int ConditionPort = 1;

    static void Describe(TypeBuilder<PacingNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    /// Counts as a signal.
    bool CheckCondition();

    std::string GetPlayerPrefsLastActivationTimeKey() const { return Name() + "_lastActivationTimeGlobal"; }
    std::string GetPlayerPrefsTimesSinceLastActivationXKey() const {
        return Name() + "_timesSinceLastActivationGlobal";
    }

    Board::Output Output;
    std::string DefaultCondition;

private:
    void FillState(std::int64_t now);

    OrderedMap<std::string, float> _state;
    std::optional<std::string> _conditionOverride;
    HVUtils::Debugger::Logger _logger;
    std::int64_t _lastActivationTimeGlobal = 0;
    std::int64_t _lastActivationTimeThisSession = 0;
    int _timesSinceLastActivationGlobal = 0;
    int _timesSinceLastActivationThisSession = 0;
};

} // namespace Pacing
