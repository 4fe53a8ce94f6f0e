/*
 * Polls the x position of one scene object and activates an output for the screen edge it lies
 * beyond. A new target ends the old watch first, so one scope is watched at a time.
 */
#include "meta/trophyroad/TrophyRoadScrollNavigationButtonsNode.h"

#include "engine/os/Display.h"
#include "engine/ui/RectTransform.h"

using Board::Scope;

void TrophyRoadScrollNavigationButtonsNode::Describe(TypeBuilder<TrophyRoadScrollNavigationButtonsNode>& type) {
    type.Field("UpdateRate", &TrophyRoadScrollNavigationButtonsNode::UpdateRate);
    type.Field("LeftButtonIsActive", &TrophyRoadScrollNavigationButtonsNode::LeftButtonIsActive);
    type.Field("RightButtonIsActive", &TrophyRoadScrollNavigationButtonsNode::RightButtonIsActive);
}

void TrophyRoadScrollNavigationButtonsNode::OnPortActivated(const Scope& scope, int, const Value& arg) {
    if (const auto target = arg.TryGet<Handle<GameObject>>()) {
        // This runs before the new scope is stored, because it clears the buttons in the old one.
        StopWatching();
        _watchedScope = scope;
        Watch(scope, *target, _cancellationTokenSource.Renew());
    }
}

void TrophyRoadScrollNavigationButtonsNode::OnPortDeactivated(const Scope& scope, int) {
    // Read first, since StopWatching empties the watched scope.
    const bool isWatched = _watchedScope == scope;
    StopWatching();
    if (!isWatched)
        DeactivateOutputs(scope);
}

Task<> TrophyRoadScrollNavigationButtonsNode::Watch(Scope scope, Handle<GameObject> target, CancellationToken token) {
    const auto show = [&](Board::Output& button, bool& wasShown, bool shown) {
        // A cancelled watch stops at the first test and leaves the flags alone, as they may
        // already belong to the next watch.
        if (!token.IsCancelled() && std::exchange(wasShown, shown) != shown)
            button.SetActive(scope, shown);
    };
    while (target && target->GetComponent<Engine::RectTransform>()) {
        const float x = target->GetTransform().Position().x;
        // With a width of 1080, -1 shows the left button, 1081 the right, and 0 or 1080 neither.
        show(LeftButtonIsActive, _lastLeftIsActive, x < 0);
        show(RightButtonIsActive, _lastRightIsActive, x > static_cast<float>(Engine::Display::Size().x));
        co_await Delay(UpdateRate, token);
    }
    StopWatching();
}

void TrophyRoadScrollNavigationButtonsNode::StopWatching() {
    _cancellationTokenSource.Cancel();
    // The flags have to match the outputs deactivated below, or the next watch would take a hidden
    // button for a shown one.
    _lastLeftIsActive = _lastRightIsActive = false;
    if (const std::optional<Scope> scope = std::exchange(_watchedScope, {}))
        DeactivateOutputs(*scope);
}
