/*
 * Fills two kinds of label: one with a randomly drawn tip, redrawn through a locale subscription
 * held while enabled, the other with the platform's version at start.
 */
#include "toolkit/widgets/Labels.h"

#include "engine/Core.h"
#include "engine/os/Platform.h"
#include "engine/scene/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

using namespace Engine;

void UIRandomTip::Describe(TypeBuilder<UIRandomTip>& type) {
    type.Field("TipsTable", &UIRandomTip::TipsTable).Required();
}

void UIRandomTip::OnEnable() {
    // Subscribing covers later changes of language, so the first tip is shown by a direct call.
    Localization::LocaleChanged().Subscribe({this, &UIRandomTip::ShowTip});
    ShowTip(Localization::SelectedLocale());
}

void UIRandomTip::OnDisable() {
    Localization::LocaleChanged().Unsubscribe({this, &UIRandomTip::ShowTip});
}

void UIRandomTip::ShowTip(const std::string&) {
    const List<std::string> keys = TipsTable->Keys();
    // An empty table blanks the label, and no key is drawn from it.
    GetComponent<Label>()->SetText(keys.empty() ? "" : TipsTable->Text(keys[Random::Range(0, keys.Count())]));
}

void UITextFromVersion::Start() {
    GetComponent<Label>()->SetText(Platform::Version());
}
