// Mine and Movable TNT: an armed Mine or a lit TNT burns down three stages of
// 30 frames, clicking at each, and blows up after the third.
#include "framework/maps.h"
#include "framework/sound.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kStage = 30;

bool Burning(int code) {
    return (code >= TileMineFuse1 && code <= TileMineFuse3) || (code >= TileTNTFuse1 && code <= TileTNTFuse3);
}

}  // namespace

void FuseStep(int x, int y, int cell) {
    if (!Burning(Map[cell])) return;
    ++Map[cell];
    MapT[cell] = kStage;
    PlaySFX(SfxFuse, 1, 0.5f, 0);
    if (Map[cell] == TilePassableWall || Map[cell] == TileIceyBar) Blast(x, y);
}

}  // namespace hv
