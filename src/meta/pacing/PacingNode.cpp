/*
 * Decides whether a signal may pass by checking a text condition against named numbers. Each
 * signal first raises the counters, then refreshes the numbers, then evaluates the condition;
 * passing resets the counters and records the time. The overall counter and time are loaded in
 * Initialize and written back to preferences, while the session ones start from zero with the
 * node.
 */
#include "meta/pacing/PacingNode.h"

#include "engine/os/Preferences.h"
#include "engine/scene/Random.h"
#include "framework/debugger/Debugger.h"
#include "meta/pacing/PacingService.h"
#include "toolkit/utils/ConditionUtils.h"
#include "toolkit/utils/PlayerPrefsUtils.h"

namespace Pacing {

void PacingNode::Describe(TypeBuilder<PacingNode>& type) {
    type.Port("Signal", SignalPort);
    type.Port("Condition", ConditionPort);
    type.Field("Output", &PacingNode::Output);
    type.Field("DefaultCondition", &PacingNode::DefaultCondition);
}

// Must run before the first signal, which would otherwise count from 0 and overwrite the stored
// counter.
void PacingNode::Initialize() {
    _logger = HVUtils::Debugger::CreateLogger("Logs/Pacing").Tagged(Name());
    _lastActivationTimeGlobal = PlayerPrefsUtils::GetLong(GetPlayerPrefsLastActivationTimeKey());
    _timesSinceLastActivationGlobal = Engine::Preferences::GetInt(GetPlayerPrefsTimesSinceLastActivationXKey());
}

void PacingNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    if (port == SignalPort && CheckCondition())
        Output.Activate(scope, arg);
    else if (port == ConditionPort && arg.Is<std::string>())
        _conditionOverride = arg.Get<std::string>();
}

// Deactivation is passed on without a check, even if the signal itself was held back.
void PacingNode::OnPortDeactivated(const Board::Scope& scope, int port) {
    if (port == SignalPort)
        Output.Deactivate(scope);
    else if (port == ConditionPort)
        _conditionOverride.reset();
}

bool PacingNode::CheckCondition() {
    // Counted before the check, so the current signal is included. From 0, "times >= 3" refuses
    // two signals and passes the third, then counts from 0 again. Adding 1LL does the sum in a
    // wider type, so the largest int does not overflow.
    _timesSinceLastActivationGlobal = Math::Saturate<int>(_timesSinceLastActivationGlobal + 1LL);
    ++_timesSinceLastActivationThisSession;
    const std::int64_t now = PacingService::Now();
    FillState(now);

    const std::string& condition = _conditionOverride ? *_conditionOverride : DefaultCondition;
    const bool holds = ConditionUtils::Check(condition, _state);
    _logger.Info("Condition {0} result: {1}", condition, holds);
    if (holds) {
        _timesSinceLastActivationGlobal = _timesSinceLastActivationThisSession = 0;
        // Until this first happens in a session, the session time is 0, so "sinceLastThisSession"
        // is the whole Unix time and passes any ordinary minimum wait.
        _lastActivationTimeGlobal = _lastActivationTimeThisSession = now;
        PlayerPrefsUtils::SetLong(GetPlayerPrefsLastActivationTimeKey(), now);
    }
    // Saved after refusals too, so signals that were held back still count in the next run. The
    // time is saved only on a pass.
    Engine::Preferences::SetInt(GetPlayerPrefsTimesSinceLastActivationXKey(), _timesSinceLastActivationGlobal);
    return holds;
}

// Rewrites each named number on every check, including a newly drawn "random". These names are
// what conditions refer to, so renaming one affects the conditions that use it.
void PacingNode::FillState(std::int64_t now) {
    const PacingService& service = PacingService::Instance();
    const auto set = [&](const char* name, auto value) { _state[name] = static_cast<float>(value); };
    // Subtracts in double before the result becomes a float. Present Unix times as floats are 128
    // seconds apart, so subtracting floats would lose short gaps.
    const auto since = [&](std::int64_t time) { return static_cast<double>(now) - static_cast<double>(time); };
    set("times", _timesSinceLastActivationGlobal);
    set("timesThisSession", _timesSinceLastActivationThisSession);
    set("session", service.CurrentSessionNumber);
    set("streakTotal", service.GamesStreakTotal());
    set("streakThisSession", service.StreakThisSession);
    set("sinceStart", service.SecondsSinceStart());
    set("sinceLast", since(_lastActivationTimeGlobal));
    set("sinceLastThisSession", since(_lastActivationTimeThisSession));
    set("gamesTotal", service.GamesPlayedTotal());
    set("gamesThisSession", service.GamesThisSession);
    set("collectionSize", service.CollectionSize());
    set("lastSession", service.LastSessionTime);
    set("sinceLastSession", service.SecondsSinceLastSessionStart());
    set("now", now);
    set("random", Random::Fraction());
}

} // namespace Pacing
