// Display set-up, the common assets and the engine speed test.
#pragma once

namespace hv {

// Frees the image in handle, if any, and keeps fresh there: the reload of an
// image at a display set-up.
void ReplaceImage(int& handle, int fresh);

// Opens the display in the mode of Options[OptWidth] x Options[OptHeight] (or the
// previous one), sets the virtual screen, then loads the common and the game's
// assets. The marker "crash.dat" exists in the game folder while it runs.
int ChangeRes();
// Fonts, icons, logos (and on the first run the splash and the title music),
// badges, sound effects, then the high scores.
int LoadCommon();
// Finds how many sprites a frame may draw at `target` frames per second and sets
// the draw budgets, UseFPS and, on a slow system, frame skipping.
int AimFor(int target, int second);

}  // namespace hv
