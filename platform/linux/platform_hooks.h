#pragma once
// Calls of the client that have no target on Linux. Any thread.

namespace Poker::platform {

// Geo-location failed and the user is to be taken to the system's location settings: Linux
// desktops have no common settings page for it, so the call is logged (info) and nothing
// else happens.
void openLocationServicesSettings();

// The application manager's orientation setter calls it after an orientation change; a
// desktop window has no device orientation to apply, so it does nothing.
void applyDeviceOrientation();

} // namespace Poker::platform
