// Ladder Plunger and Pushup Ladder. Any pressed Ladder Plunger makes every
// Pushup Ladder grow one cell a sweep from its base; once none is pressed the
// ladders fold away from the top, and the bottom piece becomes the base again.
// The plungers of one sweep act on the ladders of the next.
#include "framework/maps.h"
#include "game/map.h"
#include "game/state.h"
#include "tiles/tiles.h"

namespace hv {

int ladderpress = 0;
int ladderrise = 0;

namespace {

constexpr int kStage = 120;

// 101 to 107: a piece, a base, a tip, or (107) a Sprung Spike, which counts too.
bool LadderCode(int code) { return code >= TilePushupLadder && code <= TileLadderPieceGone; }

void Grow(int x, int y, int cell) {
    if (Map[cell] != TilePushupLadder || ladderrise != 1 || y <= 2) return;
    Map[cell] = TileLadderPiece1;
    // No piece is ever placed above the level's top row.
    if (y > 3 && IsAt(x, y - 1) == 0) SetMap(x, y - 1, TilePushupLadder);
    laddersound = 1;
}

void Fold(int x, int y, int cell) {
    const int code = Map[cell];
    if (code <= TilePushupLadder || code >= TileLadderPieceGone || ladderrise != 0 || y <= 1) return;
    if (!LadderCode(IsAt(x, y - 1))) Map[cell] = code + 1;
    if (Map[cell] != TileLadderPieceGone) return;
    laddersound = 1;
    Map[cell] = 0;
    if (y < MapH && !LadderCode(IsAt(x, y + 1))) Map[cell] = TilePushupLadder;
}

}  // namespace

void ResetLadderFlags() {
    ladderpress = 0;
    ladderrise = 0;
}

void LadderSweepStart() {
    ladderrise = ladderpress;
    ladderpress = 0;
}

void LadderPlungerRule(int cell) {
    const int code = Map[cell];
    if (code <= TileLadderPlunger || code > TileLadderPlunger3) return;
    ladderpress = 1;
    if (MapT[cell] == 0) {
        MapT[cell] = kStage;
        Map[cell] = code - 1;
    }
}

void PushupLadderRules(int x, int y, int cell) {
    Grow(x, y, cell);
    Fold(x, y, cell);
}

}  // namespace hv
