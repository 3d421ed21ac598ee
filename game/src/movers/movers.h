// The movers: darts, flame jets, DropBlocks, Bats and Jacks (kinds in
// levels/tiles.h). pass.cpp holds the mover pass and the contact test the kinds
// share; each kind gets a file of its own. Only the files of movers/ include
// this header (and the tests).
#pragma once

namespace hv {

// Appends a mover of kind t at cell (x, y) with direction or state d to the end
// of baddies, every other field 0 (the level loader's movers).
void AddMover(int t, int x, int y, int d);

}  // namespace hv
