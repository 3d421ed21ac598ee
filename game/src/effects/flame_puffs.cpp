// The flame puff pass: the puffs that flame jets leave fade, grow, rise and glow.
// Their places are world pixels times the zoom of the moment they were made.
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"

namespace hv {

void FlamePhase() {
    Blend(1);
    ResetDraw();
    for (const auto& f : flames) {
        fla = f;
        me& p = *f;
        p.alp -= 0.015f;
        const bool gone = !(p.alp >= 0);  // exactly 0 lives one frame more
        p.size += 0.02f;
        if (p.size > 1.5f) p.size = 1.5f;
        p.rot += p.rotgo;
        p.y -= 0.7f;
        Blend(3);
        SetSize(p.size * zoom);
        SetRot(p.rot);
        SetCol(255, 255, 255, p.alp);
        // Two truncations: first the centre, then the corner.
        int sx = static_cast<int>(p.x - static_cast<double>(scrx) * zoom);
        int sy = static_cast<int>(p.y - static_cast<double>(scry) * zoom);
        sx = static_cast<int>(sx - 32.0 * p.size * zoom);
        sy = static_cast<int>(sy - 32.0 * p.size * zoom);
        if (sx > -128 && sx < JScrw + 128 && sy > -128 && sy < JScrh + 128)
            drawimg(flame, sx, sy, static_cast<int>(p.n), 3);
        if (gone) flames.Remove(f);
    }
}

}  // namespace hv
