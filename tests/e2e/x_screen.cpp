/*
 * Drives a real X display for end-to-end tests. The constructor opens the display named by
 * DISPLAY, requires XTEST, installs an error handler that only counts errors, and turns key
 * auto-repeat off. FindWindow picks the game's window by title and size. Focus, Set, Hold, Click
 * and Wheel send input through XTest and call XSync after each batch, so the server has the events
 * before the next pause starts. Grab copies the screen area under the window from the root window.
 * Each public call returns early when the display did not open, so Ok() decides whether the rest
 * does anything.
 */
#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace e2e {

namespace {

// A window can vanish between finding it and reading it (the game closes one
// and opens another on the way out): such errors are expected, not fatal.
int xErrors = 0;
// Installed for the whole process. Returning 0 lets the program go on, and Grab compares this
// counter before and after its own request to tell whether that request failed.
int CountError(Display*, XErrorEvent*) {
    ++xErrors;
    return 0;
}

// display_ is held as void* so the header needs no Xlib include; this casts it back.
Display* D(void* p) { return static_cast<Display*>(p); }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Sends the press, waits, sends the release.
void HoldDown(Display* d, int ms, const std::function<void(Bool down)>& send) {
    // The sync after the press makes the wait start once the server has the press; the sync after
    // the release keeps the next action ordered behind it.
    send(True);
    XSync(d, False);
    Sleep(ms);
    send(False);
    XSync(d, False);
}

// XFetchName can succeed and still leave name null for an untitled window; that case gives an
// empty title, and any buffer Xlib returned is freed.
std::string Title(Display* d, Window w) {
    char* name = nullptr;
    std::string out;
    if (XFetchName(d, w, &name) && name) out = name;
    if (name) XFree(name);
    return out;
}

}  // namespace

XScreen::XScreen() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        problem_ = "cannot open the X display";
        return;
    }
    int ev, err, major, minor;
    if (!XTestQueryExtension(d, &ev, &err, &major, &minor)) {
        problem_ = "the X server has no XTEST extension";
        XCloseDisplay(d);
        return;
    }
    // Installed before any query that can hit a vanished window, so Xlib's default handler, which
    // ends the process, never sees those errors.
    XSetErrorHandler(CountError);
    // A held key must stay one press: play reads keys once a frame, a repeat
    // would only add stray presses to the menus.
    XAutoRepeatOff(d);
    // display_ is set only after every check has passed, so Ok() stays false on each failure path.
    display_ = d;
}

XScreen::~XScreen() {
    if (display_) XCloseDisplay(D(display_));
}

WindowInfo XScreen::FindWindow(const std::string& titlePart) {
    WindowInfo best;
    if (!display_) return best;
    Display* d = D(display_);
    // Only the root's direct children, the top-level windows, are searched.
    Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return best;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        const std::string title = Title(d, children[i]);
        if (title.find(titlePart) == std::string::npos) continue;
        // The comparison is strict, so among equal areas the first one found wins, and a zero-area
        // match never replaces the empty default.
        if (a.width * a.height <= best.width * best.height) continue;
        int x = 0, y = 0;
        Window child;
        // Gives the window's origin in root, that is screen, coordinates; Click, Wheel and Grab
        // add window pixels to it.
        XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child);
        best = WindowInfo{children[i], x, y, a.width, a.height, title};
    }
    if (children) XFree(children);
    return best;
}

void XScreen::Focus(const WindowInfo& w) {
    if (!display_ || w.id == 0) return;
    Display* d = D(display_);
    XRaiseWindow(d, w.id);
    XSetInputFocus(d, w.id, RevertToPointerRoot, CurrentTime);
    // For a window at (100, 50) sized 1280 x 960, the pointer goes to (740, 530).
    XTestFakeMotionEvent(d, -1, w.x + w.width / 2, w.y + w.height / 2, CurrentTime);
    XSync(d, False);
}

