// Polled keyboard and mouse. Every query first takes in the pending events.
// Key codes are Windows virtual-key codes (8 Backspace, 9 Tab, 13 Return, 27 Esc, ...).
#pragma once
#include <string>

namespace pf {

enum KeyCode : int {
    KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_CLEAR = 12, KEY_RETURN = 13, KEY_ENTER = 13,
    KEY_PAUSE = 19, KEY_CAPSLOCK = 20, KEY_ESCAPE = 27, KEY_SPACE = 32,
    KEY_PAGEUP = 33, KEY_PAGEDOWN = 34, KEY_END = 35, KEY_HOME = 36,
    KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40,
    KEY_SELECT = 41, KEY_PRINT = 42, KEY_EXECUTE = 43, KEY_SCREEN = 44,
    KEY_INSERT = 45, KEY_DELETE = 46, KEY_HELP = 47,
    KEY_0 = 48, KEY_1 = 49, KEY_2 = 50, KEY_3 = 51, KEY_4 = 52, KEY_9 = 57,
    KEY_A = 65, KEY_C = 67, KEY_D = 68, KEY_E = 69, KEY_Q = 81, KEY_R = 82, KEY_S = 83,
    KEY_V = 86, KEY_W = 87, KEY_X = 88, KEY_Z = 90,
    KEY_LSYS = 91, KEY_RSYS = 92, KEY_APPS = 93,
    KEY_NUM0 = 96, KEY_NUM9 = 105, KEY_NUMMULTIPLY = 106, KEY_NUMADD = 107,
    KEY_NUMSEPARATOR = 108, KEY_NUMSUBTRACT = 109, KEY_NUMDECIMAL = 110, KEY_NUMDIVIDE = 111,
    KEY_F1 = 112, KEY_F2 = 113, KEY_F3 = 114, KEY_F4 = 115, KEY_F11 = 122, KEY_F12 = 123,
    KEY_NUMLOCK = 144, KEY_SCROLL = 145,
    KEY_LSHIFT = 160, KEY_RSHIFT = 161, KEY_LCONTROL = 162, KEY_RCONTROL = 163,
    KEY_LALT = 164, KEY_RALT = 165,
    KEY_TILDE = 192, KEY_MINUS = 189, KEY_EQUALS = 187, KEY_OPENBRACKET = 219,
    KEY_CLOSEBRACKET = 221, KEY_BACKSLASH = 226, KEY_SEMICOLON = 186, KEY_QUOTES = 222,
    KEY_COMMA = 188, KEY_PERIOD = 190, KEY_SLASH = 191, KEY_HASH = 220,
};

bool KeyDown(int key);
// Presses since the key was last asked; asking clears the count.
int KeyHit(int key);
// Next typed character, 0 when the queue (at most 256) is empty.
int GetChar();
// Clears key counts, held keys and typed characters; never the mouse.
void FlushKeys();
void FlushMouse();

// Buttons 1 left, 2 right, 3 middle.
bool MouseDown(int button);
int MouseHit(int button);
// Pointer in virtual-screen coordinates.
float MouseX();
float MouseY();
// Signed running count of wheel steps.
int MouseZ();
// Moves the pointer to a virtual-screen point; the next query reads it.
void MoveMouse(float x, float y);

// True once the window system asked the program to close; reading clears it.
bool AppTerminate();
// Alias: the window-close request.
inline bool WindowCloseRequested() { return AppTerminate(); }

// Pumps pending events without answering a query.
void PollSystem();

}  // namespace pf
