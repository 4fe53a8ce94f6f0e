/*
 * Describes and checks the help book's data, and keeps the current chapter in a service that
 * announces changes. A board node can switch the chapter through the same Show call.
 */
#include "tutorial/help/AlmanacData.h"

namespace Almanac {

void AlmanacTab::Describe(TypeBuilder<AlmanacTab>& type) {
    type.Field("TutorialIcon", &AlmanacTab::TutorialIcon).Required();
    type.Field("Label", &AlmanacTab::Label).Required();
    type.Field("Description", &AlmanacTab::Description).Required();
}

void AlmanacData::Describe(TypeBuilder<AlmanacData>& type) {
    type.Field("Header", &AlmanacData::Header).Required();
    type.Field("Icon", &AlmanacData::Icon).Required();
    type.Field("Tabs", &AlmanacData::Tabs);
}

// The pagers show page 0 without testing for it, so they rely on this rule.
void AlmanacData::Validate(DataCheck& check) {
    if (Tabs.empty() || Tabs.Contains(nullptr))
        check.Error("A chapter needs at least one page, and none may be unset");
}

void AlmanacCollectionData::Validate(DataCheck& check) {
    BaseCollectionData::Validate(check);
    if (Items.empty() || Items.Contains(nullptr))
        check.Error("The help book needs at least one chapter, and none may be unset");
}

void AlmanacService::Describe(TypeBuilder<AlmanacService>& type) {
    type.Field("DefaultTab", &AlmanacService::DefaultTab).Required();
}

Handle<AlmanacData> AlmanacService::Current() {
    // The first call goes through Show and so raises ChapterChanged before it returns.
    if (!_current)
        Show(DefaultTab);
    return _current;
}

void AlmanacService::Show(const Handle<AlmanacData>& almanac) {
    if (almanac == _current)
        return;
    // Stored before the event, so a listener that calls Current already gets the new chapter.
    _current = almanac;
    ChapterChanged.Raise(almanac);
}

void ShowAlmanacChapterNode::Describe(TypeBuilder<ShowAlmanacChapterNode>& type) {
    type.Field("Service", &ShowAlmanacChapterNode::Service);
    type.Field("Chapter", &ShowAlmanacChapterNode::Chapter);
}

void ShowAlmanacChapterNode::OnPortActivated(const Board::Scope&, int, const Value&) {
    // An unset service or chapter makes the node do nothing.
    if (Chapter && Service)
        Service->Show(Chapter);
}

} // namespace Almanac
