#pragma once

#include "standin/server/features/Feature.h"
#include "standin/server/match/Match.h"

namespace Standin {

/// Runs the player's match: passes the orders on, keeps its clock going and pays out at the end.
class Matches final : public Feature {
public:
    explicit Matches(Session& session);

    /// Both do nothing while a match is running.
    void Start(Protocol::GameMode mode, Contender opponent);
    /// The bot gets as many cards as the player has, of nearly the same level.
    void StartAgainstBot(Protocol::GameMode mode, const Ref<Protocol::PublicProfile>& opponent);

    /// Null between matches.
    Match* Current() const { return _match.get(); }

    void OnPoll() override;
    void OnLogout() override;

private:
    template <class Order, class Function>
    void HandleOrder(Function obey);

    Contender PlayerAsContender() const;
    void Conclude();
    void RecordStatistics(const MatchResult& result);
    bool SpendSeed(const Protocol::SeededLootboxReward& rule, MatchResult& result);

    std::unique_ptr<Match> _match;
    double _polledAt = 0;
};

} // namespace Standin
