/*
 * Switches the roots of list items on and off as they enter and leave a visible area. Rebuild
 * collects the items from the children of Content, and Update compares their rectangles with the
 * area every frame, collecting again when the children have changed.
 */
#include "toolkit/scrolling/UIScrollContentVisibility.h"

#include "engine/Core.h"

void ScrollContentItem::Describe(TypeBuilder<ScrollContentItem>& type) {
    type.Field("Root", &ScrollContentItem::Root).Required();
    type.Field("RectTransform", &ScrollContentItem::RectTransform).Required();
}

void UIScrollContentVisibility::Describe(TypeBuilder<UIScrollContentVisibility>& type) {
    type.Field("Content", &UIScrollContentVisibility::Content).Required();
    type.Field("ContentRectRoot", &UIScrollContentVisibility::ContentRectRoot);
}

void UIScrollContentVisibility::Rebuild() {
    _contentItems.clear();
    // Counts children without the component too. If 1 of 10 lacks it, 9 items are kept but 10
    // children remembered; comparing with 9 would rebuild, and warn, every frame.
    _childrenSeen = Content->ChildCount();
    for (int i = 0; i < _childrenSeen; ++i) {
        if (const auto item = Content->GetChild(i).GetComponent<ScrollContentItem>())
            _contentItems.push_back(item);
        else
            Log::Warning("Item in scroll rect doesn't have ScrollContentItem component.");
    }
}

void UIScrollContentVisibility::Update() {
    if (!ContentRectRoot)
        return;
    const auto isGone = [](const Handle<ScrollContentItem>& item) { return !item || !item->GetRectTransform(); };
    // The count alone would miss a child that was destroyed and replaced within one frame.
    if (_childrenSeen != Content->ChildCount() || std::ranges::any_of(_contentItems, isGone))
        Rebuild();

    // Both rectangles are taken anew, in pixels, because the window and the canvas's scale can change.
    const Rect area = ContentRectRoot->WorldRect();
    // The count is read anew at each step and the handle is copied, because switching a root may
    // run code that disables this component and so clears the list.
    for (int i = 0; i < _contentItems.Count(); ++i) {
        const Handle<ScrollContentItem> item = _contentItems[i];
        if (!isGone(item) && item->GetRectTransform()->WorldRect().Overlaps(area) != item->ActiveState())
            item->ActiveState() ? item->HideRoot() : item->ShowRoot();
    }
}
