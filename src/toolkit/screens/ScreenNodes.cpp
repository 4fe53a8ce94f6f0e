/*
 * Board nodes that steer the ScreenService or report on it. The show and hide nodes pass an
 * activated port or a received key on to the service. The status nodes work the other way: they
 * subscribe to its ScreenShow and ScreenHide events, take the state as it stands at the start, and
 * switch their ScreenIsActive output from then on.
 */
#include "toolkit/screens/ScreenNodes.h"

#include "base/Quote.h"
#include "base/Strings.h"

namespace ScreenManagement {

void HideOverlayNode::Describe(TypeBuilder<HideOverlayNode>& type) {
    type.Field("ScreenService", &HideOverlayNode::ScreenService).Required();
}

void ShowScreenByKeyNode::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("Key", &Entry::Key);
    type.Field("Screen", &Entry::Screen);
}

void ShowScreenByKeyNode::Describe(TypeBuilder<ShowScreenByKeyNode>& type) {
    type.Field("ScreenService", &ShowScreenByKeyNode::ScreenService).Required();
    type.Field("Entries", &ShowScreenByKeyNode::Entries);
    type.Field("Unknown", &ShowScreenByKeyNode::Unknown);
}

// Entries are tried in order, and one without a screen is passed over even when its key matches.
// If no other entry fits, the warning and the Unknown pulse follow.
void ShowScreenByKeyNode::OnValue(const Board::Scope& scope, const std::string& key) {
    for (const Entry& entry : Entries)
        if (entry.Screen && Strings::ToLower(entry.Key) == Strings::ToLower(key))
            return ScreenService->Show(entry.Screen);
    Log::Warning(*this, "[ShowScreenByKeyNode] No screen is called {}", Quote(key));
    Unknown.ActivateAndDeactivateInstant(scope, key);
}

void BaseScreenStatusNode::Describe(TypeBuilder<BaseScreenStatusNode>& type) {
    type.Base<BaseScreenNode>();
    type.Field("ScreenIsActive", &BaseScreenStatusNode::ScreenIsActive);
}

void BaseScreenStatusNode::PostInitialize() {
    ScreenService->ScreenShow.Resubscribe({this, &BaseScreenStatusNode::OnScreenShow});
    ScreenService->ScreenHide.Resubscribe({this, &BaseScreenStatusNode::OnScreenHide});
}

void ScreenIsActiveNode::PostInitialize() {
    BaseScreenStatusNode::PostInitialize();
    _isActive = false;
    Evaluate();
}

// The service's state is in place before its events arrive. When overlay B replaces A, the node
// for B turns on at A's hide event, and B's show event then finds nothing changed.
void ScreenIsActiveNode::Evaluate() {
    const bool isActive = IsActive();
    if (std::exchange(_isActive, isActive) != isActive)
        ScreenIsActive.SetActive(Board::Scope::Global, isActive);
}

void ScreenIsVisibleNode::PostInitialize() {
    BaseScreenStatusNode::PostInitialize();
    if (ScreenService->VisibleScreens().Contains(Screen))
        ScreenIsActive.ActivateGlobal();
}

// Goes by the event's own screen, because IsCurrent does not cover screens that are always
// present.
void ScreenIsVisibleNode::OnScreenShow(const Handle<IScreen>& screen) {
    if (screen == Handle<IScreen>(Screen))
        ScreenIsActive.ActivateGlobal();
}

void ScreenIsVisibleNode::OnScreenHide(const Handle<IScreen>& screen) {
    if (screen == Handle<IScreen>(Screen))
        ScreenIsActive.DeactivateGlobal();
}

} // namespace ScreenManagement
