// What the movers phase shares among its kinds: the placement of the mover whose
// turn it is, and the one contact test against the player that every kind uses.
// Only the files of movers/ include this header (and the tests).
#pragma once

namespace hv {

struct die;

// One mover's turn. The placement is taken before the mover moves, so a frame's
// motion shows from the next frame on (also called drawx, hitx, drawy).
struct MoverTurn {
    int drawx = 0;  // left edge as drawn: one cell further right for a dart flying left (drawn mirrored)
    int hitx = 0;   // left edge of the mover's own square
    int drawy = 0;  // top edge
    bool spent = false;  // removebad: leaves baddies at the end of its turn
};

// Within 128 virtual pixels of the screen's edges.
bool OnScreen(int sx, int sy);
// Less than 200 screen pixels from the player on both axes.
bool NearPlayer(int sx, int sy);
// Pixel-exact overlap of a frame whose square has its top-left corner at (x, y)
// with the player's picture as drawn this frame, both under the scale in force
// (mirrored too when the scale is).
bool TouchesPlayer(int image, int x, int y, int frame);
// A mover may hurt or carry the player: alive, no flip spin, and no level load
// earlier in this frame (the player's drawn place would belong to the old level).
bool PlayerInReach();
// The player dies: dead 1 (crushed, burnt) or 2 (dart, Bat, Jack), the music
// stops, sound 6. Nothing when the player is out of reach.
void KillPlayer(int how);

// Appends a mover of kind t at cell (x, y) with direction or state d to the end
// of baddies, every other field 0 (the level loader's movers).
void AddMover(int t, int x, int y, int d);

void DartTurn(die& m, MoverTurn& turn);
void FlameJetTurn(die& m, MoverTurn& turn);
void DropBlockTurn(die& m, MoverTurn& turn);
void BatTurn(die& m, MoverTurn& turn);
void JackTurn(die& m, MoverTurn& turn);

}  // namespace hv
