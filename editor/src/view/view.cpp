// The editor's view: the drawing tile beside the pointer, panning with the middle
// button and the scroll controls, and the five zoom presets.
#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "game/state.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kScrollStep = 32;  // world pixels a frame, half a cell
constexpr float kDragGain = 1.5f;
// Digit keys 1..5 and their scales: 4 to 64 screen pixels a cell.
constexpr int kFirstDigit = pf::KEY_0 + 1;
constexpr float kPresets[] = {0.0625f, 0.125f, 0.25f, 0.5f, 1.0f};

}  // namespace

void PointerPreview() {
    if (my < static_cast<float>(JScrh - BarHeight)) {
        const int sheet = bg[LevelBGUse];
        const float px = static_cast<float>(static_cast<int>(mx) - 40);
        const float py = static_cast<float>(static_cast<int>(my) - 60);
        SetSize(zoom);
        SetCol(0, 0, 0, 0.75f);
        pf::DrawImage(sheet, px, py, 1);
        SetSize(zoom * 0.75f);
        SetCol(255, 255, 255, 0.75f);
        if (DrawWith1 > 0) pf::DrawImage(sheet, px, py, DrawWith1 - 1);
    }
    ResetDraw();
}

void PanView() {
    if (pf::MouseDown(3)) {  // the middle button
        scrx = scrx - (mx - wx) / zoom * kDragGain;
        scry = scry - (my - wy) / zoom * kDragGain;
    }
    if (PlayKey(ActUp, SetEditor)) scry -= kScrollStep;
    if (PlayKey(ActLeft, SetEditor)) scrx -= kScrollStep;
    if (PlayKey(ActRight, SetEditor)) scrx += kScrollStep;
    if (PlayKey(ActDown, SetEditor)) scry += kScrollStep;
}

void ZoomPresets() {
    for (int k = 0; k < 5; ++k) {
        // Read in every frame: digits typed into a text field are dropped, never
        // saved up for when the field closes.
        if (pf::KeyHit(kFirstDigit + k) == 0 || StringEdit != 0) continue;
        zoom = kPresets[k];
        scrx = static_cast<float>(ed.HoverX * 64 + 32) - static_cast<float>(JScrw) / (2 * zoom);
        scry = static_cast<float>(ed.HoverY * 64 + 32) - static_cast<float>(JScrh) / (2 * zoom);
        pf::MoveMouse(static_cast<float>(JScrw / 2), static_cast<float>(JScrh / 2));
    }
}

}  // namespace hv
