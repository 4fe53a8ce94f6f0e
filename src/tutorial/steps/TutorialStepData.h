#pragma once

#include "board/nodes/Receivers.h"
#include "toolkit/BaseCollectionData.h"

namespace Tutorial {

/// One step: a script, the node that asks for it, and the rules on when it may run. Whether it is completed is kept in
/// the preferences.
class TutorialStepData final : public Asset {
public:
    static constexpr int PlayerPrefsKeyLength = 10;

    static void Describe(TypeBuilder<TutorialStepData>& type);
    void OnLoaded() override;
    void Validate(DataCheck& check) override;

    static std::string CompletionPlayerPrefsKey(const TutorialStepData& tutorialStep);
    static std::string GeneratePlayerPrefsKey(int length);

    bool IsCompleted() const;
    bool IsAvailable() const;
    void MarkSelfAsCompleted() const;
    void MarkOthersAsCompleted() const;
    void ClearCompletionMark() const;

    /// Calls back whenever the requirement node comes on, and at once if it is on now.
    void SubscribeToRequirementNode(Callback<Handle<TutorialStepData>> setCallback);
    void UnsubscribeFromRequirementNode();
    bool IsRequirementSatisfied() const { return _isRequirementSatisfied; }

    /// Nothing for a step that sends no events.
    std::optional<std::string> TryGetAnalyticsEventName() const;

    /// Where a tool would draw the step. The game does not read it.
    Vec2 GraphPosition{};
    /// Players' progress is stored under it, so it never changes.
    std::string PlayerPrefsKey;
    std::string AnalyticsKey;
    bool AlwaysAvailable = false;
    List<Handle<TutorialStepData>> RequireCompletionOf;
    List<Handle<TutorialStepData>> MarkCompletionOf;
    /// Without one, the step never starts by itself.
    Handle<Board::ReceiverNode> ActivationRequirementNode;
    bool ShowSkipButton = false;
    bool DisableAnalytics = false;
    std::string Script;

private:
    void AutoFillAnalyticsKey();
    void OnNodeActivated();
    void OnNodeDeactivated() { _isRequirementSatisfied = false; }

    bool _isRequirementSatisfied = false;
    Callback<Handle<TutorialStepData>> _setCallback;
};

class TutorialStepCollectionData final : public Data::BaseCollectionData<std::string, TutorialStepData> {
public:
    void Validate(DataCheck& check) override;

    void ClearAllCompletionMarks() const;
    void MarkAllStepsAsCompleted() const;

private:
    std::string ItemCollectionKey(const TutorialStepData& item) const override { return item.Name(); }
};

} // namespace Tutorial
