#pragma once

#include "services/sdk/Consent.h"

namespace Integration::Consent {

/// Reads the IAB TCF values that the consent platform has stored.
namespace CmpUtils {

/// The position of a purpose among the stored answers.
enum class CmpPurpose {
    Purpose1,
    Purpose2,
    Purpose3,
    Purpose4,
    Purpose5,
    Purpose6,
    Purpose7,
    Purpose8,
    Purpose9,
    Purpose10,
    Purpose11,
};

bool HasPurpose(CmpPurpose cmpPurpose);
std::string GetPurposeConsents();
/// Empty when there is none.
std::string GetConsentTcString();

} // namespace CmpUtils

namespace CmpDataAccess {
std::string GetTCString();
}

namespace DataCollection {
/// A stored switch that is on unless something outside the game has turned it off.
bool IsEnabled();
} // namespace DataCollection

/// One consent result. It keeps the status of that moment; the answers for the purposes are read when they are asked
/// for.
class ConsentInfo {
public:
    explicit ConsentInfo(Sdk::ConsentStatus consentStatus) : _consentStatus(consentStatus) {}

    bool CanStoreOrAccessInformationOnDevicePurpose1() const { return Allows(CmpUtils::CmpPurpose::Purpose1); }
    bool HasPurpose4() const { return Allows(CmpUtils::CmpPurpose::Purpose4); }
    bool HasPurpose5() const { return Allows(CmpUtils::CmpPurpose::Purpose5); }
    bool CanDevelopAndImproveServicesPurpose10() const { return Allows(CmpUtils::CmpPurpose::Purpose10); }
    bool HasConsentToRequestIosIdfa() const;

    // These ask the platform now.
    bool CanRequestAds() const;
    bool PrivacyOptionsAreNotRequired() const;
    std::string GetTcString() const { return CmpUtils::GetConsentTcString(); }

    std::string ToString() const { return EnumName(_consentStatus); }

private:
    bool Allows(CmpUtils::CmpPurpose purpose) const;

    Sdk::ConsentStatus _consentStatus;
};

} // namespace Integration::Consent
