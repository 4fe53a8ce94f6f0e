/*
 * Connects a board to the device: it opens links, reports the running platform and keeps small
 * values in the preferences. Getters and the platform node act once, in `PostInitialize`, and
 * activate their outputs globally. Setters and the link node act whenever their input changes. A
 * getter and a setter share nothing but the key, so both must be given the same one.
 */
#include "board/nodes/PlatformNodes.h"

#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"

namespace HVUtils::Board {

namespace Preferences = Engine::Preferences;

void LinkNode::Describe(TypeBuilder<LinkNode>& type) {
    type.Field("Opened", &LinkNode::Opened);
    type.Field("Failed", &LinkNode::Failed);
}

// The link is taken by value because the coroutine may outlive the caller's string. Exactly one of
// the two outputs pulses when the platform call returns.
Task<> LinkNode::Open(std::string link) {
    const bool opened = co_await Engine::Platform::OpenLink(std::move(link));
    (opened ? Opened : Failed).ActivateAndDeactivateInstantGlobal();
}

void OpenUrlNode::Describe(TypeBuilder<OpenUrlNode>& type) {
    type.Base<LinkNode>();
    type.Display("Открыть ссылку (Open URL)", Styles::Velmor);
}

void OpenUrlNode::OnPortActivated(const Scope&, int, const Value& arg) {
    // Empty text is dropped before anything starts, so neither `Opened` nor `Failed` pulses for
    // it. The task is not awaited here; the outcome is reported through the outputs alone.
    if (std::string link = TextOf(arg); !link.empty())
        Open(std::move(link));
}

void PlatformNode::Describe(TypeBuilder<PlatformNode>& type) {
    type.Display("Текущая платформа (Platform)", Styles::Velmor);
    type.Field("Editor", &PlatformNode::Editor);
    type.Field("Ios", &PlatformNode::Ios);
    type.Field("Android", &PlatformNode::Android);
    type.Field("Desktop", &PlatformNode::Desktop);
}

void PlatformNode::PostInitialize() {
    // The comparison is exact and case-sensitive, and any name other than "Android" or "iOS"
    // counts as `Desktop`.
    const std::string platform = Engine::Platform::Name();
    (platform == "Android" ? Android : platform == "iOS" ? Ios : Desktop).ActivateGlobal();
}

void PlayerPrefsBoolGetterNode::Describe(TypeBuilder<PlayerPrefsBoolGetterNode>& type) {
    type.Display("PlayerPrefs Bool Getter", Styles::Velmor);
    type.Field("Value", &PlayerPrefsBoolGetterNode::Value);
    type.Field("Key", &PlayerPrefsBoolGetterNode::Key).Required();
    type.Field("Default", &PlayerPrefsBoolGetterNode::Default);
}

void PlayerPrefsBoolGetterNode::PostInitialize() {
    // A stored key wins over `Default`, even when it holds 0. Only 1 means true: a stored 2 leaves
    // `Value` inactive, just as 0 does.
    if (Preferences::HasKey(Key) ? Preferences::GetInt(Key) == 1 : Default)
        Value.ActivateGlobal();
}

void PlayerPrefsBoolSetterNode::Describe(TypeBuilder<PlayerPrefsBoolSetterNode>& type) {
    type.Display("PlayerPrefs Bool Setter", Styles::Velmor);
    type.Field("Key", &PlayerPrefsBoolSetterNode::Key).Required();
}

void PlayerPrefsBoolSetterNode::OnPortActivated(const Scope&, int, const Value&) {
    Preferences::SetInt(Key, 1);
}

void PlayerPrefsBoolSetterNode::OnPortDeactivated(const Scope&, int) {
    // Writes 0 rather than removing the key, so that a getter whose `Default` is true still reads
    // false afterwards.
    Preferences::SetInt(Key, 0);
}

void PlayerPrefsStringGetterNode::Describe(TypeBuilder<PlayerPrefsStringGetterNode>& type) {
    type.Display("PlayerPrefs String Getter", Styles::Velmor);
    type.Field("Value", &PlayerPrefsStringGetterNode::Value);
    type.Field("Key", &PlayerPrefsStringGetterNode::Key).Required();
}

void PlayerPrefsStringGetterNode::PostInitialize() {
    // A missing key leaves `Value` inactive, while a stored empty string still activates it, with
    // empty text.
    if (Preferences::HasKey(Key))
        Value.ActivateGlobal(Preferences::GetString(Key));
}

void PlayerPrefsStringSetterNode::Describe(TypeBuilder<PlayerPrefsStringSetterNode>& type) {
    type.Display("PlayerPrefs String Setter", Styles::Velmor);
    type.Field("Key", &PlayerPrefsStringSetterNode::Key).Required();
}

void PlayerPrefsStringSetterNode::OnPortActivated(const Scope&, int, const Value& arg) {
    Log::Info("[PlayerPrefsStringSetter] {0} = {1}", Key, arg);
    Preferences::SetString(Key, TextOf(arg));
}

} // namespace HVUtils::Board
