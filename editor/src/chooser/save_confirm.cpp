// "Really Save?" with the pack and level the save will use; YES or NO by a left
// click, Esc for NO.
#include <cstdlib>
#include <string>

#include "editor/editor.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace hv {

namespace {

bool Over(int cx, int cy) {
    return std::abs(static_cast<int>(mx) - cx) < 128 && std::abs(static_cast<int>(my) - cy) < 32;
}

// One answer: highlighted while the pointer is over it, taken on a left press.
bool Answer(const std::string& text, int cx, int cy) {
    SetCol(255, 255, 255, 1);
    bool taken = false;
    if (Over(cx, cy)) {
        SetCol(80, 180, 255, 1);
        taken = pf::MouseHit(1) != 0;
    }
    Text(cx, cy, text, 1, 1);
    return taken;
}

}  // namespace

int YesNo() {
    int answer = -1;
    while (answer == -1) {
        CLS3d(1);
        ResetDraw();  // the chooser calls in with its button's squeezed scale set
        pf::SetImageFont(Font[5]);
        SetCol(255, 255, 255, 1);
        Text(JScrw / 2, 100, "Really Save?", 1, 1);
        pf::SetImageFont(Font[6]);
        if (!LastFile.empty()) Text(JScrw / 2, 240, "To " + LastFile, 1, 0);
        Text(JScrw / 2, 300, "Level " + std::to_string(LastLevel), 1, 0);
        const int y = static_cast<int>(JScrh * 0.75);
        if (Answer("YES", static_cast<int>(JScrw * 0.25), y)) answer = 1;
        if (Answer("NO", static_cast<int>(JScrw * 0.75), y)) answer = 0;
        fps(UseFPS, 0, 1);
        if (pf::KeyDown(pf::KEY_ESCAPE)) answer = 0;
    }
    while (pf::KeyDown(pf::KEY_ESCAPE)) pf::Delay(1);
    return answer;
}

}  // namespace hv
