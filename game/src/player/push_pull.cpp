// Pushing a movable block ahead, and pulling one while stepping away from it.
// The block moves under the tile logic at the same 4 pixels a frame.
#include <cstdlib>

#include "framework/sound.h"
#include "game/records.h"
#include "platform/random.h"
#include "player/player.h"

namespace hv::player {

namespace {

// Sound twice a cell, and three specks of dust a frame at the edge toward the
// block, thrown away from it.
void Strain(const yer& p, int towardBlock) {
    if (std::abs(p.ox) % 32 == 8) PlaySFX(SfxPush, RandomRate(), 0.5f, 0);
    for (int n = 0; n < 3; ++n) {
        const float x = static_cast<float>(p.x * 64 + p.ox + 32 + 32 * towardBlock + pf::Rnd(-3, 3));
        const float y = static_cast<float>(p.y * 64 + p.oy + 62 + pf::Rnd(-3, 3));
        const float gx = static_cast<float>(-4 * towardBlock + pf::Rnd(-2, 2));
        const float gy = static_cast<float>(-pf::Rnd(1, 3));
        AddDust(x, y, gx, gy, p.d, 255, 80, 0);
    }
}

}  // namespace

void Push(yer& p) {
    p.ox += 4 * p.d;
    Strain(p, p.d);
    CountWithin(p.show, 40, 47);
    ArriveSideways(p);
}

// The player faces the block while walking away from it, so the one-way cells
// see it facing back.
void Pull(yer& p) {
    p.df = -p.d;
    p.ox += 4 * p.d;
    Strain(p, -p.d);
    CountWithin(p.show, 32, 39);
    if (ArriveSideways(p)) {
        p.show = ShowPulled;
        p.d = -p.d;
    }
}

}  // namespace hv::player
