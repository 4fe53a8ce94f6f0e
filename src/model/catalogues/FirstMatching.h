#pragma once

#include "base/Handle.h"
#include "base/List.h"

namespace Data {

/// The look-up of the small catalogues: the first entry that matches, or else the fallback itself, without a word.
template <class T, class... Keys>
Handle<T> FirstMatching(const List<Handle<T>>& entries, const Handle<T>& fallback, const Keys&... keys) {
    for (const Handle<T>& entry : entries)
        if (entry->Matches(keys...))
            return entry;
    return fallback;
}

} // namespace Data
