#pragma once

#include "services/sdk/Firebase.h"

namespace Standin {

/// Accounts kept in the preferences. The device has one account with each provider, and any credential opens it. Its
/// first use takes over the anonymous user, so that nobody loses their progress. An identity token is "<user
/// id>.<nonce>".
class LocalAuth : public Sdk::IAuth, public Trackable {
public:
    std::optional<Sdk::User> CurrentUser() const override;

    void AddStateListener(const Callback<>& handler) override;
    void RemoveStateListener(const Callback<>& handler) override { _stateChanged.Unsubscribe(handler); }

    Task<> SignInAnonymouslyAsync() override;
    Task<Sdk::User> SignInWithCredentialAsync(Sdk::Credential credential) override;
    void SignOut() override { SetUser({}, {}); }

    Sdk::Credential GetPlayGamesCredential(std::string serverAuthCode) override;
    Task<Sdk::Credential> GetGameCenterCredentialAsync() override;

    Task<std::string> RefreshTokenAsync() override;
    Task<> LinkWithCredentialAsync(Sdk::Credential credential) override;
    Task<> ReauthenticateAsync(Sdk::Credential credential) override;
    Task<> DeleteUserAsync() override;

private:
    Sdk::User RequireUser() const;
    void SetUser(const std::string& id, std::string_view provider);
    Task<> AnnounceSoon();

    Event<> _stateChanged;
    bool _isAnnouncing = false;
};

} // namespace Standin
