// Flame jets: fired by the flame throwers, 3 pixels a frame through anything,
// fading out in 35 frames and leaving a trail of flame puffs. The jet itself is
// never drawn; it burns with the shape of a wall tile.
#include <memory>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/maps.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "movers/movers.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace hv {

namespace {

constexpr int kJetRight = 5, kJetUp = 0, kJetLeft = 3, kJetDown = 8;
constexpr int kWallFrame = 1;  // "Generic Wall", tile code 2

// A puff on the centre of the jet's square as placed this turn, in world pixels
// times the zoom of the moment. A young jet leaves small bright puffs, an old one
// large faint ones.
void EmitPuff(const die& m, const MoverTurn& turn) {
    fla = std::make_shared<me>();
    me& f = *fla;
    f.x = static_cast<float>(turn.hitx + 32.0 * zoom + static_cast<double>(scrx) * zoom);
    f.y = static_cast<float>(turn.drawy + 32.0 * zoom + static_cast<double>(scry) * zoom);
    f.n = static_cast<float>(pf::Rand(0, 15));
    f.rot = static_cast<float>(pf::Rand(0, 3) * 90);
    f.rotgo = 0;
    f.size = 2.0f - (m.alp + 0.25f);
    f.alp = m.alp;
    flames.AddFirst(fla);
}

}  // namespace

void FlameJetTurn(die& m, MoverTurn& turn) {
    Blend(3);
    if (m.d == kJetRight) m.ox += 3;
    if (m.d == kJetUp) m.oy -= 3;
    if (m.d == kJetLeft) m.ox -= 3;
    if (m.d == kJetDown) m.oy += 3;
    if (!(m.alp > 0)) turn.spent = true;  // the spent turn still runs in full
    if (pf::Rand(0, 1) == 1) EmitPuff(m, turn);
    m.alp -= 0.03f;
    if (!OnScreen(turn.drawx, turn.drawy) || !NearPlayer(turn.drawx, turn.drawy) || !PlayerInReach()) return;
    SetSize(zoom);
    pf::SetAlpha(1);
    if (TouchesPlayer(bg[LevelBGUse], turn.hitx, turn.drawy, kWallFrame)) KillPlayer(DeadCrushed);
}

}  // namespace hv
