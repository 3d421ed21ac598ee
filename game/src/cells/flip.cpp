// The flip: the map, the player and the movers turned upside down.
#include <algorithm>
#include <vector>

#include "cells/cells.h"
#include "framework/comments.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/actions.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/tiles.h"

namespace hv {

namespace {

// After a flip the map wraps at 257 rows and columns whatever the level's size.
constexpr int kFlippedSize = 257;
// Row r trades places with row kMirror - r.
constexpr int kMirror = 257;
constexpr int kFlipSpin = 45;

// The codes that point up or down trade places with their partner.
int Turned(int code) {
    switch (code) {
        case TileFlipUp: return TileFlipDown;
        case TileFlipDown: return TileFlipUp;
        case TileSpikesUp: return TileSpikesDown;
        case TileSpikesDown: return TileSpikesUp;
        case TileFlameDown: return TileFlameUp;
        case TileFlameUp: return TileFlameDown;
        default: return code;
    }
}

// The flip's own scratch grid: the chooser's thumbnail grid is left alone.
std::vector<int>& Scratch() {
    static std::vector<int> grid(MapCells, 0);
    return grid;
}

void MirrorLayer(int* layer, bool codes) {
    std::vector<int>& s = Scratch();
    for (int r = 0; r < MapPlayEdge; ++r)
        for (int x = 0; x < MapPlayEdge; ++x) {
            const int v = layer[MapIndex(x, kMirror - r)];
            s[MapIndex(x, r)] = codes ? Turned(v) : v;
        }
    for (int r = 0; r < MapPlayEdge; ++r)
        std::copy_n(s.begin() + MapIndex(0, r), MapPlayEdge, layer + MapIndex(0, r));
}

}  // namespace

void RotLev() {
    MapW = MapH = kFlippedSize;
    yer& p = *pla;
    p.y = kMirror - p.y;
    // The cell the player last stood in turns with the map, so the leave-cell
    // rules after the spin never act on a cell the player did not leave.
    wpy = kMirror - wpy;
    for (const auto& m : baddies) {
        m->y = kMirror - m->y;
        m->ox = m->oy = 0;
    }
    MirrorLayer(Map, true);
    MirrorLayer(MapT, false);
    MirrorLayer(MapWas, true);
    MirrorLayer(MapOX, false);
    MirrorLayer(MapOY, false);
    // Row 257, where the level's top border lands, lies beyond the 257-row wrap:
    // the map reads row 0 in its place. Row 0 takes a copy of it, so the flipped
    // level stays closed below and nobody falls out through the seam.
    for (int* layer : {Map, MapT, MapWas, MapOX, MapOY})
        std::copy_n(layer + MapIndex(0, kMirror), MapPlayEdge, layer + MapIndex(0, 0));
    MapEdited();
    scrx = aimx = static_cast<float>(p.x * 64 - JScrw / 2);
    scry = aimy = static_cast<float>(p.y * 64 - JScrh / 2);
    spinrot = kFlipSpin;
}

}  // namespace hv
