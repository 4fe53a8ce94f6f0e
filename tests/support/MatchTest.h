#pragma once

#include "model/field/FieldModel.h"
#include "standin/server/match/Match.h"
#include "support/SessionTest.h"

/// Plays matches against the stand-in's bot, by pointer.
class MatchTest : public SessionTest {
protected:
    /// From the home screen to the first build phase. `button` is "play" or "practice".
    void StartMatch(const std::string& button = "play", Caller caller = Caller::current());

    /// A sure win, from the home screen back to the menu, where its rewards will be on show.
    void WinMatch(const std::string& button = "play", Caller caller = Caller::current());
    /// The same for a match that has begun, or is about to.
    void WinRunningMatch(Caller caller = Caller::current());

    /// Waits until cards can be played and the camera has come to rest.
    void WaitForBuildPhase(Caller caller = Caller::current());
    /// Drags cards onto the field, front rank first, until it is full or the hand is empty.
    void PlaceCards(Caller caller = Caller::current());
    /// Has the server raise the player's units to the highest level.
    void Strengthen();
    /// Says ready, and waits for the battle to begin.
    void StartBattle(Caller caller = Caller::current());
    /// Taps every unit whose spell comes ready, until the client has heard who won the round.
    void FightRound(Caller caller = Caller::current());
    /// After a round: true when another begins, false when the result screen comes up.
    bool WaitForNextRound(Caller caller = Caller::current());
    void LeaveResult(Caller caller = Caller::current());

    /// Throws between matches.
    Standin::Match& Match();

    /// Whether an untyped receiver of the boards, such as "battle/building", holds a value.
    static bool IsOn(const std::string& receiver);

    /// Empty while the client has none.
    static Ref<FieldModel> FieldOf(Side side);
    /// As in "own-field/slot-4-2".
    static std::string PathOf(const SlotModel& slot);
};
