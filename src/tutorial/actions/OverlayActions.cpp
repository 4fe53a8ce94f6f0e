/*
 * Builds the running half of the tutorial's overlay actions: executables that show a pointing
 * hand, a highlight or a tooltip, or mark the active step as done. CreateExecutable finds the
 * overlay through a selector and returns either such an executable or a do-nothing one when the
 * overlay is missing. An executable puts its widget up in OnEnter, keeps it up to date or reports
 * its status in Update, and takes it down in OnExit. Overlays and targets are held by handles that
 * can become empty when the object is destroyed, so they are tested again while the step runs.
 */
#include "tutorial/actions/OverlayActions.h"

#include "framework/utils/GeometryUtils.h"
#include "script/execution/ControlFlow.h"
#include "script/execution/ObservableSelectorExecutable.h"
#include "tutorial/overlays/UIHandOverlay.h"
#include "tutorial/overlays/UIHighlightOverlay.h"
#include "tutorial/steps/UITutorialOverlay.h"

namespace Tutorial::inline Actions {

using Engine::RectTransform;
using HVUtils::Scripting::DoNothingBehavior;
using HVUtils::Scripting::ExecutionStatus;
using HVUtils::Scripting::ObservableSelectorExecutable;
using enum ExecutionStatus;

namespace {

/// Follows a rectangle that is turned or skewed. One without an area gives the origin.
Vec2 PointInside(const RectTransform& rectangle, Vec2 uv) {
    // Two lines are crossed: one joins the left and right sides at height uv.y, the other joins
    // the bottom and top sides at uv.x. For corners (0,0), (0,100), (200,100), (200,0) and uv
    // (0.8, 0.3), the lines y = 30 and x = 160 meet at (160, 30).
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectangle.WorldCorners();
    const auto along = [](Vec2 from, Vec2 to, float fraction) { return glm::mix(from, to, fraction); };
    return HVUtils::GeometryUtils::LineIntersection(along(bottomLeft, topLeft, uv.y),
                                                    along(bottomRight, topRight, uv.y), along(topLeft, topRight, uv.x),
                                                    along(bottomLeft, bottomRight, uv.x))
        .value_or(Vec2(0));
}

/// Has a hand while it runs.
class HandExecutable : public IExecutable {
public:
    explicit HandExecutable(const Handle<UITutorialOverlay>& overlay) : _overlay(overlay) {}

    // The hand belongs to this executable, so leaving the step by success or by interruption has
    // to remove it here.
    void OnExit() override {
        if (_hand)
            _hand->Destroy();
    }

protected:
    // Call it once per run: a second hand would replace the handle of the first, which OnExit
    // could then no longer destroy.
    void CreateHand(Vec2 position) { _hand = _overlay->HandOverlay->CreateHand(position); }

    void MoveHand(Vec3 position) {
        if (_hand)
            _hand->MoveToPosition(position);
    }

private:
    Handle<UITutorialOverlay> _overlay;
    Handle<UIHand> _hand;
};

// Works out the point anew at each update, so the hand stays on a target that moves, turns or
// changes size. A target already gone at OnEnter gets no hand, and the first Update then succeeds.
class FollowHandExecutable final : public HandExecutable {
public:
    FollowHandExecutable(const Handle<UITutorialOverlay>& overlay, const Handle<RectTransform>& target, Vec2 uv)
        : HandExecutable(overlay), _transform(target), _uvInsideRect(uv) {}

    void OnEnter() override {
        if (_transform)
            CreateHand(PointInside(*_transform, _uvInsideRect));
    }

    ExecutionStatus Update() override {
        if (!_transform)
            return Success;
        MoveHand(Vec3(PointInside(*_transform, _uvInsideRect), 0));
        return InProgress;
    }

private:
    Handle<RectTransform> _transform;
    Vec2 _uvInsideRect;
};

// Glides the hand between two rectangles, and leaves its removal to the base class's OnExit.
class HandAnimExecutable final : public HandExecutable {
public:
    HandAnimExecutable(const Handle<UITutorialOverlay>& overlay, const Handle<RectTransform>& source,
                       const Handle<RectTransform>& target, float seconds)
        : HandExecutable(overlay), _sourceTransform(source), _targetTransform(target), _seconds(seconds) {}

    void OnEnter() override {
        if (_sourceTransform)
            CreateHand(_sourceTransform->Position());
        _animationStarted = Time::NowExact();
    }

    ExecutionStatus Update() override {
        // Losing either end finishes the step early, as there is no path left to follow.
        if (!_sourceTransform || !_targetTransform)
            return Success;
        // The subtraction is done in double and only the small difference is narrowed; narrowing
        // the clock values first could lose the fractions of a second.
        const auto elapsed = static_cast<float>(Time::NowExact() - _animationStarted);
        // smoothstep is undefined when its two edges are equal, so a duration of zero or less
        // jumps straight to the end. With 2 seconds, 0.5 s gives about 0.16, 1 s gives 0.5, and
        // later times are held at 1.
        const float progress = _seconds > 0 ? glm::smoothstep(0.0f, _seconds, elapsed) : 1;
        // Both positions are read again at each update, so the path follows rectangles that move
        // meanwhile.
        MoveHand(glm::mix(_sourceTransform->Position(), _targetTransform->Position(), progress));
        // The hand has already been moved with progress 1 when this succeeds, so it reaches the
        // target before OnExit destroys it.
        return elapsed > _seconds ? Success : InProgress;
    }

private:
    Handle<RectTransform> _sourceTransform;
    Handle<RectTransform> _targetTransform;
    float _seconds;
    double _animationStarted = 0;
};

// Keeps one highlight on one target. The id from ShowHighlight ties the later update and hide
// calls to it, and is -1 while nothing is shown.
class HighlightObjectBehavior final : public IExecutable {
public:
    HighlightObjectBehavior(const Handle<UIHighlightOverlay>& overlay, const Handle<RectTransform>& target,
                            float roundness)
        : _overlay(overlay), _targetTransform(target), _roundness(roundness) {}

