// The program's main routine: start-up, title screen and the quit sequence.
#pragma once
#include <string>

namespace hv {

// Thrown by Finish to end the run; RunMain catches it and returns `status`. Code
// between Finish and RunMain must let it pass.
struct FinishExit {
    int status = 0;
};

// The whole run: start-up, display and assets, pack scans, the title screen and
// Finish. Returns the exit status (0).
int RunMain();

// Start-up tables: title, credits and built-in pack names.
void MakeTitleAndCredits();

// Saves settings and scores, shows the quit window, waits for any input, closes
// the log and ends the run (throws FinishExit{0}). Never returns.
[[noreturn]] void Finish();

// Start-up up to the title screen: settings, log, display and assets, the pack
// scans, and the splash held until its deadline.
void StartUp();

}  // namespace hv
