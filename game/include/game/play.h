// The play loop and what the rest of the program calls in gameplay: the game's
// images and the installation of the game's hooks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace hv {

// One whole game (or, with EditMode 1, one editor test run). Returns 0.
int PlayGame();
// Run by the quit: a game from the title that is over (or that the pause menu's
// Quit has just ended) but has no record yet gets its progress and its record,
// with the name as it stands, as the end of the game would have made them.
void RecordEndedGame();
// The game's images, after the speed test and the music samples; last the
// tile-code table. Run at every display set-up.
void LoadGame();
// Puts the level loader's hooks, hooks.loadGame, hooks.playGame and hooks.quitting
// in place.
void InstallGameHooks();

// Images loaded by LoadGame (0 = none). The tile sheets, backdrops and clouds
// (bg, Back, fluff) live with the map tables in framework/maps.h.
extern int sprites;      // movers, 64 frames of 64 x 64
extern int Ledgekid;     // the player, 256 frames of 64 x 64
extern int flame;        // flame puffs, 16 frames
extern int ball;         // particles, 512 frames of 8 x 8
extern int swirl;        // the exit swirl
extern int strip;        // level intro stripes, 4 frames of 512 x 16
extern int starburst;    // the "Unlocked" banner and the title screen
extern int white;        // soft dot of dust, debris and sparkles
extern int button;       // editor buttons, 2 frames of 64 x 32
extern int recters;      // tutorial panel and the chooser's entries, 4 frames of 640 x 64
extern int arc;          // jetpack gauge, 128 frames of 32 x 32
extern int LevelThumb;   // the chooser's thumbnail, 256 x 256, made not loaded
extern int hopvanelogo;  // the game logo of the title screen
extern int recterbig;    // panel behind the title screen's pack panel
extern int astar;        // background star

}  // namespace hv
