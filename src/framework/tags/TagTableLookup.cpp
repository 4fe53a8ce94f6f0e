/*
 * Connects tag entries to the selector interface. An observed selector subscribes to the events of
 * its entry and forwards them to its observer; the filtered lookup puts a name filter on top of
 * such a selector.
 */
#include "framework/tags/TagTableLookup.h"

namespace HVUtils::Tags {

void TagTableObjectSelector::SetSelectionObserver(Observer observer) {
    _entry->ObjectAdded.Resubscribe({this, &TagTableObjectSelector::EntryOnObjectAdded});
    _entry->ObjectRemoved.Resubscribe({this, &TagTableObjectSelector::EntryOnObjectRemoved});
    ISelector::SetSelectionObserver(observer);
}

void TagTableObjectSelector::UnsetSelectionObserver() {
    // The same object and method pair as in SetSelectionObserver identifies the subscription to
    // end.
    _entry->ObjectAdded.Unsubscribe({this, &TagTableObjectSelector::EntryOnObjectAdded});
    _entry->ObjectRemoved.Unsubscribe({this, &TagTableObjectSelector::EntryOnObjectRemoved});
    ISelector::UnsetSelectionObserver();
}

Ref<ISelector<GameObject>> TagTableLookup::ToGameObjectSelector() const {
    return MakeRef<TagTableObjectSelector>(_entry);
}

bool FilteredTagTableLookup::Check(std::string_view pattern, const Handle<GameObject>& object) {
    // The pattern may stand anywhere in the name, and case counts: "Button" matches "PlayButton",
    // "button" does not.
    return object && object->Name().find(pattern) != std::string::npos;
}

Ref<ISelector<GameObject>> FilteredTagTableLookup::ToGameObjectSelector() const {
    return MakeRef<FilterSelector<GameObject>>(
        MakeRef<TagTableObjectSelector>(_entry),
        [pattern = _pattern](const Handle<GameObject>& object) { return Check(pattern, object); });
}

} // namespace HVUtils::Tags
