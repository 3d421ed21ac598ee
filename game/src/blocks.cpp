// Movable blocks and Movable TNT: drawn at their sliding place, then moved.
#include "game/phases.h"

namespace hv {

void BlockStep(int x, int y, int cell) {}

}  // namespace hv
