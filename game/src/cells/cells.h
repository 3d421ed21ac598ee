// What the player's cell does: leaving and entering cells, pick-ups, doors and
// the flip. Only the files of cells/ include this header (and the tests).
#pragma once

namespace hv {

// Per level: the player's cell as the leave-cell rules last saw it.
extern int wpx, wpy;

void ResetCellsForLevel();

}  // namespace hv
