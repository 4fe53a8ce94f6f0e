/*
 * Fills the debugger with entries that each send one or more messages to the server when run. The
 * groups are built by separate functions, which `InitCheats` calls in turn. Nearly all entries go
 * through `Add`, which ties a path to one ready-made message; the entries for the whole collection
 * build theirs when run, one for each unit. Nothing here reads a reply.
 */
#include "flow/Cheats.h"

#include "framework/debugger/Debugger.h"
#include "protocol/messages/Bosses.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Matchmaking.h"
#include "protocol/messages/Rewards.h"
#include "toolkit/ServerNodes.h"

namespace Cheats {
namespace {

using namespace Protocol;
using enum UnitBase;
using HVUtils::Debugger::Display;
using Nodes::Server::SendToServer;

/// Every unit that is not a boss.
constexpr std::array Units{ARIANA,
                           OKAB,
                           HALF_SEER,
                           CEPHEUS,
                           LEO,
                           ANGRY_STUMP,
                           BUD,
                           BUMBLE_BEE,
                           DA_BOMB,
                           CACTO,
                           DANDELION,
                           DUMMY,
                           GHOST,
                           GRIMM,
                           HEALTHY_ANGEL,
                           MOLE_GANGSTER,
                           PANDA,
                           SEED,
                           SHELL,
                           SHROOMI,
                           SMALL_INCIDENT,
                           SPICY_DEVIL,
                           SPROUTING_FLOWER,
                           SUNNY,
                           WALLPECKER};

// The message is copied into the callback, so its values are fixed at registration and the same
// message goes out each time the entry is run.
template <class Message>
void Add(std::string_view path, Message message) {
    Display(path, [message] { SendToServer(message); });
}

// Writes the plus sign too, so 10 and -10 become "+10" and "-10" and the paths of gains and losses
// read alike.
std::string Signed(int amount) {
    return Format("{:+}", amount);
}

void AddBattles() {
    Add("Game/Boss/Easy", C2SStartBossBattle{.difficulty = BossDifficulty::EASY});
    Add("Game/Boss/Medium", C2SStartBossBattle{.difficulty = BossDifficulty::MEDIUM});
    Add("Game/Boss/Hard", C2SStartBossBattle{.difficulty = BossDifficulty::HARD});
    Add("Game/Training Range", C2SStartTrainingRangeBattle{});
}

void AddProgress() {
    // Goes over the enum, so a new lootbox gets its entry without a change here. Leagues and
    // rewards work the same way.
    for (const auto lootbox : EnumValues<LootboxMetaId>())
        Add(Format("Cheats/Lootbox/{0}", lootbox), C2SCheatAddLootbox{.lootbox = lootbox});
    Add("Cheats/Daily Rewards/Next", C2SCheatDailyRewardsNext{});
    Add("Cheats/Daily Rewards/Reset", C2SCheatDailyRewardsReset{});
    // Sends the message with its league left at the default; the loop below adds an entry for each
    // named league.
    Add("Cheats/Set League/", C2SCheatSetLeague{});
    for (const auto league : EnumValues<LeagueMetaId>())
        Add(Format("Cheats/Set League/{0}", league), C2SCheatSetLeague{.league = league});
    Add("Cheats/Roll Challenges", C2SCheatRollChallenges{});
    Add("Cheats/Complete Challenges", C2SCheatCompleteChallenges{});
    Add("Cheats/Roll Boss", C2SCheatRollBoss{});
    Add("Cheats/Claim Unclaimed Rewards", C2SClaimUnclaimedRewards{});
    Add("Cheats/Reset Profile", C2SCheatResetProfile{});
    Add("Cheats/All Avatars Banners Titles", C2SCheatProfileAvatarsTitlesBanners{});
    Add("Cheats/Activate Battle Pass", C2SCheatActivateBattlePass{});
}

void AddCurrencies() {
    // Nine amounts for two currencies make 18 entries. The largest loss, -100000, has no gain to
    // match it.
    for (const int amount : {1, 10, 100, 1000, -1, -10, -100, -1000, -100000}) {
        Add("Cheats/Gold/" + Signed(amount), C2SCheatAddGold{.amount = amount});
        Add("Cheats/Seeds/" + Signed(amount), C2SCheatAddSeeds{.amount = amount});
    }
}

/// Gives every unit so many copies of one tier, and empties its other tiers.
void AddForAllUnits(std::string_view path, int C2SCheatAddCards::*tier, int copies) {
    // The fields of the message carry changes, not totals, as the +5 and -5 entries further down
    // show. So a tier is emptied by asking for a loss of 1000.
    constexpr int Empty = -1000;
    Display(path, [tier, copies] {
        // One run of the entry sends 25 messages, one for each unit in `Units`.
        for (const UnitBase unit : Units) {
            C2SCheatAddCards message{.base = unit, .bronze = Empty, .silver = Empty, .gold = Empty, .diamond = Empty};
            // For "ALL SILVER", silver becomes 10 and the other three tiers stay at -1000. A null
            // `tier` leaves all four at -1000, which is what "ALL LOCKED" uses.
            if (tier)
                message.*tier = copies;
            SendToServer(message);
        }
    });
}

// Five entries act on the whole collection, and eight more are made for each unit, 200 in all. The
// single-unit entries name one tier and leave the others at the message's defaults. Diamond moves
// in steps of 1, the other tiers in steps of 5.
void AddCollection() {
    AddForAllUnits("Cheats/Collection/ALL LOCKED", nullptr, 0);
    AddForAllUnits("Cheats/Collection/ALL BRONZE", &C2SCheatAddCards::bronze, 10);
    AddForAllUnits("Cheats/Collection/ALL SILVER", &C2SCheatAddCards::silver, 10);
    AddForAllUnits("Cheats/Collection/ALL GOLD", &C2SCheatAddCards::gold, 10);
    AddForAllUnits("Cheats/Collection/ALL DIAMOND", &C2SCheatAddCards::diamond, 1);
    for (const UnitBase unit : Units) {
        Add(Format("Cheats/Collection/{0}/Bronze +5", unit), C2SCheatAddCards{.base = unit, .bronze = 5});
        Add(Format("Cheats/Collection/{0}/Bronze -5", unit), C2SCheatAddCards{.base = unit, .bronze = -5});
        Add(Format("Cheats/Collection/{0}/Silver +5", unit), C2SCheatAddCards{.base = unit, .silver = 5});
        Add(Format("Cheats/Collection/{0}/Silver -5", unit), C2SCheatAddCards{.base = unit, .silver = -5});
        Add(Format("Cheats/Collection/{0}/Gold +5", unit), C2SCheatAddCards{.base = unit, .gold = 5});
        Add(Format("Cheats/Collection/{0}/Gold -5", unit), C2SCheatAddCards{.base = unit, .gold = -5});
        Add(Format("Cheats/Collection/{0}/Diamond +1", unit), C2SCheatAddCards{.base = unit, .diamond = 1});
        Add(Format("Cheats/Collection/{0}/Diamond -1", unit), C2SCheatAddCards{.base = unit, .diamond = -1});
    }
}

void AddRewards() {
    for (const auto reward : EnumValues<RewardMetaId>())
        Add(Format("Cheats/Add Reward/{0}", reward), C2SCheatAddReward{.reward = reward});
    // These go out as a `delta`, so a negative amount asks for crowns to be taken away.
    for (const int amount : {10, 50, 5500, -10, -50, -5500})
        Add("Cheats/Add Crowns/" + Signed(amount), C2SCheatAddCrowns{.delta = amount});
}

void AddTeams() {
    Add("Cheats/Team/No Team", C2SCheatSetTeam{.team = Team::NO_TEAM});
    Add("Cheats/Team/Red", C2SCheatSetTeam{.team = Team::RED});
    Add("Cheats/Team/Green", C2SCheatSetTeam{.team = Team::GREEN});
    Add("Cheats/Team/Blue", C2SCheatSetTeam{.team = Team::BLUE});
    for (const int amount : {10, 50, -10, -50})
        Add("Cheats/Add Team Tokens/" + Signed(amount), C2SCheatAddTeamTokens{.amount = amount});
}

void AddCosmetics() {
    // The ids are plain numbers turned into `UnitCosmeticId`, so the paths show 1 and 2. A further
    // cosmetic has to be listed here by hand, unlike the rewards.
    for (const int id : {1, 2})
        Add(Format("Cheats/Cosmetics/{0}", id), C2SCheatAddCosmetics{.unit_cosmetic = UnitCosmeticId(id)});
    Add("Cheats/Cosmetics/Reset", C2SCheatResetCosmetics{});
}

} // namespace

// `RegisterFlowTypes` subscribes this to `AfterSceneLoad`, so the entries are added once a scene
// has loaded, not while types are being registered.
void InitCheats() {
    AddBattles();
    AddProgress();
    AddCurrencies();
    AddCollection();
    AddRewards();
    AddTeams();
    AddCosmetics();
    Add("Cheats/Trophy Road/Claim All", C2STrophyRoadClaimAvailableItems{});
    Add("Cheats/Trophy Road/Reset", C2SCheatTrophyRoadResetClaims{});
}

} // namespace Cheats
