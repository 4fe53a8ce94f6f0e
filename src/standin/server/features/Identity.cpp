/*
 * Lets the player change their name and choose among the looks they own, and reports both. The
 * handlers write to the profile, and Report compares nothing itself but leaves it to the session
 * to drop statuses that haven't changed.
 */
#include "protocol/messages/Profile.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

/// The player's name, avatar, title and banner.
class Identity final : public Feature {
public:
    explicit Identity(Session& session) : Feature(session) {
        Handle(&Identity::Rename);
        Handle<C2SSelectProfileAvatar>(
            [this](auto& request) { Select(_profile.avatar, _profile.avatars, *request.avatar); });
        Handle<C2SSelectProfileTitle>(
            [this](auto& request) { Select(_profile.title, _profile.titles, *request.title); });
        Handle<C2SSelectProfileBanner>(
            [this](auto& request) { Select(_profile.banner, _profile.banners, *request.banner); });
    }

    void Report() override {
        // Fills the public profile in place, so it has to come before the message that carries it.
        _profile.DescribePublicly(Reused(_public));
        _session.SendIfChanged(S2CProfile{.profile = _public});
        _session.SendIfChanged(
            S2CProfileAvatarStatus{.avatar = _profile.avatar, .avatars = Reused(_avatars, _profile.avatars)});
        _session.SendIfChanged(
            S2CProfileTitleStatus{.title = _profile.title, .titles = Reused(_titles, _profile.titles)});
        _session.SendIfChanged(
            S2CProfileBannerStatus{.banner = _profile.banner, .banners = Reused(_banners, _profile.banners)});
    }

private:
    void Rename(const C2SUpdateName& request) {
        const std::string_view name = Strings::Trim(*request.name);
        // Throws before the profile is touched, so a refused name leaves the old one. The check
        // sees the trimmed name, which is also the one stored.
        Require(IsValidName(name), ErrorCode::INVALID_NAME);
        _profile.name = name;
        _session.Send(S2CNameUpdated{.name = _profile.name});
    }

    template <class Id>
    static void Select(Id& selected, const List<Id>& owned, Id wanted) {
        // A look the player doesn't own is ignored without an error, and the selection stays.
        if (owned.Contains(wanted))
            selected = wanted;
    }

    // These hold message contents between reports and are not part of the save.
    Ref<PublicProfile> _public;
    Ref<List<AvatarMetaId>> _avatars;
    Ref<List<TitleMetaId>> _titles;
    Ref<List<BannerMetaId>> _banners;
};

} // namespace

std::unique_ptr<Feature> MakeIdentity(Session& session) {
    return std::make_unique<Identity>(session);
}

} // namespace Standin
