#pragma once

#include "engine/os/Files.h"
#include "standin/server/LoginFault.h"
#include "standin/server/World.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>

namespace Protocol {
struct C2SHello;
}

namespace Standin {

class AuthEndpoint;
class Link;
class Listener;
class Session;

/// A local auth service and game server, reached through loopback sockets. All of the game runs inside `Poll`.
class Server {
public:
    struct Settings {
        /// The game's folders; the server uses `standin` in each.
        std::filesystem::path DataDir;
        std::filesystem::path StateDir;
        /// Of its monotonic time, each poll counts at most a frame's worth; see `PollClock`.
        const Clock* TimeSource = &Clock::System();
        /// 0 takes a free one.
        int AuthPort = 0;
    };

    /// Throws at the first mistake in the server's data.
    static void CheckData(const std::filesystem::path& dataDir);

    /// Loads the data, throwing at its first mistake as `CheckData` does, and starts to listen. Throws, naming the
    /// file, if a saved profile cannot be read or its folder cannot be written, and naming the folder if another server
    /// is using it. The folder is kept from others until the server is destroyed.
    explicit Server(Settings settings);
    ~Server();

    void Poll();

    /// Stays the same when the server is stopped and started again.
    std::string AuthUrl() const;
    void Stop();
    void Start();

    // The rest is for tests.

    /// Where the game links are accepted. They are read and written only inside `Poll`.
    int GamePort() const;
    bool HasPlayer() const { return !_sessions.empty(); }
    /// A logged-in player, of which a test has one. Throws when there is none.
    Session& Player() const;
    void CutLinks();
    void Seed(uint32_t seed) { _world.Dice = Dice(seed); }
    void FailLogins(LoginFault fault) { _fault = fault; }
    Standin::Rigging& Rigging() { return _world.Rigging; }

private:
    /// A link that has yet to log in.
    struct Visitor {
        std::unique_ptr<Standin::Link> Link;
        double Deadline;
        bool SentMarker = false;
    };

    void Serve(Visitor& visitor);
    void LogIn(Visitor& visitor, const Protocol::C2SHello& hello);
    std::unique_ptr<Session> OpenSession(const std::string& profileKey, const Protocol::C2SHello& hello);
    void CheckSavedProfiles() const;

    Settings _settings;
    Engine::Files::FolderLock _folderLock;
    std::unique_ptr<const Content> _content;
    PollClock _clock;
    World _world;
    std::atomic<LoginFault> _fault = LoginFault::None;
    std::unique_ptr<Listener> _listener;
    std::unique_ptr<AuthEndpoint> _auth;
    std::vector<Visitor> _visitors;
    std::map<std::string, std::unique_ptr<Session>> _sessions;
};

} // namespace Standin
