/*
 * Turns a dialog from the data into a question that code can await. Ask finds the node for the
 * dialog, Open shows it and hands out a task, and a press on one of its ports completes that task.
 * The pending answer doubles as the sign that the dialog is open.
 */
#include "standin/services/LocalDialogNode.h"

#include "engine/assets/Assets.h"

namespace Standin {

void LocalDialogNode::Describe(TypeBuilder<LocalDialogNode>& type) {
    type.Port("Accept", AcceptPort);
    type.Port("Decline", DeclinePort);
    type.Field("Dialog", &LocalDialogNode::Dialog).Required();
    type.Field("CountdownSeconds", &LocalDialogNode::CountdownSeconds);
    type.Field("Shown", &LocalDialogNode::Shown);
    type.Field("SecondsLeft", &LocalDialogNode::SecondsLeft);
    type.Field("Progress", &LocalDialogNode::Progress);
    type.Field("TimeIsUp", &LocalDialogNode::TimeIsUp);
    type.Field("Accepted", &LocalDialogNode::Accepted);
    type.Field("Declined", &LocalDialogNode::Declined);
}

Task<bool> LocalDialogNode::Ask(LocalDialog dialog, std::optional<bool> standing) {
    for (const Handle<LocalDialogNode>& node : Assets::All<LocalDialogNode>())
        if (node->Dialog == dialog)
            co_return co_await node->Open(standing);
    // A missing node must still give an answer, or the caller would wait forever.
    co_return false;
}

void LocalDialogNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    // Taking the answer out first closes the question, so a second press finds nothing and is
    // ignored. The result is set last, when the outputs are already off and the caller may ask
    // again.
    const std::optional<CompletionSource<bool>> answer = std::exchange(_answer, std::nullopt);
    if (!answer)
        return;
    _countdown.Cancel();
    DeactivateOutputs(Board::Scope::Global);
    answer->TrySetResult(port == AcceptPort);
}

Task<bool> LocalDialogNode::Open(std::optional<bool> standing) {
    // A second caller shares the open question and its answer; its own standing answer is not
    // shown.
    if (_answer)
        return _answer->GetTask();
    const Task<bool> answer = _answer.emplace().GetTask();
    CountDown(_countdown.Renew());
    if (standing)
        (*standing ? Accepted : Declined).ActivateGlobal();
    Shown.ActivateGlobal();
    return answer;
}

Task<> LocalDialogNode::CountDown(CancellationToken closed) {
    const auto length = static_cast<float>(CountdownSeconds);
    // With a length of 5 and 1.2 seconds passed, SecondsLeft is 4 and Progress 0.24. A length of 0
    // skips the loop, so nothing is divided by zero and the time is up without a wait.
    for (float passed = 0; passed < length; passed += Time::Delta()) {
        SecondsLeft.ActivateGlobal(Math::CeilToInt(length - passed));
        Progress.ActivateGlobal(passed / length);
        co_await NextFrame(closed);
    }
    SecondsLeft.DeactivateGlobal();
    Progress.ActivateGlobal(1.0f);
    TimeIsUp.ActivateGlobal();
}

} // namespace Standin
