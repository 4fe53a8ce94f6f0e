/*
 * Joins an offer's meta id and instance id into one value to compare, print and use as a hash key.
 */
#pragma once

#include "base/Format.h"
#include "protocol/Ids.h"

/// The two ids that name one offer.
struct ShopItemCombinedId {
    bool operator==(const ShopItemCombinedId&) const = default;
    std::string ToString() const { return Format("{0}:{1}", MetaId.value, InstanceId.value); }

    Protocol::ShopItemMetaId MetaId;
    Protocol::ShopItemInstanceId InstanceId;
};

template <>
struct std::hash<ShopItemCombinedId> {
    std::size_t operator()(const ShopItemCombinedId& id) const {
        // The factor makes the order count: hash codes 2 and 5 give 67, swapped they give 157.
        return id.MetaId.GetHashCode() * 31 + id.InstanceId.GetHashCode();
    }
};
