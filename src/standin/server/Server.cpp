/*
 * Runs the auth endpoint and the game listener, and takes each connection from visitor to session.
 * `Poll` accepts links, serves those that have yet to log in, then polls the sessions. A visitor
 * sends the marker, then a hello, whose token `LogIn` redeems for the key that names both the
 * session and its save file. On success the link moves into the session, and the emptied visitor
 * is swept away in the same poll.
 */
#include "standin/server/Server.h"

#include "base/Log.h"
#include "engine/os/Files.h"
#include "protocol/messages/Errors.h"
#include "protocol/messages/Login.h"
#include "standin/server/Session.h"
#include "standin/server/net/AuthEndpoint.h"

namespace Standin {

using namespace Protocol;

namespace {

constexpr const char* Folder = "standin";
constexpr std::string_view Marker = "!!VOLKEN";
constexpr double SecondsToLogIn = 60;
constexpr size_t MaxVisitors = 64;

// Nothing for the faults that are no refusal by code, so that `LogIn` goes on past them.
std::optional<AuthErrorCode> RefusalFor(LoginFault fault) {
    switch (fault) {
    case LoginFault::Unauthorized:
        return AuthErrorCode::UNAUTHORIZED;
    case LoginFault::VersionMismatch:
        return AuthErrorCode::VERSION_MISMATCH;
    case LoginFault::AuthFailed:
        return AuthErrorCode::AUTH_FAILED;
    case LoginFault::TemporarilyDisabled:
        return AuthErrorCode::TEMPORARY_DISABLED;
    default:
        return std::nullopt;
    }
}

// The error is flushed before the link closes, as nothing will poll this link again to send it.
void Refuse(Link& link, AuthErrorCode code) {
    Builder builder(16);
    link.Send(Messages::Encode(S2CAuthError{.code = code}, builder));
    link.Flush(0);
    link.Close();
}

} // namespace

void Server::CheckData(const std::filesystem::path& dataDir) {
    // Loading is the whole check: the content is built, which throws on a mistake, and dropped.
    [[maybe_unused]] const Content content(dataDir / Folder);
}

// The initialisers run in the order in which the members are declared and read `_settings`, as the
// parameter has been moved from. `_world` needs the content and the clock, so it must stay
// declared after both.
Server::Server(Settings settings)
    : _settings(std::move(settings)), _content(std::make_unique<Content>(_settings.DataDir / Folder)),
      _clock(*_settings.TimeSource), _world{*_content, _clock, Dice(std::random_device()()), {}} {
    CheckSavedProfiles();
    // Two servers on one folder would each save over what the other saved.
    std::optional<Engine::Files::FolderLock> lock = Engine::Files::FolderLock::TryHold(_settings.StateDir / Folder);
    if (!lock)
        throw Exception(Format("Another game or stand-in server is using {}. Close it, or name another folder with "
                               "--state-dir.",
                               (_settings.StateDir / Folder).string()));
    _folderLock = std::move(*lock);
    Start();
}

// Defined here, where the types that the header only declares are complete. Members are destroyed
// in reverse order, so the sessions save their players while the world and the folder lock still
// exist.
Server::~Server() = default;

std::string Server::AuthUrl() const {
    return Format("http://127.0.0.1:{}/auth", _settings.AuthPort);
}

void Server::Start() {
    Stop();
    _listener = std::make_unique<Listener>();
    _auth = std::make_unique<AuthEndpoint>(_settings.AuthPort, Format("127.0.0.1:{}", _listener->Port()), _fault);
    // Keeps the port that was really taken, so a start after `Stop` asks for the same one and
    // `AuthUrl` does not change. The game port is chosen anew each time.
    _settings.AuthPort = _auth->Port();
}

void Server::Stop() {
    CutLinks();
    _auth.reset();
    _listener.reset();
}

void Server::CutLinks() {
    // Destroying a session logs its features out and saves its profile, so progress is kept when
    // links are cut.
    _sessions.clear();
    _visitors.clear();
}

int Server::GamePort() const {
    return _listener ? _listener->Port() : 0;
}

Session& Server::Player() const {
    if (_sessions.empty())
        throw InvalidOperationError("Nobody is logged in.");
    // With several players this is the one whose key sorts first, not the one who came first.
    return *_sessions.begin()->second;
}

void Server::Poll() {
    // The clock ticks even while the server is stopped, so the time spent stopped does not pile up
    // into the first poll after a start.
    _clock.Tick();
    if (!_auth)
        return;
    const double now = _clock.Monotonic();
    // Takes every waiting connection. One that is not kept, because of the fault or because 64
    // visitors are waiting, closes as `link` leaves the loop.
    while (std::unique_ptr<Link> link = _listener->Accept())
        if (_visitors.size() < MaxVisitors && _fault != LoginFault::DropLinks)
            _visitors.push_back({std::move(link), now + SecondsToLogIn});

    // A visitor that throws loses only its own link; the others are still served.
    for (Visitor& visitor : _visitors) {
        try {
            Serve(visitor);
        } catch (const std::exception& error) {
            Log::Warning("[Stand-in] Dropped a login: {}", DescribeException(error));
            visitor.Link.reset();
        }
    }
    // A missing link means that the login succeeded or threw. The deadline is in the poll clock's
    // time, so a pause of the process does not use up the 60 seconds.
    std::erase_if(_visitors,
                  [&](const Visitor& one) { return !one.Link || !one.Link->IsOpen() || now > one.Deadline; });

    // A session that throws is closed and then removed below, which also saves it. Removal waits
    // until the loop is over, so that the map does not change under it.
    for (const auto& entry : _sessions)
        if (!Log::Guard(nullptr, [&] { entry.second->Poll(); }))
            entry.second->Close();
    std::erase_if(_sessions, [](const auto& entry) { return !entry.second->IsOpen(); });
}

void Server::Serve(Visitor& visitor) {
    // Receives until the hello or any other message after the marker; what is left waits for the
    // next poll.
    while (const std::optional<Payload> payload = visitor.Link->Receive()) {
        if (!std::exchange(visitor.SentMarker, true)) {
            if (!std::ranges::equal(*payload, Marker))
                throw FormatError("the link does not begin with the marker");
            continue;
        }
        // A client may send requests as soon as it is connected. They are ignored until it has logged in.
        Reader reader(*payload);
        if (static_cast<MessageType>(reader.ReadVarInt()) == MessageType::C2S_HELLO)
            LogIn(visitor, *C2SHello::ReadFrom(reader));
        // It must not loop again here, as `LogIn` may have moved the link into a session and left
        // `visitor.Link` null.
        return;
    }
}

void Server::LogIn(Visitor& visitor, const C2SHello& hello) {
    // The client gets no answer, and the link stays until the client closes it or its deadline
    // passes.
    if (_fault == LoginFault::Silence)
        return;
    if (_fault == LoginFault::Disconnect)
        return visitor.Link->Close();
    if (const std::optional<AuthErrorCode> code = RefusalFor(_fault))
        return Refuse(*visitor.Link, *code);

    // The token is redeemed before the version is compared, so a client with both wrong is told
    // `UNAUTHORIZED`.
    const std::optional<std::string> key = hello.token ? _auth->Redeem(*hello.token) : std::nullopt;
    if (!key)
        return Refuse(*visitor.Link, AuthErrorCode::UNAUTHORIZED);
    if (hello.version != _content->Meta.version)
        return Refuse(*visitor.Link, AuthErrorCode::VERSION_MISMATCH);

    // A profile is played from one place at a time.
    _sessions.erase(*key);
    // The earlier session must be gone by now: its destructor writes the file that this call
    // reads, and a later write would undo the new session's progress.
    std::unique_ptr<Session> session = OpenSession(*key, hello);
    session->Greet(std::move(visitor.Link));
    _sessions[*key] = std::move(session);
}

std::unique_ptr<Session> Server::OpenSession(const std::string& profileKey, const C2SHello& hello) {
    const std::filesystem::path file = _settings.StateDir / Folder / (profileKey + ".yml");
    // A file that cannot be read may still hold the player's progress, so the login fails. Only a file that was read
    // and makes no sense is set aside; one past the bound is read only so far as to see that.
    std::optional<std::string> saved = Engine::Files::Read(file, SaveFile::MostBytes);
    try {
        return std::make_unique<Session>(_world, file, std::move(saved), hello);
    } catch (const std::exception& error) {
        // When the file cannot be set aside the error goes on and the login fails, rather than a
        // new profile being saved over it. Otherwise the player starts afresh.
        if (!Engine::Files::SetAside(file, error.what()))
            throw;
        return std::make_unique<Session>(_world, file, std::nullopt, hello);
    }
}

void Server::CheckSavedProfiles() const {
    const std::filesystem::path folder = _settings.StateDir / Folder;
    if (!std::filesystem::exists(folder))
        return;
    // Done at startup, so that a folder problem shows before anyone plays and not at the first
    // save.
    Engine::Files::RequireWritableFolder(folder);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".yml")
            Engine::Files::Read(entry.path(), 0); // only whether it can be read
}

} // namespace Standin
