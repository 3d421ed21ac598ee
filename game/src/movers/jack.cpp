// Jacks: hop one cell toward the player's column on their beat, once in every
// 24 frames at most, and fall when nothing holds them up.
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

constexpr int kHopRight = 1, kHopLeft = 3, kStay = 0;
constexpr int kJackFrames = 24;
constexpr int kHopBeat = 12;  // the clock value on which a hop may start

// A hop under way goes on 8 pixels a frame, whatever lies ahead.
void HopOn(die& m) {
    if (m.ox < 0) m.ox -= 8;
    if (m.ox <= -64) {
        m.ox = 0;
        --m.x;
    }
    if (m.ox > 0) m.ox += 8;
    if (m.ox >= 64) {
        m.ox = 0;
        ++m.x;
    }
}

// Into a free cell with floor below it, from floor.
bool CanHop(const die& m, int side) {
    return !IsSolid(m.x + side, m.y, AskPlayer, side) && IsFloor(m.x + side, m.y + 1, AskPlayer) && IsFloor(m.x, m.y + 1, AskPlayer);
}

}  // namespace

void JackTurn(die& m, MoverTurn& turn) {
    if (pf::TraceEnabled())
        pf::Trace("Jack-o-Hop " + std::to_string(m.show) + ":" + std::to_string(m.d) + ":" + std::to_string(m.ox) +
                  ":" + std::to_string(m.oy));
    Blend(1);
    HopOn(m);
    if (pla->x < m.x) m.d = kHopLeft;
    if (pla->x > m.x) m.d = kHopRight;
    if (pla->x == m.x) m.d = kStay;
    m.use = kJackFrames;
    if (deadfor == 0) {
        if (!IsFloor(m.x, m.y + 1, AskPlayer)) {
            m.oy += 12;
            m.d = kStay;
        }
        if (m.d == kHopRight && CanHop(m, 1) && m.show == kHopBeat) m.ox = 8;
        if (m.d == kHopLeft && CanHop(m, -1) && m.show == kHopBeat) m.ox = -8;
    }
    // A falling Jack changes row when the offset would reach 72: 6 frames a row.
    if (m.oy < -64) {
        m.oy = 0;
        --m.y;
    }
    if (m.oy > 64) {
        m.oy = 0;
        ++m.y;
    }
    if (deadfor == 0 && ++m.show > 23) m.show = 0;
    if (!OnScreen(turn.drawx, turn.drawy)) return;
    const int frame = m.use + m.show / 4;
    pf::SetAlpha(1);
    drawimg(sprites, turn.hitx, turn.drawy, frame, 1);
    if (NearPlayer(turn.drawx, turn.drawy) && PlayerInReach() && TouchesPlayer(sprites, turn.hitx, turn.drawy, frame))
        KillPlayer(DeadHurt);
}

}  // namespace hv
