// The tile draw pass: every cell of the 258 x 258 play grid, column by column.
// It moves the level's drop-in along, notes a pressed switch, draws the visible
// cells (main layer with its tints, faint cells, animations and the exit swirl,
// then the held layer), and is closed by the landing sound and the door hand-over.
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

namespace hv {

namespace {

constexpr int kMargin = 140;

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

}  // namespace

void TileDrawPass() {
    AllLanded = 1;
    SetSize(zoom);
    landed = 0;
    Switched = 0;

    const double z = zoom;
    const double z64 = static_cast<double>(zoom * 64);
    const double camx = static_cast<double>(scrx) * z;
    const double camy = static_cast<double>(scry) * z;
    const int sheet = bg[LevelBGUse];

    for (int x = 0; x < MapPlayEdge; ++x) {
        for (int y = 0; y < MapPlayEdge; ++y) {
            const int cell = MapIndex(x, y);
            int drawplain = 1;

            if (MapDrop[cell] < 0) {
                MapDrop[cell] += MapDropGo[cell];
                AllLanded = 0;
            }
            if (MapDrop[cell] > 0) {
                MapDrop[cell] = 0;
                landed = 1;
            }

            const int sx = static_cast<int>(x * z64 + MapOX[cell] * z - camx);
            const int sy = static_cast<int>(y * z64 + MapOY[cell] * z - camy);
            const int code = Map[cell];
            if (code == TileSwitchPressed) Switched = 1;
            if (!OnScreen(sx, sy)) continue;

            const int drop = MapDrop[cell];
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
            const int hx = static_cast<int>(x * z64 - camx);
            const int hy = static_cast<int>(y * z64 - camy);
            if (held > 0 && OnScreen(hx, hy)) drawimg(sheet, hx, hy + drop, heldframe, 2);
        }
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
