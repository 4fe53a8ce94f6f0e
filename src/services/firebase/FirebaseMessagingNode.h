#pragma once

#include "board/NodeBases.h"
#include "services/sdk/Firebase.h"

namespace Integration::Firebase {

/// Keeps the device's push token between runs, for the login to send. An activation asks for the current one.
class FirebaseMessagingNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<FirebaseMessagingNode>& type);

    /// Empty until one is loaded or received. Never log it.
    static const std::string& Token();
    /// When it was last received, in Unix seconds of the device's clock.
    static std::int64_t TokenObtainedTimestamp();

    void Initialize() override;
    void PostInitialize() override;
    void OnPortActivated(const Board::Scope&, int, const Value&) override { RequestToken(); }

    void UpdateToken(const std::string& token, std::int64_t obtained);

    Board::Output FcmToken;
    Board::Output MessageReceived;

private:
    void LoadToken();
    Task<> RequestToken();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Sdk::FirebaseMessage& message);
};

} // namespace Integration::Firebase
