#pragma once

#include "base/FunctionRef.h"
#include "board/nodes/Senders.h"
#include "framework/debugger/Logger.h"
#include "script/IAction.h"
#include "tutorial/steps/TutorialStepData.h"

#include <deque>

namespace Analytics {
class AnalyticsEvent;
}

namespace HVUtils {
class SimpleButton;
}

namespace Tutorial {

class TutorialCompilationData;
class TutorialTooltip;
class UIHandOverlay;

/// Runs one step at a time. A step that asks to start meanwhile is queued, and each end of a step tries just one of
/// the queue. Ending marks nothing: that takes `mark-self` or the skip button.
class UITutorialOverlay final : public Component {
public:
    static void Describe(TypeBuilder<UITutorialOverlay>& type);
    void Validate(DataCheck& check) override;

    void TryStartStep(const Handle<TutorialStepData>& tutorialStepData);
    /// Whether or not it is available, and in place of the running step. Throws when its script does not compile.
    void PlayStep(const Handle<TutorialStepData>& tutorialStep);
    /// Leaves the queue as it is.
    void StopActive();
    void MarkActiveStepAsCompleted();

    const Handle<TutorialStepData>& ActiveStep() const { return _activeStep; }

    Handle<TutorialStepCollectionData> Steps;
    Handle<Tutorial::TutorialCompilationData> TutorialCompilationData;
    /// May be unset.
    Handle<Board::SenderNode> TutorialIsPlaying;
    Handle<Analytics::AnalyticsEvent> StartedAnalyticsEvent;
    Handle<Analytics::AnalyticsEvent> CompletedAnalyticsEvent;
    Handle<TutorialTooltip> Tooltip;
    Handle<UIHandOverlay> HandOverlay;
    /// May be unset.
    Handle<HVUtils::SimpleButton> SkipButton;

private:
    using IExecutable = HVUtils::Scripting::IExecutable;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RegisterStep(const Handle<TutorialStepData>& tutorialStep);
    void OnSkipButtonClick();
    void ShowSkipButton(bool shown);

    /// Calls into the running script, and tells whether that is still the running one afterwards.
    bool CallActive(FunctionRef<void(IExecutable&)> call);

    Ref<IExecutable> _activeBehavior;
    /// The script that is being called into. If it stops itself, it is exited once that call has returned.
    Ref<IExecutable> _calledBehavior;
    Handle<TutorialStepData> _activeStep;
    HVUtils::Debugger::Logger _logger;
    std::deque<Handle<TutorialStepData>> _activeStepQueue;
};

} // namespace Tutorial
