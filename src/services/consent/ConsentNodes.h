#pragma once

#include "board/NodeBases.h"
#include "services/consent/ConsentService.h"

namespace Integration::Consent {

/// Starts the service and publishes each result. An input opens the privacy options.
class ConsentStatusNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<ConsentStatusNode>& type);

    void PostInitialize() override;
    void OnPortActivated(const Board::Scope&, int, const Value&) override { Service->ShowPrivacyOptionsForm(); }

    Handle<ConsentService> Service;
    Board::Output HasConsent;
    Board::Output NotRequired;
    /// While it is off no advertisement will come, and a node that is asked to show one would wait for ever.
    Board::Output CanRequestAds;

private:
    void ConsentGivenOrUpdated(const ConsentInfo& info);
};

/// Repeats the request, which shows the form if it is still required.
class GiveConsentNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<GiveConsentNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value&) override { Service->GoogleUmpUpdateConsent(); }

    Handle<ConsentService> Service;
};

/// Sends the current consent string when it is given a `ConsentInfo`.
class ServerUpdateConsentNode final : public Board::ValueNode<ConsentInfo, Board::Mismatch::Ignore> {
    void OnValue(const Board::Scope& scope, const ConsentInfo& info) override;
};

} // namespace Integration::Consent
