// The Settings tab: the level's title, author and description fields, its play
// zoom (clicked through Far, Standard, Close, Closer) and its par time (a click
// clears it).
#include <string>
#include <utility>

#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/state.h"
#include "platform/graphics.h"
#include "pointer.h"
#include "steps.h"

namespace hv {

namespace {

std::string ZoomName() {
    static const char* const kNames[4] = {"Far", "Standard", "Close", "Closer"};
    return LevelEdZoom >= 1 && LevelEdZoom <= 3 ? kNames[LevelEdZoom] : kNames[0];
}

std::string ParText() {
    return LevelEdClock == NoTime ? std::string("No Par") : std::to_string(LevelEdClock / 60);
}

}  // namespace

void SettingsPanel() {
    pf::SetImageFont(Font[4]);
    if (ed.EditTab != TabSettings) return;
    const int mid = JScrw / 2, top = JScrh - 70, low = JScrh - 50;
    // Shadows first, one pixel right and down, with the texts as the frame began.
    SetCol(0, 0, 0, 1);
    Text(9, top + 1, ShownLine("Title : ", LevelEdName, 9, top + 1));
    Text(mid + 1, top + 1, ShownLine("Author : ", LevelEdAuthor, mid + 1, top + 1));
    Text(9, low + 1, ShownLine("Desc : ", LevelEdDesc, 9, low + 1));
    const std::string zoomName = ZoomName();
    if (LevelEdZoom < 0 || LevelEdZoom > 3) LevelEdZoom = 0;
    const std::string par = ParText();
    Text(mid + 1, low + 1, "Zoom " + zoomName);
    Text(mid + 151, low + 1, "Timer " + par);

    LevelEdName = EditString("Title : ", std::move(LevelEdName), 8, top, 400, 16, 1);
    LevelEdAuthor = EditString("Author : ", std::move(LevelEdAuthor), mid, top, 400, 16, 2);
    LevelEdDesc = EditString("Desc : ", std::move(LevelEdDesc), 8, low, 600, 16, 3);

    SetCol(255, 255, 255, 1);
    if (PointerInside(mid, low, mid + 150, JScrh - 30)) {
        SetCol(255, 255, 0, 1);
        if (mh1 != 0) ++LevelEdZoom;
    }
    Text(mid, low, "Zoom " + zoomName);
    SetCol(255, 255, 255, 1);
    if (PointerInside(mid + 150, low, mid + 300, JScrh - 30)) {
        SetCol(255, 255, 0, 1);
        if (mh1 != 0) {
            LevelEdClock = NoTime;
            LevelTook = NoTime;
        }
    }
    Text(mid + 150, low, "Timer " + par);
}

}  // namespace hv
