// The command bar along the bottom of the screen: Test (or F5), Save, Finish
// (offered after a test run reached the exit, or while F4 is held), Load and Wipe.
#include <string>

#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/play.h"
#include "game/state.h"
#include "levels/loader.h"
#include "levels/packs.h"
#include "levels/writer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kF4 = pf::KEY_F4, kF5 = pf::KEY_F1 + 4;
constexpr int kPlainRows = 0, kPacked = 1;  // WriteLevel's two forms

void TestPlay() {
    DidComplete = 0;
    const float keptZoom = zoom, keptX = scrx, keptY = scry;
    PlayGame();  // EditMode is 1: one run of the editor's level
    scrx = keptX;
    scry = keptY;
    zoom = keptZoom;
    ed.GridReady = 0;
}

// Saving needs a pack to save into: with none chosen nothing is written.
void Store(int mode) {
    if (LastFile.empty()) {
        Notice("No level pack to save into.");
        return;
    }
    if (WriteLevel(LastFile, LastLevel, mode) != 0) Notice(WriteFailure());
    ThumbFile.clear();  // the chooser's picture of that level is out of date
    ed.GridReady = 0;
    GetLevs();
}

void TestButton() {
    int fire = DoButton("Test", JScrw - 78, JScrh - 34, 80, 255, 80, 4);
    if (fire == 0) fire = pf::KeyHit(kF5);
    if (fire != 0) TestPlay();
}

void SaveAndFinish() {
    if (DoButton("Save", JScrw - 78, JScrh - 68, 80, 180, 255, 4)) {
        DidComplete = 0;
        if (LevelPick("Save") == 1) Store(kPlainRows);
    }
    if (pf::KeyDown(kF4)) DidComplete = 1;
    if (DidComplete != 1) return;
    pf::Trace(std::to_string(LevelTook) + ":" + std::to_string(LevelEdClock));
    // The par follows the fastest run that reached the exit.
    if (LevelTook < LevelEdClock) LevelEdClock = LevelTook;
    if (DoButton("Finish", JScrw - 156, JScrh - 68, 80, 80, 255, 4)) {
        if (LevelPick("Save") == 1) Store(kPacked);
    }
}

void LoadButton() {
    if (!DoButton("Load", JScrw - 156, JScrh - 34, 80, 180, 255, 4)) return;
    DidComplete = 0;
    LevelEdClock = NoTime;
    LevelTook = NoTime;
    if (LevelPick("Load") != 1) return;
    GetLevel(LastFile, LastLevel);
    ed.GridReady = 0;
    GetLevs();
}

void WipeButton() {
    if (!DoButton("Wipe", JScrw - 234, JScrh - 34, 80, 180, 255, 4)) return;
    DidComplete = 0;
    CanBut = 1;  // one wipe per press
    for (int y = 0; y <= 250; ++y)
        for (int x = 0; x <= 250; ++x) LevEd[MapIndex(x, y)] = 0;
    LevelEdName = GimmeATitle();
    LevelEdClock = NoTime;
    LevelTook = NoTime;
    LastLevel = PastEveryLevel;
}

}  // namespace

void CommandBar() {
    ResetDraw();
    SetCol(60, 60, 60, 1);
    pf::DrawRect(0, static_cast<float>(JScrh - BarHeight), static_cast<float>(JScrw), BarHeight);
    usetitle = DrawWith1;
    TestButton();
    SaveAndFinish();
    LoadButton();
    WipeButton();
}

}  // namespace hv
