// The player phase: the frame's facing and jump style, the restart key and the
// ride offset, the player's picture, the camera target, and (while the player
// may act) the controls that choose the next motion state from rest.
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/phases.h"
#include "game/records.h"
#include "game/play.h"
#include "game/state.h"
#include "game/view.h"
#include "levels/hooks.h"
#include "levels/tiles.h"
#include "music/music.h"
#include "player/player.h"

namespace hv {

using namespace player;

int kydown2 = 0;
int kylatch = 1;
int kytick = 0;
int MoveMode = 0;

void ResetPlayerForLevel() { kydown2 = 0; }

void ResetPlayerForGame() {
    kylatch = 1;
    kytick = 0;
    MoveMode = 0;
}

void PutPlayersAt(int x, int y) {
    for (const auto& p : players) {
        pla = p;
        p->x = x;
        p->y = y;
        p->ox = p->oy = 0;
        p->anim = p->show = p->stp = 0;
        p->d = 1;
        p->dead = 0;
        p->scheme = Options[OptJumpStyle];
        p->gfx = Ledgekid;
        for (int& slot : p->hold) slot = 0;
    }
}

namespace {

// Where the player was drawn this frame, for the movers' contact test and the
// jetpack gauge.
int plscrx = 0, plscry = 0;

int IsBlock(int code) { return code == TileMovableBlock || code == TileMovableTNT ? 1 : 0; }

void StartJump(yer& p, int d) {
    p.anim = AnimJump1;
    p.show = ShowJumpStart;
    p.stp = 0;
    p.d = d;
    PlaySFX(SfxJump, 1, 1, 0);
    kylatch = 1;
    kydown2 = 0;
}

// Jump starts, then the buffer and the latch. The starts read the buffer before
// this frame's presses are captured, so a press acts one pass later at the
// earliest.
void JumpButtons(yer& p) {
    const int leftOk = IsSolid(p.x, p.y - 1, AskPlayer, -1) == 0 && IsSolid(p.x - 1, p.y - 1, AskPlayer, -1) == 0 && kylatch == 0;
    if (p.anim == AnimIdle && leftOk) {
        if (p.scheme == 0 && kydown2 == ActJumpLeft) StartJump(p, -1);
        else if (p.scheme == 1 && (kydown2 == ActJumpLeft || kydown2 == ActJumpRight) && p.d == -1) StartJump(p, -1);
    }
    const int rightOk = IsSolid(p.x, p.y - 1, AskPlayer, 1) == 0 && IsSolid(p.x + 1, p.y - 1, AskPlayer, 1) == 0 && kylatch == 0;
    if (p.anim == AnimIdle && rightOk) {
        if (p.scheme == 0 && kydown2 == ActJumpRight) StartJump(p, 1);
        else if (p.scheme == 1 && (kydown2 == ActJumpLeft || kydown2 == ActJumpRight) && p.d == 1) StartJump(p, 1);
    }

    if (kytick > 0) {
        --kytick;
        if (kytick == 0) kydown2 = 0;
    }
    const int left = Held(p, ActJumpLeft), right = Held(p, ActJumpRight);
    if (left && kylatch == 0) {
        kydown2 = ActJumpLeft;
        kytick = 6;
    }
    if (right && kylatch == 0) {
        kydown2 = ActJumpRight;
        kytick = 6;
    }
    if (!left && !right) kylatch = 0;
}

// The sideways starts, first match wins. The cells beside the player are read
// through the wrap, so a block across the map's seam is found too.
void SidewaysChoice(yer& p, int leftClear, int rightfree, int SmallVineHold) {
    const int left = Held(p, ActLeft), right = Held(p, ActRight), hold = Held(p, ActHold);
    const int rightCell = WrapIndex(p.x + 1, p.y), leftCell = WrapIndex(p.x - 1, p.y);
    const int below = IsAt(p.x, p.y + 1);
    auto idle = [&] { return p.anim == AnimIdle; };

    if (idle() && left && hold && leftClear && IsBlock(Map[rightCell]) && IsSolid(p.x, p.y, AskPlayer, 0) == 0) {
        p.anim = AnimPull;
        MapOX[rightCell] = -4;
        p.d = -1;
    }
    if (idle() && below == TileTravelatorLeft && leftClear) {
        p.anim = AnimWalk;
        p.d = -1;
    }
    if (idle() && below == TileTravelatorRight && rightfree) {
        p.anim = AnimWalk;
        p.d = 1;
    }
    if (idle() && left && leftClear && p.d == -1) p.anim = AnimWalk;
    if (idle() && left && p.d == 1 && SmallVineHold == 0) {
        p.anim = AnimTurn;
        p.stp = 0;
    }
    if (idle() && left && hold && p.d == -1 && IsBlock(Map[leftCell]) && IsSolid(p.x - 2, p.y, AskPlayer, -1) == 0) {
        p.anim = AnimPush;
        MapOX[leftCell] = -4;
    }
    if (idle() && right && hold && rightfree && IsBlock(Map[leftCell]) && IsSolid(p.x, p.y, AskPlayer, 0) == 0) {
        p.anim = AnimPull;
        MapOX[leftCell] = 4;
        p.d = 1;
    }
    if (idle() && right && rightfree && p.d == 1) p.anim = AnimWalk;
    if (idle() && right && p.d == -1 && SmallVineHold == 0) {
        p.anim = AnimTurn;
        p.stp = 0;
    }
    if (idle() && right && hold && p.d == 1 && IsBlock(Map[rightCell]) && IsSolid(p.x + 2, p.y, AskPlayer, 1) == 0) {
        p.anim = AnimPush;
        MapOX[rightCell] = 4;
    }
    // On ice the player slides on the way it faces, with no key.
    if (idle() && (below == TileIceyBar || below == TileIceyWall)) {
        if ((leftClear && p.d == -1) || (rightfree && p.d == 1)) p.anim = AnimWalk;
    }
}

}  // namespace

int PlayerScreenX() { return plscrx; }
int PlayerScreenY() { return plscry; }

void PlayerPhase() {
    SetCol(255, 255, 255, 1);
    for (const auto& p : players) {
        pla = p;
        p->scheme = Options[OptJumpStyle];
        p->df = p->d;
        PlayerStart(*p);
        DrawPlayer(*p);
        SetCameraTarget(*p);
        if (p->dead == 0 && AllLanded == 1 && spinrot == 0) {
            PlayerControl(*p);
            PlayerMotion(*p);
            PlayerCells(*p);
        }
        p->pyf = 0;
        if (p->dead > 0) ++deadfor;
    }
}

// The restart key gives up the attempt (held, it gives up each new one too);
// then the ride offset settles back toward the cell.
void PlayerStart(yer& p) {
    if (PlayKey(ActHold, SetRestart) && p.dead == 0 && spinrot == 0) {
        p.dead = DeadCrushed;
        QVZM_Stop();
        PlaySFX(SfxDeath, 1, 1, 0);
    }
    if (p.pyf == 0) {
        if (p.py > 0) p.py = p.py - 8 < 0 ? 0 : p.py - 8;
        else if (p.py < 0) p.py = p.py + 8 > 0 ? 0 : p.py + 8;
    }
}

// A player facing left is drawn mirrored one cell further right, so the figure
// covers the same cell. It fades in with the level intro.
void DrawPlayer(yer& p) {
    SetSize(zoom, zoom);
    if (p.d == -1) SetSize(-zoom, zoom);
    const int f = p.d == -1 ? 1 : 0;
    const double z = zoom;
    const int dx = static_cast<int>((p.x + f) * (z * 64) + p.ox * z - double{scrx} * z);
    const int dy = static_cast<int>(p.y * (z * 64) + (p.oy + p.py) * z - double{scry} * z);
    if (p.dead == DeadCrushed) p.show = 50;
    if (p.dead == DeadHurt) p.show = 52;
    if (p.dead == DeadExit) p.show = 134;
    SetCol(255, 255, 255, static_cast<float>((stripes - 30) / 90.0));
    drawimg(p.gfx, dx, dy, p.show / 2, 1);
    plscrx = static_cast<int>(p.x * (z * 64) + p.ox * z - double{scrx} * z);
    plscry = dy;
}

// The centre of the player's cell-sized box at the centre of the screen; the
// ride offset is left out.
void SetCameraTarget(const yer& p) {
    aimx = static_cast<float>((p.x * 64 + 32 + p.ox) - JScrw / (2.0 * zoom));
    aimy = static_cast<float>((p.y * 64 + 32 + p.oy) - JScrh / (2.0 * zoom));
}

// The choice of the next move from rest, in the order that decides which wins:
// fall, climb up, climb down, jumps, then the sideways moves.
void PlayerControl(yer& p) {
    const int hold = Held(p, ActHold);
    // The small-vine hang flag (also `vinehold`, `vinehang`, `smallVineHang`).
    int SmallVineHold = 0;
    int fall = IsFloor(p.x, p.y + 1, AskPlayer) == 0 && IsLadder(p.x, p.y) == 0 && IsLadder(p.x, p.y + 1) == 0 ? 1 : 0;
    if (IsGrip(p.x, p.y) && hold) fall = 0;
    if (IsGrip2(p.x, p.y) && hold) {
        fall = 0;
        SmallVineHold = 1;
    }
    if (p.pyf != 0) fall = 0;

    // The player never falls while the jetpack runs.
    if (JetTime > 0) {
        Jetpack(p, plscrx, plscry);
        fall = 0;
    }

    if (fall && p.anim == AnimIdle) p.anim = AnimFall;

    const int climbUp = (IsLadder(p.x, p.y) || (IsGrip(p.x, p.y) && hold)) && IsSolid(p.x, p.y - 1, AskPlayer, 0) == 0;
    if (climbUp && Held(p, ActUp) && p.anim == AnimIdle) p.anim = AnimClimbUp;
    const int climbDown = (IsLadder(p.x, p.y) && IsFloor(p.x, p.y + 1, AskPlayer) == 0) ||
                          (IsGrip(p.x, p.y + 1) && hold) || IsLadder(p.x, p.y + 1);
    if (climbDown && Held(p, ActDown) && p.anim == AnimIdle) p.anim = AnimClimbDown;

    JumpButtons(p);

    // Side clearance: leftClear and rightfree (also `leftfree`, `canleft`,
    // `CanLeft` and `rightClear`, `canright`, `CanRight`).
    const int leftClear = IsSolid(p.x - 1, p.y, AskPlayer, -1) == 0 && SmallVineHold == 0 ? 1 : 0;
    const int rightfree = IsSolid(p.x + 1, p.y, AskPlayer, 1) == 0 && SmallVineHold == 0 ? 1 : 0;
    SidewaysChoice(p, leftClear, rightfree, SmallVineHold);

    // How the player is held; a later test wins.
    MoveMode = ModePlain;
    if (IsGrip(p.x, p.y) && hold) MoveMode = ModeGrip;
    if (IsGrip2(p.x, p.y) && hold) MoveMode = ModeSmallVine;
    const int below = IsAt(p.x, p.y + 1);
    if (below == TileTravelatorRight || below == TileTravelatorLeft) MoveMode = ModeBelt;
    if (below == TileIceyBar || below == TileIceyWall) MoveMode = ModeIce;
}

}  // namespace hv
