/*
 * Declares a screen's data fields, checks its template, and fills a screen collection that lists
 * nothing.
 */
#include "toolkit/screens/Screen.h"

#include "base/Quote.h"
#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"

namespace ScreenManagement {

void Screen::Describe(TypeBuilder<Screen>& type) {
    type.Field("Order", &Screen::Order);
    type.Field("Type", &Screen::Type);
    type.Field("Template", &Screen::Template).Required();
    type.Field("AnalyticsDisabled", &Screen::AnalyticsDisabled);
}

void Screen::Validate(DataCheck& check) {
    // A missing template is passed over here, since `Describe` already marks the field as
    // required.
    if (Template && !Template->GetComponent<Engine::RectTransform>())
        check.Error("the template of the screen {} needs a RectTransform", Quote(Name()));
}

void ScreenCollectionData::OnLoaded() {
    // Listing even one screen turns the default off.
    if (Items.empty())
        Items = Assets::All<Screen>();
}

} // namespace ScreenManagement
