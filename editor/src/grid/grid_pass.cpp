// The frame start and the grid pass: every cell of the level and of the ten-cell
// border around it, drawn from LevEd, and the cell under the pointer handed to
// the tools.
#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/state.h"
#include "levels/tiles.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kLastCell = 250;      // the level's cells are 0..250 both ways
constexpr int kBorder = 10;         // border cells drawn on every side
constexpr int kOffScreen = 140;     // cells this far off screen are still visited
constexpr int kMarkerFrame = 255;   // the sheet frame no tile uses
constexpr int kWallFrame = TileWall - 1;

// A cell's screen corner: world pixels of 64 a cell seen through the camera,
// truncated toward zero.
int CellScreen(int cell, float camera) {
    return static_cast<int>(static_cast<float>(cell) * 64.0f * zoom - camera * zoom);
}

bool Visible(int sx, int sy) {
    return sx > -kOffScreen && sy > -kOffScreen && sx < JScrw + kOffScreen && sy < JScrh + kOffScreen;
}

// The category whose budget the cell's markers use: the main sprites until they
// are nearly spent, then the glow copies, then the particles.
int DrawCategory() {
    int cat = 1;
    if (DrawCount[1] > DrawMax[1] - 5) cat = 2;
    if (DrawCount[2] > DrawMax[2] - 5) cat = 3;
    return cat;
}

bool Hovered(int sx, int sy) {
    const float side = 64.0f * zoom;
    return mx >= static_cast<float>(sx) && mx < static_cast<float>(sx) + side && my >= static_cast<float>(sy) &&
           my < static_cast<float>(sy) + side && my < static_cast<float>(JScrh - BarHeight) && StringEdit == 0;
}

void LevelCell(int x, int y, int sx, int sy) {
    const int cat = DrawCategory();
    if (!Visible(sx, sy) || ed.GridReady != 1) return;
    const int sheet = bg[LevelBGUse];
    const float half = 32.0f * zoom;
    const int code = LevEd[MapIndex(x, y)];
    if (code >= 1) pf::DrawImage(sheet, static_cast<float>(sx) + half, static_cast<float>(sy) + half, code - 1);
    if (!Hovered(sx, sy)) return;
    ed.HoverX = x;
    ed.HoverY = y;
    CellTools(x, y, sx, sy, cat);
    pf::SetAlpha(0.5f);
    drawimg(sheet, sx, sy, kMarkerFrame, cat);
    pf::SetAlpha(1);
}

void BorderCell(int sx, int sy) {
    if (!Visible(sx, sy)) return;
    const float half = 32.0f * zoom;
    pf::SetAlpha(0.5f);
    pf::DrawImage(bg[LevelBGUse], static_cast<float>(sx) + half, static_cast<float>(sy) + half, kWallFrame);
    pf::SetAlpha(1);
}

}  // namespace

void FrameStart() {
    CLS3d(1);
    // Held, not pressed: with several held the last test wins.
    for (int set = 1; set <= LevelBGs; ++set)
        if (pf::KeyDown(pf::KEY_F1 + set - 1)) LevelBGUse = set;
    ResetDraw();
    ed.BoxScrX = CellScreen(ed.BoxX, scrx);
    ed.BoxScrY = CellScreen(ed.BoxY, scry);
    if (!pf::MouseDown(1)) ed.GridReady = 1;
    SetSize(zoom);
}

void GridPass() {
    for (int x = -kBorder; x <= kLastCell + kBorder; ++x) {
        const int sx = CellScreen(x, scrx);
        for (int y = -kBorder; y <= kLastCell + kBorder; ++y) {
            const int sy = CellScreen(y, scry);
            if (x >= 0 && x <= kLastCell && y >= 0 && y <= kLastCell)
                LevelCell(x, y, sx, sy);
            else
                BorderCell(sx, sy);
        }
    }
}

}  // namespace hv
