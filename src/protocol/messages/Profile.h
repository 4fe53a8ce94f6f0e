#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/records/Profile.h"

namespace Protocol {

struct S2CProfile : Record<S2CProfile> {
    WIRE_FIELD(0, Ref<PublicProfile>, profile);
};

struct C2SUpdateName : Record<C2SUpdateName> {
    WIRE_FIELD(0, Required<std::string>, name);
};

struct S2CNameUpdated : Record<S2CNameUpdated> {
    WIRE_FIELD(0, Required<std::string>, name);
};

struct C2SSelectProfileAvatar : Record<C2SSelectProfileAvatar> {
    WIRE_FIELD(0, Required<AvatarMetaId>, avatar);
};

struct C2SSelectProfileTitle : Record<C2SSelectProfileTitle> {
    WIRE_FIELD(0, Required<TitleMetaId>, title);
};

struct C2SSelectProfileBanner : Record<C2SSelectProfileBanner> {
    WIRE_FIELD(0, Required<BannerMetaId>, banner);
};

/// The chosen avatar and all that the player owns.
struct S2CProfileAvatarStatus : Record<S2CProfileAvatarStatus> {
    WIRE_FIELD(0, Required<AvatarMetaId>, avatar);
    WIRE_FIELD(1, Ref<List<AvatarMetaId>>, avatars);
};

/// The chosen title and all that the player owns.
struct S2CProfileTitleStatus : Record<S2CProfileTitleStatus> {
    WIRE_FIELD(0, Required<TitleMetaId>, title);
    WIRE_FIELD(1, Ref<List<TitleMetaId>>, titles);
};

/// The chosen banner and all that the player owns.
struct S2CProfileBannerStatus : Record<S2CProfileBannerStatus> {
    WIRE_FIELD(0, Required<BannerMetaId>, banner);
    WIRE_FIELD(1, Ref<List<BannerMetaId>>, banners);
};

struct C2SActivatePromocode : Record<C2SActivatePromocode> {
    WIRE_FIELD(0, Required<PromocodeId>, promocode);
};

/// Passes on the consent platform's consent string.
struct C2SUpdateConsent : Record<C2SUpdateConsent> {
    WIRE_FIELD(0, Required<std::string>, consent);
};

} // namespace Protocol
