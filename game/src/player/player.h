// The player's own state and what the player's files share among themselves:
// the steps of the player phase, the motion handlers behind the one dispatch
// table, and small helpers for sounds and dust. Only the files of player/
// include this header (and the tests).
#pragma once

namespace hv {

struct yer;

// Per level: reset by every level load.
extern int kydown2;  // buffered jump action (0, 11 or 12)

// Per game: reset by the start of a game, kept through its level loads.
// The one-jump latch (also `jumplatch`, the jump lock): a jump counts only once
// both jump controls were released; 1 at a game's start.
extern int kylatch;
// Control passes the buffered jump in kydown2 stays usable (also `kydowntick`).
extern int kytick;
// How the player is held this frame: 0 plain, 1 grip, 2 small vine, 3
// travelator, 4 ice (also called `stance`, `footing`, `surface`, `support`,
// `walkmode`); kept from frame to frame while the player is not in control.
extern int MoveMode;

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

// motion.cpp: one frame of the current motion state.
void PlayerMotion(yer& p);

// cells/cells.cpp: what the player's cell and its neighbours do, pick-ups.
void PlayerCells(yer& p);

namespace player {

// Values of MoveMode.
enum Mode {
    ModePlain = 0,
    ModeGrip = 1,
    ModeSmallVine = 2,
    ModeBelt = 3,
    ModeIce = 4,
};

// Animation counter values that several states hand over.
constexpr int ShowJumpStart = 96;   // first frame of a jump
constexpr int ShowJumpStage3 = 112;  // the step across at the top of a spring rise
constexpr int ShowHang = 138;        // hanging from a grip
constexpr int ShowVineHang = 48;     // hanging from a small vine
constexpr int ShowPulled = 40;       // a pull's end, facing the block

// One frame of a motion state. Every state has one handler in the table of
// motion.cpp; the files are grouped by family.
// walk.cpp
void Idle(yer& p);
void Walk(yer& p);
void Turn(yer& p);
// climb.cpp
void ClimbUp(yer& p);
void ClimbDown(yer& p);
// fall_jump.cpp
void Fall(yer& p);
void JumpRise(yer& p);
void JumpAcross(yer& p);
void JumpLast(yer& p);
// push_pull.cpp
void Push(yer& p);
void Pull(yer& p);
// rides.cpp
void Zipline(yer& p);
void SpringRise(yer& p);
void Teleport(yer& p);
// jetpack.cpp: one frame of flight with fuel left: the gauge at the player's
// screen place, the countdown and the exhaust.
void Jetpack(yer& p, int sx, int sy);

// Shared by the handlers.
int Held(const yer& p, int action);       // PlayKey for the player's control set
float RandomRate();                       // 0.9 .. 1.1, a new draw each sound
// Sideways arrival: a whole cell of ox either way moves the player into the
// next column; 1 when it did.
int ArriveSideways(yer& p);
// A dust particle at the front of particles, with the fields every dust shares.
void AddDust(float x, float y, float gx, float gy, int d, int r, int g, int b);
// The show counter raised by one, a value outside lo..hi becoming lo.
void CountWithin(int& show, int lo, int hi);

}  // namespace player
}  // namespace hv
