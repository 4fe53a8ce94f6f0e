/*
 * Models a reward as one of a fixed set of small immutable kinds and lets code ask about it
 * without casts. A question is a class derived from IRewardVisitor<T>. Accept wraps it in a
 * visitor that returns void, the kind's Dispatch calls the one method that fits, and the answer
 * comes back through a reference. A new kind therefore needs a forward declaration, a method in
 * IRewardVisitor, its own Dispatch and a forwarding method in Relay. AppendEach and AppendAmount
 * fill reward lists from plain ids and amounts.
 */
#pragma once

#include "model/cards/CollectionUnitModel.h"
#include "protocol/Ids.h"
#include "protocol/enums/Rewards.h"

// Declared ahead because of a circle: the visitor names the kinds, the kinds derive from IReward,
// and IReward takes the visitor.
struct RewardGold;
struct RewardSeeds;
struct UnclaimedRewardLootbox;
struct RewardLootbox;
struct RewardUnit;
struct RewardAvatar;
struct RewardBanner;
struct RewardTitle;
struct RewardCard;
struct RewardTeamTokens;
struct RewardUnitCosmetic;

/// A question about a reward, with an answer for each kind.
template <class T>
class IRewardVisitor {
public:
    // These are all pure, so a visitor that lacks an answer for some kind cannot be created. When
    // a kind is added, the compiler thus points out the visitors that still have to handle it.
    virtual T VisitCurrencyGold(const RewardGold& reward) const = 0;
    virtual T VisitCurrencySeeds(const RewardSeeds& reward) const = 0;
    virtual T VisitUnclaimedLootbox(const UnclaimedRewardLootbox& reward) const = 0;
    virtual T VisitLootbox(const RewardLootbox& reward) const = 0;
    virtual T VisitUnit(const RewardUnit& reward) const = 0;
    virtual T VisitAvatar(const RewardAvatar& reward) const = 0;
    virtual T VisitBanner(const RewardBanner& reward) const = 0;
    virtual T VisitTitle(const RewardTitle& reward) const = 0;
    virtual T VisitCard(const RewardCard& reward) const = 0;
    virtual T VisitTeamTokens(const RewardTeamTokens& reward) const = 0;
    virtual T VisitUnitCosmetic(const RewardUnitCosmetic& reward) const = 0;

protected:
    // Protected and not virtual: a visitor cannot be deleted through this base, so whoever creates
    // one has to own it as its concrete type.
    ~IRewardVisitor() = default;
};

/// One thing that the server offers or has granted. Rewards are immutable; boards carry them as `Ref<IReward>`.
class IReward : public Polymorphic {
public:
    // T needs a default value and has to be assignable, because the answer starts out empty and is
    // filled in later. It cannot be void.
    template <class T>
    T Accept(const IRewardVisitor<T>& visitor) const;

private:
    // A virtual method cannot be a template, so the kinds know only visitors that return void, and
    // Accept brings the type of the answer back.
    virtual void Dispatch(const IRewardVisitor<void>& visitor) const = 0;
};

using RewardList = List<Ref<IReward>>;
using LootboxAppearances = List<Protocol::LootboxAppearance>;

struct RewardGold final : IReward {
    explicit RewardGold(int amount) : Amount(amount) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitCurrencyGold(*this); }

    const int Amount;
};

struct RewardSeeds final : IReward {
    explicit RewardSeeds(int amount) : Amount(amount) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitCurrencySeeds(*this); }

    const int Amount;
};

/// Lootboxes on offer, whose content is not known yet.
struct UnclaimedRewardLootbox final : IReward {
    UnclaimedRewardLootbox(Protocol::LootboxMetaId lootboxMetaId, int amount)
        : LootboxMetaId(lootboxMetaId), Amount(amount) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitUnclaimedLootbox(*this); }

    const Protocol::LootboxMetaId LootboxMetaId;
    const int Amount;
};

/// A unit on offer, or the one inside a lootbox.
struct RewardUnit final : IReward {
    RewardUnit(bool isNewForPlayer, Ref<UnitModel> unitData, int duplicates)
        : UnitData(std::move(unitData)), Duplicates(duplicates), IsNewForPlayer(isNewForPlayer) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitUnit(*this); }

    const Ref<UnitModel> UnitData;
    const int Duplicates;
    const bool IsNewForPlayer;
};

/// A granted lootbox: the looks that it grows through, and what is inside.
struct RewardLootbox final : IReward {
    RewardLootbox(LootboxAppearances appearances, RewardUnit unit)
        : Appearances(std::move(appearances)), Unit(std::move(unit)) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitLootbox(*this); }

    const LootboxAppearances Appearances;
    // Held by value and not dispatched on its own: a visitor is given the lootbox and reads the
    // unit from it.
    const RewardUnit Unit;
};

