// Hazards in and beside the player's cell: spikes and a block that comes into
// the cell kill; Mines beside the player arm and Movable TNT under a player at
// rest is lit (their fuses burn down in the tile logic).
#include "cells/cells.h"

#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/tiles.h"

namespace hv {

namespace {

constexpr int kFuse = 30;  // frames of a fuse's first stage

// A Mine arms with a click; one that already burns is left alone.
void Arm(int x, int y) {
    if (IsAt(x, y) != TileMine) return;
    SetMap(x, y, TileMineFuse1, kFuse);
    PlaySFX(SfxFuse, 1, 0.5f, 0);
}

}  // namespace

void SpikesCell(yer& p, int code) {
    if (code < TileSpikesUp || code > TileSpikesLeft) return;
    if (p.dead != 0 || spinrot != 0) return;
    EndAttempt(p, DeadHurt, SfxDeath);
}

void CrushCell(yer& p, int code) {
    if (code != TileMovableBlock && (code < TileMovableTNT || code > TileTNTFuse3)) return;
    if (p.dead != 0 || spinrot != 0) return;
    EndAttempt(p, DeadCrushed, SfxDeath);
}

// Right, left, above, below: in any motion state, never diagonally.
void ArmMinesBeside(yer& p) {
    Arm(p.x + 1, p.y);
    Arm(p.x - 1, p.y);
    Arm(p.x, p.y - 1);
    Arm(p.x, p.y + 1);
}

void LightTNTBelow(yer& p) {
    if (IsAt(p.x, p.y + 1) != TileMovableTNT || p.anim != AnimIdle) return;
    SetMap(p.x, p.y + 1, TileTNTFuse1, kFuse);
    PlaySFX(SfxFuse, 1, 0.5f, 0);
}

}  // namespace hv
