// Big Spring and Small Spring: after a launch each recoils through its stages
// and comes back to rest. The stage after the last is set to the rest code at
// once: the codes one past them belong to other tiles.
#include "framework/maps.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kStage = 60;  // frames of each recoil stage after the first

void Recoil(int cell, int first, int last, int rest) {
    const int code = Map[cell];
    if (code < first || code > last) return;
    if (code == last) {
        Map[cell] = rest;
        MapT[cell] = 0;
    } else {
        Map[cell] = code + 1;
        MapT[cell] = kStage;
    }
}

}  // namespace

void SpringRecoil(int cell) {
    Recoil(cell, TileBigSpringRecoil1, TileBigSpringRecoil3, TileBigSpring);
    Recoil(cell, TileSmallSpringRecoil1, TileSmallSpringRecoil3, TileSmallSpring);
}

}  // namespace hv
