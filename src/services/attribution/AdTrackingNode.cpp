/*
 * Activating any port requests the advertising id. The answer comes later through a game thread
 * callback, which publishes the id, its hash and the tracking flag in the global scope.
 */
#include "services/attribution/AdTrackingNode.h"

#include "base/Strings.h"
#include "engine/os/Identifiers.h"
#include "services/GameThread.h"

namespace Integration::Attribution {

void AdTrackingNode::Describe(TypeBuilder<AdTrackingNode>& type) {
    type.Field("AdId", &AdTrackingNode::AdId);
    type.Field("AdIdMd5", &AdTrackingNode::AdIdMd5);
    type.Field("TrackingEnabled", &AdTrackingNode::TrackingEnabled);
}

void AdTrackingNode::OnPortActivated(const Board::Scope&, int, const Value&) {
    Sdk::Get<Sdk::IDevice>()->RequestAdvertisingId(
        AsGameThreadCallback<Sdk::AdvertisingId>({this, &AdTrackingNode::OnAdvertisingId}));
}

std::string AdTrackingNode::HashMd5(std::string_view identifier) {
    return Strings::ToUpper(Engine::Md5Hex(identifier));
}

void AdTrackingNode::OnAdvertisingId(const Sdk::AdvertisingId& answer) {
    // Without an identifier both text outputs are still activated, and AdIdMd5 then carries the
    // MD5 of the empty text, which is not itself empty.
    const std::string identifier = answer.Identifier.value_or("");
    AdId.ActivateGlobal(identifier);
    AdIdMd5.ActivateGlobal(HashMd5(identifier));
    TrackingEnabled.SetActive(Board::Scope::Global, answer.IsTrackingEnabled);
    Log::Info("[AdTrackingNode] advertisingId: {} trackingEnabled: {} error: {}", identifier, answer.IsTrackingEnabled,
              answer.Error);
}

} // namespace Integration::Attribution
