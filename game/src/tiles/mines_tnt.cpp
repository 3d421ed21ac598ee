// Mine and Movable TNT: an armed Mine or a lit TNT burns down three stages of
// 30 frames, clicking at each, and blows up after the third.
#include "framework/maps.h"
#include "framework/sound.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kStage = 30;

bool Burning(int code) {
    return (code >= tc::MineFuse1 && code <= tc::MineFuse3) || (code >= tc::TntFuse1 && code <= tc::TntFuse3);
}

}  // namespace

void FuseStep(int x, int y, int cell) {
    if (!Burning(Map[cell])) return;
    ++Map[cell];
    MapT[cell] = kStage;
    PlaySFX(21, 1, 0.5f, 0);
    if (Map[cell] == tc::MineBlown || Map[cell] == tc::TntBlown) Blast(x, y);
}

}  // namespace hv
