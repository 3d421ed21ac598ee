// Default settings, the settings file "Setup.ini" in Files/ and the audio driver choice.
#pragma once
#include <string>

namespace hv {

// 1 once the settings file held an "AUDIODRIVER" line or the default rule picked
// a driver; read only by the driver choice.
extern int driverChosen;

// Options and KeyV back to their start-up defaults.
void SetDefaults();
// Reads Files/Setup.ini over the current settings (once, at start-up).
void ReadIni();
// The text SaveIni writes, line by line with CR LF.
std::string IniText();
// Rewrites Files/Setup.ini from the settings in memory (through a temporary file).
int SaveIni();

// AuxDrivers from the sound layer (each name also goes to the trace output).
void ListAudioDrivers();
// Picks a driver when the settings file named none, then puts Options[14]'s driver in use.
void ChooseAudioDriver();

}  // namespace hv
