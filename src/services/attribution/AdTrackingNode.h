#pragma once

#include "board/NodeBases.h"
#include "services/sdk/Device.h"

namespace Integration::Attribution {

/// Asks for the device's advertising id and publishes it. A device without one gives the empty text.
class AdTrackingNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<AdTrackingNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    /// In upper case.
    static std::string HashMd5(std::string_view identifier);

    Board::Output AdId;
    Board::Output AdIdMd5;
    Board::Output TrackingEnabled;

private:
    void OnAdvertisingId(const Sdk::AdvertisingId& answer);
};

} // namespace Integration::Attribution
