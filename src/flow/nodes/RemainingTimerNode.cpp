/*
 * Runs one countdown coroutine per scope, which refreshes the text until the end has passed and
 * then raises `Completed`. A new timestamp or a deactivation cancels the scope's countdown through
 * its cancellation source.
 */
#include "flow/nodes/RemainingTimerNode.h"

#include "engine/text/Localization.h"
#include "framework/utils/DateTimeUtils.h"
#include "toolkit/utils/Conventions.h"

namespace Nodes {

namespace {

/// From the table `Time`, in the language shown; the short English ones without it.
Conventions::TimeUnits ShownUnits() {
    // Looked up at each refresh, so a change of language shows with the next text.
    const Handle<Engine::StringTable> table = Engine::StringTable::Find("Time");
    if (!table)
        return {};
    return {table->Text("days"), table->Text("hours"), table->Text("minutes"), table->Text("seconds")};
}

} // namespace

void RemainingTimerNode::Describe(TypeBuilder<RemainingTimerNode>& type) {
    type.Field("RemainingText", &RemainingTimerNode::RemainingText);
    type.Field("Completed", &RemainingTimerNode::Completed);
    type.Field("GraceTimeSeconds", &RemainingTimerNode::GraceTimeSeconds);
}

void RemainingTimerNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    const auto timestamp = arg.TryGet<std::int64_t>();
    // Any other type is ignored, and a running countdown carries on.
    if (!timestamp)
        return;
    // The old countdown must be cancelled and its outputs cleared before the new one writes to the
    // same scope.
    OnPortDeactivated(scope, port);
    CountDown(scope, static_cast<double>(*timestamp) + GraceTimeSeconds, _cancellationTokenSources[scope].Renew());
}

void RemainingTimerNode::OnPortDeactivated(const Board::Scope& scope, int) {
    // The entry outlives a finished countdown, so this also switches `Completed` off. `extract`
    // takes it out of the map before any listener runs.
    if (const auto entry = _cancellationTokenSources.extract(scope)) {
        entry.mapped().Cancel();
        DeactivateOutputs(scope);
    }
}

Task<> RemainingTimerNode::CountDown(Board::Scope scope, double end, CancellationToken token) {
    Completed.Deactivate(scope);
    for (;;) {
        const auto remaining = HVUtils::DateTimeUtils::RemainingUntilServerTimestamp(end);
        RemainingText.Activate(scope, Conventions::TimespanToString(remaining, ShownUnits()));
        const double seconds = remaining.count();
        // Zero still counts as running, so completion comes just after the end.
        if (seconds < 0)
            break;
        // The text shows seconds only in the last minute.
        co_await Delay(seconds <= 60 ? 1 : static_cast<float>(std::min(seconds - 60, 60.0)), token);
    }
    Completed.Activate(scope);
    // `Completed` may have started the next countdown, whose text must stay.
    if (!token.IsCancelled())
        RemainingText.Deactivate(scope);
}

} // namespace Nodes
