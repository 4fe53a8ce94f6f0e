/*
 * Connects board receivers, a button click and the enabling of an object to a ScrollRectAnimator.
 * The controllers that take an object or a tag go through CenterOn, which drops targets it cannot
 * use. The two components call the animator themselves.
 */
#include "toolkit/scrolling/ScrollTriggers.h"

#include "engine/tasks/Routine.h"
#include "framework/utils/SimpleButton.h"

namespace {

// A single test covers both an empty target and an object without a RectTransform, so callers can
// pass on whatever they have found.
void CenterOn(ScrollRectAnimator& centering, const Handle<GameObject>& target, bool immediately) {
    if (const auto rect = target ? target->GetComponent<Engine::RectTransform>() : nullptr)
        centering.CenterTo(*rect, immediately);
}

} // namespace

void ScrollToSceneObjectController::OnSet(const Handle<GameObject>& target) {
    CenterOn(Element(), target, false);
}

void ScrollToSceneObjectImmediatelyController::OnSet(const Handle<GameObject>& target) {
    CenterOn(Element(), target, true);
}

void ScrollToTagController::Describe(TypeBuilder<ScrollToTagController>& type) {
    type.Base<ReceiverController>();
    type.Field("Tag", &ScrollToTagController::Tag);
}

void ScrollToTagController::OnSet() {
    // Resolved at each trigger, so the scroll goes to the object that is first and active at that
    // moment.
    if (const auto entry = Tag.Resolve())
        CenterOn(Element(), entry->GetFirstActiveObject(), false);
}

void ScrollToItemOnClick::Describe(TypeBuilder<ScrollToItemOnClick>& type) {
    type.Field("CenteringInScrollRect", &ScrollToItemOnClick::CenteringInScrollRect);
    type.Field("Item", &ScrollToItemOnClick::Item);
}

void ScrollToItemOnClick::Awake() {
    GetComponent<HVUtils::SimpleButton>()->Clicked.Subscribe({this, &ScrollToItemOnClick::OnClick});
}

void ScrollToItemOnClick::OnClick() {
    if (CenteringInScrollRect)
        CenteringInScrollRect->CenterTo(*Item, false);
}

void ScrollToStart::Describe(TypeBuilder<ScrollToStart>& type) {
    type.Field("AfterSeconds", &ScrollToStart::AfterSeconds);
}

void ScrollToStart::OnEnable() {
    StartRoutine(ScrollLater());
}

// The scroll is animated and starts after the wait. With the default times it begins at 0.2 s and
// ends about 0.45 s after the enabling.
Routine ScrollToStart::ScrollLater() {
    co_await Delay(AfterSeconds);
    GetComponent<ScrollRectAnimator>()->ScrollToTopLeftCorner();
}
