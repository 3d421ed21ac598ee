// Rides that the player's cell starts: the zipline slide, the spring rises and
// the arrival through a teleporter.
#include <cstdlib>

#include "framework/sound.h"
#include "game/map.h"
#include "framework/input_codes.h"
#include "game/records.h"
#include "platform/random.h"
#include "levels/tiles.h"
#include "player/player.h"

namespace hv::player {

// One cell diagonally down; nothing held or met stops it once begun.
void Zipline(yer& p) {
    p.ox += 8 * p.d;
    p.oy += 8;
    if (std::abs(p.ox) % 32 == 8) PlaySFX(SfxZipline, RandomRate(), 0.5f, 0);
    p.show = 14;
    if (p.ox >= 64) {
        p.ox = 0;
        ++p.x;
        p.oy = 0;
        ++p.y;
        p.anim = AnimIdle;
    }
    if (p.ox <= -64) {
        p.ox = 0;
        --p.x;
        p.oy = 0;
        ++p.y;
        p.anim = AnimIdle;
    }
}

// Four frames a cell; a big spring lifts six cells, a small one three, then the
// player steps across unless the cell ahead is solid. A ceiling, a held grip or
// a ready spring stops the rise earlier.
void SpringRise(yer& p) {
    const int top = p.anim == AnimSmallSpring ? 3 : 6;
    CountWithin(p.show, 104, 111);
    p.oy -= 16;
    if (p.oy > -64) return;
    p.oy = 0;
    --p.y;
    if (IsSolid(p.x, p.y - 1, AskPlayer, p.d)) p.anim = AnimIdle;
    else if (IsGrip(p.x, p.y) && Held(p, ActHold)) p.anim = AnimIdle;
    const int here = IsAt(p.x, p.y);
    if (here == TileBigSpring || here == TileSmallSpring) p.anim = AnimIdle;
    ++p.stp;
    if (p.stp != top) return;
    if (IsSolid(p.x + p.d, p.y, AskPlayer, p.d)) {
        p.anim = AnimIdle;
    } else {
        p.anim = AnimJump3;
        p.show = ShowJumpStage3;
    }
}

// Sixty frames of sparkle in the target cell.
void Teleport(yer& p) {
    ++p.stp;
    p.show = 128 + pf::Rand(0, 16);
    if (p.stp == 60) {
        p.stp = 0;
        p.anim = AnimIdle;
    }
}

}  // namespace hv::player
