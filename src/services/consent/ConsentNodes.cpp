/*
 * Links the consent service to the board. The status node starts the service and republishes its
 * results in the global scope, and the server node takes a result as the signal to send the
 * consent text.
 */
#include "services/consent/ConsentNodes.h"

#include "protocol/messages/Profile.h"
#include "toolkit/ServerNodes.h"

namespace Integration::Consent {

void ConsentStatusNode::Describe(TypeBuilder<ConsentStatusNode>& type) {
    type.Field("Service", &ConsentStatusNode::Service).Required();
    type.Field("HasConsent", &ConsentStatusNode::HasConsent);
    type.Field("NotRequired", &ConsentStatusNode::NotRequired);
    type.Field("CanRequestAds", &ConsentStatusNode::CanRequestAds);
}

void ConsentStatusNode::PostInitialize() {
    Service->Initialize();
    // If consent is already settled, the callback runs within this call and the outputs are set at
    // once.
    Service->RequireConsent({this, &ConsentStatusNode::ConsentGivenOrUpdated});
}

void ConsentStatusNode::ConsentGivenOrUpdated(const ConsentInfo& info) {
    HasConsent.ActivateGlobal(info);
    NotRequired.SetActive(Board::Scope::Global, info.PrivacyOptionsAreNotRequired());
    CanRequestAds.SetActive(Board::Scope::Global, info.CanRequestAds());
}

void GiveConsentNode::Describe(TypeBuilder<GiveConsentNode>& type) {
    type.Field("Service", &GiveConsentNode::Service).Required();
}

void ServerUpdateConsentNode::OnValue(const Board::Scope&, const ConsentInfo&) {
    // The received value is only a trigger: the text is read from storage now, and is sent even
    // when empty.
    Nodes::Server::SendToServer(Protocol::C2SUpdateConsent{.consent = CmpUtils::GetConsentTcString()});
}

} // namespace Integration::Consent
