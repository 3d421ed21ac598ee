// The tile logic pass: timers, plungers, throwers, ladders and the movable
// blocks, once the level has finished dropping in. One sweep with a fixed order
// of rules per cell; each family of rules lives in its own file in tiles/.
//
// Nearly every cell of the 258 x 258 grid is empty or a plain wall, which no
// rule touches. The sweep visits only the watched cells: a bit per cell in sweep
// order (columns outer, rows inner) for every cell whose visit could do
// anything. A cell joins when something writes it and leaves once its own visit
// finds it idle; a full look at the grids rebuilds the bits after a load, the
// flip, or any write made other than through the map's setters.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "framework/draw.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/phases.h"
#include "game/state.h"
#include "tiles/tiles.h"

namespace hv {

bool PlainTileSweeps = false;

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

// Besides the rule codes, a visit counts must-collect spheres and moves blocks.
constexpr bool VisitCode(int code) {
    return RuleCode(code) || code == TileMustSphere || code == TileMovableBlock ||
           (code >= TileMovableTNT && code <= TileTNTFuse3);
}

struct CodeTable {
    bool rule[256] = {};
    bool visit[256] = {};
    constexpr CodeTable() {
        for (int c = 0; c < 256; ++c) {
            rule[c] = RuleCode(c);
            visit[c] = VisitCode(c);
        }
    }
};
constexpr CodeTable kCodes;

// Watched cells: bit x * MapPlayEdge + y, so the bits run in sweep order.
constexpr int kSweepCells = MapPlayEdge * MapPlayEdge;
constexpr int kWords = (kSweepCells + 63) / 64;
uint64_t watched[kWords];
bool watchStale = true;

int SweepBit(int x, int y) { return x * MapPlayEdge + y; }

void Watch(int x, int y) {
    const int bit = SweepBit(x, y);
    watched[bit / 64] |= uint64_t{1} << (bit % 64);
}

void Unwatch(int x, int y) {
    const int bit = SweepBit(x, y);
    watched[bit / 64] &= ~(uint64_t{1} << (bit % 64));
}

// Every set bit in sweep order, each word read again after each call, so a
// cell that a rule adds ahead of the sweep is met in this same pass and one
// added behind it waits for the next.
template <class F>
void EachWatched(F&& visit) {
    for (int w = 0; w < kWords; ++w) {
        uint64_t done = 0;
        for (;;) {
            const uint64_t left = watched[w] & ~done;
            if (left == 0) break;
            const int b = std::countr_zero(left);
            done = b == 63 ? ~uint64_t{0} : (uint64_t{2} << b) - 1;
            const int bit = w * 64 + b;
            visit(bit / MapPlayEdge, bit % MapPlayEdge);
        }
    }
}

void FreshWatch() {
    if (!watchStale) return;
    watchStale = false;
    std::fill(std::begin(watched), std::end(watched), 0);
    for (int x = 0; x < MapPlayEdge; ++x)
        for (int y = 0; y < MapPlayEdge; ++y)
            if (CellMatters(MapIndex(x, y))) Watch(x, y);
}

}  // namespace

bool QuietCell(int cell) {
    const int code = Map[cell], under = MapWas[cell];
    if (code < 0 || code > 255 || kCodes.rule[code]) return false;
    return under != TileLongPlunger3 && under != TileShortPlunger3;
}

bool CellMatters(int cell) {
    const int code = Map[cell], under = MapWas[cell];
    if (code < 0 || code > 255 || kCodes.visit[code]) return true;
    return under == TileLongPlunger3 || under == TileShortPlunger3 || under == TileMustSphere || MapT[cell] > 0;
}

void WatchCell(int cell) {
    const int x = cell % MapStride, y = cell / MapStride;
    if (cell >= 0 && x < MapPlayEdge && y < MapPlayEdge) Watch(x, y);
}

void MapEdited() {
    watchStale = true;
    RestartDropIn();
}

bool SwitchDown() {
    FreshWatch();
    bool down = false;
    EachWatched([&down](int x, int y) {
        if (Map[MapIndex(x, y)] == TileSwitchPressed) down = true;
    });
    return down;
}

// Skipped while any cell is still dropping in; the code after it runs always.
// Columns outer, rows inner: what a rule writes ahead of the sweep is met again
// in this pass, what it writes behind only in the next.
void TileLogicPass() {
    if (AllLanded == 1) {
        MustLeft = 0;
        LadderSweepStart();
        if (PlainTileSweeps) {
            for (int x = 0; x < MapPlayEdge; ++x)
                for (int y = 0; y < MapPlayEdge; ++y) {
                    const int cell = MapIndex(x, y);
                    TileLogicCell(x, y, cell);
                    BlockStep(x, y, cell);
                }
        } else {
            FreshWatch();
            EachWatched([](int x, int y) {
                const int cell = MapIndex(x, y);
                TileLogicCell(x, y, cell);
                BlockStep(x, y, cell);
                if (!CellMatters(cell)) Unwatch(x, y);
            });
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
