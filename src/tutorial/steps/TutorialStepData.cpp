/*
 * Decides whether a step may run and keeps its completion as a number in the preferences, under a
 * path built from PlayerPrefsKey. IsAvailable reads the marks of this step and of those it
 * requires, while the Mark and Clear methods write them. The requirement node reaches the step
 * through OnNodeActivated, which passes the step on to the callback given at subscription. The
 * collection applies the marks to all its steps and checks that their keys differ.
 */
#include "tutorial/steps/TutorialStepData.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/os/Preferences.h"
#include "engine/scene/Random.h"

namespace Tutorial {

namespace Preferences = Engine::Preferences;

namespace {

// Serves both Validate and GeneratePlayerPrefsKey, so that a key offered in an error message is
// made of characters that pass the check.
constexpr std::string_view KeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

void TutorialStepData::Describe(TypeBuilder<TutorialStepData>& type) {
    type.Field("GraphPosition", &TutorialStepData::GraphPosition);
    type.Field("PlayerPrefsKey", &TutorialStepData::PlayerPrefsKey);
    type.Field("AnalyticsKey", &TutorialStepData::AnalyticsKey);
    type.Field("AlwaysAvailable", &TutorialStepData::AlwaysAvailable);
    type.Field("RequireCompletionOf", &TutorialStepData::RequireCompletionOf);
    type.Field("MarkCompletionOf", &TutorialStepData::MarkCompletionOf);
    type.Field("ActivationRequirementNode", &TutorialStepData::ActivationRequirementNode);
    type.Field("ShowSkipButton", &TutorialStepData::ShowSkipButton);
    type.Field("DisableAnalytics", &TutorialStepData::DisableAnalytics);
    type.Field("Script", &TutorialStepData::Script).Required();
}

// A key that was set by hand is kept.
void TutorialStepData::OnLoaded() {
    if (AnalyticsKey.empty())
        AutoFillAnalyticsKey();
}

// A step named "First Battle" gets the key "first_battle".
void TutorialStepData::AutoFillAnalyticsKey() {
    AnalyticsKey = Strings::ToLower(Strings::Replace(Name(), " ", "_"));
}

void TutorialStepData::Validate(DataCheck& check) {
    // A key made up at each start would forget the player's progress, so one is offered for the file instead.
    if (std::ssize(PlayerPrefsKey) != PlayerPrefsKeyLength ||
        PlayerPrefsKey.find_first_not_of(KeyAlphabet) != std::string::npos)
        check.Error("PlayerPrefsKey must be {} letters or digits, such as {}", PlayerPrefsKeyLength,
                    GeneratePlayerPrefsKey(PlayerPrefsKeyLength));
    // IsAvailable dereferences these entries without a check, so an unset one has to be found
    // here.
    if (RequireCompletionOf.Contains(nullptr))
        check.Error("RequireCompletionOf has an unset entry");
}

std::string TutorialStepData::CompletionPlayerPrefsKey(const TutorialStepData& tutorialStep) {
    return "Tutorial/" + tutorialStep.PlayerPrefsKey;
}

std::string TutorialStepData::GeneratePlayerPrefsKey(int length) {
    std::string key;
    while (std::ssize(key) < length)
        key += KeyAlphabet[Random::Range(0, static_cast<int>(KeyAlphabet.size()))];
    return key;
}

// Any stored value other than 1 counts as not completed.
bool TutorialStepData::IsCompleted() const {
    return Preferences::GetInt(CompletionPlayerPrefsKey(*this)) == 1;
}

// AlwaysAvailable outweighs everything else, even the step's own completion. Without it the step
// must be uncompleted and all that it requires completed; an empty list of requirements is met. If
// A requires B and C and just B is completed, A is not available.
bool TutorialStepData::IsAvailable() const {
    const auto isCompleted = [](const Handle<TutorialStepData>& step) { return step->IsCompleted(); };
    return AlwaysAvailable || (!IsCompleted() && std::ranges::all_of(RequireCompletionOf, isCompleted));
}

void TutorialStepData::MarkSelfAsCompleted() const {
    Preferences::SetInt(CompletionPlayerPrefsKey(*this), 1);
}

// Goes one level deep: if A lists B and B lists C, finishing A marks B but not C. An unset entry
// is logged and the rest are still marked.
void TutorialStepData::MarkOthersAsCompleted() const {
    for (const Handle<TutorialStepData>& other : MarkCompletionOf) {
        if (other)
            other->MarkSelfAsCompleted();
        else
            Log::Warning("Cannot mark other step as completed because its null, check MarkCompletionOf of {}",
                         Excerpt(Name()));
    }
}

void TutorialStepData::ClearCompletionMark() const {
    Preferences::DeleteKey(CompletionPlayerPrefsKey(*this));
}

void TutorialStepData::SubscribeToRequirementNode(Callback<Handle<TutorialStepData>> setCallback) {
    if (!ActivationRequirementNode)
        return;
    // Stored before subscribing, because a node that is already on calls OnNodeActivated at once,
    // and that calls _setCallback.
    _setCallback = std::move(setCallback);
    ActivationRequirementNode->Subscribe(Board::Scope::Global, {this, &TutorialStepData::OnNodeActivated},
                                         {this, &TutorialStepData::OnNodeDeactivated});
}

void TutorialStepData::UnsubscribeFromRequirementNode() {
    if (ActivationRequirementNode)
        ActivationRequirementNode->Unsubscribe(Board::Scope::Global, {this, &TutorialStepData::OnNodeActivated},
                                               {this, &TutorialStepData::OnNodeDeactivated});
}

void TutorialStepData::OnNodeActivated() {
    // Set first, so that the callback already finds IsRequirementSatisfied true.
    _isRequirementSatisfied = true;
    _setCallback(Handle<TutorialStepData>(this));
}

// Callers take an empty result to mean that no event is to be sent.
std::optional<std::string> TutorialStepData::TryGetAnalyticsEventName() const {
    return DisableAnalytics || AnalyticsKey.empty() ? std::nullopt : std::optional(AnalyticsKey);
}

// Two steps with the same key would share one completion mark, so finishing either would complete
// both. The first holder of a key passes and each later one is reported.
void TutorialStepCollectionData::Validate(DataCheck& check) {
    BaseCollectionData::Validate(check);
    List<std::string> keys;
    for (const Handle<TutorialStepData>& step : Items) {
        if (!step)
            check.Error("Items has an unset entry");
        else if (keys.Contains(step->PlayerPrefsKey))
            check.Error("{} has the PlayerPrefsKey of an earlier step", Quote(step->Name()));
        else
            keys.push_back(step->PlayerPrefsKey);
    }
}

void TutorialStepCollectionData::ClearAllCompletionMarks() const {
    for (const Handle<TutorialStepData>& step : Items)
        step->ClearCompletionMark();
}

// MarkCompletionOf is not followed here. The steps in Items are marked directly, but one that is
// merely listed by them and is not in Items keeps its state.
void TutorialStepCollectionData::MarkAllStepsAsCompleted() const {
    for (const Handle<TutorialStepData>& step : Items)
        step->MarkSelfAsCompleted();
}

} // namespace Tutorial
