// The particle pass: every particle moves, fades, spins and grows the same way;
// the seven kinds differ only in the few things the table below lists.
#include "framework/comments.h"
#include "framework/draw.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "game/view.h"
#include "platform/random.h"

namespace hv {

namespace {

struct ParticleLook {
    bool piece;        // a frame of ball (frame n); else the soft dot, white frame 0
    int blend;         // 1 alpha, 3 additive
    float pull;        // added to gy every frame
    float kickBelow;   // below this alpha gy gets a random kick every frame (0: never)
    float kickLo, kickHi;  // the kick's size, drawn from lo up to hi
    int kickWay;       // -1 up, 1 down
    float shrink;      // taken from size after the draw's scale is set
};

// Rising pieces float away once faded; falling pieces drop ever faster.
const ParticleLook kLooks[] = {
    //                    piece  blend pull   kickBelow lo     hi     way shrink
    /* 0 unused        */ {false, 1, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f},
    /* 1 rising piece  */ {true, 3, 0.0f, 0.75f, 0.2f, 0.8f, -1, 0.0f},
    /* 2 flying piece  */ {true, 3, 0.0f, 0.5f, 0.2f, 0.8f, -1, 0.0f},
    /* 3 dust          */ {false, 1, 0.2f, 0.0f, 0.0f, 0.0f, 0, 0.0f},
    /* 4 crumb         */ {false, 1, 0.2f, 0.0f, 0.0f, 0.0f, 0, 0.07f},
    /* 5 falling piece */ {true, 3, 0.0f, 0.75f, 0.2f, 0.5f, 1, 0.0f},
    /* 6 blast debris  */ {true, 1, 0.2f, 0.0f, 0.0f, 0.0f, 0, 0.07f},
    /* 7 sparkle       */ {false, 3, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0.0f},
};

void Move(icle& p) {
    p.x += p.gx;
    p.y += p.gy;
    p.alp -= 0.015f;
    p.rot += p.rotgo;
    p.size += 0.05f;
    if (p.size > 4.0f) p.size = 4.0f;
}

void Draw(icle& p) {
    SetRot(p.rot);
    SetSize(p.size * zoom);
    if (p.t < PartRising || p.t > PartSparkle) return;
    const ParticleLook& look = kLooks[p.t];
    p.gy += look.pull;
    // Written as "not at or above" so that an alpha that is not a number kicks too.
    // The kick's bounds are the single-precision values; the sum is formed in double.
    if (look.kickBelow > 0 && !(p.alp >= look.kickBelow))
        p.gy = static_cast<float>(p.gy + look.kickWay * pf::Rnd(look.kickLo, look.kickHi));
    p.size -= look.shrink;
    Blend(look.blend);
    SetCol(static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b), p.alp);
    drawimg(look.piece ? ball : white, ScreenX(p.x), ScreenY(p.y), look.piece ? p.n : 0, 3);
}

}  // namespace

void ParticlePhase() {
    ResetDraw();
    SetSize(zoom);
    for (const auto& p : particles) {
        part = p;
        Move(*p);
        Draw(*p);
        if (!(p->alp > 0)) particles.Remove(p);
    }
    ResetDraw();
}

}  // namespace hv
