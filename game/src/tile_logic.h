// The steps of the tile logic pass (tile_logic.cpp, blocks.cpp, blasts.cpp) and
// the state it alone uses. Only the tile logic's files include this header (and
// the tests).
#pragma once

namespace hv {

// tile_logic.cpp: the rules of one cell before its movable block, and the code
// after the sweep.
void TileLogicCell(int x, int y, int cell);
void AfterTileLogic();

// blocks.cpp: movable blocks and TNT, the last step of a logic sweep visit.
void BlockStep(int x, int y, int cell);

}  // namespace hv
