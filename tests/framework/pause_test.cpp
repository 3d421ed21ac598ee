#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "test_frame_support.h"
#include "test_support.h"

namespace {

using WaitingBackend = testing_support::EscReleasingBackend;

using frametest::Event;
using frametest::TextCalls;
using pf::DrawKind;
using pf::InputKind;

WaitingBackend& UseWaiting() {
    auto b = std::make_unique<WaitingBackend>();
    WaitingBackend& ref = *b;
    pf::SetBackend(std::move(b));
    pf::ResetPlatform();
    frametest::ResetFramework();
    hv::InGame = 1;
    return ref;
}

// A play loop: draws a frame, ends it with fps, stops on 99 or after `frames`.
struct PlayLoop {
    int frames = 0;
    int result = 0;
    void Run(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            ++frames;
            hv::CLS3d(1);
            pf::DrawRect(1, 2, 3, 4);
            int r = hv::fps(60, 0, 0);
            if (r != 0) {
                result = r;
                if (r == 99) return;
            }
        }
    }
};

std::vector<pf::DrawCall> SnapshotDraws(const std::vector<pf::DrawCall>& calls, int w, int h) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == DrawKind::Image && c.w == w && c.h == h) out.push_back(c);
    return out;
}

TEST(Pause, EscInPlayOpensTheMenuAndDownThenConfirmQuits) {
    WaitingBackend& h = UseWaiting();
    h.Script(3, {InputKind::KeyDown, 27});  // held until the player lets go in the wait
    h.escReleases = 1;
    h.ScriptKey(6, 40);   // Down: "Quit"
    h.ScriptKey(9, 32);   // Space confirms
    std::vector<int> inGame;
    std::vector<pf::DrawCall> lastMenuFrame;
    h.onFrame = [&](int f) {
        inGame.push_back(hv::InGame);
        if (hv::InGame == 2) lastMenuFrame = h.LastFrame();
        return f < 100;
    };
    PlayLoop loop;
    loop.Run(50);
    EXPECT_EQ(loop.result, 99);
    EXPECT_EQ(loop.frames, 4);  // the play loop stood still during the menu
    EXPECT_EQ(hv::InGame, 1);
    ASSERT_GE(inGame.size(), 8u);
    EXPECT_EQ(inGame[0], 1);
    EXPECT_EQ(inGame[3], 2);  // the menu's first frame
    // The frame in which Quit was chosen was completed and shown, highlighted.
    auto quit = TextCalls(lastMenuFrame, "Quit");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0].r, 255);
    EXPECT_EQ(quit[0].b, 0);
    EXPECT_FLOAT_EQ(quit[0].x, 158);
    EXPECT_FLOAT_EQ(quit[0].y, 480);
    auto cont = TextCalls(lastMenuFrame, "Continue");
    ASSERT_EQ(cont.size(), 1u);
    EXPECT_EQ(cont[0].b, 255);
    EXPECT_FLOAT_EQ(cont[0].x, 138);
    EXPECT_FLOAT_EQ(cont[0].y, 420);
}

TEST(Pause, EscRightAfterOpeningContinues) {
    WaitingBackend& h = UseWaiting();
    h.Script(1, {InputKind::KeyDown, 27});
    h.Script(4, {InputKind::KeyDown, 27});  // pressed again in the menu
    h.escReleases = 2;
    h.onFrame = [](int f) { return f < 100; };
    std::vector<int> results;
    for (int i = 0; i < 10; ++i) results.push_back(hv::fps(60, 0, 0));
    EXPECT_EQ(results[1], 1);  // the call that ran the menu hands on Continue
    for (int i = 0; i < 10; ++i)
        if (i != 1) {
            EXPECT_EQ(results[i], 0) << i;
        }
    EXPECT_EQ(hv::InGame, 1);
}

