#pragma once

#include "toolkit/BaseCollectionData.h"

namespace ScreenManagement {

NAMED_ENUM(ScreenType, Base, Overlay, AlwaysPresent, ExclusiveOverlay);

class IScreen {
public:
    virtual ~IScreen() = default;

    /// True for an exclusive overlay too.
    virtual bool IsOverlay() const = 0;
    /// Shown whatever the base screen and the overlay are.
    virtual bool IsAlwaysPresent() const = 0;
    virtual bool IsBaseScreen() const = 0;
    /// Hides the base screen while it is shown.
    virtual bool IsExclusiveOverlay() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool CanSendAnalytics() const = 0;
    /// Higher is drawn above.
    virtual int GetOrder() const = 0;
    virtual Handle<GameObject> GetTemplate() const = 0;
};

class Screen final : public Asset, public IScreen {
public:
    static void Describe(TypeBuilder<Screen>& type);

    bool IsOverlay() const override { return Type == ScreenType::Overlay || IsExclusiveOverlay(); }
    bool IsAlwaysPresent() const override { return Type == ScreenType::AlwaysPresent; }
    bool IsBaseScreen() const override { return Type == ScreenType::Base; }
    bool IsExclusiveOverlay() const override { return Type == ScreenType::ExclusiveOverlay; }
    const std::string& Name() const override { return Asset::Name(); }
    bool CanSendAnalytics() const override { return !AnalyticsDisabled; }
    int GetOrder() const override { return Order; }
    Handle<GameObject> GetTemplate() const override { return Template; }

    void Validate(DataCheck& check) override;

    int Order = 0;
    ScreenType Type = ScreenType::Base;
    Handle<GameObject> Template;
    bool AnalyticsDisabled = false;
};

/// Screens by name. A catalogue that lists none holds every screen of the data.
class ScreenCollectionData final : public Data::BaseCollectionData<std::string, Screen> {
public:
    void OnLoaded() override;

private:
    std::string ItemCollectionKey(const Screen& screen) const override { return screen.Name(); }
};

} // namespace ScreenManagement
