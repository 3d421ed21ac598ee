// The state of play that several phases share: the per-level counters and flags,
// the per-game values, the view, and the locals of the play loop. State that one
// concern alone uses lives in that concern's private header (player/player.h,
// cells/cells.h, movers/movers.h, tiles/tiles.h); the resets are in resets.h.
#pragma once

namespace hv {

// View ------------------------------------------------------------------------
// scrx, scry (the camera) live in framework/comments.h: the score popups need them.
extern float zoom;         // view scale, 0.5..2 in play; the editor uses it too
extern float aimx, aimy;   // camera target, world pixels

// Per level: reset by every level load -----------------------------------------
extern int levang;      // level frame counter, +1 after every tile draw pass
extern int stripes;     // level intro counter, -120..120 in steps of 2
extern int LevelStart;  // frames played since the intro ended
extern int LevelTook;   // frames to the exit; NoTime while the exit is ahead
extern int deadfor;     // frames since the player died or reached the exit
extern int spinrot;     // frames of flip spin left
extern int spinto;      // backdrop rotation in degrees, even values 0..358
extern int dooropen;    // door toggle being built by this frame's tile logic
extern int wdoor;       // door state in force: last frame's complete toggle
extern int Switched;    // a pressed switch lies somewhere in the map
extern int tute;        // tutorial stage
extern int tutetick;    // frames left on the tutorial panel
extern int JetTime;     // jetpack fuel in use

// Per frame, set by the tile draw pass ----------------------------------------
// AllLanded: 1 when no cell was still dropping in at its visit (also called
// `settled`). The tile logic and the player's control run only then.
extern int AllLanded;
extern int landed;       // a cell landed in this pass: one landing sound
extern int blocklanded;  // a falling block came to rest in this frame's tile logic
extern int laddersound;  // a Pushup Ladder moved in this frame's tile logic

// Per game: reset by the start of a game ----------------------------------------
// MustLeft: must-collect spheres left, counted by every tile logic pass (also
// called `mustleft`, the must-collect count).
extern int MustLeft;
extern int UseLatch;  // the use control was held: one jetpack per press (status bar)

// Locals of one call of PlayGame, kept here so that later phases can read them.
struct PlayLoop {
    // EndCode (also `endcode`, the end code): 0 while the game goes on, 1 complete,
    // 2 game over, 99 quit through the pause menu.
    int EndCode = 0;
    // CurLevel (the level counter): the play level number being played.
    int CurLevel = 0;
    // aimzoom (also `ZoomAim`, the zoom target): the scale zoom eases toward.
    float aimzoom = 1;
    int bonusleft = 0;               // speed-bonus frames still to count into score
    float oldscrx = 0, oldscry = 0;  // the camera before this frame's easing
    // A game from the title owes its record from its start until the record is
    // made; a quit in between makes it if the game is over by then.
    bool recordOwed = false;
    bool progressSaved = false;  // TopLev raised and the pack index written
};
extern PlayLoop play;

// The owner's resets of the state above, called by the resets of resets.h.
void ResetSharedForLevel();   // the per-level values, spin and level clock included
void ResetSpin();             // spinrot, spinto
void ResetLevelClock();       // LevelStart, LevelTook
void ResetSharedForGame();    // the per-game values, the frame flags and the play loop's locals

}  // namespace hv
