// The jetpack's flight: the fuel gauge by the player, the countdown that keeps
// the player up, the run-out sound and the exhaust below the feet.
#include <memory>

#include "framework/draw.h"
#include "framework/sound.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "platform/random.h"
#include "player/player.h"

namespace hv::player {

void Jetpack(yer& p, int sx, int sy) {
    SetSize(3);
    SetCol(255, 255, 0, 1);
    int jetframe = 72 - JetTime / 3;
    Blend(3);
    if (jetframe < 0) jetframe = 0;
    drawimg(arc, sx - 16, sy - 16, jetframe, 1);
    Blend(1);
    SetSize(1);
    SetCol(255, 255, 255, 1);

    --JetTime;
    if (JetTime == 0) PlaySFX(SfxJetEnd, 1, 1, 0);

    // Fewer puffs as the fuel runs low; from a grip they come from the hands.
    const int exhaust = JetTime / 30;
    for (int n = 1; n <= exhaust; ++n) {
        auto puff = std::make_shared<icle>();
        puff->t = PartDust;
        const int left = p.x * 64 + p.ox;
        puff->x = static_cast<float>(left + 8 * pf::Rand(0, 8));
        puff->y = static_cast<float>(p.y * 64 + p.oy + (MoveMode == ModeGrip ? 8 : 62));
        puff->size = 0.1f;
        puff->rotgo = 4.0f * p.d;
        puff->alp = 0.4f;
        puff->gx = static_cast<float>(pf::Rnd(-1, 1));
        puff->gy = 1;
        puff->r = 50 * pf::Rand(1, 5);
        puff->g = 50 * pf::Rand(1, 5);
        puff->b = 50 * pf::Rand(1, 5);
        particles.AddFirst(puff);
    }
}

}  // namespace hv::player