TEST(Pause, MenuDrawsTheTurningSnapshotTitleCopiesAndPanel) {
    WaitingBackend& h = UseWaiting();
    hv::MyScrw = 1024;
    hv::MyScrh = 768;
    h.Script(1, {InputKind::KeyDown, 27});
    h.escReleases = 1;
    std::vector<std::vector<pf::DrawCall>> frames;
    h.onFrame = [&](int f) {
        if (f >= 2) frames.push_back(h.LastFrame());
        return f < 5;
    };
    EXPECT_THROW(PlayLoop().Run(50), pf::HeadlessStop);
    ASSERT_GE(frames.size(), 2u);
    const auto& first = frames[0];
    ASSERT_EQ(first[0].kind, DrawKind::Cls);
    auto snap = SnapshotDraws(first, 1024, 768);
    ASSERT_EQ(snap.size(), 1u);
    EXPECT_FLOAT_EQ(snap[0].x, 640);
    EXPECT_FLOAT_EQ(snap[0].y, 480);
    EXPECT_NEAR(snap[0].rotation, 0.1f, 1e-5);
    EXPECT_NEAR(snap[0].scaleX, 1.5f + 0.5f * std::sin(0.4 * M_PI / 180), 1e-5);
    EXPECT_NEAR(snap[0].scaleY, 1.5f + 0.5f * std::sin(0.52 * M_PI / 180), 1e-5);

    auto copies = TextCalls(first, hv::GameName);
    ASSERT_EQ(copies.size(), 180u);
    for (int n = 1; n <= 180; ++n) EXPECT_NEAR(copies[n - 1].rotation, 0.1f + 2 * n, 1e-3) << n;
    for (const auto& c : copies) {
        EXPECT_FLOAT_EQ(c.alpha, 0.4f);
        EXPECT_EQ(c.r % 50, 0);
        EXPECT_GE(c.r, 50);
    }
    // Copies keep their places and colours from frame to frame; only the turn changes.
    auto next = TextCalls(frames[1], hv::GameName);
    ASSERT_EQ(next.size(), 180u);
    for (size_t i = 0; i < 180; ++i) {
        EXPECT_EQ(next[i].r, copies[i].r);
        EXPECT_EQ(next[i].g, copies[i].g);
        EXPECT_EQ(next[i].b, copies[i].b);
        EXPECT_NEAR(next[i].rotation - copies[i].rotation, 0.1f, 1e-3);
    }

    // The panel: 128..341 across, 360..600 down on 1280 by 960.
    bool panel = false;
    for (const auto& c : first)
        if (c.kind == DrawKind::Rect && c.x == 128 && c.y == 360 && c.w == 213 && c.h == 240 && c.alpha == 0.5f)
            panel = true;
    EXPECT_TRUE(panel);
}

TEST(Pause, HoldingDownMovesOnceAndHeldConfirmWaitsForARelease) {
    WaitingBackend& h = UseWaiting();
    // X (jump left) already held in play when Esc comes.
    h.Script(0, {InputKind::KeyDown, 88});
    h.Script(1, {InputKind::KeyDown, 27});
    h.escReleases = 1;
    h.Script(5, {InputKind::KeyUp, 88});
    h.ScriptKey(7, 40, 10);  // Down held for ten frames
    h.ScriptKey(20, 88);     // X again: confirms
    int menuFrames = 0;
    h.onFrame = [&](int f) {
        if (hv::InGame == 2) ++menuFrames;
        return f < 100;
    };
    PlayLoop loop;
    loop.Run(50);
    EXPECT_EQ(loop.result, 99);
    EXPECT_GE(menuFrames, 19);  // nothing confirmed while X stayed held from play
}

TEST(Pause, JumpRightAndUseDoNothing) {
    WaitingBackend& h = UseWaiting();
    h.Script(1, {InputKind::KeyDown, 27});
    h.escReleases = 1;
    h.ScriptKey(4, 67);   // C: jump right
    h.ScriptKey(6, 86);   // V: use
    h.ScriptKey(8, 82);   // R: the restart binding confirms
    h.onFrame = [](int f) { return f < 100; };
    int result = 0;
    int calls = 0;
    while (result == 0 && calls < 30) {
        result = hv::fps(60, 0, 0);
        ++calls;
    }
    EXPECT_EQ(result, 1);
    // R came in with frame 8: the menu's ninth frame confirmed, then play's own frame showed.
    EXPECT_EQ(h.Frames(), 10);
}

