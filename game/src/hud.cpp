// The level intro (stripes and banners), the status bar with the inventory, and
// the tutorial panel.
#include "game/phases.h"
#include "game/state.h"

namespace hv {

// Runs while stripes is below 120. The banner's drawing comes with the HUD.
void LevelIntro() {
    if (stripes < 120) stripes += 2;
}

void StatusBar() {}

void TutorialPanel() {}

}  // namespace hv
