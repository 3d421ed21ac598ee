// The title screen's way to the level packs, and the high-score calls of the pack scan.
#pragma once

namespace hv {

// Fills packAccess (framework/title.h) from packs, playlevel and TotLevs, and the
// start-up's pack scan hook getLevs.
void InstallPackAccess();

}  // namespace hv
