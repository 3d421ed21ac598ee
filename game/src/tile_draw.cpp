// The tile draw pass over the 258 x 258 play grid, column by column. It moves
// the level's drop-in along, notes a pressed switch, draws the visible cells
// (main layer with its tints, faint cells, animations and the exit swirl, then
// the held layer), and is closed by the landing sound and the door hand-over.
// Only the drop-in needs every cell, and only until all have landed; the
// drawing looks at the cells around the screen alone.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/tiles.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kMargin = 140;

// From a load until a draw pass finds every cell in place.
bool dropping = true;

// The frame's scale, camera and tile sheet.
struct View {
    double z = 1, z64 = 64, camx = 0, camy = 0;
    int sheet = 0;
};

bool OnScreen(int sx, int sy) {
    return sx > -kMargin && sy > -kMargin && sx < JScrw + kMargin && sy < JScrh + kMargin;
}

// Key and door colours by MapT -1..-6; any other value keeps white.
void KeyTint(int t) {
    switch (t) {
        case -1: SetCol(255, 50, 50); break;
        case -2: SetCol(255, 200, 50); break;
        case -3: SetCol(50, 255, 50); break;
        case -4: SetCol(50, 185, 255); break;
        case -5: SetCol(50, 50, 255); break;
        case -6: SetCol(255, 50, 255); break;
        default: break;
    }
}

int WalkwayFrame(int x, int y, int sign) { return static_cast<int>(40.0 + WalkwaySwing(x, y, sign) * 3.5); }

// Up to six tinted, spinning copies of the swirl centred on the exit cell; the
// outer yellow one alone while must-collect spheres remain.
void ExitSwirl(int sx, int sy) {
    const float z = zoom;
    const int64_t lv = levang;
    auto at = [](int s, float k) { return static_cast<int>(s + static_cast<double>(k)); };
    Blend(1);
    SetSize(2 * z);
    SetCol(255, 255, 0, 0.2f);
    SetRot(static_cast<float>(-5 * lv));
    drawimg(swirl, at(sx, -32 * z), at(sy, -32 * z), 0, 1);
    if (MustLeft == 0) {
        SetSize(-1 * z, 1 * z);
        SetCol(255, 128, 0, 0.4f);
        SetRot(static_cast<float>(3 * lv));
        drawimg(swirl, at(sx, 64 * z), sy, 0, 1);

        SetSize(0.75f * z);
        SetCol(0, 125, 255, 0.6f);
        SetRot(static_cast<float>(-2 * lv));
        drawimg(swirl, at(sx, 8 * z), at(sy, 8 * z), 0, 1);

        Blend(3);
        SetSize(1.5f * z);
        SetCol(255, 0, 0, 0.3f);
        SetRot(static_cast<float>(-(lv + 8)) * 5.8f);
        drawimg(swirl, at(sx, -16 * z), at(sy, -16 * z), 0, 1);

        SetSize(-1 * z, 1 * z);
        SetCol(255, 180, 0, 0.5f);
        SetRot(static_cast<float>(lv + 8) * 3.5f);
        drawimg(swirl, at(sx, 64 * z), sy, 0, 1);

        SetSize(0.75f * z);
        SetCol(0, 0, 255, 0.7f);
        SetRot(static_cast<float>(-(lv + 8)) * 2.3f);
        drawimg(swirl, at(sx, 8 * z), at(sy, 8 * z), 0, 1);
    }
    Blend(1);
    SetRot(0);
    SetCol(255, 255, 255, 1);
    SetSize(zoom);
}

