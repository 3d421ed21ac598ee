// The resets of play state, each a list of the owners' own resets.
#include "game/resets.h"

#include <algorithm>
#include <iterator>

#include "cells/cells.h"
#include "framework/comments.h"
#include "framework/globals.h"
#include "framework/scores.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "hud/hud.h"
#include "player/player.h"
#include "tiles/tiles.h"

namespace hv {

void ResetForGame() {
    ResetSharedForGame();
    ResetPlayerForGame();
    // A game's ladder flags live from level to level: a plunger still down when a
    // level ends raises the ladders of the next load in its first sweep.
    ResetLadderFlags();
    players.Clear();
    stars.Clear();
    ClearLevelLists();
    score = 0;
    Mybadges = 0;
    std::fill(std::begin(MyBest), std::end(MyBest), 0);
    scrx = scry = 0;
}

void ResetForLevel() {
    ResetSharedForLevel();
    ResetHudForLevel();
    ResetPlayerForLevel();
    ResetCellsForLevel();
    ClearLevelLists();
    MapEdited();
}

void ResetForEditorLoad() {
    ResetSpin();
    ResetLevelClock();
    ResetCellsForLevel();
    ClearLevelLists();
    MapEdited();
}

void ResetForThumbnail() {
    ResetLevelClock();
    ResetCellsForLevel();
}

}  // namespace hv
