// The per-frame service that ends every frame of every screen loop, with the pause
// menu and screenshots it opens.
#pragma once
#include <cstdint>
#include <string>

namespace hv {

// Ends one frame: popups, Tab/F11/Esc/F12, overlay, pointer, mouse sample, pacing,
// music tick, comments, show, frame measure, frame-skip phase, Alt+F4/close
// (outside the editor these run Finish, which ends the run).
// The first two arguments are not read; pointer 1 draws the mouse pointer.
// Returns 1 after the pause menu's Continue, 99 after its Quit, else 0.
int fps(int rate, int unused, int pointer);

// Frame measure (LastFrame is first set by start-up).
extern int LastFrame;
extern int Frametook;
extern int frameavg;
extern int FramesPerSec;
extern int DebugMode;  // debug panel shown (F12)
// The frame's mouse hits, from which the overlay restores mh1 and mh2.
extern int MouseHitRaw1;
extern int MousehitRaw2;

// 1 once the window system asked the program to end (a window close, SIGTERM at
// logout): the quit then waits for no one.
extern int CloseRequested;

// The pause menu during play: 1 Continue, 99 Quit.
int PauseMe();
// 1 from the moment the pause menu's Quit is chosen until the fps that opened the
// menu hands the 99 back to play: a quit in between comes after the game's end.
extern int QuitChosen;

// F11: writes the frame drawn so far as a PNG into Files/.
void SaveScreenshot();
// Removes the characters that cannot stand in a file name: # ' , ` . \ / : | * ? "
std::string SFW(const std::string& text);

}  // namespace hv