// One cell's main layer at (sx, sy), then its held layer at the cell's own place.
void DrawCell(const View& v, int x, int y, int cell, int sx, int sy) {
    const int sheet = v.sheet;
    const int code = Map[cell];
    const int drop = MapDrop[cell];
    int drawplain = 1;
    int tileframe = code - 1;
    if (tileframe == TileKey - 1 || tileframe == TileDoor - 1) KeyTint(MapT[cell]);
    if (code == TileSolidBlock && dooropen == 1) tileframe = TilePassableBlock - 1;
    if (code == TilePassableBlock && dooropen == 1) tileframe = TileSolidBlock - 1;
    if (code == TileWalkwayLeft) tileframe = WalkwayFrame(x, y, 1);
    if (code == TileWalkwayRight) tileframe = WalkwayFrame(x, y, -1);
    if (code == TileTravelatorRight || code == TileTravelatorLeft) tileframe = code - 1 + (levang / 4) % 4;

    // One-way cells the player may pass right now are drawn see-through.
    const int df = pla ? pla->df : 0;
    if ((code == TileOneWayRight && df == 1) || (code == TileOneWayLeft && df == -1)) {
        pf::SetAlpha(0.3f);
        drawimg(sheet, sx, sy + drop, tileframe, 1);
        pf::SetAlpha(1);
        drawplain = 0;
    }
    // The passable member of the toggling pair is drawn at half alpha.
    const int passable = TilePassableBlock - dooropen;
    if (code == passable) {
        pf::SetAlpha(0.5f);
        drawimg(sheet, sx, sy + drop, tileframe, 1);
        pf::SetAlpha(1);
    }
    // Movable blocks are drawn by the tile logic at their sliding place.
    if (code > 0 && code != TileMovableBlock && code != passable && drawplain == 1) drawimg(sheet, sx, sy + drop, tileframe, 1);
    if (tileframe == TileKey - 1 || tileframe == TileDoor - 1) {
        Blend(3);
        drawimg(sheet, sx, sy + drop, tileframe, 1);
        Blend(1);
        SetCol(255, 255, 255, 1);
    }
    if (code == TilePlayExit && stripes >= 100) ExitSwirl(sx, sy);

    // The held layer stays at the cell's own place while its block slides.
    const int held = MapWas[cell];
    int heldframe = held - 1;
    if (dooropen == 1 && held == TileSolidBlock) heldframe = TilePassableBlock - 1;
    if (dooropen == 1 && held == TilePassableBlock) heldframe = TileSolidBlock - 1;
    const int hx = static_cast<int>(x * v.z64 - v.camx);
    const int hy = static_cast<int>(y * v.z64 - v.camy);
    if (held > 0 && OnScreen(hx, hy)) drawimg(sheet, hx, hy + drop, heldframe, 2);
}

// The columns (or rows) from `first` to `last` hold every cell that can pass the
// margin test along one axis: a sliding block's offset moves a cell's picture
// less than a cell, and one more cell each way covers the rounding.
void Span(double cam, double z64, double z, int screen, int& first, int& last) {
    first = 0;
    last = MapPlayEdge - 1;
    const double lo = (cam - kMargin - 64 * z) / z64, hi = (cam + screen + kMargin + 64 * z) / z64;
    if (!(z64 > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return;
    first = static_cast<int>(std::clamp(std::floor(lo) - 1, 0.0, static_cast<double>(MapPlayEdge)));
    last = static_cast<int>(std::clamp(std::ceil(hi) + 1, -1.0, static_cast<double>(MapPlayEdge - 1)));
}

}  // namespace

void RestartDropIn() { dropping = true; }

void TileDrawPass() {
    AllLanded = 1;
    SetSize(zoom);
    landed = 0;
    Switched = 0;

    View v;
    v.z = zoom;
    v.z64 = static_cast<double>(zoom * 64);
    v.camx = static_cast<double>(scrx) * v.z;
    v.camy = static_cast<double>(scry) * v.z;
    v.sheet = bg[LevelBGUse];

    // Once a pass has found every cell in place, none moves until the next load.
    if (dropping || PlainTileSweeps) {
        for (int x = 0; x < MapPlayEdge; ++x)
            for (int y = 0; y < MapPlayEdge; ++y) {
                const int cell = MapIndex(x, y);
                if (MapDrop[cell] < 0) {
                    MapDrop[cell] += MapDropGo[cell];
                    AllLanded = 0;
                }
                if (MapDrop[cell] > 0) {
                    MapDrop[cell] = 0;
                    landed = 1;
                }
            }
        dropping = AllLanded == 0;
    }

    int x0 = 0, x1 = MapPlayEdge - 1, y0 = 0, y1 = MapPlayEdge - 1;
    if (PlainTileSweeps) {
        for (int x = 0; x < MapPlayEdge; ++x)
            for (int y = 0; y < MapPlayEdge; ++y)
                if (Map[MapIndex(x, y)] == TileSwitchPressed) Switched = 1;
    } else {
        if (SwitchDown()) Switched = 1;
        Span(v.camx, v.z64, v.z, JScrw, x0, x1);
        Span(v.camy, v.z64, v.z, JScrh, y0, y1);
    }

    // Each cell's drop-in and switch go before any drawing; no cell's drawing
    // depends on another's, so the order of the visits is kept where it shows.
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            const int cell = MapIndex(x, y);
            const int sx = static_cast<int>(x * v.z64 + MapOX[cell] * v.z - v.camx);
            const int sy = static_cast<int>(y * v.z64 + MapOY[cell] * v.z - v.camy);
            if (OnScreen(sx, sy)) DrawCell(v, x, y, cell, sx, sy);
        }
}

void LandingSound() {
    if (landed != 1) return;
    const float rate = static_cast<float>(pf::Rnd(0.9, 1.1));
    PlaySFX(SfxLand, rate, 1.4f, 0);
}

void DoorHandOver() {
    if (wdoor != dooropen) PlaySFX(SfxDoors, 1, 1, 0);
    wdoor = dooropen;
    dooropen = 0;
    ++levang;
    SetCol(255, 255, 255, 1);
    blocklanded = 0;
}

}  // namespace hv