unsigned XScreen::Code(const std::string& key) {
    const KeySym sym = XStringToKeysym(key.c_str());
    // A name Xlib does not know gives NoSymbol. A keysym with no key on the current keyboard also
    // gives 0. problem_ keeps the last failing name and is not cleared on success.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(D(display_), sym);
    if (code == 0) problem_ = "no key code for " + key;
    return code;
}

void XScreen::Set(const std::string& key, bool down) {
    if (!display_) return;
    // An unknown key sends nothing, but the sync still runs.
    if (const unsigned code = Code(key)) XTestFakeKeyEvent(D(display_), code, down ? True : False, CurrentTime);
    XSync(D(display_), False);
}

void XScreen::Hold(const std::vector<std::string>& keys, int ms) {
    if (!display_) return;
    Display* d = D(display_);
    std::vector<KeyCode> codes;
    // Unknown names are dropped and the remaining keys are still held.
    for (const std::string& k : keys)
        if (const unsigned code = Code(k)) codes.push_back(static_cast<KeyCode>(code));
    HoldDown(d, ms, [&](Bool down) {
        // Keys are released in reverse order. For {"Shift_L", "a"} the events are Shift down, a
        // down, a up, Shift up.
        if (down)
            for (KeyCode c : codes) XTestFakeKeyEvent(d, c, True, CurrentTime);
        else
            for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(d, *it, False, CurrentTime);
    });
}

void XScreen::Click(const WindowInfo& w, int x, int y, int ms) {
    if (!display_) return;
    Display* d = D(display_);
    // Window pixel (x, y) plus the window's screen origin.
    XTestFakeMotionEvent(d, -1, w.x + x, w.y + y, CurrentTime);
    XSync(d, False);
    Sleep(250);  // a frame sees the pointer over the spot before the press
    // Button 1 is the left button.
    HoldDown(d, ms, [d](Bool down) { XTestFakeButtonEvent(d, 1, down, CurrentTime); });
}

void XScreen::Wheel(const WindowInfo& w, int x, int y, int steps) {
    if (!display_) return;
    Display* d = D(display_);
    XTestFakeMotionEvent(d, -1, w.x + x, w.y + y, CurrentTime);
    XSync(d, False);
    // In X, buttons 4 and 5 are the wheel's notches one way and the other; positive steps send 5.
    // With zero steps no notch is sent, and only the final pause remains.
    const unsigned button = steps > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(steps); ++i) {
        // A pause comes before each notch, and another after the last one.
        Sleep(120);
        XTestFakeButtonEvent(d, button, True, CurrentTime);
        XTestFakeButtonEvent(d, button, False, CurrentTime);
        XSync(d, False);
    }
    Sleep(120);
}

pf::Pixmap XScreen::Grab(const WindowInfo& w) {
    pf::Pixmap pm;
    if (!display_ || w.id == 0) return pm;
    Display* d = D(display_);
    // Read from the root window: what is on the screen at the window's place.
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const int x0 = std::max(w.x, 0), y0 = std::max(w.y, 0);
    // The window is clipped to the screen. For a window at x = -10 with width 100 on a 1280-wide
    // screen, x0 is 0 and width is 90. A window wholly off the screen gives a width or height of 0
    // or less, and Grab returns the empty pixmap.
    const int width = std::min(w.x + w.width, sw) - x0, height = std::min(w.y + w.height, sh) - y0;
    if (width <= 0 || height <= 0) return pm;
    const int before = xErrors;
    XImage* img = XGetImage(d, DefaultRootWindow(d), x0, y0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // The sync makes any error from the request reach CountError before the counter is compared.
    XSync(d, False);
    if (!img || xErrors != before) {
        if (img) XDestroyImage(img);
        return pm;
    }
    pm.width = width;
    pm.height = height;
    pm.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pm.pixels[static_cast<size_t>(y) * width + x] = 0xFF000000u | (XGetPixel(img, x, y) & 0xFFFFFFu);
    XDestroyImage(img);
    return pm;
}

}  // namespace e2e
