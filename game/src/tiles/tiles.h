// The tile logic sweep (tile_logic.cpp) and its families of rules, a file for
// each here in tiles/. Each rule works on the visited cell (x, y) by its grid
// index, and reaches any other cell through the map wrap. Each file owns the
// flags that it alone uses. Only the tile logic's files (and the tests) include
// this header.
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
