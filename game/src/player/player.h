// What the player's files share among themselves: the codes they test, the
// motion handlers behind the one dispatch table, and small helpers for sounds
// and dust.
#pragma once

namespace hv {

struct yer;

namespace player {

// Actions of a control set that steer the player.
enum Action {
    ActUp = 0,
    ActLeft = 3,
    ActRight = 5,
    ActDown = 8,
    ActHold = 10,
    ActJumpLeft = 11,
    ActJumpRight = 12,
};
constexpr int RestartSet = 3;  // the restart key: action ActHold of control set 3

constexpr int OptJumpStyle = 21;  // Options slot of the jump style

// Tiles the player's moves look at.
enum Tile {
    TileMovableBlock = 11,
    TileZipLeft = 12,
    TileZipRight = 13,
    TileBigSpring = 25,
    TileSmallSpring = 29,
    TileMovableTNT = 57,
    TileIceBar = 61,
    TileIceWall = 62,
    TileBeltRight = 65,
    TileBeltLeft = 69,
};

// Sound effects of the player.
enum Sound {
    SfxFootstep = 2,
    SfxJump = 3,
    SfxClimb = 5,
    SfxDeath = 6,
    SfxGripStep = 7,
    SfxPush = 8,
    SfxZipline = 11,
    SfxIceStep = 25,
    SfxJetEmpty = 27,
};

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
