/*
 * Maps the game's integer input codes to devices. Codes 10..254 are keyboard keys and 300..499 are
 * joystick inputs for sticks 1..4 in blocks of 50. Within a block, offsets 0..11 are axis
 * directions, 20, 23, 25 and 28 are hat directions, and 30 on are buttons. ReadJoysticks must run
 * first to record each stick's presence, hat, button mask and resting axes. key and GetKey then
 * judge live axes against those rest values with a dead zone. GetKey reports the first active code
 * for binding, and KeyName labels any code.
 */
#include "framework/input_codes.h"

#include <algorithm>
#include <iterator>

#include "framework/globals.h"
#include "platform/platform.h"

namespace hv {

// The stick tables are indexed 1..4; entry 0 is never set.
int StickCount = 0;
std::string Stick[5];
int StickOn[5] = {};
int StickHat[5] = {};
int StickBut[5] = {};
float StickX[5] = {}, StickY[5] = {}, StickZ[5] = {}, StickU[5] = {}, StickV[5] = {}, StickR[5] = {};

namespace {

// An axis must move 0.3 beyond its resting value to count.
constexpr float kDeadZone = 0.3f;

// Axis of an offset 0..11, in offset order Y, X, Z, U, V, R.
float AxisNow(int j, int axis) {
    // Platform ports count from 0, sticks from 1.
    int port = j - 1;
    switch (axis) {
        case 0: return pf::JoyY(port);
        case 1: return pf::JoyX(port);
        case 2: return pf::JoyZ(port);
        case 3: return pf::JoyU(port);
        case 4: return pf::JoyV(port);
        default: return pf::JoyR(port);
    }
}

float AxisRest(int j, int axis) {
    switch (axis) {
        case 0: return StickY[j];
        case 1: return StickX[j];
        case 2: return StickZ[j];
        case 3: return StickU[j];
        case 4: return StickV[j];
        default: return StickR[j];
    }
}

// Even offsets test the negative direction and odd ones the positive, e.g. offset 3 is axis 1 (X),
// active when X exceeds its rest by 0.3.
bool AxisActive(int j, int offset) {
    int axis = offset / 2;
    float v = AxisNow(j, axis), rest = AxisRest(j, axis);
    return (offset % 2 == 0) ? v < rest - kDeadZone : v > rest + kDeadZone;
}

}  // namespace

int key(int code) {
    if (code >= 10 && code <= 254) return pf::KeyDown(code) ? 1 : 0;
    // Codes from 500 on would name a fifth joystick and beyond, which the tables lack.
    if (code < 300 || code > 499) return 0;
    // Code 300 gives stick 1 offset 0, 349 stick 1 offset 49, 350 stick 2, and 499 stick 4 offset
    // 49.
    int j = code / 50 - 5;
    int o = code % 50;
    if (StickOn[j] == 0) return 0;
    // Offsets 12..29 fall through to the hat test, where only 20, 23, 25 and 28 can be active.
    if (o <= 11) return AxisActive(j, o) ? 1 : 0;
    if (o >= 30) return pf::JoyDown(o - 30, j - 1) ? 1 : 0;
    if (StickHat[j] != 1) return 0;
    float h = pf::JoyHat(j - 1);
    switch (o) {
        // Up covers both ends of the 0..1 range and neighbouring ranges overlap, so 0.15 counts as
        // up and as right; negative readings never count as up.
        case 20: return ((h >= 0 && h < 0.2f) || h > 0.8f) ? 1 : 0;
        case 25: return (h > 0.1f && h < 0.4f) ? 1 : 0;
        case 28: return (h > 0.3f && h < 0.7f) ? 1 : 0;
        case 23: return (h > 0.6f && h < 0.9f) ? 1 : 0;
        default: return 0;
    }
}

int PlayKey(int action, int set) {
    // Set 1 uses slots 0..19 and set 2 slots 20..39, e.g. action 13 in set 2 reads slot 33; a slot
    // outside KeyV gives 0.
    int slot = (set - 1) * 20 + action;
    if (slot < 0 || slot >= static_cast<int>(std::size(KeyV))) return 0;
    return key(KeyV[slot]);
}

int GetKey() {
    // While F11 or F12 is held nothing is reported, so those keys cannot be bound.
    if (pf::KeyDown(pf::KEY_F11) || pf::KeyDown(pf::KEY_F12)) return 0;
    // The lowest held code wins.
    for (int c = 1; c <= 255; ++c)
        if (pf::KeyDown(c)) return c;
    // Stick 1's block starts at 300, stick 4's at 450.
    for (int j = 1; j <= StickCount && j <= 4; ++j) {
        if (StickOn[j] == 0) continue;
        int base = 250 + 50 * j;
        for (int o = 0; o <= 11; ++o)
            if (AxisActive(j, o)) return base + o;
        if (StickHat[j] == 1) {
            float h = pf::JoyHat(j - 1);
            // The hat must read these exact values, unlike key, which accepts ranges.
            if (h == 0.0f) return base + 20;
            if (h == 0.25f) return base + 25;
            if (h == 0.5f) return base + 28;
            if (h == 0.75f) return base + 23;
        }
        for (int b = 0; b <= 18; ++b)
            if ((StickBut[j] >> b & 1) && pf::JoyDown(b, j - 1)) return base + 30 + b;
    }
    return 0;
}

void ReadJoysticks() {
    // Sticks beyond the fourth are ignored.
    StickCount = std::min(pf::JoyCount(), 4);
    for (int j = 1; j <= 4; ++j) {
        bool present = j <= StickCount;
        int port = j - 1;
        Stick[j] = present ? pf::JoyName(port) : std::string();
        StickOn[j] = present ? 1 : 0;
        // A stick gets a hat only if JoyHat reads exactly -1 at the time of this call.
        StickHat[j] = present && pf::JoyHat(port) == -1.0f ? 1 : 0;
        int buttons = present ? std::min(pf::JoyButtonCount(port), 31) : 0;
        // Three buttons give mask 7; the count is capped at 31 so the shift stays within an
        // unsigned int.
        StickBut[j] = buttons > 0 ? static_cast<int>((1u << buttons) - 1) : 0;
        // Axes are read as they stand now, so a stick held off centre during this call moves the
        // baseline.
        StickX[j] = present ? pf::JoyX(port) : 0;
        StickY[j] = present ? pf::JoyY(port) : 0;
        StickZ[j] = present ? pf::JoyZ(port) : 0;
        StickU[j] = present ? pf::JoyU(port) : 0;
        StickV[j] = present ? pf::JoyV(port) : 0;
        StickR[j] = present ? pf::JoyR(port) : 0;
    }
}

std::string KeyName(int code) {
    switch (code) {
        case 1: return "Left Mousebutton";
        case 2: return "Right Mousebutton";
        case 3: return "Middle Mousebutton";
        case 8: return "Backspace";
        case 9: return "Tab";
        case 12: return "Clear";
        case 13: return "Return";
        case 19: return "Pause";
        case 20: return "CapsLock";
        case 27: return "Escape";
        case 32: return "Space";
        case 33: return "Page Up";
        case 34: return "Page Down";
        case 35: return "End";
        case 36: return "Home";
        case 37: return "Left";
        case 38: return "Up";
        case 39: return "Right";
        case 40: return "Down";
        case 41: return "Select";
        case 42: return "Print";
        case 43: return "Execute";
        case 44: return "Screen";
        case 45: return "Insert";
        case 46: return "Delete";
        case 91: return "Sys Left";
        case 92: return "Sys Right";
        case 106: return "*";
        case 107: return "+";
        case 109: return "-";
        case 110: return ".";
        case 111: return "/";
        case 144: return "NumLock";
        case 145: return "ScrollLock";
        case 160: return "LShift";
        case 161: return "RShift";
        case 162: return "LControl";
        case 163: return "RControl";
        case 164: return "LAlt";
        case 165: return "RAlt";
        case 173: return "Mute";
        case 174: return "Volume Down";
        case 175: return "Volume Up";
        case 186: return ";";
        case 187: return "=";
        case 188: return ",";
        case 189: return "-";
        case 190: return ".";
        case 191: return "/";
        case 192: return "'";
        case 219: return "[";
        case 220: return "\\";
        case 221: return "]";
        case 222: return "#";
        case 223: return "`";
        case 226: return "\\";
        default: break;
    }
    // The digit row, letters, keypad digits (shown as plain digits) and F1..F12 are built from the
    // code.
    if (code >= 48 && code <= 57) return std::string(1, static_cast<char>('0' + code - 48));
    if (code >= 65 && code <= 90) return std::string(1, static_cast<char>('A' + code - 65));
    if (code >= 96 && code <= 105) return std::string(1, static_cast<char>('0' + code - 96));
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    // Everything else, joystick codes included, is named by its offset.
    static const char* const axes[12] = {"Y-", "Y+", "X-", "X+", "Z-", "Z+", "U-", "U+", "V-", "V+", "R-", "R+"};
    // Any code not matched above is named by its offset, e.g. 305 gives "Z+", 330 gives "0" and
    // 345 gives "15".
    int o = code % 50;
    if (o >= 0 && o <= 11) return axes[o];
    if (o == 20) return "Up";
    if (o == 25) return "Right";
    if (o == 28) return "Down";
    if (o == 23) return "Left";
    return std::to_string(o - 30);
}

}  // namespace hv
