#pragma once

#include "services/ServiceTypes.h"
#include "standin/services/LocalConsent.h"
#include "standin/services/LocalServices.h"
#include "support/BoardTest.h"

/// The services' types over their local versions, which have no screens here: every dialog is declined at once.
class ServicesFixture : public BoardTest {
protected:
    ServicesFixture() {
        RegisterServiceTypes(Types());
        Standin::RegisterLocalServices(Types());
        Standin::LocalService::Noted().Subscribe([this](const std::string& note) { _notes.push_back(note); });
    }

    /// With the services' settings, and a consent service "consent".
    void StartWithSettings(const std::string& yaml) {
        Start(yaml + R"(
consent: { type: ConsentService }
services: { use: folder }
folder:
  type: Group
  params: {}
  assets:
    settings:
      type: ServiceSettings
      AttributionApiKeyAndroid: android
      AttributionApiKeyIos: ios
      IronSourceAppKeyProd: prod
      IronSourceAppKeyTest: test
      PlayGamesWebClientId: client
)");
    }

    template <class Local, class Interface>
    static Local& Installed() {
        return *Sdk::Get<Interface>().template As<Local>();
    }

    /// What the local services were told since the last call.
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};
