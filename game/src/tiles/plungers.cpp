// Long Plunger and Short Plunger (and the Ladder Plunger's ticks): while pressed, or held down under a block,
// each flips the door state once a sweep, so the state is the parity of the
// pressed plungers. Released, they step back to rest and tick in the last stage.
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/state.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kLongStage = 90;
constexpr int kShortStage = 50;

void Flip() { dooropen = 1 - dooropen; }

// A pressed plunger between rest (exclusive) and its first stage.
void Pressed(int cell, int rest, int down, int stage) {
    const int code = Map[cell];
    if (code > rest && code <= down) {
        Flip();
        if (MapT[cell] == 0) {
            MapT[cell] = stage;
            Map[cell] = code - 1;
        }
    }
    if (MapWas[cell] == down) Flip();
}

bool Tick(int t, int a, int b, int c) { return t == a || t == b || t == c; }

}  // namespace

void PlungerRules(int cell) {
    Pressed(cell, TileLongPlunger, TileLongPlunger3, kLongStage);
    Pressed(cell, TileShortPlunger, TileShortPlunger3, kShortStage);
}

// Three clicks while the last stage runs out; the Ladder Plunger's stage is
// longer but clicks at the Long Plunger's times.
void PlungerTicks(int cell) {
    const int code = Map[cell], t = MapT[cell];
    if (code == TileLongPlunger1 && Tick(t, 75, 50, 25)) PlaySFX(SfxClick, 1, 1, 0);
    if (code == TileShortPlunger1 && Tick(t, 45, 30, 15)) PlaySFX(SfxClick, 1, 1, 0);
    if (code == TileLadderPlunger1 && Tick(t, 75, 50, 25)) PlaySFX(SfxClick, 1, 1, 0);
}

}  // namespace hv
