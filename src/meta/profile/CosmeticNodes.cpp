/*
 * Feeds cosmetics from the server and the catalogues onto the board. The three status nodes take a
 * server message and publish its two parts globally, the owned list first and the chosen id after
 * it. The three id nodes go the other way round the data: they get an id, look it up in their
 * collection and publish its picture or text in the scope that the id came with.
 */
#include "meta/profile/CosmeticNodes.h"

namespace Nodes {

void ServerAvatarsStatusNode::Describe(TypeBuilder<ServerAvatarsStatusNode>& type) {
    type.Field("Avatars", &ServerAvatarsStatusNode::Avatars);
    type.Field("Avatar", &ServerAvatarsStatusNode::Avatar);
}

void ServerAvatarsStatusNode::OnMessage(const Protocol::S2CProfileAvatarStatus& status) {
    // The owned list goes out before the choice, so whatever reacts to the chosen avatar can
    // already find the new list.
    Avatars.ActivateGlobal(status.avatars);
    Avatar.ActivateGlobal(status.avatar);
}

void ServerBannersStatusNode::Describe(TypeBuilder<ServerBannersStatusNode>& type) {
    type.Field("Banners", &ServerBannersStatusNode::Banners);
    type.Field("Banner", &ServerBannersStatusNode::Banner);
}

void ServerBannersStatusNode::OnMessage(const Protocol::S2CProfileBannerStatus& status) {
    Banners.ActivateGlobal(status.banners);
    Banner.ActivateGlobal(status.banner);
}

void ServerTitlesStatusNode::Describe(TypeBuilder<ServerTitlesStatusNode>& type) {
    type.Field("Titles", &ServerTitlesStatusNode::Titles);
    type.Field("Title", &ServerTitlesStatusNode::Title);
}

void ServerTitlesStatusNode::OnMessage(const Protocol::S2CProfileTitleStatus& status) {
    Titles.ActivateGlobal(status.titles);
    Title.ActivateGlobal(status.title);
}

void AvatarNode::Describe(TypeBuilder<AvatarNode>& type) {
    // Required, because OnValue goes through the collection without testing the handle.
    type.Field("AvatarCollection", &AvatarNode::AvatarCollection).Required();
    type.Field("Image", &AvatarNode::Image);
}

void AvatarNode::OnValue(const Board::Scope& scope, const Protocol::AvatarMetaId& id) {
    // The id has to be one that the collection holds, since the entry is read straight away.
    Image.Activate(scope, AvatarCollection->GetById(id)->Image);
}

void BannerNode::Describe(TypeBuilder<BannerNode>& type) {
    type.Field("BannerCollection", &BannerNode::BannerCollection).Required();
    type.Field("Image", &BannerNode::Image);
}

void BannerNode::OnValue(const Board::Scope& scope, const Protocol::BannerMetaId& id) {
    Image.Activate(scope, BannerCollection->GetById(id)->Image);
}

void TitleNode::Describe(TypeBuilder<TitleNode>& type) {
    type.Field("TitleCollection", &TitleNode::TitleCollection).Required();
    type.Field("Text", &TitleNode::Text);
    type.Field("UnlockAtLevel", &TitleNode::UnlockAtLevel);
}

void TitleNode::OnValue(const Board::Scope& scope, const Protocol::TitleMetaId& id) {
    // One lookup serves both outputs.
    const Data::TitleData& title = *TitleCollection->GetById(id);
    Text.Activate(scope, title.Text);
    // The output and the data field differ in name: UnlockAtLevel carries the entry's
    // UnlockedAtLevel.
    UnlockAtLevel.Activate(scope, title.UnlockedAtLevel);
}

} // namespace Nodes
