// Input codes: 0 unbound, 10..254 keys (Windows virtual-key codes), 300..499
// joystick inputs (250 + 50 * joystick + offset). Testing, capture and names.
#pragma once
#include <string>

namespace hv {

// Actions of a control set; a binding lives in KeyV[(set - 1) * 20 + action].
// Actions 1, 2, 4, 6, 7, 9 and 14..19 are never read.
enum ControlAction : int {
    ActUp = 0,
    ActLeft = 3,
    ActRight = 5,
    ActDown = 8,
    ActHold = 10,       // play: hold on; editor: previous tile; set 3: restart
    ActJumpLeft = 11,   // play: jump left; editor: next tile
    ActJumpRight = 12,  // play: jump right; editor: box fill while held
    ActUse = 13,        // play: use a carried item; editor: copy the tile under the pointer
};
// Control sets: 1 play, 2 editor, 3 the restart key (action 10), 4 free.
enum ControlSet : int {
    SetPlay = 1,
    SetEditor = 2,
    SetRestart = 3,
};
// The KeyV slot of an action of a set.
constexpr int KeySlot(int action, int set) { return (set - 1) * 20 + action; }

// 1 while the input with that code is active, else 0.
int key(int code);
// key() of the code bound to an action of a control set (1..4).
int PlayKey(int action, int set);
// The first input held now (lowest key code, then joysticks in order), 0 for none
// or while F11 or F12 is held.
int GetKey();
// Display name of an input code; every int has one.
std::string KeyName(int code);

// Joystick tables, filled by start-up (slots 1..StickCount; slot 0 unused).
extern int StickCount;
extern std::string Stick[5];  // names
extern int StickOn[5];        // 1 enabled, 0 ignored by key and GetKey
extern int StickHat[5];       // 1 when the hat read centred (-1) at start-up
extern int StickBut[5];       // bit b set when button b exists
extern float StickX[5], StickY[5], StickZ[5], StickU[5], StickV[5], StickR[5];  // rest positions

// Fills the joystick tables from the devices present (at most 4).
void ReadJoysticks();

}  // namespace hv
