// Movers: darts, flame jets, DropBlocks, Bats and Jacks.
#include "game/phases.h"

namespace hv {

void MoverPhase() {}

}  // namespace hv
