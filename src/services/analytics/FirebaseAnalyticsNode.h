#pragma once

#include "board/NodeBases.h"
#include "services/consent/ConsentInfo.h"

namespace Integration::Firebase {

/// Forwards the analytics bus to Firebase Analytics, and applies each `ConsentInfo` that it is given.
class FirebaseAnalyticsNode final : public Board::ValueNode<Consent::ConsentInfo, Board::Mismatch::Ignore> {
public:
    void Initialize() override;

private:
    void OnValue(const Board::Scope&, const Consent::ConsentInfo& info) override { OnConsentGivenOrUpdated(info); }
    static void OnConsentGivenOrUpdated(const Consent::ConsentInfo& info);
};

} // namespace Integration::Firebase
