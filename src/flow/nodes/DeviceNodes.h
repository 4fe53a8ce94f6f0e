#pragma once

#include "board/NodeBases.h"
#include "board/nodes/PlatformNodes.h"
#include "engine/tasks/Task.h"
#include "engine/text/Localization.h"
#include "protocol/Ids.h"

namespace Engine::Files {
struct Trouble;
}

namespace Nodes {

/// Publishes one query parameter of the link that last opened the game.
class DeepLinkParamNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<DeepLinkParamNode>& type);

    void PostInitialize() override;

    Board::Output Value;
    std::string Param;
    /// A link is the game's own only with this scheme and host; any other is refused.
    std::string Scheme = "tarnwick";
    std::string Host = "app";

private:
    void Evaluate(const std::string& url);
    bool IsOwn(const std::string& url) const;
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
    /// In the player's language, each with the variable `Id`, the profile's id.
    Engine::LocalizedString Subject;
    Engine::LocalizedString ProfileLine;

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

/// Tells the player of a file of their progress that was damaged and set aside, and of a save that failed. Each text is
/// pulsed on `Notice`, for a notice queue that shows it once for as long as it takes to read.
class SavedStateNoticeNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<SavedStateNoticeNode>& type);

    void PostInitialize() override;

    Board::Output Notice;
    /// With the variable `File`, where the old file now lies.
    Engine::LocalizedString ProgressReset;
    /// With the variable `Reason`: one of the three below, or the system's words.
    Engine::LocalizedString NotSaved;
    Engine::LocalizedString DiskFull;
    Engine::LocalizedString NoAccess;
    Engine::LocalizedString FolderGone;

private:
    void OnTrouble(const Engine::Files::Trouble& trouble);
    std::string ReasonFor(const std::error_code& error) const;

    bool _isWatching = false;
};

} // namespace Nodes
