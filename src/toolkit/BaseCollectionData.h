#pragma once

#include "engine/Core.h"

namespace Data {

/// A catalogue from data, looked up by key. A key that it lacks gets a copy of the fallback for the rest of the run.
template <class TKey, class T>
class BaseCollectionData : public Asset {
public:
    static void Describe(TypeBuilder<BaseCollectionData>& type) {
        type.Field("Fallback", &BaseCollectionData::Fallback).Required();
        type.Field("Items", &BaseCollectionData::Items);
    }

    Handle<T> GetById(const TKey& id) {
        if (_cache.empty())
            RebuildCache();
        if (const Handle<T>* item = _cache.Find(id))
            return *item;
        Log::Warning("Missing asset {0} for key {1}. Using fallback", FullTypeName(typeid(T)), id);
        const Handle<T> copy = CloneAsset(Fallback);
        _cache.Add(id, copy);
        return copy;
    }

    /// Two items with one key are a mistake in the data.
    void Validate(DataCheck& check) override {
        if (check.IsThorough())
            RebuildCache();
    }

    Handle<T> Fallback;
    /// Empty entries are ignored.
    List<Handle<T>> Items;

protected:
    virtual TKey ItemCollectionKey(const T& item) const = 0;

private:
    void RebuildCache() {
        _cache.clear();
        for (const Handle<T>& item : Items)
            if (item)
                _cache.Add(ItemCollectionKey(*item), item);
    }

    OrderedMap<TKey, Handle<T>> _cache;
};

} // namespace Data