struct RewardAvatar final : IReward {
    explicit RewardAvatar(Protocol::AvatarMetaId avatarMetaId) : AvatarMetaId(avatarMetaId) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitAvatar(*this); }

    const Protocol::AvatarMetaId AvatarMetaId;
};

struct RewardBanner final : IReward {
    explicit RewardBanner(Protocol::BannerMetaId bannerMetaId) : BannerMetaId(bannerMetaId) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitBanner(*this); }

    const Protocol::BannerMetaId BannerMetaId;
};

struct RewardTitle final : IReward {
    explicit RewardTitle(Protocol::TitleMetaId titleMetaId) : TitleMetaId(titleMetaId) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitTitle(*this); }

    const Protocol::TitleMetaId TitleMetaId;
};

/// A granted unit.
struct RewardCard final : IReward {
    // The order differs from RewardUnit, where the model comes second. A bool and an int convert
    // into each other implicitly, so the compiler may not notice when the first two are swapped.
    RewardCard(bool isNewForPlayer, int duplicates, Ref<CollectionUnitModel> card)
        : Card(std::move(card)), Duplicates(duplicates), IsNewForPlayer(isNewForPlayer) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitCard(*this); }

    const Ref<CollectionUnitModel> Card;
    const int Duplicates;
    const bool IsNewForPlayer;
};

struct RewardTeamTokens final : IReward {
    explicit RewardTeamTokens(int amount) : Amount(amount) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitTeamTokens(*this); }

    const int Amount;
};

// Carries only the id. The name and sprite selectors look its appearance up in the unit catalogue
// and answer empty when it is unknown.
struct RewardUnitCosmetic final : IReward {
    explicit RewardUnitCosmetic(Protocol::UnitCosmeticId unitCosmeticId) : UnitCosmeticId(unitCosmeticId) {}
    void Dispatch(const IRewardVisitor<void>& visitor) const override { visitor.VisitUnitCosmetic(*this); }

    const Protocol::UnitCosmeticId UnitCosmeticId;
};

/// Appends one reward of a kind for each id.
template <class Kind, class Id>
void AppendEach(RewardList& rewards, const List<Id>& ids) {
    // Keeps the order of the ids and any duplicates among them; an empty list adds nothing.
    for (const Id& id : ids)
        rewards.push_back(MakeRef<Kind>(id));
}

/// Appends an amount of a currency, unless it is none.
template <class Kind>
void AppendAmount(RewardList& rewards, int amount) {
    // Negative amounts are left out too: 5 adds one reward with an Amount of 5, while 0 and -5 add
    // none.
    if (amount > 0)
        rewards.push_back(MakeRef<Kind>(amount));
}

template <class T>
T IReward::Accept(const IRewardVisitor<T>& visitor) const {
    // Stands in as the visitor that Dispatch expects. For a RewardGold, Dispatch calls
    // VisitCurrencyGold here, which asks To the same question and stores what it returns.
    struct Relay final : IRewardVisitor<void> {
        Relay(const IRewardVisitor<T>& to, T& answer) : To(to), Answer(answer) {}

        void VisitCurrencyGold(const RewardGold& r) const override { Answer = To.VisitCurrencyGold(r); }
        void VisitCurrencySeeds(const RewardSeeds& r) const override { Answer = To.VisitCurrencySeeds(r); }
        void VisitUnclaimedLootbox(const UnclaimedRewardLootbox& r) const override {
            Answer = To.VisitUnclaimedLootbox(r);
        }
        void VisitLootbox(const RewardLootbox& r) const override { Answer = To.VisitLootbox(r); }
        void VisitUnit(const RewardUnit& r) const override { Answer = To.VisitUnit(r); }
        void VisitAvatar(const RewardAvatar& r) const override { Answer = To.VisitAvatar(r); }
        void VisitBanner(const RewardBanner& r) const override { Answer = To.VisitBanner(r); }
        void VisitTitle(const RewardTitle& r) const override { Answer = To.VisitTitle(r); }
        void VisitCard(const RewardCard& r) const override { Answer = To.VisitCard(r); }
        void VisitTeamTokens(const RewardTeamTokens& r) const override { Answer = To.VisitTeamTokens(r); }
        void VisitUnitCosmetic(const RewardUnitCosmetic& r) const override { Answer = To.VisitUnitCosmetic(r); }

        const IRewardVisitor<T>& To;
        // Being a reference, it lets the const methods above write into the local variable of
        // Accept.
        T& Answer;
    };

    T answer{};
    // The temporary Relay lives until the end of this statement. That is long enough, as the kinds
    // use the visitor only during the call.
    Dispatch(Relay(visitor, answer));
    return answer;
}
