// The five tabs along the bottom edge that choose what the bar shows.
#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/globals.h"
#include "steps.h"

namespace hv {

void TabRow() {
    static constexpr struct {
        const char* label;
        int r, g, b;
    } kTabs[] = {{"Basic", 255, 180, 180},
                 {"Extra", 255, 255, 180},
                 {"Collect", 180, 255, 180},
                 {"Death", 180, 180, 255},
                 {"Settings", 255, 180, 255}};
    for (int n = TabBasic; n <= TabSettings; ++n) {
        // The open tab stands 8 pixels taller; its height is read just before it is
        // drawn, so a click shows from the next frame on.
        const int y = ed.EditTab == n ? JScrh - 24 : JScrh - 16;
        const auto& t = kTabs[n];
        if (DoButton(t.label, 2 + 70 * n, y, t.r, t.g, t.b, 2) == 0) continue;
        ed.EditTab = n;
        // The text fields live on the Settings tab: leaving it ends any edit, so
        // the grid never stays cut off from the pointer.
        if (n != TabSettings) StringEdit = 0;
    }
}

}  // namespace hv
