// The resets of play state, one per occasion. Each calls the resets of the
// state's owners (shared state, player, cells, record lists); nothing else
// resets play state by a list of its own.
#pragma once

namespace hv {

// The start of a game: per-game values, the record lists, score and bests, the
// camera; the jump lock 1.
void ResetForGame();
// Every play level load.
void ResetForLevel();
// The editor's level load: the spin, the level clock, the leave-cell memory,
// the record lists and the tile passes' watched cells.
void ResetForEditorLoad();
// A thumbnail's load: the level clock and the leave-cell memory.
void ResetForThumbnail();

}  // namespace hv
