// What hurts the player in its own cell (spikes, a block that comes into it),
// the Mines and Movable TNT the player sets off from beside them, and the
// developer's shortcut that finishes a level from any cell.
#include "cells/cells.h"
#include "framework/globals.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/tiles.h"
#include "platform/input.h"

namespace hv {

namespace {

constexpr int kFuse = 30;  // frames of a fuse's first stage

// The player dies where it stands: the music stops at once, then the death sound.
void Dies(yer& p, int how) {
    p.dead = how;
    if (hooks.musicStop) hooks.musicStop();
    PlaySFX(SfxDeath, 1, 1, 0);
}

// A Mine beside the player arms: its first fuse stage, with a click.
void Arm(int x, int y) {
    if (IsAt(x, y) != TileMine) return;
    SetMap(x, y, TileMineFuse1, kFuse);
    PlaySFX(SfxFuse, 1, 0.5f, 0);
}

}  // namespace

bool DevChord() {
    return pf::KeyDown(DevChordKeys[0]) && pf::KeyDown(DevChordKeys[1]) && pf::KeyDown(DevChordKeys[2]);
}

void SpikeRule(yer& p, int code) {
    if (code < TileSpikesUp || code > TileSpikesLeft) return;
    if (p.dead != 0 || spinrot != 0) return;
    Dies(p, DeadHurt);
}

void CrushRule(yer& p, int code) {
    if (code != TileMovableBlock && (code < TileMovableTNT || code > TileTNTFuse3)) return;
    if (p.dead != 0 || spinrot != 0) return;
    Dies(p, DeadCrushed);
}

void MineRules(const yer& p) {
    Arm(p.x + 1, p.y);
    Arm(p.x - 1, p.y);
    Arm(p.x, p.y - 1);
    Arm(p.x, p.y + 1);
}

// Only a player at rest lights the TNT it stands on.
void TNTRule(const yer& p) {
    if (IsAt(p.x, p.y + 1) != TileMovableTNT || p.anim != AnimIdle) return;
    SetMap(p.x, p.y + 1, TileTNTFuse1, kFuse);
    PlaySFX(SfxFuse, 1, 0.5f, 0);
}

}  // namespace hv
