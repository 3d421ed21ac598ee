// Shared set-up of the editor tests: the gameplay fixture's headless platform and
// data tree, the editor's default bindings, and scripted mouse and keys counted in
// frames from the editor's opening.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../game/game_fixture.h"
#include "editor/editor.h"
#include "editor/loop.h"
#include "framework/input_codes.h"

namespace edtest {

class EditorTest : public gametest::GameTest {
protected:
    std::function<void(int frame)> each;  // after every shown frame, counted from the opening
    int base = 0;

    void SetUp() override {
        GameTest::SetUp();
        using namespace hv;
        // The editor's controls (set 2): W A D S scroll, Z X previous and next tile,
        // Q box fill, E pick.
        const int keys[][2] = {{0, 87}, {3, 65}, {5, 68}, {8, 83}, {10, 90}, {11, 88}, {12, 81}, {13, 69}};
        for (const auto& k : keys) KeyV[20 + k[0]] = k[1];
        button = pf::CreateImage(64, 32, 2);
        LastFile.clear();
        LastLevel = 0;
        StringEdit = 0;
        showtitle = 0;
        ThumbFile.clear();
        ThumbLevel = 0;
        Begin();
    }

    void TearDown() override {
        hv::StickCount = 0;
        for (int& on : hv::StickOn) on = 0;
        GameTest::TearDown();
    }

    // Later script frames count from here.
    void Begin() { base = h->Frames(); }
    void Move(int f, float x, float y) { h->Script(base + f, {pf::InputKind::MouseMove, 0, x, y}); }
    void Down(int f, int button) { h->Script(base + f, {pf::InputKind::MouseDown, button}); }
    void Up(int f, int button) { h->Script(base + f, {pf::InputKind::MouseUp, button}); }
    void Press(int f, int key, int hold = 1) { h->ScriptKey(base + f, key, hold); }
    void Wheel(int f, float amount) { h->Script(base + f, {pf::InputKind::Wheel, 0, amount, 0}); }
    // A left click held for `hold` frames.
    void Click(int f, float x, float y, int hold = 2) {
        Move(f, x, y);
        Down(f + 1, 1);
        Up(f + 1 + hold, 1);
    }

    // Runs the editor until Esc, pressed in frame `escAt`. `each` sees the frame
    // count from the opening (1 after the first frame was shown).
    void Run(int escAt) {
        Press(escAt, 27, 2);
        const int from = base;
        h->onFrame = [this, from, escAt](int shown) {
            if (each) each(shown - from);
            return shown - from < escAt + 2000;
        };
        hv::Editor();
        h->onFrame = nullptr;
        Begin();
    }

    // Screen centre of cell c at the opening view (zoom 0.5, camera at 0).
    static float Mid(int c) { return static_cast<float>(c * 32 + 16); }
    static int& Cell(int x, int y) { return hv::LevEd[hv::MapIndex(x, y)]; }

    // Ends a test play that is under way: the player dies (or reaches the exit),
    // and play's own count ends the run two frames later.
    static void EndRun(bool exit) {
        if (hv::InGame != 1 || !hv::pla || hv::pla->dead != 0) return;
        hv::pla->dead = exit ? hv::DeadExit : 1;
        hv::deadfor = 118;
    }

    // Image draws of the current tile sheet's frame `frame` in the last shown frame.
    std::vector<pf::DrawCall> SheetDraws(int frame) const {
        std::vector<pf::DrawCall> out;
        for (const auto& c : gametest::ImageDraws(h->LastFrame(), hv::bg[hv::LevelBGUse]))
            if (c.frame == frame) out.push_back(c);
        return out;
    }
    bool TextShown(const std::string& text) const { return !gametest::TextDraws(h->LastFrame(), text).empty(); }
};

}  // namespace edtest
