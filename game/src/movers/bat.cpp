// Bats: fly 8 pixels a frame in straight lines through free cells, turning only
// when they stand exactly on a cell and the way ahead is solid; they bob as they
// fly and kill on touch.
#include <cmath>
#include <string>

#include "framework/draw.h"
#include "game/map.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "movers/movers.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace hv {

namespace {

// Directions: 0 up, 1 right, 2 down, 3 left; + 1 is a quarter turn clockwise.
struct Way {
    int dx, dy, dir;  // the neighbour, and IsSolid's move direction toward it
};
constexpr Way kWays[4] = {{0, -1, 0}, {1, 0, 1}, {0, 1, 0}, {-1, 0, -1}};
constexpr int kFaceRight = 8, kFaceLeft = 12;

bool Blocked(const die& m, int d) {
    const Way& w = kWays[d];
    return IsSolid(m.x + w.dx, m.y + w.dy, AskPlayer, w.dir) != 0;
}

void Step(die& m) {
    if (m.d < 0 || m.d > 3 || Blocked(m, m.d)) return;
    m.ox += kWays[m.d].dx * 8;
    m.oy += kWays[m.d].dy * 8;
    if (kWays[m.d].dx > 0) m.use = kFaceRight;
    if (kWays[m.d].dx < 0) m.use = kFaceLeft;
}

// The step that takes an offset beyond a cell lands on the next cell's corner:
// 9 frames a cell, the boundary shown twice.
void Snap(int& offset, int& cell) {
    if (offset < -64) {
        offset = 0;
        --cell;
    }
    if (offset > 64) {
        offset = 0;
        ++cell;
    }
}

// Ahead, else clockwise, else anticlockwise, else back (untested).
void Turn(die& m) {
    const int w = m.d;
    if (w < 0 || w > 3 || !Blocked(m, w)) return;
    m.d = (w + 1) % 4;
    if (!Blocked(m, m.d)) return;
    m.d = (w + 3) % 4;
    if (!Blocked(m, m.d)) return;
    m.d = (w + 2) % 4;
}

}  // namespace

void BatTurn(die& m, MoverTurn& turn) {
    if (pf::TraceEnabled())
        pf::Trace("Bat on the run " + std::to_string(m.show) + ":" + std::to_string(m.d) + ":" +
                  std::to_string(m.ox) + ":" + std::to_string(m.oy));
    Blend(1);
    if (deadfor == 0) Step(m);
    Snap(m.ox, m.x);
    Snap(m.oy, m.y);
    if (m.ox == 0 && m.oy == 0) Turn(m);
    // Only the picture bobs; the window and the contact use the plain row.
    const int bobbed = static_cast<int>(turn.drawy + SinDeg(m.ang) * 8.0);
    m.ang = (m.ang + 12) % 360;
    if (deadfor == 0 && ++m.show > 7) m.show = 0;
    if (!OnScreen(turn.drawx, turn.drawy)) return;
    const int frame = m.use + m.show / 2;
    pf::SetAlpha(1);
    drawimg(sprites, turn.hitx, bobbed, frame, 1);
    if (NearPlayer(turn.drawx, turn.drawy) && PlayerInReach() && TouchesPlayer(sprites, turn.hitx, turn.drawy, frame))
        KillPlayer(DeadHurt);
}

}  // namespace hv
