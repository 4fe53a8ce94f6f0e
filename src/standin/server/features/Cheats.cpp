/*
 * Writes cheat requests straight into the profile, past the prices and claims of normal play. Most
 * handlers send nothing, as the features that own a status pick up the change in their next
 * Report. Two go another way: a lootbox passes through GrantAndTell, which opens it, and a reset
 * is left to the session.
 */
#include "protocol/messages/Cheats.h"
#include "standin/server/features/Matches.h"

namespace Standin {
namespace {

using namespace Protocol;

/// The cheats that change the profile. Those that concern one feature are handled there.
class Cheats final : public Feature {
public:
    explicit Cheats(Session& session) : Feature(session) {
        Handle<C2SCheatAddGold>([this](auto& cheat) { AddTo(_profile.gold, cheat.amount); });
        Handle<C2SCheatAddSeeds>([this](auto& cheat) { AddTo(_profile.seeds, cheat.amount); });
        Handle<C2SCheatAddCrowns>([this](auto& cheat) { AddTo(_profile.crowns, cheat.delta); });
        Handle<C2SCheatAddTeamTokens>([this](auto& cheat) { AddTo(_profile.team_tokens, cheat.amount); });
        Handle<C2SCheatActivateBattlePass>([this](auto&) { _profile.battle_pass_active = true; });
        Handle<C2SCheatResetCosmetics>([this](auto&) { _profile.cosmetics.clear(); });
        Handle(&Cheats::AddCards);
        Handle(&Cheats::AddReward);
        Handle(&Cheats::AddLootbox);
        Handle(&Cheats::AddCosmetic);
        Handle(&Cheats::AddAllLooks);
        Handle(&Cheats::SetLeague);
        Handle(&Cheats::SetTeam);
        Handle(&Cheats::Reset);
    }

private:
    /// Keeps a stream of cheats from growing the profile past what a message can carry.
    static constexpr int MaxListed = 100;

    void AddCards(const C2SCheatAddCards& cheat) {
        const Unit* unit = _content.FindUnit(cheat.base);
        if (!unit || !unit->Meta->obtainable)
            return;
        // If the amounts leave the card at level 0, the next tick of Collection removes it again.
        CollectionUnit& card = _profile.CardFor(cheat.base, _session.Now());
        AddTo(card.bronze, cheat.bronze);
        AddTo(card.silver, cheat.silver);
        AddTo(card.gold, cheat.gold);
        AddTo(card.diamond, cheat.diamond);
    }

    void AddReward(const C2SCheatAddReward& cheat) {
        // The reward is queued, not granted. An unknown id must not get in, because ContentOf
        // dereferences what it finds for an id.
        if (FindBy(_meta.rewards, &RewardMeta::id, cheat.reward) && _profile.unclaimed_rewards.Count() < MaxListed)
            _profile.unclaimed_rewards.push_back(cheat.reward);
    }

    void AddLootbox(const C2SCheatAddLootbox& cheat) {
        if (!FindBy(_meta.lootboxes, &LootboxMeta::id, cheat.lootbox))
            return;
        // Grant walks every list of a reward, so the unused ones have to exist and be empty. It
        // also relies on the lootbox being known, hence the lookup above.
        const Ref<RewardContent> reward = RewardContent::WithEmptyLists();
        reward->lootboxes->push_back(cheat.lootbox);
        GrantAndTell({reward});
    }

    void AddCosmetic(const C2SCheatAddCosmetics& cheat) {
        if (!_profile.cosmetics.Contains(*cheat.unit_cosmetic) && _profile.cosmetics.Count() < MaxListed)
            _profile.cosmetics.push_back(*cheat.unit_cosmetic);
    }

    void AddAllLooks(const C2SCheatProfileAvatarsTitlesBanners&) {
        // Assignment replaces the owned lists, so sending the cheat twice leaves no duplicates.
        _profile.avatars = *_meta.profile_settings->all_avatars;
        _profile.titles = *_meta.profile_settings->all_titles;
        _profile.banners = *_meta.profile_settings->all_banners;
    }

    void SetLeague(const C2SCheatSetLeague& cheat) {
        // A request without a league is valid and takes the player out of theirs, after which
        // Leaderboard sends no table.
        if (!cheat.league || IsDeclared(*cheat.league))
            _profile.league = cheat.league;
    }

    void SetTeam(const C2SCheatSetTeam& cheat) {
        if (IsDeclared(cheat.team))
            _profile.team = cheat.team;
    }

    void Reset(const C2SCheatResetProfile&) {
        // Ignored while a match is running, so that the profile isn't reset under it.
        if (!_session.Get<Matches>().Current())
            _session.AskForReset();
    }
};

} // namespace

std::unique_ptr<Feature> MakeCheats(Session& session) {
    return std::make_unique<Cheats>(session);
}

} // namespace Standin
