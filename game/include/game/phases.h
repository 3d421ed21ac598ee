// The phases of a play frame, in the order PlayGame calls them, each with the
// file that holds it. The steps inside a phase are declared by its own header.
#pragma once

namespace hv {

// view.cpp: zoom and camera easing, backdrop, stars, zoom target.
void EaseView();
void DrawBackdrop();
void StarPass();
void ChooseZoomTarget();

// tile_draw.cpp: the tile draw sweep with the drop-in, the landing sound and the
// door hand-over that closes it.
void TileDrawPass();
void LandingSound();
void DoorHandOver();

// tile_logic.cpp: the logic gate, the tile logic sweep and the code after it.
void TileLogicPass();

// Both tile passes visit every one of the 258 x 258 cells while this is set:
// the plain sweeps, against which the tests check the passes' own choice of cells.
extern bool PlainTileSweeps;

// player/control.cpp: the player phase (control, motion, and the cell rules of
// cells/).
void PlayerPhase();

// play_loop.cpp: the level end.
void LevelEnd();

// movers/: one turn for every mover (mover_pass.cpp), a file per kind.
void MoverPhase();

// effects/: particles, flame puffs and the cloud layer.
void ParticlePhase();
void FlamePhase();
void Clouds();

// hud/: the level intro (every frame; it runs while stripes is below 120), the
// status bar with score, lives and inventory, and the tutorial panel (every
// frame without F11; it shows only on the tutorial pack's first level).
void LevelIntro();
void StatusBar();
void TutorialPanel();

// play_loop.cpp: the banner at the end of a game.
void EndBanner();

}  // namespace hv
