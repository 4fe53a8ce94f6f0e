/*
 * Builds the full set of features for a session, in the order in which they report.
 */
#include "standin/server/features/Feature.h"

namespace Standin {

// Each function is defined next to its feature, whose class stays hidden in an unnamed namespace.
// A new feature needs a declaration here and a line in the list below.
std::unique_ptr<Feature> MakeBosses(Session&);
std::unique_ptr<Feature> MakeChallenges(Session&);
std::unique_ptr<Feature> MakeCheats(Session&);
std::unique_ptr<Feature> MakeCollection(Session&);
std::unique_ptr<Feature> MakeCurrency(Session&);
std::unique_ptr<Feature> MakeDailyRewards(Session&);
std::unique_ptr<Feature> MakeIdentity(Session&);
std::unique_ptr<Feature> MakeLeaderboard(Session&);
std::unique_ptr<Feature> MakeMatches(Session&);
std::unique_ptr<Feature> MakeMatchmaking(Session&);
std::unique_ptr<Feature> MakeRewards(Session&);
std::unique_ptr<Feature> MakeTeams(Session&);
std::unique_ptr<Feature> MakeTrophyRoad(Session&);
std::unique_ptr<Feature> MakeShop(Session&);

std::vector<std::unique_ptr<Feature>> MakeFeatures(Session& session) {
    // Statuses go out in this order. The client needs the profile and the cosmetics before the collection.
    std::vector<std::unique_ptr<Feature>> features;
    features.push_back(MakeIdentity(session));
    features.push_back(MakeCollection(session));
    features.push_back(MakeCurrency(session));
    features.push_back(MakeRewards(session));
    features.push_back(MakeTrophyRoad(session));
    features.push_back(MakeDailyRewards(session));
    features.push_back(MakeChallenges(session));
    features.push_back(MakeShop(session));
    features.push_back(MakeTeams(session));
    features.push_back(MakeLeaderboard(session));
    // Leaderboard and Cheats look up Matches while handling a request, not in their constructors,
    // so it may come after one and before the other.
    features.push_back(MakeMatches(session));
    features.push_back(MakeMatchmaking(session));
    features.push_back(MakeBosses(session));
    features.push_back(MakeCheats(session));
    // The caller owns the features and must keep them while requests can arrive, because their
    // handlers capture a pointer to them.
    return features;
}

} // namespace Standin
