#pragma once

#include "board/NodeBases.h"
#include "board/nodes/PlatformNodes.h"
#include "protocol/Ids.h"

namespace Nodes {

/// Publishes one query parameter of the link that last opened the game.
class DeepLinkParamNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<DeepLinkParamNode>& type);

    void PostInitialize() override;

    Board::Output Value;
    std::string Param;

private:
    void Evaluate(const std::string& url);
};

/// Opens the mail client on a message that names the player's profile and the game's version.
class EmailFeedbackNode final : public Board::LinkNode {
public:
    static constexpr int ProfileIdPort = 0;
    static constexpr int EmailPort = 1;
    static constexpr int SendPort = 2;

    static void Describe(TypeBuilder<EmailFeedbackNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    /// The recipient, until the port supplies one.
    std::string DefaultEmail;

private:
    void Send();

    std::optional<std::string> _email;
    Protocol::ProfileId _profileId;
};

/// Keeps the screen awake while its input is active. All nodes of this type share one switch, which does not count.
class DisableScreenSleepNode final : public Board::Node {
public:
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;
};

} // namespace Nodes
