/*
 * Defines the play state shared across phases and its resets: ResetSharedForLevel clears per-level
 * values through ResetSpin and ResetLevelClock, and ResetSharedForGame clears what lasts a game,
 * including the play loop.
 */
#include "game/state.h"

#include "framework/maps.h"

namespace hv {

float zoom = 1;
float aimx = 0, aimy = 0;

int levang = 0;
// The intro counter: the player is drawn at alpha (stripes - 30) / 90, full at 120, and the exit
// swirl shows from 100.
int stripes = -120;
int LevelStart = 0;
int LevelTook = NoTime;
int deadfor = 0;
int spinrot = 0;
int spinto = 0;
int dooropen = 0;
int wdoor = 0;
int Switched = 0;
int tute = 1;
int tutetick = 400;
int JetTime = 0;

int AllLanded = 0;
int landed = 0;
int blocklanded = 0;
int laddersound = 0;

int MustLeft = 0;
int UseLatch = 0;

PlayLoop play;

void ResetSpin() {
    spinrot = 0;
    spinto = 0;
}

void ResetLevelClock() {
    LevelStart = 0;
    LevelTook = NoTime;
}

void ResetSharedForLevel() {
    ResetSpin();
    ResetLevelClock();
    tute = 1;
    tutetick = 400;
    Switched = 0;
    JetTime = 0;
    dooropen = 0;
    wdoor = 0;
    deadfor = 0;
    levang = 0;
    stripes = -120;
}

void ResetSharedForGame() {
    MustLeft = 0;
    UseLatch = 0;
    AllLanded = 0;
    landed = 0;
    blocklanded = 0;
    laddersound = 0;
    dooropen = 0;
    tute = 1;
    play = PlayLoop{};
}

}  // namespace hv
