#pragma once

#include "services/sdk/Device.h"

/// The bridge to the Play Games library. Every answer comes on the main thread; a library that cannot be reached
/// throws.
namespace Integration::PlayGames::PlayGamesServicesAndroid {

void Initialize();
void GetServerAuthCode(const std::string& webClientId, bool forceRefreshToken,
                       const Callback<std::string>& serverAuthCodeCallback, const Callback<std::string>& onFailure);
void GetCurrentPlayer(const Callback<std::string>& playerDisplayName, const Callback<std::string>& onFailure);
Sdk::Activity GetActivity();

} // namespace Integration::PlayGames::PlayGamesServicesAndroid
