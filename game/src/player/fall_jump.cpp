// Falling one cell, and the three stages of a jump: up and forward, then two
// cells forward.
#include "game/map.h"
#include "framework/input_codes.h"
#include "game/records.h"
#include "levels/tiles.h"
#include "player/player.h"

namespace hv::player {

namespace {

// After the first two stages: stand, hold on or stop at a wall instead of
// flying on. Each stop that holds makes the player idle.
void JumpStops(yer& p) {
    if (IsFloor(p.x, p.y + 1, AskPlayer) || IsLadder(p.x, p.y) || IsLadder(p.x, p.y + 1) || p.pyf == 1) p.anim = AnimIdle;
    if (IsSolid(p.x + p.d, p.y, AskPlayer, p.d)) p.anim = AnimIdle;
    if (IsGrip(p.x, p.y) && Held(p, ActHold)) p.anim = AnimIdle;
    const int here = IsAt(p.x, p.y);
    if ((here == TileZiplineLeft || here == TileZiplineRight) && Held(p, ActHold)) p.anim = AnimIdle;
}

// Stages 2 and 3: one cell forward at 8 pixels a frame.
void StepAcross(yer& p) {
    ++p.show;
    p.ox += 8 * p.d;
}

// The end of a stage: back on a cell, one on (and one up after the rise).
void Arrive(yer& p, int up, int next) {
    p.ox = 0;
    p.oy = 0;
    p.x += p.d;
    p.y -= up;
    p.anim = next;
}

}  // namespace

// The fall has no landing of its own: idle in the next cell, and the control
// pass decides whether it falls on.
void Fall(yer& p) {
    p.oy += 16;
    p.show += 2;
    if (p.show < 10 || p.show > 17) p.show = 10;
    if (p.oy >= 64) {
        p.oy = 0;
        ++p.y;
        p.anim = AnimIdle;
    }
}

// Nine frames: four straight up, four up and forward, then the cell above-ahead.
// stp paces show so that it stays 96 on the take-off frame.
void JumpRise(yer& p) {
    ++p.stp;
    if (p.stp >= 2) {
        p.stp = 0;
        ++p.show;
    }
    if (p.show <= 103) ++p.stp;
    if (p.show <= 103) p.oy -= 6;
    if (p.show > 99) {
        p.ox += 8 * p.d;
        p.oy -= 3;
    }
    if (p.show != 104) return;
    Arrive(p, 1, AnimJump2);
    JumpStops(p);
}

void JumpAcross(yer& p) {
    StepAcross(p);
    if (p.show != 112) return;
    Arrive(p, 0, AnimJump3);
    JumpStops(p);
}

// The last cell of a jump (and the step across at a spring's top) never stops early.
void JumpLast(yer& p) {
    StepAcross(p);
    if (p.show != 120) return;
    Arrive(p, 0, AnimIdle);
}

}  // namespace hv::player
