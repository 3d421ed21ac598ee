// The tile logic sweep (tile_logic.cpp) and its families of rules, a file for
// each here in tiles/. Each rule works on the visited cell (x, y) by its grid
// index, and reaches any other cell through the map wrap. Each file owns the
// flags that it alone uses. Only the tile passes, the map's writers and the
// tests include this header.
#pragma once

#include "levels/tiles.h"

namespace hv {

// tile_logic.cpp: the rules of one cell before its movable block, and the code
// after the sweep.
void TileLogicCell(int x, int y, int cell);
// The rules after the timer, and whether they would leave the cell and everything
// else as it is (its code and the code under it are none they act on).
void TileCellRules(int x, int y, int cell);
bool QuietCell(int cell);
void AfterTileLogic();

// The watched cells, those the sweep visits: every cell whose visit could do
// anything (a code some rule or the block step acts on, a must-collect sphere
// in either layer, a plunger held down under a block, a running timer).
bool CellMatters(int cell);
// A cell written other than by its own visit: watched from now on (it leaves
// the watch once a visit finds it idle). Cells beyond the sweep are ignored.
void WatchCell(int cell);
// Whether any cell holds a pressed Switch.
bool SwitchDown();

// tile_draw.cpp: every cell drops in again after a load, so the draw pass moves
// all of them until a pass finds none still on its way.
void RestartDropIn();

// blocks.cpp: movable blocks and TNT, the last step of a sweep's visit.
void BlockStep(int x, int y, int cell);

// switches.cpp
void SwitchRelease(int cell);

// springs.cpp
void SpringRecoil(int cell);

// teleporters.cpp
void TeleporterSparkles(int x, int y, int cell);
void TeleporterCooldown(int cell);

// mines_tnt.cpp: the fuses of armed Mines and lit TNT.
void FuseStep(int x, int y, int cell);

// blast.cpp: the blast at the end of a fuse (BangHere, its one-cell break, is
// one of the map's actions in game/actions.h).
void Blast(int x, int y);

// plungers.cpp: Long and Short Plungers, the door flips, and the ticks of all
// three plungers.
void PlungerRules(int cell);
void PlungerTicks(int cell);

// ladders.cpp: the Ladder Plunger and the Pushup Ladders it raises.
void LadderSweepStart();
void LadderPlungerRule(int cell);
void PushupLadderRules(int x, int y, int cell);
void ResetLadderFlags();  // at the start of every game or test run
extern int ladderpress;  // a pressed Ladder Plunger met in this sweep (also LadderPush, LadderPlungerDown)
extern int ladderrise;   // ladderpress of the sweep before: ladders grow while 1 (also LadderPushWas, LadderPlungerWas)

// popup_walls.cpp. RiseStep: a cell rising from first to second to risen,
// two frames a stage, used by the Sprung Spike too.
void RiseStep(int cell, int first, int second, int risen);
void PopupWallRule(int cell);

// sprung_spikes.cpp
void SprungSpikeRule(int cell);

// throwers.cpp: darts and flame jets on their beat.
void Throwers(int x, int y, int cell);

}  // namespace hv
