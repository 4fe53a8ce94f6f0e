/*
 * Ties the names under which challenge assets store their fields to the members that hold them.
 * The strings stand apart from the members, so renaming a member leaves its stored name as it was.
 */
#include "model/catalogues/Challenges.h"

namespace Data {

// Challenge is left out on purpose of the described fields: it is filled through SetMeta, not from
// the asset.
void ChallengeData::Describe(TypeBuilder<ChallengeData>& type) {
    type.Field("LocalizedDescriptionReference", &ChallengeData::LocalizedDescriptionReference);
}

// Daily and weekly cards have a template for each of the three difficulties and one for the
// re-roll, while the battle pass has a single one. A further difficulty would need a name, a daily
// and a weekly template.
void ChallengeCardSettingsData::Describe(TypeBuilder<ChallengeCardSettingsData>& type) {
    type.Field("DifficultyNameEasy", &ChallengeCardSettingsData::DifficultyNameEasy);
    type.Field("DifficultyNameNormal", &ChallengeCardSettingsData::DifficultyNameNormal);
    type.Field("DifficultyNameHard", &ChallengeCardSettingsData::DifficultyNameHard);
    type.Field("CardPrefabDailyEasy", &ChallengeCardSettingsData::CardPrefabDailyEasy);
    type.Field("CardPrefabDailyNormal", &ChallengeCardSettingsData::CardPrefabDailyNormal);
    type.Field("CardPrefabDailyHard", &ChallengeCardSettingsData::CardPrefabDailyHard);
    type.Field("CardPrefabWeeklyEasy", &ChallengeCardSettingsData::CardPrefabWeeklyEasy);
    type.Field("CardPrefabWeeklyNormal", &ChallengeCardSettingsData::CardPrefabWeeklyNormal);
    type.Field("CardPrefabWeeklyHard", &ChallengeCardSettingsData::CardPrefabWeeklyHard);
    type.Field("CardPrefabBattlePass", &ChallengeCardSettingsData::CardPrefabBattlePass);
    type.Field("CardPrefabDailyReRoll", &ChallengeCardSettingsData::CardPrefabDailyReRoll);
    type.Field("CardPrefabWeeklyReRoll", &ChallengeCardSettingsData::CardPrefabWeeklyReRoll);
}

} // namespace Data