TEST(Pause, FrameSkippingOpensTheMenuOnTheNextDrawnFrame) {
    WaitingBackend& h = UseWaiting();
    hv::Options[7] = 1;
    hv::SkipDraw = 1;
    h.Script(0, {InputKind::KeyDown, 27});
    h.escReleases = 1;
    int opened = 0;
    h.onFrame = [&](int f) {
        if (hv::InGame == 2 && opened == 0) opened = f;
        return f < 3;
    };
    hv::fps(60, 0, 0);  // skipped: Esc is not looked at
    EXPECT_EQ(hv::SkipDraw, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_THROW(hv::fps(60, 0, 0), pf::HeadlessStop);
    EXPECT_GT(opened, 0);
}

TEST(Pause, SnapshotSurvivesADisplayReopenByApply) {
    WaitingBackend& h = UseWaiting();
    pf::Graphics(1024, 768, 0);
    pf::SetVirtualResolution(1280, 960);
    hv::MyScrw = 1024;
    hv::MyScrh = 768;
    hv::FirstRun = 1;  // in play: the display was set up once already
    hv::Options[hv::OptWidth] = 800;  // the size chosen in the panel
    hv::Options[hv::OptHeight] = 600;
    int reopened = 0;
    hv::hooks.loadGame = [&] {  // the game's assets, once the display is open again
        EXPECT_EQ(h.width, 800);
        EXPECT_EQ(hv::MyScrw, 800);
        ++reopened;
    };
    h.Script(1, {InputKind::KeyDown, 27});
    h.escReleases = 2;
    h.ScriptKey(3, 9);  // Tab over the menu
    frametest::MoveMouseTo(h, 15, 25, 20 + 265);
    Event(h, 15, InputKind::MouseDown, 1);
    Event(h, 16, InputKind::MouseUp, 1);
    h.Script(25, {InputKind::KeyDown, 27});  // Esc: Continue
    int snapshotsAfter = 0;
    h.onFrame = [&](int f) {
        if (reopened && hv::InGame == 2) snapshotsAfter += SnapshotDraws(h.LastFrame(), 1024, 768).size() == 1;
        return f < 100;
    };
    int result = 0;
    for (int i = 0; i < 5 && result == 0; ++i) result = hv::fps(60, 0, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(reopened, 1);
    EXPECT_GT(snapshotsAfter, 3);  // still drawn at the size it was grabbed at
}

TEST(Pause, MovesWrapUpWinsAndEscTakesTheSelection) {
    // Keys pressed in the menu (from frame 3 on, the latch long cleared), then Esc.
    struct Press {
        int frame, key;
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int escAt;
        int result;
    };
    const Case cases[] = {
        {"Up from Continue wraps to Quit", {{3, 38}}, 6, 99},
        {"W, the editor's up, moves as well", {{3, 87}}, 6, 99},
        {"Up and Down together move up", {{3, 38}, {3, 40}}, 6, 99},
        {"Down twice wraps back to Continue", {{3, 40}, {5, 83}}, 8, 1},
        {"Nothing pressed: Esc continues", {}, 6, 1},
        {"Space and Esc in one frame agree", {{3, 40}, {6, 32}}, 6, 99},
    };
    for (const Case& c : cases) {
        WaitingBackend& h = UseWaiting();
        h.Script(1, {InputKind::KeyDown, 27});
        h.escReleases = 2;
        for (const Press& p : c.presses) h.ScriptKey(p.frame, p.key);
        h.Script(c.escAt, {InputKind::KeyDown, 27});
        h.onFrame = [](int f) { return f < 100; };
        int result = 0;
        for (int i = 0; i < 5 && result == 0; ++i) result = hv::fps(60, 0, 0);
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST(Pause, PlayDoesNotGoOnWithTheMenusFixedSequence) {
    WaitingBackend& h = UseWaiting();
    hv::JScrw = 1280;
    hv::JScrh = 960;
    h.Script(1, {InputKind::KeyDown, 27});
    h.Script(4, {InputKind::KeyDown, 27});
    h.escReleases = 2;
    h.onFrame = [](int f) { return f < 100; };
    int result = 0;
    for (int i = 0; i < 5 && result == 0; ++i) result = hv::fps(60, 0, 0);
    ASSERT_EQ(result, 1);
    std::vector<int> afterPause;
    for (int i = 0; i < 8; ++i) afterPause.push_back(pf::Rand(0, 1000000));
    // Where the menu's last frame left the generator.
    pf::SeedRnd(37171650);
    for (int n = 1; n <= 180; ++n) {
        for (int k = 0; k < 3; ++k) pf::Rand(1, 5);
        pf::Rand(0, 960);
        pf::Rand(0, 1280);
    }
    std::vector<int> fixed;
    for (int i = 0; i < 8; ++i) fixed.push_back(pf::Rand(0, 1000000));
    EXPECT_NE(afterPause, fixed);
}

}  // namespace
