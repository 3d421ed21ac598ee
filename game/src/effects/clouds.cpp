// The cloud layer: nine cloud pictures on a 1024-pixel lattice that repeats every
// three clouds, multiplied over the scene and fixed to the zoomed world.
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/maps.h"
#include "game/phases.h"
#include "game/state.h"

namespace hv {

namespace {

// A remainder in 0..3071, also for a camera left of or above the origin.
int Wrap3072(int v) {
    int r = v % 3072;
    if (r < 0) r += 3072;
    return r;
}

}  // namespace

void Clouds() {
    ResetDraw();
    Blend(2);
    SetCol(255, 255, 255, 1);
    SetSize(2);
    const int fx = static_cast<int>(static_cast<double>(scrx) * zoom);
    const int fy = static_cast<int>(static_cast<double>(scry) * zoom);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            drawimg(fluff[(i + j) % 4 + 1], 2048 - Wrap3072(fx + 1024 * i), 2048 - Wrap3072(fy + 1024 * j), 0, 1);
    ResetDraw();
}

}  // namespace hv
