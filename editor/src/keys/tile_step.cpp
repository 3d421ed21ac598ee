// Stepping the drawing tile through the placeable codes with the wheel and the
// previous and next tile controls, and the key-repeat timer they share with the
// level shifts.
#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/input_codes.h"
#include "levels/tiles.h"
#include "platform/input.h"
#include "steps.h"

namespace hv {

namespace {

// Editor controls: the previous and next tile.
constexpr int kPrevTile = ActHold, kNextTile = ActJumpLeft;
constexpr int kStepRepeat = 10;     // frames between steps of a held control
constexpr int kFieldHold = 99;      // the timer while a text field is in edit
constexpr int kTooltipFrames = 120;

// To the nearest placeable code before (dir -1) or after (dir +1), wrapping
// through 0..255. Bounded, so an empty symbol table cannot hang the editor.
void Step(int dir) {
    showtitle = kTooltipFrames;
    for (int tries = 0; tries < 256; ++tries) {
        ed.StepDelay = kStepRepeat;
        DrawWith1 = (DrawWith1 + dir + 256) & 255;
        if (CanDraw(DrawWith1)) return;
    }
}

}  // namespace

void StepDrawingTile() {
    bool back = pf::MouseZ() < ed.WheelWas;
    if (!back && PlayKey(kPrevTile, SetEditor) && ed.StepDelay == 0) back = true;
    if (back && StringEdit == 0) Step(-1);
    bool forward = pf::MouseZ() > ed.WheelWas;
    if (!forward && PlayKey(kNextTile, SetEditor) && ed.StepDelay == 0) forward = true;
    if (forward && StringEdit == 0) Step(1);
}

void KeyRepeatUpkeep() {
    // The six controls that repeat through the timer: next and previous tile, and
    // the four level shifts.
    static constexpr int kRepeating[][2] = {{kNextTile, SetEditor}, {kPrevTile, SetEditor}, {ActUp, SetPlay},
                                            {ActDown, SetPlay},     {ActLeft, SetPlay},     {ActRight, SetPlay}};
    bool held = false;
    for (const auto& c : kRepeating) {
        if (PlayKey(c[0], c[1])) {
            held = true;
            break;
        }
    }
    if (!held) ed.StepDelay = 0;
    if (ed.StepDelay > 0) --ed.StepDelay;
    if (StringEdit != 0) ed.StepDelay = kFieldHold;
    ed.WheelWas = pf::MouseZ();
}

}  // namespace hv
