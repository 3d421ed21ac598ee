// DropBlocks: shuttle up and down their column between solid cells, falling 16
// pixels a frame and crushing what is under them, rising 8 a frame and carrying
// the player up like a lift.
#include "framework/draw.h"
#include "game/map.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "movers/movers.h"
#include "platform/graphics.h"

namespace hv {

namespace {

constexpr int kRising = 0, kFalling = 1, kUnstarted = 2;
constexpr int kBlockFrame = 6;

// Drawn at the turn's place; true when the player is near enough for the pixel test.
bool Show(const MoverTurn& turn) {
    if (!OnScreen(turn.drawx, turn.drawy)) return false;
    pf::SetAlpha(1);
    drawimg(sprites, turn.drawx, turn.drawy, kBlockFrame, 1);
    return NearPlayer(turn.drawx, turn.drawy);
}

// The player stands on the block's top; an offset below -52 is the same place
// told from the row above. Carried into a solid cell, the player is crushed.
void Carry(const die& m) {
    yer& p = *pla;
    p.y = m.y - 1;
    p.py = m.oy;
    p.pyf = 1;
    if (p.py < -52) {
        p.py = 8;
        --p.y;
    }
    if (IsSolid(p.x, p.y, AskPlayer, 0)) KillPlayer(DeadCrushed);
}

}  // namespace

void DropBlockTurn(die& m, MoverTurn& turn) {
    Blend(1);
    SetCol(255, 255, 255, 1);
    if (m.d == kUnstarted) {
        m.d = kFalling;
        if (IsSolid(m.x, m.y + 1, AskDropBlock, 0)) m.d = kRising;
    }
    if (m.d == kFalling) {
        // Tested 32 screen pixels lower than drawn: it crushes a little before it touches.
        if (Show(turn) && PlayerInReach() && TouchesPlayer(sprites, turn.hitx, turn.drawy + 32, kBlockFrame))
            KillPlayer(DeadCrushed);
        m.oy += 16;
        if (m.oy >= 64) {
            m.oy = 0;
            ++m.y;
            if (IsSolid(m.x, m.y + 1, AskDropBlock, 0)) m.d = kRising;
        }
    }
    // A block that has just landed rises in the same turn (and is drawn twice).
    if (m.d == kRising) {
        if (Show(turn) && PlayerInReach() && TouchesPlayer(sprites, turn.hitx, turn.drawy - 8, kBlockFrame)) Carry(m);
        m.oy -= 8;
        if (m.oy <= -64) {
            m.oy = 0;
            --m.y;
            if (IsSolid(m.x, m.y - 1, AskDropBlock, 0)) m.d = kFalling;
        }
    }
}

}  // namespace hv
