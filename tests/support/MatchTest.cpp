#include "support/MatchTest.h"

#include "base/Strings.h"
#include "battle/drag/UICardDraggerView.h"
#include "engine/assets/Assets.h"
#include "model/TypedNodes.h"
#include "standin/server/features/Matches.h"

namespace {

constexpr double LongestPause = 20;
constexpr double LongestBattle = 130;
constexpr int HighestLevel = 12;

/// What a receiver holds, if it is on.
template <class Receiver, class... Args>
std::optional<std::tuple<Args...>> Peek(const std::string& name) {
    // Relies on a receiver that is on calling a new subscriber at once; if it is off, `held` stays
    // empty. The subscription ends before the return, since the callback refers to this local.
    std::optional<std::tuple<Args...>> held;
    const Callback<Args...> keep = [&](const Args&... value) { held.emplace(value...); };
    const Handle<Receiver> receiver = Assets::Get<Receiver>(name);
    receiver->Subscribe(Board::Scope::Global, keep);
    receiver->Unsubscribe(Board::Scope::Global, keep);
    return held;
}

bool IsOrdinary(const SlotModel& slot) {
    return slot.UnitType() == Protocol::UnitType::BASIC;
}

} // namespace

void MatchTest::StartMatch(const std::string& button, Caller caller) {
    Tap("home-page/" + button, caller);
    WaitForBuildPhase(caller);
}

void MatchTest::WinMatch(const std::string& button, Caller caller) {
    Tap("home-page/" + button, caller);
    WinRunningMatch(caller);
}

void MatchTest::WinRunningMatch(Caller caller) {
    do {
        WaitForBuildPhase(caller);
        PlaceCards(caller);
        // Follows the placing, since only occupied slots are raised, and comes again each round
        // for the units newly placed.
        Strengthen();
        StartBattle(caller);
        FightRound(caller);
    } while (WaitForNextRound(caller));
    WaitFor("result-page/victory", Patience, caller);
    LeaveResult(caller);
}

void MatchTest::WaitForBuildPhase(Caller caller) {
    WaitUntil([] { return IsOn("battle/building"); }, LongestPause, caller);
    Advance(1.2);
}

void MatchTest::PlaceCards(Caller caller) {
    while (IsOn("battle/field-has-room")) {
        const Handle<GameObject> hand = FindObject("hand/cards", caller);
        const auto card = hand->GetComponentInChildren<UICardDraggerView>();
        Ref<SlotModel> foremost;
        FieldOf(Side::Player)->ForEach([&](const Ref<SlotModel>& slot) {
            // Takes the free basic slot with the greatest local x. Of several with the same x, the
            // first visited stays.
            if (IsOrdinary(*slot) && !slot->Unit() && (!foremost || slot->LocalPosition.x > foremost->LocalPosition.x))
                foremost = slot;
        });
        // The field may still report room when the hand is empty or no basic slot is free; without
        // this return the loop would not end.
        if (!card || !foremost)
            return;
        Drag(card, PathOf(*foremost), caller);
        // Until the unit has arrived, the slot would still look free and the next pass could
        // choose it again.
        WaitUntil([&] { return foremost->MaxHp() > 0; }, Patience, caller);
    }
}

void MatchTest::Strengthen() {
    const int player = Match().PlayerIndex();
    FieldOf(Side::Player)->ForEach([&](const Ref<SlotModel>& slot) {
        // Counts on the ids of one unit's levels being consecutive: id 305 at level 5 becomes 305
        // - 5 + 12 = 312.
        if (slot->Unit() && IsOrdinary(*slot))
            Match().SetUnit({player, slot->Id()},
                            Protocol::UnitMetaId(slot->UnitId()->value - slot->Unit()->Level() + HighestLevel));
    });
    Step(RoundTripFrames);
}

void MatchTest::StartBattle(Caller caller) {
    Tap("build-bar/ready", caller);
    WaitUntil([] { return IsOn("battle/battle-phase"); }, Patience, caller);
}

void MatchTest::FightRound(Caller caller) {
    const auto findCaster = [] {
        return FieldOf(Side::Player)->FirstOrDefault([](const Ref<SlotModel>& slot) {
            return slot->Hp() > 0 && slot->CanCastSpell();
        });
    };
    while (IsOn("battle/battle-phase")) {
        // The wait ends for either of two reasons, so the phase is checked again below: once the
        // battle is over there may be no caster to tap.
        WaitUntil([&] { return !IsOn("battle/battle-phase") || findCaster(); }, LongestBattle, caller);
        if (IsOn("battle/battle-phase")) {
            Tap(PathOf(*findCaster()), caller);
            Advance(0.3);
        }
    }
}

bool MatchTest::WaitForNextRound(Caller caller) {
    // Waits for either outcome, so that a match that ends here does not run into the time limit.
    WaitUntil([] { return IsOn("battle/building") || TopScreen() == "ResultScreen"; }, LongestPause, caller);
    return IsOn("battle/building");
}

void MatchTest::LeaveResult(Caller caller) {
    Tap("result-page/continue", caller);
    WaitUntil([] { return IsOn("game/in-menu"); }, Patience, caller);
    Advance(0.3);
}

Standin::Match& MatchTest::Match() {
    if (Standin::Match* match = Server().Player().Get<Standin::Matches>().Current())
        return *match;
    throw InvalidOperationError("No match is running");
}

Ref<FieldModel> MatchTest::FieldOf(Side side) {
    const auto held = Peek<Nodes::FieldReceiverNode, Ref<FieldModel>>(side == Side::Player ? "battle/own-field"
                                                                                           : "battle/enemy-field");
    return held ? std::get<0>(*held) : nullptr;
}

// A slot id named SLOT_4_2 on the player's side gives "own-field/slot-4-2".
std::string MatchTest::PathOf(const SlotModel& slot) {
    return Format("{}-field/{}", slot.Side == Side::Player ? "own" : "enemy",
                  Strings::Replace(Strings::ToLower(EnumName(slot.Id())), "_", "-"));
}

bool MatchTest::IsOn(const std::string& receiver) {
    return Peek<Board::ReceiverNode>(receiver).has_value();
}
