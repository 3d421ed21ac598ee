// The phases of a play frame, in the order PlayGame calls them, each with the
// file that holds it.
#pragma once

namespace hv {

struct yer;

// view.cpp: zoom and camera easing, backdrop, stars, zoom target.
// The camera rule: a world position in pixels (cell x 64 + offset) on the
// screen, truncated; things there are drawn at scale zoom.
int ScreenX(double wx);
int ScreenY(double wy);
float ZoomForLevel(int levelZoom);
void EaseView();
void DrawBackdrop();
void MakeStars();
void StarPass();
void ChooseZoomTarget();

// tile_draw.cpp: the tile draw sweep with the drop-in, the landing sound and the
// door hand-over that closes it.
void TileDrawPass();
void LandingSound();
void DoorHandOver();

// tile_logic.cpp: the logic gate, the tile logic sweep and the code after it.
void TileLogicPass();
void TileLogicCell(int x, int y, int cell);
void AfterTileLogic();

// blocks.cpp: movable blocks and TNT, the last step of a logic sweep visit.
void BlockStep(int x, int y, int cell);

// player_control.cpp: the player phase; control and state choice.
void PlayerPhase();
void PlayerStart(yer& p);   // restart key and ride offset, before the player is drawn
void DrawPlayer(yer& p);
void SetCameraTarget(const yer& p);
void PlayerControl(yer& p);
// Where the player was drawn this frame (screen pixels, never mirrored; the
// ride offset included in y), before it moved: the movers test contact there
// (also psx, psy, PlayerScrX, PlayerScrY, the collision position).
int PlayerScreenX();
int PlayerScreenY();

// player_motion.cpp: the motion of the current state.
void PlayerMotion(yer& p);

// player_cells.cpp: what the player's cell and its neighbours do, pick-ups.
void PlayerCells(yer& p);

// play_loop.cpp: the level end and the end of a game.
void LevelEnd();
void EndBanner();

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

}  // namespace hv
