// The player's own state and the steps of the player phase. Only the files of
// player/ include this header (and the tests).
#pragma once

namespace hv {

struct yer;

// Per level: reset by every level load.
extern int kydown2;    // buffered jump action (0, 11 or 12)

// Per game: reset by the start of a game, kept through its level loads.
extern int JumpLock;   // a jump counts only once both jump controls were released; 1 at a game's start
extern int JumpTimer;  // frames the buffered jump in kydown2 stays usable
// How the player is held: 0 plain, 1 grip, 2 small vine, 3 travelator, 4 ice
// (also called `support`); kept while the player is not in control.
extern int stance;

void ResetPlayerForLevel();
void ResetPlayerForGame();
// A level load puts every player record on its start cell (x, y), facing right,
// alive, at rest, with an empty inventory; lives are kept.
void PutPlayersAt(int x, int y);

// control.cpp: the steps of the player phase.
void PlayerStart(yer& p);   // restart key and ride offset, before the player is drawn
void DrawPlayer(yer& p);
void SetCameraTarget(const yer& p);
void PlayerControl(yer& p);

// motion.cpp: the motion of the current state.
void PlayerMotion(yer& p);

// cells/cells.cpp: what the player's cell and its neighbours do, pick-ups.
void PlayerCells(yer& p);

}  // namespace hv
