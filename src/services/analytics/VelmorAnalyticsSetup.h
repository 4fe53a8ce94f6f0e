#pragma once

namespace Analytics::VelmorAnalyticsSetup {

/// Switches the built-in analytics off when data collection is disabled. It runs before the scene loads.
void Setup();

} // namespace Analytics::VelmorAnalyticsSetup
