/*
 * Links a profile's avatar, banner and title to the server and to their catalogues. Status nodes
 * turn server messages into global outputs, select nodes turn a port activation into a request,
 * and id nodes turn an id into something to show. A selection changes no output here: the choice
 * shown moves on when a status message reports it.
 */
#pragma once

#include "meta/profile/Cosmetics.h"
#include "protocol/messages/Profile.h"
#include "toolkit/ServerNodes.h"

namespace Nodes {

// What the player owns, and then which of them is chosen.

class ServerAvatarsStatusNode final : public Server::MessageNode<Protocol::S2CProfileAvatarStatus> {
public:
    static void Describe(TypeBuilder<ServerAvatarsStatusNode>& type);

    // Avatars carries the owned ones and Avatar the chosen one; both are set together from one
    // message.
    Board::Output Avatars, Avatar;

private:
    void OnMessage(const Protocol::S2CProfileAvatarStatus& status) override;
};

class ServerBannersStatusNode final : public Server::MessageNode<Protocol::S2CProfileBannerStatus> {
public:
    static void Describe(TypeBuilder<ServerBannersStatusNode>& type);

    Board::Output Banners, Banner;

private:
    void OnMessage(const Protocol::S2CProfileBannerStatus& status) override;
};

class ServerTitlesStatusNode final : public Server::MessageNode<Protocol::S2CProfileTitleStatus> {
public:
    static void Describe(TypeBuilder<ServerTitlesStatusNode>& type);

    Board::Output Titles, Title;

private:
    void OnMessage(const Protocol::S2CProfileTitleStatus& status) override;
};

/// Asks the server for a cosmetic, given its id or its catalogue entry. The next status is the answer.
template <class TRequest, class TId, class TData>
class SelectCosmeticNode : public Board::ActionNode {
public:
    // The port number is not looked at, so an activation of any port counts as a request.
    void OnPortActivated(const Board::Scope&, int, const Value& arg) override {
        // A catalogue entry is tried first and gives its own Id(); failing that, a bare id is sent
        // as it is. A value of neither type sends nothing. The empty braces in the request fill
        // the part before the id, so the id must stay second.
        if (const auto entry = arg.TryGet<Handle<TData>>())
            Server::SendToServer(TRequest{{}, (*entry)->Id()});
        else if (const auto id = arg.TryGet<TId>())
            Server::SendToServer(TRequest{{}, *id});
    }
};

// The three classes differ only in their types: the request, the id and the catalogue entry have
// to belong to the same kind of cosmetic.
class ServerSelectAvatarNode final
    : public SelectCosmeticNode<Protocol::C2SSelectProfileAvatar, Protocol::AvatarMetaId, Data::AvatarData> {};
class ServerSelectBannerNode final
    : public SelectCosmeticNode<Protocol::C2SSelectProfileBanner, Protocol::BannerMetaId, Data::BannerData> {};
class ServerSelectTitleNode final
    : public SelectCosmeticNode<Protocol::C2SSelectProfileTitle, Protocol::TitleMetaId, Data::TitleData> {};

// From an id to its picture or text.

class AvatarNode final : public Board::ValueNode<Protocol::AvatarMetaId, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<AvatarNode>& type);

    // Must be set before an id arrives, as OnValue reads through it.
    Handle<Data::AvatarCollectionData> AvatarCollection;
    Board::Output Image;

private:
    void OnValue(const Board::Scope& scope, const Protocol::AvatarMetaId& id) override;
};

class BannerNode final : public Board::ValueNode<Protocol::BannerMetaId, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<BannerNode>& type);

    Handle<Data::BannerCollectionData> BannerCollection;
    Board::Output Image;

private:
    void OnValue(const Board::Scope& scope, const Protocol::BannerMetaId& id) override;
};

// Unlike the avatar and banner nodes, it gives text and a level in place of a picture.
class TitleNode final : public Board::ValueNode<Protocol::TitleMetaId, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<TitleNode>& type);

    Handle<Data::TitleCollectionData> TitleCollection;
    Board::Output Text, UnlockAtLevel;

private:
    void OnValue(const Board::Scope& scope, const Protocol::TitleMetaId& id) override;
};

} // namespace Nodes
