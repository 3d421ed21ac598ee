// What the player's cell does: leaving and entering cells, pick-ups, doors and
// the flip. Only the files of cells/ include this header (and the tests).
#pragma once

#include "platform/input.h"

namespace hv {

// Per level: the player's cell as the leave-cell rules last saw it.
extern int wpx, wpy;

void ResetCellsForLevel();

struct yer;

// hazards.cpp ------------------------------------------------------------------
// The developer's shortcut: Left Ctrl, Left Shift and End held together finish
// the level from any cell, as the exit does. No control binds them by default.
constexpr int DevChordKeys[3] = {pf::KEY_LCONTROL, pf::KEY_LSHIFT, pf::KEY_END};
bool DevChord();
// Own-cell rules on the code read for the player's cell: spikes (5..8) kill with
// dead 2, a Movable Block or TNT (11, 57..60) crushes with dead 1; neither while
// the player is already dead or a flip spins.
void SpikeRule(yer& p, int code);
void CrushRule(yer& p, int code);
// Neighbour rules: Mines right, left, above and below arm (any state); the
// Movable TNT below lights under a player at rest.
void MineRules(const yer& p);
void TNTRule(const yer& p);

// crumble.cpp: the Crumbling Platform below the player wears one count.
void CrumbleRule(const yer& p);

}  // namespace hv
