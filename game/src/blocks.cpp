// Movable blocks and Movable TNT: drawn at their sliding place, then moved.
#include "tile_logic.h"

namespace hv {

void BlockStep(int x, int y, int cell) {}

}  // namespace hv
