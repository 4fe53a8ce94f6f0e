/*
 * Checks how stored purpose answers become consent flags, and how the consent service hands its
 * results to nodes, from storage at once and again after a request. The rigging of the local
 * platform decides whether a request fails, stalls or answers from another thread. It is set
 * before the nodes start, because the start already makes a request, and frames are then stepped
 * until the answer shows in the probe trace.
 */
#include "ServicesFixture.h"
#include "engine/os/Preferences.h"
#include "services/analytics/VelmorAnalyticsSetup.h"
#include "services/consent/ConsentService.h"
#include "services/sdk/Analytics.h"
#include "support/DebugActions.h"

using namespace Integration::Consent;
using Sdk::ConsentStatus;
using Standin::LocalConsent;

namespace {

struct ConsentTest : ServicesFixture {
    void StartNode() { StartProbed("{ type: ConsentStatusNode, Service: { } }"); }
    // Returned by reference, so that a test can change the behaviour while a request is under way.
    static auto& Rigging() { return Installed<LocalConsent, Sdk::IConsentPlatform>().Rigging; }
};

TEST_F(ConsentTest, PurposesFollowTheStatusAndTheStoredAnswers) {
    // The stored text counts only for Obtained: Unknown and Required refuse everything even when
    // it is full of ones, and NotRequired allows everything without it.
    const struct {
        ConsentStatus Status;
        // Character n answers purpose n, and a purpose past the end is refused: "1111" gives 1 and
        // 4 but not 5 or 10. In "10000000001" the last one stands at position 11, so purpose 10
        // stays refused. In these rows the advertising id needs purpose 1 together with another of
        // the listed purposes; neither is enough alone.
        const char* Stored;
        /// Purposes 1, 4, 5 and 10, and the advertising id.
        std::array<bool, 5> Expected;
    } cases[] = {
        {ConsentStatus::Unknown, "1111111111", {0, 0, 0, 0, 0}},
        {ConsentStatus::Required, "1111111111", {0, 0, 0, 0, 0}},
        {ConsentStatus::NotRequired, "", {1, 1, 1, 1, 1}},
        {ConsentStatus::Obtained, "", {0, 0, 0, 0, 0}},
        {ConsentStatus::Obtained, "1111", {1, 1, 0, 0, 1}},
        {ConsentStatus::Obtained, "1000000001", {1, 0, 0, 1, 1}},
        {ConsentStatus::Obtained, "10000000001", {1, 0, 0, 0, 0}},
        {ConsentStatus::Obtained, "01111", {0, 1, 1, 0, 0}},
    };
    for (const auto& [status, stored, expected] : cases) {
        LocalConsent::Store(stored);
        const ConsentInfo info(status);
        const std::array answers{info.CanStoreOrAccessInformationOnDevicePurpose1(), info.HasPurpose4(),
                                 info.HasPurpose5(), info.CanDevelopAndImproveServicesPurpose10(),
                                 info.HasConsentToRequestIosIdfa()};
        EXPECT_EQ(answers, expected) << ToText(status) << " " << stored;
    }
}

TEST_F(ConsentTest, AStoredAnswerComesAtOnceAndAgainAfterEachRequest) {
    LocalConsent::Store(LocalConsent::AllPurposes);
    Rigging().UsesOtherThread = true;
    StartNode();
    // No frame has been stepped yet, so this result comes from the stored answer. The same one
    // follows when the request made at the start is answered.
    EXPECT_EQ(Trace(), "HasConsent=Obtained NotRequired- CanRequestAds+");
    Step(10);
    EXPECT_EQ(Trace(), "HasConsent=Obtained NotRequired- CanRequestAds+");
    // The signal brings up the form. Declining it takes away CanRequestAds, while the status stays
    // Obtained.
    On("node");
    Step(10);
    EXPECT_EQ(Trace(), "HasConsent=Obtained NotRequired- CanRequestAds-");
    // The granted result arrived twice but is logged once.
    EXPECT_EQ(Logged.Count("Consent granted, advertisements allowed"), 1);
    EXPECT_EQ(Logged.Count("Consent refused, no advertisements"), 1) << "the form is declined at once here";

    RunDebugAction("Consent/Reset");
    EXPECT_EQ(CmpUtils::GetConsentTcString(), "");
    // Written past the service on purpose: the text has to be read from the preferences at the
    // call, not from a remembered copy.
    Engine::Preferences::SetString("IABTCF_TCString", "older");
    EXPECT_EQ(CmpUtils::GetConsentTcString(), "older");
}

TEST_F(ConsentTest, AFailedRequestStillEndsWithAResult) {
    // The assignment replaces the whole rigging, so switches not named here return to their
    // defaults. Nothing may be reported while the request stalls; once released, it fails and
    // gives Unknown.
    Rigging() = {.Fails = true, .Stalls = true};
    StartNode();
    Step(10);
    EXPECT_EQ(Trace(), "");
    Rigging().Stalls = false;
    Step(10);
    EXPECT_EQ(Trace(), "HasConsent=Unknown NotRequired- CanRequestAds-");
    EXPECT_EQ(Logged.Take("cannot be reached"), 1);
}

TEST_F(ConsentTest, GivingConsentAsksAgainAfterAFailure) {
    Rigging().Fails = true;
    // The service is named so that both nodes share it: the request made through "give" reaches
    // the outputs of "node".
    StartProbed("{ type: ConsentStatusNode, Service: service }",
                "service: { type: ConsentService }\ngive: { type: GiveConsentNode, Service: service }");
    Step(10);
    EXPECT_EQ(Trace(), "HasConsent=Unknown NotRequired- CanRequestAds-");
    EXPECT_EQ(Logged.Take("cannot be reached"), 1);
    Rigging().Fails = false;
    LocalConsent::Store(LocalConsent::AllPurposes);
    On("give");
    Step(10);
    EXPECT_EQ(Trace(), "HasConsent=Obtained NotRequired- CanRequestAds+");
}

TEST_F(ConsentTest, BuiltInAnalyticsGoOffWithDataCollection) {
    Analytics::VelmorAnalyticsSetup::Setup();
    EXPECT_TRUE(Sdk::Get<Sdk::EngineAnalytics>()->Enabled);
    // The second Setup has to pick up the value written after the first one.
    Engine::Preferences::SetInt("DataCollectionEnabled", 2);
    Analytics::VelmorAnalyticsSetup::Setup();
    EXPECT_FALSE(Sdk::Get<Sdk::EngineAnalytics>()->Enabled);
}

} // namespace
