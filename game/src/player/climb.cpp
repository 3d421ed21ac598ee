// Climbing one cell up or down a ladder, a vine or a bar.
#include <cstdlib>

#include "framework/sound.h"
#include "game/records.h"
#include "player/player.h"

namespace hv::player {

namespace {

// Once a cell, on the first frame of the climb.
void ClimbSound(const yer& p) {
    if (std::abs(p.oy) % 64 == 8) PlaySFX(SfxClimb, RandomRate(), 0.9f, 0);
}

}  // namespace

void ClimbUp(yer& p) {
    p.oy -= 8;
    ClimbSound(p);
    CountWithin(p.show, 10, 17);
    if (p.oy <= -64) {
        p.oy = 0;
        --p.y;
        p.anim = AnimIdle;
    }
}

void ClimbDown(yer& p) {
    p.oy += 8;
    ClimbSound(p);
    CountWithin(p.show, 10, 17);
    if (p.oy >= 64) {
        p.oy = 0;
        ++p.y;
        p.anim = AnimIdle;
    }
}

}  // namespace hv::player
