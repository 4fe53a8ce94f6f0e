#pragma once

#include "model/units/UnitAppearanceData.h"

// How a unit's appearance is presented when it is a reward.

inline const Handle<Engine::Sprite>& RewardIconOf(const Data::UnitAppearanceData& look) {
    return look.RewardIcon ? look.RewardIcon : look.Icon;
}

inline const Engine::LocalizedString& CosmeticNameOf(const Data::UnitAppearanceData& look) {
    return look.OverrideRewardCosmeticName ? look.RewardCosmeticName : look.LocalizeDisplayName;
}
