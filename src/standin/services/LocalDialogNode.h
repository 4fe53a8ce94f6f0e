#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace Standin {

NAMED_ENUM(LocalDialog, Consent, RewardedVideo, Interstitial, Review);

/// The real services bring their own screens. The local ones borrow screens from the data, each through one of these.
class LocalDialogNode final : public Board::ActionNode {
public:
    static constexpr int AcceptPort = 0;
    static constexpr int DeclinePort = 1;

    static void Describe(TypeBuilder<LocalDialogNode>& type);

    /// Shows the dialog, unless it is open already, and tells whether it was accepted. Without a node it is declined.
    /// A question asked again shows the answer that stands.
    static Task<bool> Ask(LocalDialog dialog, std::optional<bool> standing = std::nullopt);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    LocalDialog Dialog{};
    int CountdownSeconds = 0;

    Board::Output Shown;
    /// An int, while the countdown runs.
    Board::Output SecondsLeft;
    /// From 0 to 1.
    Board::Output Progress;
    Board::Output TimeIsUp;
    /// The answer given before, while the dialog is open.
    Board::Output Accepted;
    Board::Output Declined;

private:
    Task<bool> Open(std::optional<bool> standing);
    Task<> CountDown(CancellationToken closed);

    std::optional<CompletionSource<bool>> _answer;
    CancellationSource _countdown;
};

} // namespace Standin
