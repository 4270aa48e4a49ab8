#pragma once
// The desktop build's configuration values and the start-up consistency check.
//
// Main thread, during start-up: applyDesktopDefaults before the Qt application object exists,
// checkConfiguration after it exists and the log files are rotated.

namespace Poker::common {

class CPokerConfiguration;

// Writes the desktop build's values into the configuration by direct member assignment (no
// change signal) and makes it read-only. Every property not listed keeps its constructor
// default. The singleton form creates the singleton on first use.
void applyDesktopDefaults();
void applyDesktopDefaults(CPokerConfiguration& configuration);

// CPokerConfiguration::checkConsistency on the singleton: ELogicError on a forbidden
// combination of geo-location switches, which the main routine turns into exit code 666.
void checkConfiguration();

} // namespace Poker::common
