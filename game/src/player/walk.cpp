// Standing, walking (with the belt's carry and the slide on ice) and turning.
#include <cstdlib>

#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "platform/random.h"
#include "player/player.h"

namespace hv::player {

namespace {

// Twice a cell: the sound and dust of a step, by how the player is held.
void Footstep(yer& p) {
    int dust = 1;
    if (MoveMode == ModePlain) PlaySFX(SfxStep, RandomRate(), 0.8f, 0);
    if (MoveMode == ModeGrip) PlaySFX(SfxLand, RandomRate(), 0.8f, 0);
    if (MoveMode == ModeIce) {
        PlaySFX(SfxIceStep, RandomRate(), 0.8f, 0);
        dust = 4;
    }
    const float x = static_cast<float>(p.x * 64 + p.ox + 32 - 16 * p.d);
    for (int n = 0; n < dust; ++n) {
        float y = static_cast<float>(p.y * 64 + p.oy + 62);
        float gx = -4.0f * p.d, gy = -2;
        int r = 0, g = 0, b = 0;  // a step along a small vine has no colour of its own
        if (MoveMode == ModePlain) r = 80, g = 180, b = 255;
        if (MoveMode == ModeGrip) {
            y = static_cast<float>(p.y * 64 + p.oy + 8);  // at the hands
            r = 255, g = 180, b = 80;
            gx = 0;
            gy = -1;
        }
        if (MoveMode == ModeIce) {
            r = 180, g = 255, b = 255;
            gy = static_cast<float>(pf::Rnd(-8, -3));
            gx = static_cast<float>(-p.d * pf::Rnd(0, 8));
        }
        AddDust(x, y, gx, gy, p.d, r, g, b);
    }
}

}  // namespace

void Idle(yer& p) {
    p.show = 0;
    if (MoveMode == ModeGrip) p.show = ShowHang;
    if (MoveMode == ModeSmallVine) p.show = ShowVineHang;
}

void Walk(yer& p) {
    if (MoveMode != ModeBelt) {
        p.ox += 8 * p.d;
        if (std::abs(p.ox) % 32 == 8) Footstep(p);
    }
    ++p.show;
    if (MoveMode == ModePlain && (p.show < 0 || p.show > 9)) p.show = 2;
    if (MoveMode == ModeGrip && (p.show < 138 || p.show > 145)) p.show = 138;
    if (MoveMode == ModeIce) p.show = 146;
    if (MoveMode == ModeBelt && (p.show < 2 || p.show > 9)) p.show = 2;

    // On a belt the walk goes the way the player faces; holding the other way
    // walks it back to the start of its cell, unless the cell behind is solid.
    if (MoveMode == ModeBelt) {
        const int back = Held(p, 4 - p.d);
        if (back && IsSolid(p.x - p.d, p.y, AskPlayer, p.d) == 0) {
            p.ox -= 2 * p.d;
            if (std::abs(p.ox) < 4) {
                p.ox = 0;
                p.anim = AnimIdle;
            }
        } else if (!back) {
            p.ox += 8 * p.d;
            p.show = 0;
        }
    }
    ArriveSideways(p);
}

// Two-button style turns in 5 frames, one-button style in 12; the facing flips
// on the last one.
void Turn(yer& p) {
    ++p.stp;
    p.show = (MoveMode == ModeGrip ? 84 : 64) + p.stp;
    if (p.stp == 12 || (p.stp > 4 && p.scheme == 0)) {
        p.anim = AnimIdle;
        p.d = -p.d;
        p.show = MoveMode == ModeGrip ? ShowHang : 0;
    }
}

}  // namespace hv::player
