/*
 * Connects remote configuration to the board. One node starts fetches through the service, and the
 * value nodes subscribe to its event, read their key and set their output. The tutorial node
 * stands apart: it reads step numbers from the text it is activated with.
 */
#include "services/firebase/RemoteConfigNodes.h"

#include "services/ParseNumber.h"

namespace Integration::Firebase {

void FirebaseRemoteConfigNode::Describe(TypeBuilder<FirebaseRemoteConfigNode>& type) {
    type.Port("FirebaseReady", FirebaseReadyPort);
    type.Port("FirebaseForceUpdate", FirebaseForceUpdatePort);
    type.Field("Service", &FirebaseRemoteConfigNode::Service).Required();
}

void FirebaseRemoteConfigNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    if (port == FirebaseReadyPort)
        Service->FetchActivateRemoteConfig();
    else if (port == FirebaseForceUpdatePort)
        Service->ForceFetchActivateRemoteConfig();
}

void BaseRemoteConfigValueNode::Describe(TypeBuilder<BaseRemoteConfigValueNode>& type) {
    type.Field("Service", &BaseRemoteConfigValueNode::Service).Required();
    type.Field("Key", &BaseRemoteConfigValueNode::Key).Required();
    type.Field("Value", &BaseRemoteConfigValueNode::Value);
}

void BaseRemoteConfigValueNode::Initialize() {
    Service->ConfigValuesChanged.Resubscribe({this, &BaseRemoteConfigValueNode::OnConfigValuesChanged});
}

void FirebaseRemoteConfigBoolNode::Describe(TypeBuilder<FirebaseRemoteConfigBoolNode>& type) {
    type.Base<BaseRemoteConfigValueNode>();
    type.Field("NoValue", &FirebaseRemoteConfigBoolNode::NoValue);
}

void FirebaseRemoteConfigBoolNode::Initialize() {
    // The base call makes the subscription; without it NoValue would stay on.
    BaseRemoteConfigValueNode::Initialize();
    NoValue.ActivateGlobal();
}

void FirebaseRemoteConfigBoolNode::OnConfigValuesChanged(const Ref<IRemoteConfig>& config) {
    bool isOn = false;
    try {
        isOn = config->GetBool(Key);
    } catch (const FormatError& error) {
        // A text that is not a boolean leaves both outputs as they were, so NoValue stays on if no
        // good value came before.
        return Log::Warning(*this, "[Firebase] Remote config key {}: {}", Key, error.what());
    }
    Value.SetActive(Board::Scope::Global, isOn);
    NoValue.DeactivateGlobal();
}

void FirebaseRemoteConfigIntNode::OnConfigValuesChanged(const Ref<IRemoteConfig>& config) {
    Value.SetIfPresent(Board::Scope::Global, ParseNumber<int>(config->GetString(Key)));
}

void FirebaseRemoteConfigFloatNode::OnConfigValuesChanged(const Ref<IRemoteConfig>& config) {
    Value.SetIfPresent(Board::Scope::Global, ParseNumber<float>(config->GetString(Key)));
}

void FirebaseRemoteConfigStringNode::OnConfigValuesChanged(const Ref<IRemoteConfig>& config) {
    const std::string text = config->GetString(Key);
    // An empty text turns the output off.
    Value.SetActive(Board::Scope::Global, !text.empty(), text);
}

void TutorialRemoteConfigDisabledStepsNode::Describe(TypeBuilder<TutorialRemoteConfigDisabledStepsNode>& type) {
    type.Field("Outputs", &TutorialRemoteConfigDisabledStepsNode::Outputs);
}

void TutorialRemoteConfigDisabledStepsNode::OnPortActivated(const Board::Scope&, int, const Value& arg) {
    constexpr std::string_view Digits = "0123456789";
    const std::string text = arg.TryGet<std::string>().value_or("");
    // Every run of digits is a number, whatever stands between. With five outputs, "3,9,1"
    // activates Outputs[2], then stops at 9 and never reaches 1.
    for (std::size_t start = text.find_first_of(Digits); start != std::string::npos;) {
        const std::size_t end = text.find_first_not_of(Digits, start);
        const std::optional<int> step = Strings::Parse<int>(text.substr(start, end - start));
        // A number that does not fit an int ends the loop like one that is too large.
        if (!step || *step > Outputs.Count())
            return;
        // Steps count from 1, so 0 has no output and is skipped.
        if (*step > 0)
            Outputs[*step - 1].ActivateGlobal();
        // When the digits run to the end of the text, end is npos, this search finds nothing and
        // the loop ends.
        start = text.find_first_of(Digits, end);
    }
}

} // namespace Integration::Firebase
