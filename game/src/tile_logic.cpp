// The tile logic pass: timers, plungers, throwers, ladders and the movable
// blocks, once the level has finished dropping in. One sweep with a fixed order
// of rules per cell; each family of rules lives in its own file in tiles/.
#include "framework/draw.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/phases.h"
#include "game/state.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr bool TimedStepDue(int code) {
    return code == TileSwitchPressed || (code > TileBigSpring && code < TileLongPlunger1) ||
           (code > TileTeleporter && code < TileOneWayRight) ||
           (code >= TileMineFuse1 && code <= TileMineFuse3) || (code >= TileTNTFuse1 && code <= TileTNTFuse3);
}

// The codes some rule of a cell's visit looks at after its timer: the timed steps,
// cooling teleporters, the three plungers, Pop-up Walls and Sprung Spikes on the
// rise, the throwers and the Pushup Ladder's pieces.
constexpr bool RuleCode(int code) {
    return TimedStepDue(code) || (code >= TileTeleporterCool1 && code <= TileTeleporterCool7) ||
           (code >= TileLongPlunger1 && code <= TileLongPlunger3) ||
           (code >= TileShortPlunger1 && code <= TileShortPlunger3) ||
           (code >= TileLadderPlunger1 && code <= TileLadderPlunger3) || code == TilePopUpRising1 ||
           code == TilePopUpRising2 || code == TileSprungSpike1 || code == TileSprungSpike2 ||
           code == TileDartsRight || code == TileDartsLeft || code == TileFastDartsRight ||
           code == TileFastDartsLeft || (code >= TileFlameRight && code <= TileFlameUp) ||
           (code >= TilePushupLadder && code < TileLadderPieceGone);
}

struct RuleCodes {
    bool is[256] = {};
    constexpr RuleCodes() {
        for (int c = 0; c < 256; ++c) is[c] = RuleCode(c);
    }
};
constexpr RuleCodes kRuleCodes;

}  // namespace

bool QuietCell(int cell) {
    const int code = Map[cell], under = MapWas[cell];
    if (code < 0 || code > 255 || kRuleCodes.is[code]) return false;
    return under != TileLongPlunger3 && under != TileShortPlunger3;
}

// Skipped while any cell is still dropping in; the code after it runs always.
// Columns outer, rows inner, by the grid index itself: what a rule writes ahead
// of the sweep is met again in this pass, what it writes behind only in the next.
void TileLogicPass() {
    if (AllLanded == 1) {
        MustLeft = 0;
        LadderSweepStart();
        for (int x = 0; x < MapPlayEdge; ++x)
            for (int y = 0; y < MapPlayEdge; ++y) {
                const int cell = MapIndex(x, y);
                TileLogicCell(x, y, cell);
                BlockStep(x, y, cell);
            }
    }
    AfterTileLogic();
}

// The rules of one cell before its movable block, in their fixed order.
void TileLogicCell(int x, int y, int cell) {
    if (Map[cell] == TileMustSphere || MapWas[cell] == TileMustSphere) ++MustLeft;

    // Cell timers count sweeps; a crumbling platform's count is the player's.
    const int code = Map[cell];
    if (MapT[cell] > 0 && (code < TileCrumbling || code > TileCrumbling3) && deadfor == 0) --MapT[cell];

    // Nearly every cell of the grid: the rules would leave it as it is.
    if (QuietCell(cell)) return;
    TileCellRules(x, y, cell);
}

void TileCellRules(int x, int y, int cell) {
    TeleporterSparkles(x, y, cell);

    if (MapT[cell] == 0 && TimedStepDue(Map[cell])) {
        SwitchRelease(cell);
        SpringRecoil(cell);
        TeleporterCooldown(cell);
        FuseStep(x, y, cell);
    }

    PlungerRules(cell);
    LadderPlungerRule(cell);
    PopupWallRule(cell);
    SprungSpikeRule(cell);

    if (deadfor == 0) {
        PlungerTicks(cell);
        if (Switched == 0) Throwers(x, y, cell);
    }

    PushupLadderRules(x, y, cell);
}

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
