/*
 * Checks the key-code layer: the name each code shows as, which keyboard codes and joystick
 * button, axis and hat codes count as active, the order in which GetKey picks one captured input,
 * and how PlayKey reads a control's binding. The input tests start from Fresh() headless state and
 * script events at frame 0 through the two helpers below. Joystick tests call ReadJoysticks after
 * adding pads and before asserting, because that read records the stick count, axis rest positions
 * and whether the hat is usable.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "test_frame_support.h"

namespace {

using frametest::Event;
using frametest::Fresh;
using pf::InputKind;

// Scripts only the press, with no release, so the key stays down for every later query in the same
// test.
void Hold(pf::Headless& h, int code) { Event(h, 0, InputKind::KeyDown, code); }

// Builds a joystick event for one port and code and scripts it at frame 0; the value goes into x,
// which axis and hat events use as the position and button events leave at 0.
void JoyEvent(pf::Headless& h, InputKind kind, int port, int code, float value = 0) {
    pf::InputEvent ev{kind};
    ev.port = port;
    ev.code = code;
    ev.x = value;
    h.Script(0, ev);
}

// Every named key code, written out as a player sees them.
std::map<int, std::string> NameTable() {
    // Several names repeat under two codes (109 and 189 both read "-", 110 and 190 ".", 220 and
    // 226 "\\"), so the table only maps codes to names, never back.
    std::map<int, std::string> t = {
        {1, "Left Mousebutton"}, {2, "Right Mousebutton"}, {3, "Middle Mousebutton"},
        {8, "Backspace"}, {9, "Tab"}, {12, "Clear"}, {13, "Return"}, {19, "Pause"}, {20, "CapsLock"}, {27, "Escape"},
        {32, "Space"}, {33, "Page Up"}, {34, "Page Down"}, {35, "End"}, {36, "Home"}, {37, "Left"}, {38, "Up"},
        {39, "Right"}, {40, "Down"}, {41, "Select"}, {42, "Print"}, {43, "Execute"}, {44, "Screen"},
        {45, "Insert"}, {46, "Delete"},
        {91, "Sys Left"}, {92, "Sys Right"},
        {106, "*"}, {107, "+"}, {109, "-"}, {110, "."}, {111, "/"},
        {144, "NumLock"}, {145, "ScrollLock"},
        {160, "LShift"}, {161, "RShift"}, {162, "LControl"}, {163, "RControl"}, {164, "LAlt"}, {165, "RAlt"},
        {173, "Mute"}, {174, "Volume Down"}, {175, "Volume Up"},
        {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "'"},
        {219, "["}, {220, "\\"}, {221, "]"}, {222, "#"}, {226, "\\"}, {223, "`"},
    };
    // Digits fill two runs that read alike: 48..57 and 96..105 both give "0".."9".
    const char* digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 10; ++i) {
        t[48 + i] = digits[i];
        t[96 + i] = digits[i];
    }
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Letters take 65..90 as single upper-case characters, so 65 is "A" and 82 is "R".
    for (int i = 0; i < 26; ++i) t[65 + i] = std::string(1, letters[i]);
    const char* fkeys[12] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    // F1..F12 take 112..123, so 122 is F11 and 123 is F12.
    for (int i = 0; i < 12; ++i) t[112 + i] = fkeys[i];
    return t;
}

TEST(KeyName, WholeTable) {
    auto table = NameTable();
    // 56 explicit rows plus 20 digit, 26 letter and 12 function-key entries make 114; a lower
    // count means two rows share a code and one overwrote the other.
    ASSERT_EQ(table.size(), 114u);
    for (const auto& [code, name] : table) EXPECT_EQ(hv::KeyName(code), name) << "code " << code;
}

TEST(KeyName, CodesWithoutARowFollowTheJoystickRule) {
    // The expected names fit the code's remainder by 50 under C++ truncation: 350 and -50 give 0
    // like 300 ("Y-"), 498 gives 48 and names button 48 - 30 = 18, -1 gives -1 and reads -31, and
    // 521 gives 21, which has no axis or hat name and reads 21 - 30 = -9.
    const std::pair<int, const char*> cases[] = {
        {300, "Y-"}, {350, "Y-"}, {301, "Y+"}, {311, "R+"}, {320, "Up"}, {323, "Left"}, {325, "Right"},
        {328, "Down"}, {330, "0"}, {333, "3"}, {349, "19"}, {498, "18"},
        // Unbound, unnamed keys and stray codes: the HUD shows these for an unbound control.
        {0, "Y-"}, {4, "Z-"}, {16, "-14"}, {58, "V-"}, {124, "-6"}, {255, "Z+"}, {312, "-18"}, {-1, "-31"},
        {-50, "Y-"}, {-80, "-60"}, {521, "-9"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(hv::KeyName(code), name) << "code " << code;
}

TEST(Key, HeldKeysAreActiveOnlyInTheKeyRange) {
    pf::Headless& h = Fresh();
    for (int c = 1; c <= 255; ++c) Hold(h, c);
    // Every code 1..255 is held, but only 10..254 read as active.
    for (int c = 10; c <= 254; ++c) EXPECT_EQ(hv::key(c), 1) << c;
    // Codes below 10 (mouse buttons, Backspace 8, Tab 9) and 255 read 0 even while held, as do
    // codes outside the keyboard range.
    for (int c : {-5, -1, 0, 1, 2, 3, 4, 8, 9, 255, 256, 299}) EXPECT_EQ(hv::key(c), 0) << c;
}

TEST(Key, KeyUpIsNotActive) {
    Fresh();
    EXPECT_EQ(hv::key(65), 0);
    EXPECT_EQ(hv::key(254), 0);
}

TEST(Key, CodesBeyondTheFourthJoystickNeverCount) {
    pf::Headless& h = Fresh();
    // Four pads of 20 buttons; with a stride of 50 per pad, port p's button b is 330 + 50p + b, so
    // port 3's button 0 is 480.
    for (int p = 0; p < 4; ++p) h.AddJoystick("Pad", 20, 0x3f, true);
    hv::ReadJoysticks();
    for (int p = 0; p < 4; ++p)
        for (int b = 0; b < 20; ++b) JoyEvent(h, InputKind::JoyButtonDown, p, b);
    EXPECT_EQ(hv::key(480), 1);  // joystick 4, button 0
    // 500 and up would belong to a fifth pad and negative codes to none, so they stay 0 with every
    // button of all four pads held.
    for (int c : {500, 530, 549, 1000, 100000, -300, -330}) EXPECT_EQ(hv::key(c), 0) << c;
}

TEST(Key, JoystickAxesAgainstTheirRestPositions) {
    pf::Headless& h = Fresh();
    h.AddJoystick("Pad", 4, 0x3f, false);
    // The X axis rests off centre at start-up.
    JoyEvent(h, InputKind::JoyAxis, 0, 0, 0.1f);
    hv::ReadJoysticks();
    ASSERT_EQ(hv::StickCount, 1);
    // Stick arrays count from 1, so [1] is the first pad; it keeps the 0.1 present at the read as
    // the X axis's rest value.
    EXPECT_FLOAT_EQ(hv::StickX[1], 0.1f);

    struct Case {
        int axis;  // platform axis index, 0..5 = X Y Z U V R
        float value;
        int code;
        int active;
    };
    // An axis is active only past 0.3 from its rest: Y fires 301 at 0.31 but not at 0.3, while X,
    // resting at 0.1, fires 303 at 0.45 but not at 0.35, and 302 at -0.25 but not at -0.15. Y
    // takes 300/301 and X 302/303, then Z, U, V and R follow in pairs up to 311.
    const Case cases[] = {
        {1, -0.5f, 300, 1}, {1, -0.5f, 301, 0}, {1, 0.31f, 301, 1}, {1, 0.3f, 301, 0}, {1, -0.3f, 300, 0},
        {0, 0.45f, 303, 1}, {0, 0.35f, 303, 0}, {0, -0.25f, 302, 1}, {0, -0.15f, 302, 0},
        {2, -0.9f, 304, 1}, {3, 0.9f, 307, 1}, {4, -0.9f, 308, 1}, {5, 0.9f, 311, 1}, {5, 0.9f, 310, 0},
    };
    for (const Case& c : cases) {
        // Put every axis back to rest, then move the one under test.
        for (int a = 0; a < 6; ++a) JoyEvent(h, InputKind::JoyAxis, 0, a, a == 0 ? 0.1f : 0.0f);
        JoyEvent(h, InputKind::JoyAxis, 0, c.axis, c.value);
        EXPECT_EQ(hv::key(c.code), c.active) << "axis " << c.axis << " at " << c.value << " code " << c.code;
    }
}

// Hat values are fractions of a turn from up (0 up, 0.25 right, 0.5 down, 0.75 left); the eighths
// light both neighbours, and -1 is centred with nothing lit.
TEST(Key, HatDirectionsIncludingDiagonals) {
    pf::Headless& h = Fresh();
    h.AddJoystick("Pad", 2, 3, true);
    hv::ReadJoysticks();
    // The hat was centred at the read, so it is marked usable; the next test shows the opposite
    // case.
    ASSERT_EQ(hv::StickHat[1], 1);
    struct Case {
        float hat;
        int up, right, down, left;
    };
    const Case cases[] = {
        {-1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0.125f, 1, 1, 0, 0}, {0.25f, 0, 1, 0, 0}, {0.375f, 0, 1, 1, 0},
        {0.5f, 0, 0, 1, 0}, {0.625f, 0, 0, 1, 1}, {0.75f, 0, 0, 0, 1}, {0.875f, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        JoyEvent(h, InputKind::JoyHat, 0, 0, c.hat);
        EXPECT_EQ(hv::key(320), c.up) << c.hat;
        EXPECT_EQ(hv::key(325), c.right) << c.hat;
        EXPECT_EQ(hv::key(328), c.down) << c.hat;
        EXPECT_EQ(hv::key(323), c.left) << c.hat;
    }
    // The diagonal is never captured; the capture goes on to the buttons.
    JoyEvent(h, InputKind::JoyHat, 0, 0, 0.125f);
    EXPECT_EQ(hv::GetKey(), 0);
    JoyEvent(h, InputKind::JoyButtonDown, 0, 1);
    // Port 0's button 1 is 331.
    EXPECT_EQ(hv::GetKey(), 331);
    JoyEvent(h, InputKind::JoyHat, 0, 0, 0.75f);
    // With button 1 still held, hat Left (323) is captured, so a hat direction wins over a button.
    EXPECT_EQ(hv::GetKey(), 323);
}

TEST(Key, HatIgnoredWhenItWasNotCentredAtStartUp) {
    pf::Headless& h = Fresh();
    h.AddJoystick("Pad", 2, 3, true);
    JoyEvent(h, InputKind::JoyHat, 0, 0, 0.5f);
    hv::ReadJoysticks();
    // The hat read 0.5 (down) at start-up, so it is marked unusable and both key and GetKey skip
    // it even while it points down.
    EXPECT_EQ(hv::StickHat[1], 0);
    EXPECT_EQ(hv::key(328), 0);
    EXPECT_EQ(hv::GetKey(), 0);
}

TEST(Key, ButtonsAndTheEnableSwitch) {
    pf::Headless& h = Fresh();
    h.AddJoystick("One", 20, 3, false);
    h.AddJoystick("Two", 20, 3, false);
    hv::ReadJoysticks();
    ASSERT_EQ(hv::StickCount, 2);
    JoyEvent(h, InputKind::JoyButtonDown, 1, 0);
    EXPECT_EQ(hv::key(380), 1);
    EXPECT_EQ(hv::GetKey(), 380);
    // Clearing the second pad's switch hides its button 380 from key and GetKey alike until the
    // switch is set again.
    hv::StickOn[2] = 0;
    EXPECT_EQ(hv::key(380), 0);
    EXPECT_EQ(hv::GetKey(), 0);
    hv::StickOn[2] = 1;
    EXPECT_EQ(hv::key(380), 1);

    // Button 19 fires when bound but is never captured.
    JoyEvent(h, InputKind::JoyButtonUp, 1, 0);
    JoyEvent(h, InputKind::JoyButtonDown, 0, 19);
    EXPECT_EQ(hv::key(349), 1);
    EXPECT_EQ(hv::GetKey(), 0);
    JoyEvent(h, InputKind::JoyButtonDown, 0, 18);
    // Button 18 (348) is captured while 19 is still held, so only 19 is left out of the capture
    // and it does not block the others.
    EXPECT_EQ(hv::GetKey(), 348);
}

TEST(GetKey, ScanOrder) {
    pf::Headless& h = Fresh();
    h.AddJoystick("Pad", 4, 3, false);
    hv::ReadJoysticks();
    EXPECT_EQ(hv::GetKey(), 0);
    JoyEvent(h, InputKind::JoyButtonDown, 0, 2);
    EXPECT_EQ(hv::GetKey(), 332);
    JoyEvent(h, InputKind::JoyAxis, 0, 1, 0.9f);  // Y+ wins over the button
    EXPECT_EQ(hv::GetKey(), 301);
    Hold(h, 160);
    EXPECT_EQ(hv::GetKey(), 160);  // a key wins over the joystick
    Hold(h, 65);
    EXPECT_EQ(hv::GetKey(), 65);  // the lower key code wins
    Hold(h, 8);
    EXPECT_EQ(hv::GetKey(), 8);
    Hold(h, 122);
    // F11 (122) held makes GetKey answer 0 although 8, 65 and 160 are still down; F12 (123) does
    // the same once F11 is up.
    EXPECT_EQ(hv::GetKey(), 0);  // F11 held hides everything
    Event(h, 0, InputKind::KeyUp, 122);
    Hold(h, 123);
    EXPECT_EQ(hv::GetKey(), 0);
}

TEST(PlayKey, ReadsTheBindingOfTheControl) {
    pf::Headless& h = Fresh();
    Hold(h, 82);  // R: the restart binding, slot 50
    EXPECT_EQ(hv::PlayKey(10, 3), 1);
    EXPECT_EQ(hv::PlayKey(10, 1), 0);
    hv::KeyV[0] = 0;  // unbound
    EXPECT_EQ(hv::PlayKey(0, 1), 0);
    // Tab is 9, below the floor of 10 that key uses, so this binding can never read as active.
    hv::KeyV[13] = 9;  // Tab from a hand-edited settings file never counts
    Hold(h, 9);
    EXPECT_EQ(hv::PlayKey(13, 1), 0);
}

}  // namespace
