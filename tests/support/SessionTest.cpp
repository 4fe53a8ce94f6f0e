/*
 * Plays the logged-in game as a player would: wait for a named object, tap it, let some time pass.
 * StartAtMenu comes first, because the other steps act on screens reached from the menu. Each
 * method hands its caller on to the waits and taps inside it.
 */
#include "support/SessionTest.h"

#include "engine/assets/Assets.h"
#include "engine/ui/TextInput.h"
#include "toolkit/screens/ScreenService.h"

void SessionTest::StartAtMenu(Caller caller) {
    Start();
    if (!AllowsPopups) {
        const auto gate = Assets::Get<Board::Node>("menu/popups-held");
        gate->OnPortActivated(Board::Scope::Global, gate->ConnectPort("", {}), {});
    }
    WaitFor("tab-bar/home", Patience, caller);
    Advance(0.5);
}

void SessionTest::WaitForScreen(const std::string& name, double seconds, Caller caller) {
    WaitUntil([&] { return TopScreen() == name; }, seconds, caller);
}

void SessionTest::OpenTab(const std::string& tab, Caller caller) {
    Tap("tab-bar/" + tab, caller);
    Advance(0.3);
}

void SessionTest::TakeRewards(Caller caller) {
    constexpr int MostTaps = 200;
    WaitFor("reward-page", Patience, caller);
    // The limit of 200 taps ends the loop even if the page never closes; the wait after it then
    // settles whether the page has gone.
    for (int taps = 0; taps < MostTaps && IsVisible("reward-page"); ++taps) {
        Tap("reward-page", caller);
        Advance(0.5);
    }
    WaitUntilGone("reward-page", Patience, caller);
}

void SessionTest::WatchAd(Caller caller) {
    Tap("rewarded-ad/collect", caller);
    Advance(0.3);
}

void SessionTest::Rename(const std::string& name, Caller caller) {
    Tap("top-bar/settings", caller);
    Tap("settings/rename", caller);
    // The field is emptied first, so that the typed name replaces the old one instead of joining
    // it.
    Find<Engine::TextInput>("popup/field")->SetText("");
    Tap("popup/field", caller);
    Type(name);
    Tap("popup/submit", caller);
}

std::string SessionTest::TopScreen() {
    const auto screen = Assets::Get<ScreenManagement::ScreenService>("screens/service")->GetScreenOnTop();
    return screen ? screen->Name() : "";
}
