// The tests' hands and eyes on a real X display: finds the game's window, sends
// keys and clicks through the XTest extension and reads the window's pixels.
#pragma once
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace e2e {

struct WindowInfo {
    unsigned long id = 0;  // 0: none
    int x = 0, y = 0;      // on the screen
    int width = 0, height = 0;
    std::string title;
};

class XScreen {
public:
    XScreen();  // the display named by DISPLAY; Ok() tells whether it opened
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;
    bool Ok() const { return display_ != nullptr; }
    std::string Problem() const { return problem_; }

    // The largest mapped top-level window whose title holds `titlePart`.
    WindowInfo FindWindow(const std::string& titlePart);
    // Keyboard focus on the window and the pointer over its centre.
    void Focus(const WindowInfo& w);
    // Keys by X keysym name ("z", "Escape", "F5", "Right", "BackSpace", ...): pressed
    // together, held for ms, let go in reverse order.
    void Hold(const std::vector<std::string>& keys, int ms);
    void Hold(const std::string& key, int ms) { Hold(std::vector<std::string>{key}, ms); }
    // One key pressed (down) or let go, for holds that last until a screen shows.
    void Set(const std::string& key, bool down);
    // The pointer to window pixel (x, y), then the left button held for ms.
    void Click(const WindowInfo& w, int x, int y, int ms);
    // The pointer to window pixel (x, y), then the wheel turned `steps` notches
    // (towards the user when positive), a pause after each for a frame to see it.
    void Wheel(const WindowInfo& w, int x, int y, int steps);
    // The window's pixels; an empty pixmap when the window went away.
    pf::Pixmap Grab(const WindowInfo& w);

private:
    unsigned Code(const std::string& key);  // the X key code of a keysym name, 0 for none
    void* display_ = nullptr;
    std::string problem_;
};

}  // namespace e2e
