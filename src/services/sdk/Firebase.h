#pragma once

#include "base/Enum.h"
#include "base/List.h"
#include "engine/tasks/Task.h"
#include "services/sdk/Sdk.h"

#include <chrono>

namespace Sdk {

/// A refusal by one of the services of this file.
struct FirebaseException : Exception {
    using Exception::Exception;
};

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);

struct IFirebaseApp {
    virtual ~IFirebaseApp() = default;

    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

/// Proof of an account with another provider.
struct Credential {
    std::string Provider;
    /// Never log it.
    std::string Secret;
};

struct User {
    std::string UserId;
    std::string DisplayName;
    std::string ProviderId;
    bool IsAnonymous = false;
};

struct IAuth {
    virtual ~IAuth() = default;

    virtual std::optional<User> CurrentUser() const = 0;

    /// The handler is called soon after it is added, and after every sign-in, sign-out and change of the user.
    virtual void AddStateListener(const Callback<>& handler) = 0;
    virtual void RemoveStateListener(const Callback<>& handler) = 0;

    virtual Task<> SignInAnonymouslyAsync() = 0;
    virtual Task<User> SignInWithCredentialAsync(Credential credential) = 0;
    virtual void SignOut() = 0;

    virtual Credential GetPlayGamesCredential(std::string serverAuthCode) = 0;
    virtual Task<Credential> GetGameCenterCredentialAsync() = 0;

    // These concern the current user, and fail when there is none.
    /// A freshly issued identity token. Never log it.
    virtual Task<std::string> RefreshTokenAsync() = 0;
    virtual Task<> LinkWithCredentialAsync(Credential credential) = 0;
    virtual Task<> ReauthenticateAsync(Credential credential) = 0;
    virtual Task<> DeleteUserAsync() = 0;
};

struct FirebaseMessage {
    std::string From;
};

struct IMessaging {
    virtual ~IMessaging() = default;

    /// The device's push token. Never log it.
    virtual Task<std::string> GetTokenAsync() = 0;

    Event<std::string> TokenReceived;
    Event<FirebaseMessage> MessageReceived;
};

NAMED_ENUM(LastFetchStatus, Success, Failure, Pending);

struct FetchInfo {
    LastFetchStatus Status = LastFetchStatus::Pending;
    std::chrono::sys_seconds FetchTime{};
};

struct IFirebaseRemoteConfig {
    virtual ~IFirebaseRemoteConfig() = default;

    /// Answers from the cache while the last fetch is younger than `cacheExpiration`.
    virtual Task<> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    virtual FetchInfo Info() const = 0;

    /// Makes the fetched values the current ones.
    virtual Task<> ActivateAsync() = 0;
    virtual List<std::string> Keys() const = 0;
    /// Empty for an unknown key.
    virtual std::string GetValue(const std::string& key) const = 0;
};

} // namespace Sdk
