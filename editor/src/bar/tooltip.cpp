// The name of the drawing tile (or of the palette slot under the pointer) shown
// beside the pointer for two seconds after it changed.
#include <algorithm>

#include "editor/editor.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "levels/tiles.h"
#include "platform/graphics.h"
#include "steps.h"

namespace hv {

void Tooltip() {
    ResetDraw();
    if (showtitle > 0) --showtitle;
    if (showtitle == 0) return;
    const bool hover = showtitle == -1;  // a palette slot under the pointer: one frame
    const float alpha = hover ? 0.4f : std::clamp(static_cast<float>(showtitle) / 60.0f, 0.0f, 1.0f);
    const std::string name = EditorToName(usetitle);
    const int x = static_cast<int>(mx), y = static_cast<int>(my) - 40;
    pf::SetImageFont(Font[4]);
    SetSize(1.5f);
    SetCol(0, 0, 0, alpha);
    for (int dx = -2; dx <= 2; dx += 2)
        for (int dy = -2; dy <= 2; dy += 2) Text(x + dx, y + dy, name);
    if (hover)
        SetCol(180, 255, 255, 0.6f);
    else
        SetCol(180, 255, 180, alpha);
    Text(x, y, name);
    if (hover) showtitle = 0;
    ResetDraw();
}

}  // namespace hv
