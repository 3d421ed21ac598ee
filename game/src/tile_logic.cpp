// The tile logic pass: timers, plungers, throwers, ladders and the movable
// blocks, once the level has finished dropping in.
#include "framework/draw.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/phases.h"
#include "tile_logic.h"
#include "game/state.h"

namespace hv {

// Skipped while any cell is still dropping in; the code after it runs always.
void TileLogicPass() {
    if (AllLanded == 1) {
        MustLeft = 0;
        for (int x = 0; x < MapPlayEdge; ++x)
            for (int y = 0; y < MapPlayEdge; ++y) {
                const int cell = MapIndex(x, y);
                TileLogicCell(x, y, cell);
                BlockStep(x, y, cell);
            }
    }
    AfterTileLogic();
}

// The rules of one cell before its movable block: must-collect count, timers,
// teleporters, plungers, ladders, throwers.
void TileLogicCell(int x, int y, int cell) {}

void AfterTileLogic() {
    SetRot(0);
    if (laddersound == 1) {
        PlaySFX(SfxClick, 0.5f, 0.5f, 0);
        laddersound = 0;
    }
    if (blocklanded == 1) PlaySFX(SfxBlockLand, 1, 1, 0);
    SetCol(255, 255, 255, 1);
}

}  // namespace hv
