// What the player's cell and its neighbours do to the player, in the order that
// decides which wins: the cell-change check, two touched-cell passes, then the
// cells beside the player.
#include "cells/cells.h"

#include "framework/globals.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "player/player.h"

namespace hv {

int wpx = 0, wpy = 0;

void ResetCellsForLevel() { wpx = wpy = 0; }

void StopMusic() {
    if (hooks.musicStop) hooks.musicStop();
}

void EndAttempt(yer& p, int dead, int sfx) {
    p.dead = dead;
    StopMusic();
    PlaySFX(sfx, 1, 1, 0);
}

namespace {

// The cell the player touches (the cell above while reaching more than a
// quarter cell up into it, in the first pass only); each group reads its code
// once, so a handler's change is seen by the next group, not the next handler.
void TouchedPass(yer& p, int pass) {
    const int row = p.oy < -16 ? pass : 0;
    const int ex = p.x, ey = p.y + row;
    const int touched = IsAt(ex, ey);
    PressSwitch(ex, ey, touched);
    TakeSphere(p, ex, ey, touched);
    FlipUp(touched);
    TakeMustSphere(p, ex, ey, touched);
    TakeKey(p, ex, ey, touched);
    TakeJetpack(p, ex, ey, touched);

    const int own = IsAt(p.x, p.y);
    SpikesCell(p, own);
    ExitCell(p, own);
    RideStarts(p, own);
    PressPlunger(p.x, p.y, own);
    CrushCell(p, own);
    FlattenSeeSaw(p.x, p.y, own);
}

}  // namespace

// Called only while the player is alive and in control (see PlayerPhase).
void PlayerCells(yer& p) {
    CellChange(p);
    TouchedPass(p, -1);
    TouchedPass(p, 0);
    DoorsBeside(p);
    ArmMinesBeside(p);
    LightTNTBelow(p);
    CrumbleBelow(p);
}

}  // namespace hv
