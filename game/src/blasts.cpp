// Blasts: the cells a mine or TNT breaks.
#include "game/actions.h"
#include "tile_logic.h"

namespace hv {

int BangHere(int x, int y) { return 0; }

}  // namespace hv
