#pragma once

#include "framework/tags/Selectors.h"
#include "framework/tags/TagTableEntry.h"

namespace HVUtils::Tags {

/// The scene objects that carry a tag.
class TagTableObjectSelector final : public ISelector<GameObject> {
public:
    explicit TagTableObjectSelector(Ref<TagTableEntry> entry) : _entry(std::move(entry)) {}

    Item TryGetFirstWhere(Predicate predicate) const override { return _entry->GetFirstWhere(predicate); }
    void ApplyForEach(Action fn) const override { _entry->ApplyForEach(fn); }
    void SetSelectionObserver(Observer observer) override;
    void UnsetSelectionObserver() override;

private:
    void EntryOnObjectAdded(const Item& object) { ReportAdded(object); }
    void EntryOnObjectRemoved(const Item& object) { ReportRemoved(object); }

    Ref<TagTableEntry> _entry;
};

/// Makes selectors over a tag. Every call builds a new chain, with an observer slot of its own.
class ITagTableLookup : public Polymorphic {
public:
    virtual Ref<ISelector<GameObject>> ToGameObjectSelector() const = 0;

    template <class T>
    Ref<ISelector<T>> ToComponentSelector() const {
        return MakeRef<ComponentSelector<T>>(ToGameObjectSelector());
    }
};

class TagTableLookup final : public ITagTableLookup {
public:
    explicit TagTableLookup(Ref<TagTableEntry> entry) : _entry(std::move(entry)) {}

    Ref<ISelector<GameObject>> ToGameObjectSelector() const override;

private:
    Ref<TagTableEntry> _entry;
};

/// Narrows a tag to the objects whose name contains a pattern.
class FilteredTagTableLookup final : public ITagTableLookup {
public:
    FilteredTagTableLookup(Ref<TagTableEntry> entry, std::string pattern)
        : _entry(std::move(entry)), _pattern(std::move(pattern)) {}

    static bool Check(std::string_view pattern, const Handle<GameObject>& object);

    Ref<ISelector<GameObject>> ToGameObjectSelector() const override;

private:
    Ref<TagTableEntry> _entry;
    std::string _pattern;
};

} // namespace HVUtils::Tags
