// The touched-cell handlers that press, launch or end: switches, the flip tile,
// the exit, ziplines, small vines, springs, plungers and seesaws. Each tests the
// code its pass read once, so its own write does not stop a later handler.
#include "cells/cells.h"

#include "framework/input_codes.h"
#include "framework/sound.h"
#include "game/actions.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/tiles.h"
#include "player/player.h"

namespace hv {

using player::Held;

void PressSwitch(int x, int y, int code) {
    if (code != TileSwitch) return;
    SetMap(x, y, TileSwitchPressed, 270);
    PlaySFX(SfxClick, 1, 1, 0);
}

void FlipUp(int code) {
    if (code != TileFlipUp) return;
    RotLev();
    PlaySFX(SfxWarp, 1, 1, 0);
}

// The exit counts only with every must-collect sphere of this frame's count
// taken; the developer shortcut finishes from anywhere.
void ExitCell(yer& p, int code) {
    const bool open = code == TilePlayExit && p.dead == 0 && spinrot == 0 && MustLeft == 0;
    if (open || ShortcutHeld(p)) EndAttempt(p, DeadExit, SfxExit);
}

// Ziplines and small vines need the hold control; every start needs the player
// at rest. The first cell of a slide must be free.
void RideStarts(yer& p, int code) {
    if (code == TileZiplineLeft && Held(p, ActHold) && IsSolid(p.x - 1, p.y + 1, AskPlayer, -1) == 0 && p.anim == AnimIdle) {
        p.anim = AnimZipline;
        p.d = -1;
    }
    if (code == TileZiplineRight && Held(p, ActHold) && IsSolid(p.x + 1, p.y + 1, AskPlayer, 1) == 0 && p.anim == AnimIdle) {
        p.anim = AnimZipline;
        p.d = 1;
    }
    // A small vine turns the player to face away from its side.
    if (code == TileSmallVineLeft && Held(p, ActHold) && p.anim == AnimIdle) p.d = 1;
    if (code == TileSmallVineRight && Held(p, ActHold) && p.anim == AnimIdle) p.d = -1;
    if (code == TileBigSpring && p.anim == AnimIdle) {
        SetMap(p.x, p.y, TileBigSpringRecoil1, 90);
        p.anim = AnimBigSpring;
        p.stp = 0;
        PlaySFX(SfxBigSpring, 1, 1, 0);
    }
    if (code == TileSmallSpring && p.anim == AnimIdle) {
        SetMap(p.x, p.y, TileSmallSpringRecoil2, 90);
        p.anim = AnimSmallSpring;
        p.stp = 0;
        PlaySFX(SfxSmallSpring, 1, 1, 0);
    }
}

// A plunger is held fully down, its timer renewed every pass, and clicks only
// when it was not fully down already.
void PressPlunger(int x, int y, int code) {
    struct Kind {
        int first, down, timer;
    };
    static constexpr Kind kinds[] = {
        {TileLongPlunger, TileLongPlunger3, 60},
        {TileShortPlunger, TileShortPlunger3, 30},
        {TileLadderPlunger, TileLadderPlunger3, 120},
    };
    for (const Kind& k : kinds) {
        if (code < k.first || code > k.down) continue;
        if (code != k.down) PlaySFX(SfxClick, 1, 1, 0);
        SetMap(x, y, k.down, k.timer);
    }
}

void FlattenSeeSaw(int x, int y, int code) {
    if (code < TileSeeSawSlash || code > TileSeeSawBackslash) return;
    SetMap(x, y, TileSeeSawFlat);
    if (code != TileSeeSawFlat) PlaySFX(SfxClick, 1, 1, 0);
}

}  // namespace hv
