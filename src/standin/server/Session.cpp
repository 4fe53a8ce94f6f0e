/*
 * Plays one logged-in player: it loads or starts the profile, passes requests to the features, and
 * sends their messages over the link. Construction opens the save, `Greet` supplies the link, and
 * only then may `Poll` run. Each poll, each request and each change of second lead to features
 * being run, and `Sync` lets them tick and report before it saves. A reset drops features and
 * sections and goes through `Open` and the hello again on the same link.
 */
#include "standin/server/Session.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/os/Identifiers.h"
#include "protocol/messages/Errors.h"
#include "protocol/messages/Login.h"
#include "standin/server/features/Feature.h"

namespace Standin {

using namespace Protocol;

namespace {

constexpr int MaxRequestsPerPoll = 64;
// With 18 hours as the limit, the two days added in `NextLocalTime` keep its remainder from being
// negative: even at time 0, -18 h - 23:59 + 48 h is above zero.
constexpr int MaxUtcOffset = 18 * 3600;

} // namespace

// If this throws, the destructor does not run, so nothing is written over the file, and
// `Server::OpenSession` can set it aside.
Session::Session(Standin::World& world, const std::filesystem::path& saveFile, std::optional<std::string> saved,
                 const C2SHello& hello)
    : _world(world), _proposedName(hello.name.value_or("")), _locale(hello.locale ? *hello.locale : std::string()),
      _utcOffset(std::clamp(hello.local_utc_offset, -MaxUtcOffset, MaxUtcOffset)), _saved(saveFile, std::move(saved)) {
    Open();
}

Session::~Session() {
    // A destructor must not let an exception out. The features log out before the save, so what
    // they change then is kept.
    Log::Guard(nullptr, [&] {
        for (const auto& feature : _features)
            feature->OnLogout();
        _saved.Save();
    });
}

void Session::Open() {
    // Points into `_saved`, so it has to be fetched again after `_saved.Clear()`.
    _profile = &_saved.Section<Standin::Profile>("profile");
    if (_profile->id.empty())
        StartProfile();
    _profile->last_login = Now();
    _handler = std::make_unique<MessageHandler>();
    // Comes last because the features are given this session, whose profile and handler must be
    // ready.
    _features = MakeFeatures(*this);
}

void Session::StartProfile() {
    const ProfileSettings& start = *_world.Content.Meta.profile_settings;
    Standin::Profile& profile = *_profile;
    profile.id = Engine::NewGuid();
    profile.name = IsValidName(_proposedName)
                       ? _proposedName
                       : Format("{}{}", _world.Content.NewPlayerNameFor(_locale), _world.Dice.Between(100, 999));
    profile.joined = Now();
    profile.gold = start.initial_gold;
    profile.seeds = start.initial_seeds;
    profile.avatars = *start.default_avatars;
    profile.titles = *start.default_titles;
    profile.banners = *start.default_banners;
    profile.avatar = profile.avatars.front();
    profile.title = profile.titles.front();
    profile.banner = profile.banners.front();
    for (const Ref<RewardUnit>& unit : *start.default_units)
        profile.CardFor(unit->base, Now()).bronze = unit->duplicates;
}

void Session::Greet(std::unique_ptr<Link> link) {
    _link = std::move(link);
    // Runs before the hello, so the features' `OnLogin` and first reports already see the prepared
    // profile.
    if (_world.Rigging.PrepareProfile)
        _world.Rigging.PrepareProfile(*_profile);
    SendHello(false);
}

void Session::SendHello(bool resetTutorial) {
    Send(S2CHello{.profile_id = ProfileId(_profile->id),
                  .meta = _world.Content.PublicMeta,
                  .last_remote_config_update = _world.Rigging.LastRemoteConfigUpdate,
                  .reset_tutorial = resetTutorial,
                  .server_time = Now()});
    // Forgets what was sent before, so that each status goes out again after a hello, even an
    // unchanged one.
    _lastStatuses.clear();
    for (const auto& feature : _features)
        feature->OnLogin();
    Sync();
}

void Session::Poll() {
    // `Now` is in whole seconds, so this syncs at most once a second, however often the server
    // polls.
    if (Now() != _syncedAt)
        Sync();
    for (const auto& feature : _features)
        feature->OnPoll();
    // The cap keeps a client that floods the link from holding up the other sessions; the rest
    // waits for the next poll.
    for (int handled = 0; handled < MaxRequestsPerPoll; ++handled) {
        const std::optional<Payload> payload = _link->Receive();
        if (!payload)
            break;
        Handle(*payload);
    }
    _link->Flush(_world.Clock.Monotonic());
}

void Session::Handle(ByteSegment payload) {
    try {
        if (const Ref<IMessage> request = Messages::Decode(payload))
            request->Dispatch(*_handler);
    } catch (const Refusal& refusal) {
        Send(S2CError{.reason = refusal.Reason});
    } catch (const std::exception& error) {
        Log::Warning("[Stand-in] Dropped a request: {}", DescribeException(error));
    }
    // A reset waits until `Dispatch` has returned, as it destroys the features and replaces the
    // handler that the request was running in.
    if (!std::exchange(_resetAsked, false))
        return Sync();
    // The features go before the sections, so that none outlives the saved data it may work on.
    _features.clear();
    _saved.Clear();
    Open();
    SendHello(true);
}

void Session::Sync() {
    _syncedAt = Now();
    for (const auto& feature : _features)
        feature->OnTick();
    // Reports start only when every feature has ticked, so a report can count on what the others
    // changed.
    for (const auto& feature : _features)
        feature->Report();
    _saved.Save();
}

void Session::AnnounceMatchEnded(MatchResult& result) {
    for (const auto& feature : _features)
        feature->OnMatchEnded(result);
}

void Session::SendPayload(ByteSegment payload) {
    const Rigging& rigging = _world.Rigging;
    const double due = _world.Clock.Monotonic() + rigging.Delay + _jitter.Between(0.0f, rigging.Jitter);
    if (!rigging.Tamper)
        return _link->Send(payload, due);
    // One payload may become none, several or altered ones, all due at the same time.
    for (const Payload& each : rigging.Tamper(Payload(payload.begin(), payload.end())))
        _link->Send(each, due);
}

void Session::SendIfChanged(std::type_index type, ByteSegment payload) {
    Payload& last = _lastStatuses[type];
    // A type seen for the first time compares with an empty payload, so an empty first status is
    // not sent.
    if (std::ranges::equal(last, payload))
        return;
    last.assign(payload.begin(), payload.end());
    SendPayload(payload);
}

int64_t Session::Now() const {
    return Math::Saturate<int64_t>(_world.Clock.UnixTime());
}

int64_t Session::NextLocalTime(const HourMinute& time) const {
    constexpr int Day = 24 * 3600;
    // Seconds since that local time last came round. At 06:00 local, 05:00 was 3600 seconds ago,
    // so the result is 23 hours ahead; at exactly 05:00 it is a full day ahead, never the present
    // moment.
    const int64_t sinceLast = (Now() + _utcOffset - time.hour * 3600 - time.minute * 60 + 2 * Day) % Day;
    return Now() - sinceLast + Day;
}

} // namespace Standin
