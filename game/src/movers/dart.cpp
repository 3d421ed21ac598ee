// Darts: fired by the dart throwers, 12 pixels a frame along their row, burst
// into crumbs at the first solid cell.
#include <memory>

#include "framework/draw.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "movers/movers.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace hv {

namespace {

// Eight crumbs across the middle of the dart's cell, flying back from the wall.
void Burst(const die& m) {
    for (int i = 0; i <= 7; ++i) {
        part = std::make_shared<icle>();
        icle& p = *part;
        p.t = PartCrumb;
        p.n = 0;
        p.x = static_cast<float>(m.x * 64 + i * 8);
        p.y = static_cast<float>(m.y * 64 + 32);
        const bool edge = i == 0 || i == 7;
        p.r = edge ? 255 : 180;
        p.g = edge ? 255 : 116;
        p.b = edge ? 255 : 0;
        p.gx = static_cast<float>(-m.d * 4);
        p.size = 0.6f;
        p.gy = static_cast<float>(pf::Rnd(-4, 4));
        p.alp = 1;
        p.rot = 0;
        p.rotgo = static_cast<float>(pf::Rnd(-2, 2));
        particles.AddFirst(part);
    }
}

// Fainter with the square of the distance in cells, panned by the side it hit on.
void ImpactSound(const die& m) {
    const int dx = m.x - pla->x, dy = m.y - pla->y;
    const float volume = static_cast<float>(256 - (dx * dx + dy * dy)) / 256.0f;
    float pan = 0;
    if (m.x < pla->x) pan = -0.5f;
    if (m.x < pla->x - 20) pan = -1;
    if (m.x > pla->x) pan = 0.5f;
    if (m.x > pla->x + 20) pan = 1;
    const float rate = static_cast<float>(pf::Rnd(0.8f, 1.2f));
    PlaySFX(SfxDartHit, rate, volume, pan);
}

}  // namespace

void DartTurn(die& m, MoverTurn& turn) {
    Blend(1);
    if (deadfor == 0) m.ox += m.d * 12;
    if (m.d == -1) SetSize(-zoom, zoom);
    if (m.ox < -64) {
        m.ox += 64;
        --m.x;
    }
    if (m.ox > 64) {
        m.ox -= 64;
        ++m.x;
    }
    // Seesaws block only a sideways asker, so they never stop a dart.
    if (IsSolid(m.x + m.d, m.y, AskPlayer, 0) || IsSolid(m.x, m.y, AskPlayer, 0)) {
        turn.spent = true;
        Burst(m);
        ImpactSound(m);
    }
    if (deadfor == 0 && ++m.show > 5) m.show = 0;
    if (!OnScreen(turn.drawx, turn.drawy)) return;
    pf::SetAlpha(1);
    drawimg(sprites, turn.drawx, turn.drawy, m.show, 2);
    if (NearPlayer(turn.drawx, turn.drawy) && PlayerInReach() && TouchesPlayer(sprites, turn.hitx, turn.drawy, m.show))
        KillPlayer(DeadHurt);
}

}  // namespace hv
