#pragma once

#include "standin/server/Session.h"

namespace Standin {

/// One area of the game, for one session. Its constructor names the requests that it handles; Features.cpp lists it.
class Feature {
public:
    explicit Feature(Session& session);
    virtual ~Feature() = default;

    /// After the hello, before the first `OnTick`.
    virtual void OnLogin() {}
    /// At login, each second and after each request: brings the state up to date with the clock.
    virtual void OnTick() {}
    /// After every feature's `OnTick`: hands each status to `SendIfChanged`, so that no handler has to send one.
    virtual void Report() {}
    /// Before the match's reward is granted, which a feature may add to.
    virtual void OnMatchEnded(MatchResult&) {}
    /// Many times a second.
    virtual void OnPoll() {}
    virtual void OnLogout() {}

protected:
    template <class Self, class Request>
    void Handle(void (Self::*method)(const Request&)) {
        Handle<Request>([this, method](const Request& request) { (static_cast<Self*>(this)->*method)(request); });
    }

    template <class Request, class Function>
    void Handle(Function function) {
        _session.Handler().EventFor<Request>().Subscribe(
            [function](const Ref<Request>& request) { function(*request); });
    }

    /// The feature's own section of the save file.
    template <class State>
    State& Saved(const std::string& name) {
        return _session.Saved().Section<State>(name);
    }

    /// Refuses the request unless the condition holds.
    static void Require(bool condition, Protocol::ErrorCode reason) {
        if (!condition)
            throw Refusal{reason};
    }

    /// Gives the player a reward, opening its lootboxes, and says what came of it.
    Ref<Protocol::ClaimedReward> Grant(const Protocol::RewardContent& reward);
    /// Grants rewards and announces them, for claims that have no answer of their own.
    void GrantAndTell(const List<Ref<Protocol::RewardContent>>& rewards);
    Ref<Protocol::RewardContent> ContentOf(Protocol::RewardMetaId reward) const;
    /// Whether the player has the crowns for the trophy road's step of that type.
    bool IsUnlocked(Protocol::TrophyRoadItemType step) const;

    Session& _session;
    Profile& _profile;
    const Content& _content;
    const Protocol::Meta& _meta;
    Dice& _dice;

private:
    Ref<Protocol::ClaimedRewardUnit> GrantUnit(Protocol::UnitBase base, int duplicates);
    Ref<Protocol::LootboxReward> Open(const Protocol::LootboxMeta& lootbox);
};

std::vector<std::unique_ptr<Feature>> MakeFeatures(Session& session);

} // namespace Standin