    void OnEnter() override {
        if (_targetTransform)
            _handle = _overlay->ShowHighlight(*_targetTransform, _roundness);
    }

    ExecutionStatus Update() override {
        if (!_targetTransform) {
            // OnExit calls Hide as well; by then the id has been exchanged for -1, so the old one
            // is not passed twice.
            Hide();
            return Success;
        }
        _overlay->UpdateHighlight(_handle, *_targetTransform, _roundness);
        return InProgress;
    }

    void OnExit() override { Hide(); }

private:
    /// Once only: the id may be somebody else's afterwards.
    void Hide() {
        if (_overlay)
            _overlay->HideHighlight(std::exchange(_handle, -1));
    }

    Handle<UIHighlightOverlay> _overlay;
    Handle<RectTransform> _targetTransform;
    float _roundness;
    int _handle = -1;
};

// Ends through an event: OnClick merely records Success, and the next Update reports it.
class ShowTooltipExecutable final : public IExecutable {
public:
    ShowTooltipExecutable(const Handle<TutorialTooltip>& tooltip, Engine::LocalizedString text,
                          TutorialTooltip::Sound voiceLine, bool canClose)
        : _tooltip(tooltip), _localizedString(std::move(text)), _voiceLine(voiceLine), _canClose(canClose) {}

    void OnEnter() override {
        // Set again on entry, so that a click from an earlier run cannot finish a new one at once.
        _currentStatus = InProgress;
        _tooltip->ShowTooltip(_localizedString, _voiceLine, _canClose);
        // Without this subscription nothing changes the status, so a tooltip that cannot be closed
        // stays InProgress.
        if (_canClose)
            _tooltip->Clicked.Subscribe({this, &ShowTooltipExecutable::OnClick});
    }

    ExecutionStatus Update() override { return _currentStatus; }

    void OnExit() override {
        if (!_tooltip)
            return;
        // The subscription holds a plain pointer to this executable and must go before the
        // executable does.
        _tooltip->Clicked.Unsubscribe({this, &ShowTooltipExecutable::OnClick});
        _tooltip->HideTooltip();
    }

private:
    void OnClick() { _currentStatus = Success; }

    Handle<TutorialTooltip> _tooltip;
    Engine::LocalizedString _localizedString;
    TutorialTooltip::Sound _voiceLine;
    bool _canClose;
    ExecutionStatus _currentStatus = InProgress;
};

class MarkCompletedExecutable final : public IExecutable {
public:
    explicit MarkCompletedExecutable(const Handle<UITutorialOverlay>& overlay) : _overlay(overlay) {}

    void OnEnter() override { _overlay->MarkActiveStepAsCompleted(); }
    ExecutionStatus Update() override { return Success; }

private:
    Handle<UITutorialOverlay> _overlay;
};

/// An `Executable(overlay, target, setting)` for each target.
template <class Executable, class Overlay, class Setting>
Ref<IExecutable> ForEachTarget(const Handle<Overlay>& overlay, const Selector<RectTransform>& targets,
                               Setting setting) {
    // Tested before the selector is set up, so the executables made below can use the overlay in
    // OnEnter without a test of their own.
    if (!overlay)
        return DoNothingBehavior::Success();
    // The lambda copies its captures because it is kept and called for targets after this function
    // has returned.
    return ObservableSelectorExecutable<RectTransform>::WaitFirst(
        targets, [=](const Handle<RectTransform>& target) { return MakeRef<Executable>(overlay, target, setting); });
}

} // namespace

Ref<IExecutable> ShowHandByTagAction::CreateExecutable() const {
    return ForEachTarget<FollowHandExecutable>(_overlaySelector->TryGetFirst(), _targetSelector, _uv);
}

Ref<IExecutable> HighlightUiObjectAction::CreateExecutable() const {
    return ForEachTarget<HighlightObjectBehavior>(_highlightOverlaySelector->TryGetFirst(), _targetSelector,
                                                  _roundness);
}

Ref<IExecutable> ShowTooltipAction::CreateExecutable() const {
    if (const Handle<UITutorialOverlay> overlay = _overlayObject->TryGetFirst())
        return MakeRef<ShowTooltipExecutable>(overlay->Tooltip, _text, _voiceLine, _canClose);
    return DoNothingBehavior::InProgress();
}

Ref<IExecutable> HandAnimationAction::CreateExecutable() const {
    const Handle<UITutorialOverlay> overlay = _overlayObject->TryGetFirst();
    // Source and target are looked up once, here. An object that gets the tag later is not picked
    // up by the running animation.
    const Handle<RectTransform> source = _source->TryGetFirst(), target = _target->TryGetFirst();
    if (overlay && source && target)
        return MakeRef<HandAnimExecutable>(overlay, source, target, _animationTime);
    return DoNothingBehavior::Success();
}

Ref<IExecutable> MarkSelfCompletedAction::CreateExecutable() const {
    if (const Handle<UITutorialOverlay> overlay = _overlayObject->TryGetFirst())
        return MakeRef<MarkCompletedExecutable>(overlay);
    return DoNothingBehavior::Success();
}

} // namespace Tutorial::inline Actions
