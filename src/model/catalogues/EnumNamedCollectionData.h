#pragma once

#include "toolkit/BaseCollectionData.h"
#include "toolkit/utils/EnumUtils.h"

namespace Data {

/// A catalogue whose items are named after the members of an enumeration, in any case.
template <class TKey, class T>
class EnumNamedCollectionData : public BaseCollectionData<TKey, T> {
    TKey ItemCollectionKey(const T& item) const final { return EnumUtils::EnumFromStringIgnoreCase<TKey>(item.Name()); }
};

} // namespace Data
