/*
 * Builds one chapter of the table of contents, with a button for each page, and passes clicks
 * upwards. A button raises its event with its page, the chapter hears it, and the book answers by
 * calling SelectChapterTab on its chapters to set the marks.
 */
#include "tutorial/help/UIAlmanacChapter.h"

#include "engine/scene/Scene.h"
#include "framework/utils/SimpleButton.h"

namespace Almanac {

void UIAlmanacButton::Describe(TypeBuilder<UIAlmanacButton>& type) {
    type.Field("SelectedButton", &UIAlmanacButton::SelectedButton).Required();
    type.Field("DeclineButton", &UIAlmanacButton::DeclineButton).Required();
    type.Field("Icon", &UIAlmanacButton::Icon).Required();
    type.Field("Label", &UIAlmanacButton::Label).Required();
}

void UIAlmanacButton::Awake() {
    // Needs a SimpleButton on the same object.
    GetComponent<HVUtils::SimpleButton>()->Clicked.Subscribe({this, &UIAlmanacButton::Click});
}

void UIAlmanacButton::Init(const Ref<AlmanacTab>& almanacTab, const Handle<Engine::Sprite>& icon) {
    Icon->SetSprite(icon);
    _almanacTab = almanacTab;
    Label->SetLocalizedText(almanacTab->Label);
}

void UIAlmanacButton::Click() {
    // Clicks before Init have no page to report.
    if (!_almanacTab)
        return;
    // Marks just this button; the others are unmarked through the event that follows.
    SetSelectedImage();
    OnTabClick.Raise(_almanacTab);
}

void UIAlmanacChapter::Describe(TypeBuilder<UIAlmanacChapter>& type) {
    type.Field("Icon", &UIAlmanacChapter::Icon).Required();
    type.Field("Label", &UIAlmanacChapter::Label).Required();
    type.Field("UIAlmanacButton", &UIAlmanacChapter::UIAlmanacButton).Required();
}

void UIAlmanacChapter::Init(const AlmanacData& almanacData) {
    Icon->SetSprite(almanacData.Icon);
    Label->SetLocalizedText(almanacData.Header);
    for (const Ref<AlmanacTab>& tab : almanacData.Tabs) {
        const auto button = Instantiate(UIAlmanacButton, GetTransform());
        // Each button carries the chapter's icon, not the picture of its page.
        button->Init(tab, Icon->GetSprite());
        button->OnTabClick.Subscribe({this, &UIAlmanacChapter::OnTabSelected});
        _tabsButton.emplace_back(tab, button);
    }
}

// Pages are compared by identity. When the page belongs to another chapter, every button here is
// unmarked and the result is empty.
Handle<UIAlmanacButton> UIAlmanacChapter::SelectChapterTab(const Ref<AlmanacTab>& almanacTab) {
    Handle<Almanac::UIAlmanacButton> selected;
    for (const auto& [tab, button] : _tabsButton) {
        if (tab == almanacTab) {
            selected = button;
            button->SetSelectedImage();
        } else {
            button->SetDeclineImage();
        }
    }
    return selected;
}

} // namespace Almanac
