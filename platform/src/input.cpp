/*
 * Turns the backend's queued events into the keyboard, mouse, wheel, quit and joystick-button
 * state the game polls. Nearly every query first calls Pump, which takes the backend's pending
 * events and feeds each through ApplyEvent into one shared InputState and the joystick hit table.
 * Hit counts are zeroed by the Hit call that reads them, so each press is reported once. Suspend,
 * resume and display resets release held keys and buttons. Joystick axes, hats and held buttons
 * are read straight from the backend.
 */
#include "platform/input.h"

#include <cmath>

#include "internal.h"
#include "platform/joystick.h"

namespace pf {

namespace detail {

namespace {
InputState state;
// Presses per port (4) and button (32) since the last JoyHit for that pair, counted from
// JoyButtonDown events.
int joyHits[4][32] = {};
// Typed characters past 256 unread ones are dropped.
constexpr size_t kMaxChars = 256;

bool ValidKey(int key) { return key >= 0 && key < 256; }
// Mouse buttons are 1 to 3, so index 0 of mouseDown and mouseHits is never used.
bool ValidButton(int b) { return b >= 1 && b <= 3; }

// Mouse hit counts, position, wheel and joystick counts are left as they are.
void ReleaseAll() {
    for (bool& d : state.down) d = false;
    for (int& h : state.hits) h = 0;
    state.chars.clear();
    for (bool& d : state.mouseDown) d = false;
}
}  // namespace

InputState& Input() { return state; }

int& JoyHitCount(int port, int button) {
    static int dummy = 0;
    // Any out-of-range pair shares one dummy, zeroed on each such call, so a read gives 0 and a
    // write lands nowhere in the table.
    if (port < 0 || port >= 4 || button < 0 || button >= 32) return dummy = 0;
    return joyHits[port][button];
}

void ApplyEvent(const InputEvent& ev) {
    switch (ev.kind) {
    case InputKind::KeyDown:
        // Only the up-to-down change counts as a hit, so repeated KeyDown events for a held key
        // add nothing.
        if (ValidKey(ev.code) && !state.down[ev.code]) {
            state.down[ev.code] = true;
            ++state.hits[ev.code];
        }
        break;
    case InputKind::KeyUp:
        if (ValidKey(ev.code)) state.down[ev.code] = false;
        break;
    case InputKind::Char:
        if (ev.code > 0 && state.chars.size() < kMaxChars) state.chars.push_back(ev.code);
        break;
    case InputKind::MouseMove:
        state.mouseX = ev.x;
        state.mouseY = ev.y;
        break;
    case InputKind::MouseDown:
        if (ValidButton(ev.code)) {
            // As with keys, a press counts only when the button was up.
            if (!state.mouseDown[ev.code]) ++state.mouseHits[ev.code];
            state.mouseDown[ev.code] = true;
        }
        break;
    case InputKind::MouseUp:
        if (ValidButton(ev.code)) state.mouseDown[ev.code] = false;
        break;
    case InputKind::Wheel:
        // Every scroll event moves the count by at least one step.
        if (ev.x > 0) state.wheel += static_cast<int>(std::ceil(ev.x));
        else if (ev.x < 0) state.wheel += static_cast<int>(std::floor(ev.x));
        break;
    case InputKind::Quit:
        state.quit = true;
        break;
    case InputKind::Suspend:
    case InputKind::Resume:
        ReleaseAll();
        state.wheel = 0;
        break;
    case InputKind::JoyButtonDown:
        if (ev.port >= 0 && ev.port < 4 && ev.code >= 0 && ev.code < 32) ++joyHits[ev.port][ev.code];
        break;
    case InputKind::JoyButtonUp:
    case InputKind::JoyAxis:
    case InputKind::JoyHat:
        break;
    }
}

void Pump() {
    // Kept static so its capacity survives from one pump to the next.
    static std::vector<InputEvent> events;
    events.clear();
    CurrentBackend().PumpEvents(events);
    for (const InputEvent& ev : events) ApplyEvent(ev);
}

void OnDisplayReset() {
    ReleaseAll();
    state.wheel = 0;
}

void ResetInput() {
    state.Reset();
    for (auto& port : joyHits)
        for (int& h : port) h = 0;
}

}  // namespace detail

using detail::Input;
using detail::Pump;

bool KeyDown(int key) {
    Pump();
    return key >= 0 && key < 256 && Input().down[key];
}

int KeyHit(int key) {
    Pump();
    if (key < 0 || key >= 256) return 0;
    int n = Input().hits[key];
    // Reading consumes the count: a second call with no new press returns 0.
    Input().hits[key] = 0;
    return n;
}

int GetChar() {
    Pump();
    auto& q = Input().chars;
    if (q.empty()) return 0;
    int c = q.front();
    q.pop_front();
    return c;
}

void FlushKeys() {
    Pump();
    auto& s = Input();
    for (bool& d : s.down) d = false;
    for (int& h : s.hits) h = 0;
    s.chars.clear();
}

void FlushMouse() {
    Pump();
    auto& s = Input();
    for (bool& d : s.mouseDown) d = false;
    for (int& h : s.mouseHits) h = 0;
}

bool MouseDown(int button) {
    Pump();
    return button >= 1 && button <= 3 && Input().mouseDown[button];
}

int MouseHit(int button) {
    Pump();
    if (button < 1 || button > 3) return 0;
    int n = Input().mouseHits[button];
    Input().mouseHits[button] = 0;
    return n;
}

float MouseX() {
    Pump();
    return Input().mouseX;
}

float MouseY() {
    Pump();
    return Input().mouseY;
}

int MouseZ() {
    Pump();
    return Input().wheel;
}

void MoveMouse(float x, float y) {
    CurrentBackend().WarpMouse(x, y);
    // Events queued up to the warp are applied first; the position set after them is then not
    // overwritten by older motion.
    Pump();
    Input().mouseX = x;
    Input().mouseY = y;
}

bool AppTerminate() {
    Pump();
    bool q = Input().quit;
    Input().quit = false;
    return q;
}

void PollSystem() { Pump(); }

// Joysticks -----------------------------------------------------------------
namespace {
// A port must be below both the fixed four and the backend's current joystick count.
bool ValidPort(int port) { return port >= 0 && port < 4 && port < CurrentBackend().JoystickCount(); }
float Axis(int port, int axis) {
    Pump();
    if (!ValidPort(port) || !CurrentBackend().JoystickHasAxis(port, axis)) return 0.0f;
    float v = CurrentBackend().JoystickAxis(port, axis);
    // The backend's value is clamped to -1..1.
    return v < -1 ? -1 : (v > 1 ? 1 : v);
}
}  // namespace

int JoyCount() {
    int n = CurrentBackend().JoystickCount();
    return n > 4 ? 4 : n;
}
std::string JoyName(int port) { return ValidPort(port) ? CurrentBackend().JoystickName(port) : std::string(); }
int JoyButtonCount(int port) { return ValidPort(port) ? CurrentBackend().JoystickButtons(port) : 0; }
bool JoyDown(int button, int port) {
    Pump();
    return ValidPort(port) && button >= 0 && button < 32 && CurrentBackend().JoystickButton(port, button);
}
int JoyHit(int button, int port) {
    Pump();
    // No port check here: an out-of-range port or button reads the dummy, so 0 comes back.
    int& h = detail::JoyHitCount(port, button);
    int n = h;
    h = 0;
    return n;
}
float JoyX(int port) { return Axis(port, 0); }
float JoyY(int port) { return Axis(port, 1); }
float JoyZ(int port) { return Axis(port, 2); }
float JoyU(int port) { return Axis(port, 3); }
float JoyV(int port) { return Axis(port, 4); }
float JoyR(int port) { return Axis(port, 5); }
float JoyHat(int port) {
    Pump();
    // A bad port gives -1, while a valid pad without a hat gives 0.
    if (!ValidPort(port)) return -1.0f;
    if (!CurrentBackend().JoystickHasHat(port)) return 0.0f;
    return CurrentBackend().JoystickHat(port);
}

}  // namespace pf
