// The mover pass over darts, flame jets, DropBlocks, Bats and Jacks.
#include <memory>

#include "game/phases.h"
#include "game/records.h"
#include "movers/movers.h"

namespace hv {

void AddMover(int t, int x, int y, int d) {
    bad = std::make_shared<die>();
    bad->t = t;
    bad->x = x;
    bad->y = y;
    bad->d = d;
    baddies.AddLast(bad);
}

void MoverPhase() {}

}  // namespace hv
