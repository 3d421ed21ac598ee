// The engine framework's shared state: settings tables, bindings, sound tables,
// mode flags, the virtual screen and the per-frame mouse sample.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace hv {

// Setting slots 1..21 (1 fullscreen, 2 widescreen, 3 renderer, 4 display mode,
// 5 width, 6 height, 7 frame skipping, 11 master, 12 sound, 13 music volume,
// 14 audio driver index, 21 jump style).
extern int Options[32];
// Control bindings: slot = (set - 1) * 20 + action; 0 unbound, else an input code.
extern int KeyV[100];

// Sound effects 1..200; channels 0..19 belong to the music engine, 20..255 to effects.
extern int sfx[201];
extern int Channel[256];
extern float ChannelVol[256];
extern int MusicChannel;  // title music

// Fonts 1..13, loaded by LoadCommon.
extern int Font[14];

// Per-frame image budgets: 1 main sprites, 2 glow sprites, 3 particles.
extern int DrawMax[11];
extern int DrawCount[11];

// Mode flags.
extern int InGame;        // 0 menus, 1 playing, 2 while the pause menu runs
extern int EditMode;      // the editor is running
extern int DidComplete;   // test run reached the exit
extern int OptionScreen;  // overlay wanted
extern int SkipDraw;      // alternates every frame

// Virtual screen and real display mode.
extern int JScrw, JScrh;
extern int MyScrw, MyScrh;

// Mouse sampled once per frame by fps.
extern float mx, my, wx, wy;
extern int mh1, mh2;

// Player name and the current game's score.
extern std::string MyName;
extern int64_t score;

// Absolute folders of the data tree, worked out once at start-up from the
// program's own folder. Each ends with "/".
struct DataPaths {
    std::string root;      // the program's folder
    std::string files;     // Files/
    std::string common;    // Files/Common/
    std::string game;      // Files/117/
    std::string levels;    // Hopvane10_Levels/
};
extern DataPaths Paths;
// Sets Paths from a root folder (the program's folder in play, a temp tree in tests).
void SetDataRoot(const std::string& root);

// Calls into upper layers, installed at start-up so that lower layers never
// include them. Each may be empty.
struct Hooks {
    std::function<void()> musicPlay;     // every frame, from fps
    std::function<void()> musicLoad;     // from LoadGame
    std::function<void()> musicStop;     // deaths, the exit, end of game
    std::function<void()> newSong;       // every level start
    std::function<void()> loadGame;      // game assets, after LoadCommon
    std::function<void()> getLevs;       // pack scan
    std::function<int()> titleLoop;      // the title screen; returns when the player quits
    std::function<int()> playGame;       // from the title screen
    std::function<int()> editor;         // from the title screen
};
extern Hooks hooks;

}  // namespace hv
