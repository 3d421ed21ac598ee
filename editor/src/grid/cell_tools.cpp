// What the left and right buttons, the pick control and the box control do to the
// cell under the pointer.
#include <algorithm>

#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "steps.h"

namespace hv {

namespace {

// Editor controls: the box fill and the pick (also "Draw Box" and "Copy Tile").
constexpr int kBoxControl = ActJumpRight;
constexpr int kPickControl = ActUse;
constexpr int kMarkerFrame = 255;

void FillBox(int x, int y, int code) {
    const int x0 = std::min(x, ed.BoxX), x1 = std::max(x, ed.BoxX);
    const int y0 = std::min(y, ed.BoxY), y1 = std::max(y, ed.BoxY);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) LevEd[MapIndex(cx, cy)] = code;
}

void BoxFill(int x, int y, int cellScrX, int cellScrY, int drawCat) {
    CanBut = 1;
    if (ed.BoxButton == 0) {
        ed.BoxX = x;
        ed.BoxY = y;
    }
    // Three corners here; the hover marker that follows draws the fourth.
    const int sheet = bg[LevelBGUse];
    pf::SetAlpha(0.5f);
    drawimg(sheet, ed.BoxScrX, ed.BoxScrY, kMarkerFrame, drawCat);
    drawimg(sheet, cellScrX, ed.BoxScrY, kMarkerFrame, drawCat);
    drawimg(sheet, ed.BoxScrX, cellScrY, kMarkerFrame, drawCat);
    const bool left = pf::MouseDown(1), right = pf::MouseDown(2);
    if (left) ed.BoxButton = 1;
    if (right) ed.BoxButton = 2;
    if (!left && !right) {
        DidComplete = 0;
        if (ed.BoxButton == 1) FillBox(x, y, DrawWith1);
        if (ed.BoxButton == 2) FillBox(x, y, 0);
        ed.BoxButton = 0;
    }
}

}  // namespace

void CellTools(int x, int y, int cellScrX, int cellScrY, int drawCat) {
    int& cell = LevEd[MapIndex(x, y)];
    const bool box = PlayKey(kBoxControl, SetEditor) != 0;
    const bool pick = PlayKey(kPickControl, SetEditor) != 0;
    if (pf::MouseDown(1) && !box && !pick) {
        CanBut = 1;
        cell = DrawWith1;
        DidComplete = 0;
    }
    // After the paint, so that both buttons together leave the cell empty.
    if (pf::MouseDown(2) && !box && !pick) {
        CanBut = 1;
        cell = 0;
        DidComplete = 0;
    }
    if (pick && ed.PickLock == 0) {
        DrawWith1 = cell;
        showtitle = 120;
    }
    if (box) BoxFill(x, y, cellScrX, cellScrY, drawCat);
}

void ReleaseCanBut() {
    if (!pf::MouseDown(1) && !pf::MouseDown(2) && !PlayKey(kBoxControl, SetEditor)) CanBut = 0;
}

void ReleasePickLock() {
    if (!PlayKey(kPickControl, SetEditor)) ed.PickLock = 0;
}

}  // namespace hv
