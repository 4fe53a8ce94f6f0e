/*
 * Shows the help book's pages, either all chapters with a table of contents or just the service's
 * current chapter. Both views fill _tabs and share the base class's paging, which starts from the
 * page last shown. A turn of the page goes through the virtual SetupTabByButton, so the full book
 * can also mark and scroll to the matching entry.
 */
#include "tutorial/help/UIAlmanac.h"

#include "engine/scene/Scene.h"

namespace Almanac {

void AlmanacPager::Describe(TypeBuilder<AlmanacPager>& type) {
    type.Field("BackTab", &AlmanacPager::BackTab).Required();
    type.Field("NextTab", &AlmanacPager::NextTab).Required();
    type.Field("TutorialImage", &AlmanacPager::TutorialImage).Required();
    type.Field("Label", &AlmanacPager::Label).Required();
    type.Field("Description", &AlmanacPager::Description).Required();
}

void AlmanacPager::Awake() {
    BackTab->Clicked.Subscribe({this, &AlmanacPager::SelectPreviousTab});
    NextTab->Clicked.Subscribe({this, &AlmanacPager::SelectNextTab});
}

void AlmanacPager::SetupAlmanacTab(const Ref<AlmanacTab>& almanacTab) {
    _selectedTab = almanacTab;
    TutorialImage->SetSprite(almanacTab->TutorialIcon);
    Label->SetLocalizedText(almanacTab->Label);
    Description->SetLocalizedText(almanacTab->Description);
}

void AlmanacPager::Turn(int pages) {
    // The count is added because % keeps the sign of a negative number: from page 0 of 5, one back
    // gives (0 - 1 + 5) % 5 = 4, and one on from page 4 gives 10 % 5... that is, (4 + 1 + 5) % 5 =
    // 0. An empty list is left alone, which also avoids dividing by zero.
    if (const int count = _tabs.Count(); count > 0)
        SetupTabByButton(_tabs[(_tabs.IndexOf(_selectedTab) + pages + count) % count]);
}

void UIAlmanac::Describe(TypeBuilder<UIAlmanac>& type) {
    type.Base<AlmanacPager>();
    type.Field("RectCentering", &UIAlmanac::RectCentering).Required();
    type.Field("AlmanacCollectionData", &UIAlmanac::AlmanacCollectionData).Required();
    type.Field("Container", &UIAlmanac::Container).Required();
    type.Field("UIAlmanacChapter", &UIAlmanac::UIAlmanacChapter).Required();
    type.Field("FakeChapter", &UIAlmanac::FakeChapter).Required();
}

void UIAlmanac::Start() {
    for (const Handle<AlmanacData>& chapter : AlmanacCollectionData->Items) {
        const auto widget = Instantiate(UIAlmanacChapter, Container);
        widget->Init(*chapter);
        widget->OnTabClick.Subscribe({this, &UIAlmanac::SetupTabFromList});
        _chapters.push_back(widget);
        // The pages of all chapters form one list, so the buttons run on from one chapter into the
        // next.
        _tabs.insert(_tabs.end(), chapter->Tabs.begin(), chapter->Tabs.end());
    }
    // Has to follow the loop to be placed after the real chapters.
    Instantiate(FakeChapter, Container);
    SetupTabFromList(_tabs[0]);
}

void UIAlmanac::SetupTabByButton(const Ref<AlmanacTab>& almanacTab) {
    // A page that is in no chapter's list has no button, and then nothing is scrolled.
    if (const Handle<UIAlmanacButton> button = Select(almanacTab))
        RectCentering->CenterTo(button->GetRectTransform(), false);
}

Handle<UIAlmanacButton> UIAlmanac::Select(const Ref<AlmanacTab>& almanacTab) {
    SetupAlmanacTab(almanacTab);
    Handle<UIAlmanacButton> selected;
    // Does not stop at the first match: the remaining chapters must still unmark their buttons.
    for (const auto& chapter : _chapters)
        if (const Handle<UIAlmanacButton> button = chapter->SelectChapterTab(almanacTab))
            selected = button;
    return selected;
}

void UIAlmanacOverlay::Describe(TypeBuilder<UIAlmanacOverlay>& type) {
    type.Base<AlmanacPager>();
    type.Field("Service", &UIAlmanacOverlay::Service).Required();
}

void UIAlmanacOverlay::OnEnable() {
    Service->ChapterChanged.Subscribe({this, &UIAlmanacOverlay::ShowChapter});
    // Changes made while the overlay was disabled were not heard, so the current chapter is
    // fetched here. If none was chosen yet, Current raises the event too and ShowChapter runs
    // twice with the same chapter.
    ShowChapter(Service->Current());
}

void UIAlmanacOverlay::OnDisable() {
    Service->ChapterChanged.Unsubscribe({this, &UIAlmanacOverlay::ShowChapter});
}

void UIAlmanacOverlay::ShowChapter(const Handle<AlmanacData>& almanacData) {
    _tabs = almanacData->Tabs;
    SetupAlmanacTab(_tabs[0]);
    SetupButtons();
}

void UIAlmanacOverlay::SetupButtons() {
    // With a single page there is nowhere to turn, so both buttons are hidden.
    for (const Handle<HVUtils::SimpleButton>& button : {BackTab, NextTab})
        button->GetGameObject().SetActive(_tabs.Count() > 1);
}

} // namespace Almanac
