// The status bar: the black strip along the bottom with the level's texts, the
// speed bonus and the restart key; the score and the spare lives at the top
// right; and the inventory row, where a held jetpack is started.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "hud.h"
#include "levels/tiles.h"
#include "platform/graphics.h"

namespace hv {

namespace {

constexpr int RestartSlot = KeySlot(ActHold, SetRestart);
constexpr int UseSlot = KeySlot(ActUse, SetPlay);
constexpr int JetpackFrames = 240;
constexpr int JetpackRefuelBelow = 100;  // a new jetpack only once the running one is this low
constexpr int KeyFrame = TileKey - 1;  // tile sheet frames: the key and the jetpack item
constexpr int JetpackFrame = TileJetpack - 1;

void BottomStrip() {
    const int top = JScrh - stripes / 2;
    SetCol(0, 0, 0, 1);
    pf::DrawRect(0, static_cast<float>(top), static_cast<float>(JScrw), 60);
    ResetDraw();
    pf::SetImageFont(Font[4]);
    const std::string level = "Level " + std::to_string(play.CurLevel);
    SetCol(255, 255, 0);
    Text(4, top + 4, level);
    SetCol(255, 125, 0);
    const int nameAt = pf::TextWidth(level + "  ") + 4;
    Text(nameAt, top + 4, LevelName);
    SetCol(80, 255, 80);
    // Widths add up glyph by glyph: the name's is kept rather than measured anew.
    const int64_t authorAt =
        int64_t{nameAt} + pf::MeasureText(LevelName, levelTexts.barName).width + pf::TextWidth("    ");
    Text(static_cast<int>(std::min<int64_t>(authorAt, INT_MAX)), top + 4, LevelAuthor);
    SetCol(0, 200, 255);
    Text(4, top + 34, LevelDesc);
    if (LevelClock != NoTime && deadfor == 0) {
        int64_t bonus = static_cast<int64_t>(LevelClock) - LevelStart;
        SetCol(100, 255, 100, 1);
        if (bonus < 0) {
            bonus = 0;
            SetCol(255, 0, 0, 1);  // the par time has run out
        }
        Text(JScrw - 288, top + 34, "Speed Bonus " + std::to_string(bonus), 2, 0);
    }
    SetCol(255, 0, 0, 1);
    Text(JScrw - 288, top + 4, "Press " + KeyName(KeyV[RestartSlot]) + " To Restart", 2, 0);
}

// Ten digits, zero-padded, over two half-transparent black shadows.
void ScoreReadout() {
    pf::SetImageFont(Font[1]);
    const std::string digits = "000000000" + std::to_string(score);
    const std::string text = "Score " + digits.substr(digits.size() - 10);
    SetCol(0, 0, 0, 0.5f);
    Text(JScrw - 5, 3, text, 2, 0);
    Text(JScrw - 3, 5, text, 2, 0);
    SetCol(150, 255, 150, 1);
    Text(JScrw - 4, 4, text, 2, 0);
}

// One half-size player per spare life, right to left under the score.
void LivesRow() {
    ResetDraw();
    SetSize(0.5f);
    const int count = pla->lives;
    for (int n = 1; n <= count; ++n) drawimg(Ledgekid, JScrw - 8 - 32 * n, 32, 0, 1);
}

struct ItemLook {
    int r, g, b;
    int frame;
};

// Inventory contents 1..6 are the key colours, 7 the jetpack. The row has its
// own tints: orange and cyan differ a little from the map's keys and doors.
const ItemLook kItems[8] = {
    {0, 0, 0, -1},
    {255, 50, 50, KeyFrame},
    {255, 180, 50, KeyFrame},
    {50, 255, 50, KeyFrame},
    {50, 180, 255, KeyFrame},
    {50, 50, 255, KeyFrame},
    {255, 50, 255, KeyFrame},
    {255, 255, 255, JetpackFrame},
};

// Each item turns like a coin, a slot 45 degrees behind its right neighbour.
// Drawn past drawimg: the row is centred on its slots and counts on no budget.
void DrawItem(int m, int item) {
    SetSize(static_cast<float>(static_cast<double>(0.7f) * SinDeg(45 * m + 4 * levang)), 0.7f);
    if (item < 1 || item > HoldJetpack) return;
    const ItemLook& look = kItems[item];
    const int x = JScrw - 48 * m, y = JScrh - stripes / 4;
    SetCol(look.r, look.g, look.b);
    pf::DrawImage(bg[LevelBGUse], static_cast<float>(x), static_cast<float>(y), look.frame);
    if (item == HoldJetpack) {
        SetSize(1);
        Text(x, y + 12, "[" + KeyName(KeyV[UseSlot]) + "]", 1, 0);
    }
}

// One jetpack per press of the use control: the latch is cleared only by a
// status bar frame that finds the control released.
void UseJetpack(yer& p, int m, int item) {
    if (item != HoldJetpack || !PlayKey(ActUse, p.cont) || UseLatch != 0 || JetTime >= JetpackRefuelBelow) return;
    UseLatch = 1;
    JetTime = JetpackFrames;
    p.hold[m] = 0;
    PlaySFX(SfxJetStart, 1, 1, 0);
}

void InventoryRow() {
    yer& p = *pla;
    ResetDraw();
    if (!PlayKey(ActUse, p.cont)) UseLatch = 0;
    pf::SetImageFont(Font[3]);
    for (int m = 1; m <= 5; ++m) {
        const int item = p.hold[m];
        DrawItem(m, item);
        UseJetpack(p, m, item);
    }
    ResetDraw();
}

}  // namespace

void StatusBar() {
    BottomStrip();
    ScoreReadout();
    LivesRow();
    InventoryRow();
}

}  // namespace hv
