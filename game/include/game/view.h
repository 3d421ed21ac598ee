// The view's rules shared by everything drawn in the world (view.cpp).
#pragma once

namespace hv {

// The camera rule: a world position in pixels (cell x 64 + offset) on the
// screen, truncated; things there are drawn at scale zoom.
int ScreenX(double wx);
int ScreenY(double wy);
// The play scale of a level's zoom setting 0..3.
float ZoomForLevel(int levelZoom);
// player/control.cpp: where the player was drawn this frame (screen pixels,
// never mirrored; the ride offset included in y), before it moved: the movers
// test contact there (also psx, psy, PlayerScrX, PlayerScrY, the collision
// position).
int PlayerScreenX();
int PlayerScreenY();
// Puts the camera and its target (world pixels), as a level load does.
void SetCamera(float sx, float sy, float ax, float ay);
// The fifty background stars of a game.
void MakeStars();

}  // namespace hv
