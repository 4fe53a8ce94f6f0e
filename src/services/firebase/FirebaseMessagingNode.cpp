/*
 * Keeps the push token, with the time it was obtained, in per-run state and in the preferences,
 * and passes incoming messages to the board. A stored token, one pushed by the service and one
 * asked for by an activation all end in UpdateToken, which stores the pair and activates FcmToken.
 * The static getters read the same per-run state.
 */
#include "services/firebase/FirebaseMessagingNode.h"

#include "base/Strings.h"
#include "engine/os/Preferences.h"
#include "framework/utils/DateTimeUtils.h"
#include "toolkit/utils/PlayerPrefsUtils.h"

namespace Integration::Firebase {
namespace {

constexpr std::string_view TokenKey = "FcmToken";
constexpr std::string_view ObtainedKey = "FcmTokenObtained";

struct PushToken {
    std::string Text;
    std::int64_t Obtained = 0;
};

std::int64_t Now() {
    return static_cast<std::int64_t>(HVUtils::DateTimeUtils::ClientUtcNowTimestamp());
}

} // namespace

void FirebaseMessagingNode::Describe(TypeBuilder<FirebaseMessagingNode>& type) {
    type.Field("FcmToken", &FirebaseMessagingNode::FcmToken);
    type.Field("MessageReceived", &FirebaseMessagingNode::MessageReceived);
}

const std::string& FirebaseMessagingNode::Token() {
    return PerRun<PushToken>().Text;
}

std::int64_t FirebaseMessagingNode::TokenObtainedTimestamp() {
    return PerRun<PushToken>().Obtained;
}

void FirebaseMessagingNode::Initialize() {
    // Loading comes before subscribing, so a token delivered by the event replaces the stored one
    // and not the other way round.
    LoadToken();
    const Ref<Sdk::IMessaging> messaging = Sdk::Get<Sdk::IMessaging>();
    messaging->TokenReceived.Resubscribe({this, &FirebaseMessagingNode::OnTokenReceived});
    messaging->MessageReceived.Resubscribe({this, &FirebaseMessagingNode::OnMessageReceived});
}

void FirebaseMessagingNode::PostInitialize() {
    // Repeats the activation that UpdateToken already made while Initialize was loading a stored
    // token.
    if (!Token().empty())
        FcmToken.ActivateGlobal(Token());
}

void FirebaseMessagingNode::LoadToken() {
    const std::string token = Engine::Preferences::GetString(TokenKey);
    if (token.empty())
        return;
    Log::Info("[Firebase] Loaded FCM token from PlayerPrefs");
    const auto obtained = Strings::Parse<std::int64_t>(Engine::Preferences::GetString(ObtainedKey));
    if (obtained)
        Log::Info("[Firebase] Loaded FCM Obtained timestamp from PlayerPrefs: {0}", *obtained);
    else
        Log::Warning("[Firebase] Failed to get obtained timestamp from PlayerPrefs, however token exists, using now() "
                     "as obtained");
    // A stored token without a readable time is still used. It counts as obtained now, and
    // UpdateToken saves that time with it.
    UpdateToken(token, obtained.value_or(Now()));
}

void FirebaseMessagingNode::UpdateToken(const std::string& token, std::int64_t obtained) {
    // The per-run pair is replaced before FcmToken is activated, so a listener that calls Token()
    // gets the new text.
    PerRun<PushToken>() = {token, obtained};
    Log::Info("[Firebase] Updating the registration token, obtained at {}", obtained);
    Log::Info("[Firebase] Saving FCM token to PlayerPrefs");
    Engine::Preferences::SetString(TokenKey, token);
    PlayerPrefsUtils::SetLong(ObtainedKey, obtained);
    FcmToken.ActivateGlobal(token);
}

Task<> FirebaseMessagingNode::RequestToken() {
    std::string token;
    try {
        token = co_await Sdk::Get<Sdk::IMessaging>()->GetTokenAsync();
    } catch (const std::exception&) {
        co_return; // The game plays as well without push messages.
    }
    // Takes the same path as a pushed token, so even an unchanged token gets a new time.
    OnTokenReceived(token);
}

void FirebaseMessagingNode::OnTokenReceived(const std::string& token) {
    UpdateToken(token, Now());
}

void FirebaseMessagingNode::OnMessageReceived(const Sdk::FirebaseMessage& message) {
    Log::Info("[Firebase] Received a new message from: {}", message.From);
    MessageReceived.ActivateGlobal(message);
}

} // namespace Integration::Firebase
