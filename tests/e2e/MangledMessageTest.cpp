#include "support/MatchTest.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <thread>

namespace {

using Payload = std::vector<std::uint8_t>;

/// Floats that are not a number, infinite or huge, and the longest varints.
const std::vector<std::uint8_t> AwkwardNumbers[] = {
    {0x00, 0x00, 0xc0, 0x7f},
    {0x00, 0x00, 0x80, 0x7f},
    {0x00, 0x00, 0x80, 0xff},
    {0xff, 0xff, 0x7f, 0x7f},
    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01},
    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
};

/// Bends what the server sends, from a seed. While it is on, a message may have a bit flipped, a byte put in or taken
/// out, an awkward number written over it, be cut short, be sent twice, wait behind the next one, or bring along one
/// of the messages that went before. No message is left empty: the game ends a link that frames one, and the point is
/// to keep it up.
class Mangler {
public:
    explicit Mangler(std::uint32_t seed) : _random(seed) {}

    std::vector<Payload> operator()(Payload payload) {
        if (!IsOn) {
            std::vector<Payload>& kept = _seen[payload[0]];
            if (kept.size() < MostKeptOfAType)
                kept.push_back(payload);
            else
                kept[Draw(MostKeptOfAType)] = payload;
            return {std::move(payload)};
        }

        std::vector<Payload> out;
        if (_held)
            out.push_back(*std::exchange(_held, std::nullopt));
        ++Mangled;
        switch (Draw(10)) {
        case 0: // Flip a bit.
            if (!payload.empty())
                payload[Draw(payload.size())] ^= static_cast<std::uint8_t>(1u << Draw(8));
            break;
        case 1: // Put a byte in.
            payload.insert(payload.begin() + static_cast<std::ptrdiff_t>(Draw(payload.size() + 1)),
                           static_cast<std::uint8_t>(_random()));
            break;
        case 2: // Take one out.
            if (payload.size() > 1)
                payload.erase(payload.begin() + static_cast<std::ptrdiff_t>(Draw(payload.size())));
            break;
        case 3: // Cut it short.
            payload.resize(1 + Draw(payload.size()));
            break;
        case 4: // Twice.
            out.push_back(payload);
            break;
        case 5: // Behind the next.
            _held = std::move(payload);
            return out;
        case 6: { // An awkward number over what was there.
            const std::vector<std::uint8_t>& number = AwkwardNumbers[Draw(std::size(AwkwardNumbers))];
            const std::size_t at = Draw(payload.size());
            for (std::size_t i = 0; i < number.size() && at + i < payload.size(); ++i)
                payload[at + i] = number[i];
            break;
        }
        case 7: // With an old one.
            out.push_back(Replay());
            break;
        default: // As it is.
            --Mangled;
            break;
        }
        out.push_back(std::move(payload));
        return out;
    }

    /// One of the messages that went before, of a type drawn evenly.
    const Payload& Replay() {
        auto type = _seen.begin();
        std::advance(type, static_cast<std::ptrdiff_t>(Draw(_seen.size())));
        return type->second[Draw(type->second.size())];
    }

    bool IsOn = false;
    int Mangled = 0;

private:
    static constexpr std::size_t MostKeptOfAType = 8;

    std::size_t Draw(std::size_t below) { return _random() % below; }

    std::mt19937 _random;
    /// What went out while it was off, by the first byte, which is the type of most messages.
    std::map<std::uint8_t, std::vector<Payload>> _seen;
    std::optional<Payload> _held;
};

/// Ends the process, naming the seed, if the test is still running after `seconds`: a hang is a failure, not a wait.
class Watchdog {
public:
    Watchdog(std::uint32_t seed, int seconds)
        : _thread([this, seed, seconds] {
              std::unique_lock lock(_mutex);
              if (!_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return _isDone; })) {
                  std::cerr << "Hung with seed " << seed << " after " << seconds << " s" << std::endl;
                  std::abort();
              }
          }) {}

    ~Watchdog() {
        {
            std::lock_guard lock(_mutex);
            _isDone = true;
        }
        _done.notify_one();
        _thread.join();
    }

private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _isDone = false;
    std::thread _thread;
};

/// How many seeds to try: TARNWICK_FAULT_SEEDS, or a few in every run.
int SeedCount() {
    const char* count = std::getenv("TARNWICK_FAULT_SEEDS");
    return count ? std::max(1, std::atoi(count)) : 3;
}

class MangledMessageTest : public MatchTest, public testing::WithParamInterface<int> {
protected:
    std::uint32_t Seed() const { return static_cast<std::uint32_t>(GetParam()); }

    void PrepareServer(Standin::Server& server) override {
        server.Seed(Seed());
        server.Rigging().Tamper = [this](Payload payload) { return Mangling(std::move(payload)); };
    }

    /// Mangles for a while, and has the server send an old message at every other frame.
    void Mangle(double seconds) {
        Mangling.IsOn = true;
        int frame = 0;
        for (double passed = 0; passed < seconds; passed += FrameSeconds) {
            if (Server().HasPlayer() && (frame++ % 2) == 0)
                Server().Player().SendPayload(Mangling.Replay());
            Step();
        }
        Mangling.IsOn = false;
    }

    /// Cuts the link, and waits until the game has logged in anew, going through any problem, result or reward that
    /// it shows.
    void LogInAgain() {
        Server().CutLinks();
        const auto isBack = [&] { return Server().HasPlayer() && TopScreen() == "HomeScreen"; };
        for (int attempt = 0; attempt < 8 && !isBack(); ++attempt) {
            Advance(3);
            if (IsVisible("problem/retry"))
                Tap("problem/retry");
            else if (IsVisible("result-page/continue"))
                Tap("result-page/continue");
            else if (IsVisible("reward-page"))
                TakeRewards();
            Advance(2);
        }
        WaitUntil(isBack);
        Advance(1);
    }

    Mangler Mangling{Seed()};
};

TEST_P(MangledMessageTest, TheGameOutlivesThemInTheMenuAndInBattle) {
    SCOPED_TRACE(Format("seed {}", Seed()));
    const Watchdog watchdog(Seed(), 300);
    StartAtMenu();
    WinMatch(); // So that there are results and rewards to send again.
    TakeRewards();

    StartMatch();
    Mangle(2);
    LogInAgain();

    StartMatch();
    PlaceCards();
    StartBattle();
    Advance(2);
    Mangle(8);
    LogInAgain();

    Mangle(3);
    Server().CutLinks(); // So that the next login is mangled too.
    Mangle(4);
    LogInAgain();
    const auto bad =
        std::ranges::count_if(Logged.Entries(), [](const LogEntry& e) { return e.Level != LogLevel::Info; });
    EXPECT_GT(Mangling.Mangled, 200);
    EXPECT_GT(bad, 20) << "bad payloads are logged";
    Logged.Take("");

    // All is well again.
    const Standin::Profile& profile = Server().Player().Profile();
    EXPECT_EQ(TextOf("top-bar/gold"), Format("{}", profile.gold));
    EXPECT_EQ(TextOf("top-bar/name"), profile.name);
    OpenTab("shop");
    WaitForScreen("ShopScreen");
    OpenTab("home");
    StartMatch();
    EXPECT_THAT(TextOf("build-bar/counter"), testing::HasSubstr("0/3"));
    PlaceCards();
    StartBattle();
    FightRound();
    WaitForNextRound();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MangledMessageTest, testing::Range(1, SeedCount() + 1),
                         [](const testing::TestParamInfo<int>& info) { return Format("Seed{}", info.param); });

} // namespace
