// The four tile palettes above the tabs: every placeable code but the empty cell,
// once, grouped by kind; a slot under the held left button becomes the drawing tile.
#include <vector>

#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "levels/tiles.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "pointer.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kFirstSlotX = 34;
constexpr int kSlotStep = 36;   // a 32-pixel slot and 4 pixels of space
constexpr int kGroupGap = 16;   // more between groups
constexpr int kTooltipFrames = 120;

using Palette = std::vector<std::vector<int>>;  // groups of tile codes, left to right

const Palette kPalettes[4] = {
    // Basic: the start, spheres and the exit; floors, walls and ladders; ziplines;
    // vines; the plunger-driven blocks; the movable block and the switch; springs.
    {{TileStart, TileSphere, TileMustSphere, TileExit},
     {TileFloorBar, TileWall, TileLadder},
     {TileZiplineLeft, TileZiplineRight},
     {TileVines, TileSmallVineLeft, TileSmallVineRight},
     {TileSolidBlock, TilePassableBlock, TileLongPlunger, TileShortPlunger},
     {TileMovableBlock, TileSwitch},
     {TileBigSpring, TileSmallSpring}},
    // Extra: the moving and changing floors and walls, teleporters, one-way
    // cells, seesaws, ladders that move and the flips.
    {{TileTravelatorRight, TileTravelatorLeft},
     {TileCrumbling, TilePassableWall},
     {TileIceyBar, TileIceyWall},
     {TileWalkwayLeft, TileWalkwayRight},
     {TilePopUpWall},
     {TileTeleporter},
     {TileOneWayRight, TileOneWayLeft},
     {TileSeeSawSlash, TileSeeSawFlat, TileSeeSawBackslash},
     {TileLadderPlunger, TilePushupLadder},
     {TileFlipUp, TileFlipDown}},
    // Collect: each colour's key and door, then the jetpack.
    {{TileKeyRed, TileDoorRed},
     {TileKeyOrange, TileDoorOrange},
     {TileKeyGreen, TileDoorGreen},
     {TileKeyCyan, TileDoorCyan},
     {TileKeyBlue, TileDoorBlue},
     {TileKeyPurple, TileDoorPurple},
     {TileJetpack}},
    // Death: spikes, throwers, explosives, the DropBlock and the enemies.
    {{TileSpikesUp, TileSpikesDown, TileSpikesRight, TileSpikesLeft, TileSprungSpike},
     {TileDartsRight, TileDartsLeft},
     {TileFastDartsRight, TileFastDartsLeft},
     {TileFlameRight, TileFlameDown, TileFlameLeft, TileFlameUp},
     {TileMine, TileMovableTNT},
     {TileDropBlock},
     {TileBat, TileJack}},
};

}  // namespace

void Pick(int x, int code) {
    const float cx = static_cast<float>(x + 16), cy = static_cast<float>(JScrh - 52);
    SetSize(0.5f);
    SetCol(0, 0, 0, 0.3f);
    pf::DrawImage(bg[1], cx, cy, TileWall - 1);  // the backdrop always comes from the first sheet
    SetSize(0.5f);
    SetCol(255, 255, 255, 1);
    if (code > 0) pf::DrawImage(bg[LevelBGUse], cx, cy, code - 1);
    const bool over = PointerInside(x, JScrh - 68, x + 32, JScrh - 36);
    if (!over) return;
    if (showtitle == 0) showtitle = -1;
    usetitle = code;
    if (CanBut == 0 && pf::MouseDown(1)) {
        DrawWith1 = code;
        showtitle = kTooltipFrames;
    }
}

void PaletteRow(int tab) {
    if (tab < TabBasic || tab > TabDeath) return;
    int x = kFirstSlotX;
    for (const auto& group : kPalettes[tab]) {
        for (int code : group) {
            Pick(x, code);
            x += kSlotStep;
        }
        x += kGroupGap;
    }
}

}  // namespace hv
