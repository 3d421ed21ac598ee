// The player phase: the frame's facing and jump style, the restart key and the
// ride offset, the player's picture, the camera target, and (while the player
// may act) the controls that choose the motion state.
#include "framework/globals.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "game/view.h"
#include "player/player.h"

namespace hv {

int kydown2 = 0;
int JumpLock = 1;
int JumpTimer = 0;
int stance = 0;

void ResetPlayerForLevel() { kydown2 = 0; }

void ResetPlayerForGame() {
    JumpLock = 1;
    JumpTimer = 0;
    stance = 0;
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

void PlayerPhase() {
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

namespace {
int plscrx = 0, plscry = 0;
}  // namespace

int PlayerScreenX() { return plscrx; }
int PlayerScreenY() { return plscry; }

void PlayerStart(yer& p) {}

void DrawPlayer(yer& p) {
    plscrx = ScreenX(p.x * 64.0 + p.ox);
    plscry = ScreenY(p.y * 64.0 + p.oy + p.py);
}

// The centre of the player's cell-sized box at the centre of the screen; the
// ride offset is left out.
void SetCameraTarget(const yer& p) {
    aimx = static_cast<float>((p.x * 64 + 32 + p.ox) - JScrw / (2.0 * zoom));
    aimy = static_cast<float>((p.y * 64 + 32 + p.oy) - JScrh / (2.0 * zoom));
}

void PlayerControl(yer& p) {}

}  // namespace hv
