/*
 * Joins the authored text of a challenge with the server's record of it, and holds the names and
 * templates for challenge cards. The collection finds a ChallengeData by its asset name, read as a
 * ChallengeMetaId without regard to case, so the name of the asset is part of the data.
 */
#pragma once

#include "engine/text/Localization.h"
#include "model/catalogues/EnumNamedCollectionData.h"
#include "protocol/records/Challenges.h"

namespace Data {

class ChallengeData final : public Asset {
public:
    static void Describe(TypeBuilder<ChallengeData>& type);

    // Shares the record instead of copying its values, so the accessors below read whatever the
    // given record holds.
    void SetMeta(const Ref<Protocol::ChallengeMeta>& meta) { Challenge = meta; }

    // Id, Goal and Reward read through Challenge without a check. Test Challenge first where the
    // meta may lack this challenge.
    Protocol::ChallengeMetaId Id() const { return Challenge->id; }
    int Goal() const { return Challenge->goal; }
    Ref<Protocol::RewardContent> Reward() const { return Challenge->reward; }

    Engine::LocalizedString LocalizedDescriptionReference;
    /// Empty for a challenge that the meta lacks.
    Ref<Protocol::ChallengeMeta> Challenge;
};

class ChallengesCollectionData final : public EnumNamedCollectionData<Protocol::ChallengeMetaId, ChallengeData> {};

/// The names and card templates among which a challenge's look is picked.
class ChallengeCardSettingsData final : public Asset {
public:
    static void Describe(TypeBuilder<ChallengeCardSettingsData>& type);

    Engine::LocalizedString DifficultyNameEasy;
    Engine::LocalizedString DifficultyNameNormal;
    Engine::LocalizedString DifficultyNameHard;
    Handle<GameObject> CardPrefabDailyEasy;
    Handle<GameObject> CardPrefabDailyNormal;
    Handle<GameObject> CardPrefabDailyHard;
    Handle<GameObject> CardPrefabWeeklyEasy;
    Handle<GameObject> CardPrefabWeeklyNormal;
    Handle<GameObject> CardPrefabWeeklyHard;
    Handle<GameObject> CardPrefabBattlePass;
    Handle<GameObject> CardPrefabDailyReRoll;
    Handle<GameObject> CardPrefabWeeklyReRoll;
};

} // namespace Data
