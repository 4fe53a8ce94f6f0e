#pragma once

#include "protocol/records/Rewards.h"

/// One stop on the trophy road. The nodes share it, and tell stops apart by identity.
struct TrophyRoadItemModel {
    int Required() const { return TrophyRoadItemMeta->required; }

    Ref<Protocol::TrophyRoadItemMeta> TrophyRoadItemMeta;
    bool IsClaimed = false;
};

/// In road order.
using TrophyRoadItemModelList = List<Ref<TrophyRoadItemModel>>;
