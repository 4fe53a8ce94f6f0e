#pragma once

#include "protocol/MessageHandler.h"
#include "protocol/enums/Errors.h"
#include "standin/server/Profile.h"
#include "standin/server/SaveFile.h"
#include "standin/server/World.h"
#include "standin/server/content/Content.h"
#include "standin/server/net/Peer.h"

#include <typeindex>

namespace Standin {

class Feature;
struct MatchResult;

/// Thrown by a handler, it is answered with an `S2CError`.
struct Refusal {
    Protocol::ErrorCode Reason;
};

/// One logged-in player: the link, the save file and an object of each feature.
class Session final : public Peer {
public:
    /// Takes what was read from the save file, and throws if it makes no sense. Nothing is sent before `Greet`.
    Session(Standin::World& world, const std::filesystem::path& saveFile, std::optional<std::string> saved,
            const Protocol::C2SHello& hello);
    ~Session() override;

    void Greet(std::unique_ptr<Link> link);
    void Poll();
    void Close() { _link->Close(); }
    bool IsOpen() const { return _link->IsOpen(); }

    /// Lets every feature catch up with the clock and report, and saves. It follows each request and each second.
    void Sync();
    /// Once the present request is done, forgets everything about the player and greets again.
    void AskForReset() { _resetAsked = true; }
    void AnnounceMatchEnded(MatchResult& result);

    void SendPayload(Protocol::ByteSegment payload) override;

    /// Sends a status, unless the last one of its class said the same.
    template <class Message>
    void SendIfChanged(const Message& status) {
        SendIfChanged(typeid(Message), Encode(status));
    }

    template <class SomeFeature>
    SomeFeature& Get() const {
        for (const std::unique_ptr<Feature>& feature : _features)
            if (auto* found = dynamic_cast<SomeFeature*>(feature.get()))
                return *found;
        ThrowNullReference(typeid(SomeFeature*));
    }

    Standin::World& World() const { return _world; }
    Standin::Profile& Profile() const { return *_profile; }
    SaveFile& Saved() { return _saved; }
    Protocol::MessageHandler& Handler() { return *_handler; }
    /// In Unix seconds.
    int64_t Now() const;
    /// How many seconds the player's clock is ahead of UTC.
    int UtcOffset() const { return _utcOffset; }
    /// The next moment after this one at which the player's clock reads that time of day.
    int64_t NextLocalTime(const Protocol::HourMinute& time) const;

private:
    void Open();
    void StartProfile();
    void SendHello(bool resetTutorial);
    void Handle(Protocol::ByteSegment payload);
    void SendIfChanged(std::type_index type, Protocol::ByteSegment payload);

    Standin::World& _world;
    std::string _proposedName;
    std::string _locale;
    int _utcOffset;
    SaveFile _saved;
    Standin::Profile* _profile = nullptr;
    std::unique_ptr<Protocol::MessageHandler> _handler;
    std::vector<std::unique_ptr<Feature>> _features;
    std::unique_ptr<Link> _link;
    std::map<std::type_index, Payload> _lastStatuses;
    /// Of its own, so that delays do not change what happens in the game.
    Dice _jitter{0};
    int64_t _syncedAt = 0;
    bool _resetAsked = false;
};

} // namespace Standin
