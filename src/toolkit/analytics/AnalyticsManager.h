#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Value.h"

namespace Analytics {

using EventParameters = OrderedMap<std::string, Value>;

namespace CommonEventParameters {

inline constexpr std::string_view ItemId = "itemId";
inline constexpr std::string_view Currency = "currency";
inline constexpr std::string_view Price = "price";
inline constexpr std::string_view Quantity = "quantity";
inline constexpr std::string_view ScreenName = "screen";
inline constexpr std::string_view Value = "value";

} // namespace CommonEventParameters

/// The bus that every analytics event takes. It logs to the debugger, and knows none of the sinks that subscribe to it.
namespace AnalyticsManager {

void TriggerEvent(const std::string& name, const EventParameters& parameters = {});
void SetUserProperty(const std::string& name, const std::string& value);

Event<std::string, EventParameters>& EventTriggered();
Event<std::string, std::string>& UserPropertySet();

} // namespace AnalyticsManager
} // namespace Analytics
