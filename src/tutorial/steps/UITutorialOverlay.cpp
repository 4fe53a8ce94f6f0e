/*
 * Drives the scripts of the tutorial's steps. A requirement node that comes on leads to
 * TryStartStep, which either queues the step or hands it to PlayStep; Update then runs the script
 * until it is no longer in progress, stops it and takes the next from the queue. Scripts may stop
 * or replace their own step while they are being called, so OnEnter and Update go through
 * CallActive. It shares _activeBehavior and _calledBehavior with StopActive to settle which of the
 * two calls OnExit.
 */
#include "tutorial/steps/UITutorialOverlay.h"

#include "base/Quote.h"
#include "engine/render/Gui.h"
#include "framework/debugger/Debugger.h"
#include "framework/utils/SimpleButton.h"
#include "toolkit/analytics/AnalyticsEvent.h"
#include "tutorial/actions/TutorialCompilationData.h"
#include "tutorial/overlays/TutorialTooltip.h"
#include "tutorial/overlays/UIHandOverlay.h"

namespace Tutorial {

namespace Debugger = HVUtils::Debugger;
using HVUtils::Scripting::ExecutionStatus;

void UITutorialOverlay::Describe(TypeBuilder<UITutorialOverlay>& type) {
    type.Field("Steps", &UITutorialOverlay::Steps).Required();
    type.Field("TutorialCompilationData", &UITutorialOverlay::TutorialCompilationData).Required();
    type.Field("TutorialIsPlaying", &UITutorialOverlay::TutorialIsPlaying);
    type.Field("StartedAnalyticsEvent", &UITutorialOverlay::StartedAnalyticsEvent).Required();
    type.Field("CompletedAnalyticsEvent", &UITutorialOverlay::CompletedAnalyticsEvent).Required();
    type.Field("Tooltip", &UITutorialOverlay::Tooltip).Required();
    type.Field("HandOverlay", &UITutorialOverlay::HandOverlay).Required();
    type.Field("SkipButton", &UITutorialOverlay::SkipButton);
}

void UITutorialOverlay::Validate(DataCheck& check) {
    // Looking for mistakes goes through the script of each step, so it is left to the thorough
    // check.
    if (!check.IsThorough())
        return;
    // An unset entry is passed over here, as the collection's own Validate reports it.
    for (const Handle<TutorialStepData>& step : Steps->Items)
        if (const auto mistake = step ? TutorialCompilationData->FindMistake(step->Script) : std::nullopt)
            check.Error("The script of {} ({}) does not compile: {}", Quote(step->Path()), step->Location(), *mistake);
}

void UITutorialOverlay::Awake() {
    _logger = Debugger::CreateLogger("Tutorial/Log").Tagged(Name());
    Debugger::Display("Tutorial/Stop", Callback<>(this, &UITutorialOverlay::StopActive));
    Debugger::Display("Tutorial/Skip", Callback<>(this, [this] { Steps->MarkAllStepsAsCompleted(); }));
    Debugger::Display("Tutorial/Reset", Callback<>(this, [this] { Steps->ClearAllCompletionMarks(); }));
    for (const Handle<TutorialStepData>& step : Steps->Items)
        RegisterStep(step);
    if (SkipButton)
        SkipButton->Clicked.Subscribe({this, &UITutorialOverlay::OnSkipButtonClick});
    ShowSkipButton(false);
}

// The debugger's Run entry goes straight to PlayStep, so it ignores both availability and the
// queue. The callbacks hold their own handle to the step because they outlive this call.
void UITutorialOverlay::RegisterStep(const Handle<TutorialStepData>& tutorialStep) {
    const std::string& name = tutorialStep->Name();
    _logger.Info("Registered step: {}", name);
    Debugger::Display("Tutorial/Run/" + name, Callback<>(this, [this, tutorialStep] { PlayStep(tutorialStep); }));
    const auto draw = [tutorialStep](Rect area) {
        Engine::Gui::Label(area, Format("{}", tutorialStep->IsCompleted()));
    };
    Debugger::Display("Tutorial/Completed/" + name, {100, 20}, {this, draw});
}

void UITutorialOverlay::OnEnable() {
    // A node that is already on calls TryStartStep during this loop. If several are on, the first
    // available step in the order of Items starts and those after it are queued.
    for (const Handle<TutorialStepData>& step : Steps->Items)
        step->SubscribeToRequirementNode({this, &UITutorialOverlay::TryStartStep});
}

void UITutorialOverlay::OnDisable() {
    // Unsubscribing comes before StopActive, so that a requirement node which a script brings on
    // in its OnExit no longer reaches TryStartStep.
    for (const Handle<TutorialStepData>& step : Steps->Items)
        step->UnsubscribeFromRequirementNode();
    _activeStepQueue.clear();
    StopActive();
}

// Availability is not checked on queuing but when the step's turn comes, since the running step
// may change it. A step that is unavailable by then is dropped.
void UITutorialOverlay::TryStartStep(const Handle<TutorialStepData>& tutorialStepData) {
    if (_activeBehavior)
        _activeStepQueue.push_back(tutorialStepData);
    else if (tutorialStepData->IsAvailable())
        PlayStep(tutorialStepData);
}

void UITutorialOverlay::PlayStep(const Handle<TutorialStepData>& tutorialStep) {
    if (tutorialStep == _activeStep) {
        _logger.Info("Tried to start {} but it is already active", tutorialStep->Name());
        return;
    }
    // The old step ends before the new script is compiled, so if Compile throws, no step is left
    // active.
    StopActive();
    _logger.Info("Playing {}", tutorialStep->Name());
    _activeBehavior = TutorialCompilationData->Compile(tutorialStep->Script)->CreateExecutable();
    // Set before OnEnter, so that the script can already mark or stop its own step from there.
    _activeStep = tutorialStep;
    // If OnEnter has stopped or replaced its own step, going on would show the skip button and
    // send the started event for a step that no longer runs.
    if (!CallActive([](IExecutable& script) { script.OnEnter(); }))
        return;

    if (TutorialIsPlaying)
        TutorialIsPlaying->Activate(Board::Scope::Global);
    ShowSkipButton(tutorialStep->ShowSkipButton);
    if (const auto key = tutorialStep->TryGetAnalyticsEventName())
        StartedAnalyticsEvent->TriggerWithSingleArg(*key);
}

void UITutorialOverlay::Update() {
    if (!_activeBehavior)
        return;
    ExecutionStatus status{};
    // When CallActive returns false, the script has ended its own step, and _activeStep may be
    // null or already name another one.
    if (!CallActive([&](IExecutable& script) { status = script.Update(); }) || status == ExecutionStatus::InProgress)
        return;

    _logger.Info("Finished {0} with status {1}", _activeStep->Name(), status);
    // Must come before TryStartStep, which would otherwise see a running script and put the next
    // step back in the queue.
    StopActive();
    if (!_activeStepQueue.empty()) {
        // Copied, because pop_front destroys the element that front refers to.
        const Handle<TutorialStepData> next = _activeStepQueue.front();
        _activeStepQueue.pop_front();
        TryStartStep(next);
    }
}

// The local Ref keeps the script alive even if the call clears _activeBehavior. Calls can nest:
// when A plays B from its Update, B's OnEnter runs inside A's call, _calledBehavior goes back to A
// afterwards, and A gets its OnExit once its own call returns.
bool UITutorialOverlay::CallActive(FunctionRef<void(IExecutable&)> call) {
    const Ref<IExecutable> script = _activeBehavior;
    const Ref<IExecutable> outer = std::exchange(_calledBehavior, script);
    const auto finish = [&] {
        _calledBehavior = outer;
        if (script != _activeBehavior)
            script->OnExit();
    };
    try {
        call(*script);
    } catch (...) {
        // An exception must not leave _calledBehavior pointing at this script, or a later
        // StopActive would wait for a call that is over and skip its OnExit.
        finish();
        throw;
    }
    finish();
    return script == _activeBehavior;
}

void UITutorialOverlay::StopActive() {
    ShowSkipButton(false);
    // It counts as running while it exits, so that a step which it sets off is queued.
    if (_activeBehavior && _activeBehavior != _calledBehavior) {
        const Ref<IExecutable> outer = std::exchange(_calledBehavior, _activeBehavior);
        // The copied Ref holds the script throughout OnExit, whatever happens to _activeBehavior
        // meanwhile. If OnExit calls StopActive, the script counts as being called and is not
        // exited a second time.
        Ref(_activeBehavior)->OnExit();
        _calledBehavior = outer;
    }
    _activeBehavior = nullptr;
    if (const Handle<TutorialStepData> step = std::exchange(_activeStep, nullptr))
        _logger.Info("Stopped step {}", step->Name());
    if (TutorialIsPlaying)
        TutorialIsPlaying->Deactivate(Board::Scope::Global);
}

void UITutorialOverlay::MarkActiveStepAsCompleted() {
    _logger.Info("mark-self");
    // Kept in a local handle, so that the marks go to this step even if the event's listeners
    // change _activeStep.
    const Handle<TutorialStepData> step = _activeStep;
    if (!step)
        return;
    _logger.Info("Marking active step ({}) as completed", step->Name());
    if (const auto key = step->TryGetAnalyticsEventName())
        CompletedAnalyticsEvent->TriggerWithSingleArg(*key);
    step->MarkSelfAsCompleted();
    step->MarkOthersAsCompleted();
}

void UITutorialOverlay::OnSkipButtonClick() {
    if (!_activeStep || !_activeStep->ShowSkipButton)
        return;
    StopActive();
    // Marks all steps, not just the one that was skipped. Those still queued then fail
    // IsAvailable, except where AlwaysAvailable is set.
    Steps->MarkAllStepsAsCompleted();
}

void UITutorialOverlay::ShowSkipButton(bool shown) {
    if (SkipButton)
        SkipButton->GetGameObject().SetActive(shown);
}

} // namespace Tutorial
