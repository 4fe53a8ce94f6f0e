#pragma once

#include "standin/server/Server.h"
#include "standin/server/Session.h"
#include "support/GameTest.h"
#include "toolkit/ServerNodes.h"

/// The real application, logged in at the stand-in server through real sockets.
class SessionTest : public GameTest {
protected:
    /// Starts the game, or restarts it with the same player, and waits for the main menu to come to rest.
    void StartAtMenu(Caller caller = Caller::current());
    void WaitForScreen(const std::string& name, double seconds = Patience, Caller caller = Caller::current());

    /// "shop", "cards", "home", "garden" or "league".
    void OpenTab(const std::string& tab, Caller caller = Caller::current());

    /// Waits for the reward screen, and taps through everything in its queue.
    void TakeRewards(Caller caller = Caller::current());

    /// Waits for a rewarded advertisement, watches it to its end and closes it.
    void WatchAd(Caller caller = Caller::current());

    /// Types a new name into the settings' rename form, in place of the old one, and submits it.
    void Rename(const std::string& name, Caller caller = Caller::current());

    /// The name of the overlay, or else of the base screen, as in "HomeScreen".
    static std::string TopScreen();

    Standin::Server& Server() { return StandIn(); }

    /// Sends a request as the client would, and gives the answer time to arrive.
    template <class Message>
    void Send(const Message& message) {
        Nodes::Server::SendToServer(message);
        Step(RoundTripFrames);
    }

    /// Has the server send a message, and gives it time to arrive.
    template <class Message>
    void Receive(const Message& message) {
        Server().Player().Send(message);
        Step(RoundTripFrames);
    }

    static constexpr int RoundTripFrames = 4;

    /// `StartAtMenu` holds back what pops up by itself, such as the daily gift or an interstitial, unless this is set.
    bool AllowsPopups = false;
};
