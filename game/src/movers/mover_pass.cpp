// The movers phase: one turn for every mover of baddies, front to back (the
// newest darts and flame jets first, then the level's own movers in reading
// order), and the contact test that every kind shares.
#include <cstdlib>
#include <memory>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/sound.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "game/view.h"
#include "movers/movers.h"
#include "music/music.h"
#include "platform/graphics.h"

namespace hv {

namespace {

void Place(const die& m, MoverTurn& turn) {
    turn.hitx = ScreenX(m.x * 64.0 + m.ox);
    // Worked out from its own sum, not as hitx plus a cell: each truncates alone.
    turn.drawx = m.d == -1 ? ScreenX((m.x + 1) * 64.0 + m.ox) : turn.hitx;
    turn.drawy = ScreenY(m.y * 64.0 + m.oy);
}

// Play uses cells 0 to 257 each way. A mover carried beyond them (a dart down
// a row whose walls were blasted away, a Jack falling through a blasted floor)
// would never come back, so it goes: the list stays bounded in a long game.
bool OffThePlayGrid(const die& m) { return m.x < 0 || m.y < 0 || m.x > 257 || m.y > 257; }

}  // namespace

void AddMover(int t, int x, int y, int d) {
    bad = std::make_shared<die>();
    bad->t = t;
    bad->x = x;
    bad->y = y;
    bad->d = d;
    // Facing right from the start, so a Bat that first flies up or down shows Bat frames.
    if (t == MoverBat) bad->use = 8;
    baddies.AddLast(bad);
}

bool OnScreen(int sx, int sy) { return sx > -128 && sx < JScrw + 128 && sy > -128 && sy < JScrh + 128; }

bool NearPlayer(int sx, int sy) { return std::abs(sx - PlayerScreenX()) < 200 && std::abs(sy - PlayerScreenY()) < 200; }

bool TouchesPlayer(int image, int x, int y, int frame) {
    if (!pla) return false;
    float scaleX, scaleY;
    pf::GetScale(scaleX, scaleY);
    // Both squares have the same size, so each goes where a draw puts its centre;
    // a mirrored scale mirrors both about their own centres.
    const float half = 32 * zoom;
    return pf::ImagesCollide(image, x + half, y + half, frame, Ledgekid, PlayerScreenX() + half, PlayerScreenY() + half,
                             pla->show / 2);
}

// The tile draw pass counts levang up before anything else of the frame, and a
// level load sets it to 0: a 0 here means the load came later in this frame.
bool PlayerInReach() { return pla && pla->dead == 0 && spinrot == 0 && levang != 0; }

void KillPlayer(int how) {
    if (!PlayerInReach()) return;
    pla->dead = how;
    QVZM_Stop();
    PlaySFX(SfxDeath, 1, 1, 0);
}

void MoverPhase() {
    ResetDraw();
    SetSize(zoom);
    for (const auto& m : baddies) {
        bad = m;
        SetSize(zoom);
        MoverTurn turn;
        Place(*m, turn);
        switch (m->t) {
            case MoverDart: DartTurn(*m, turn); break;
            case MoverFlame: FlameJetTurn(*m, turn); break;
            case MoverDropBlock: DropBlockTurn(*m, turn); break;
            case MoverBat: BatTurn(*m, turn); break;
            case MoverJack: JackTurn(*m, turn); break;
            default: break;
        }
        if (turn.spent || OffThePlayGrid(*m)) baddies.Remove(m);
    }
}

}  // namespace hv
