// The editor's push button, drawn and tested in one call.
#include "editor/editor.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "game/play.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "pointer.h"

namespace hv {

int DoButton(const std::string& label, int x, int y, int r, int g, int b, int font) {
    ResetDraw();
    pf::SetImageFont(Font[font]);
    SetCol(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1);
    const float cx = static_cast<float>(x + 32), cy = static_cast<float>(y + 16);
    pf::DrawImage(button, cx, cy, 0);
    int pressed = 0;
    // The image's two lowest rows do not count.
    const bool over = PointerInside(x, y, x + 64, y + 30);
    if (over && CanBut == 0 && pf::MouseDown(1)) {
        pf::DrawImage(button, cx, cy, 1);
        pressed = 1;
    }
    // A button that reaches below the screen (the tabs) has its label raised.
    const int ty = y + 32 > JScrh ? y - 8 : y;
    SetCol(0, 0, 0, 0.5f);
    Text(x + 34, ty + 17, label, 1, 1);
    SetCol(255, 255, 255, 0.5f);
    Text(x + 32, ty + 16, label, 1, 1);
    Text(x + 33, ty + 16, label, 1, 1);
    return pressed;
}

}  // namespace hv
