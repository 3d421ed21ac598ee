/*
 * Drives hv::fps, the per-frame routine, through the pf headless backend and checks its pacing,
 * input sampling, overlays and screenshot handling. Tests script input events and keys against the
 * Headless clock and call fps one or more times. They then read hv globals, the calls of the last
 * presented frame, counted file writes or the log. Comments, score popups and the debug panel are
 * checked by position, colour and lifetime, and frame skipping by what it draws and presents.
 * ScreenshotTest points the data root at a temporary tree and opens the log so that F11's output
 * can be read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/log.h"
#include "framework/startup.h"
#include "test_frame_support.h"
#include "test_support.h"

namespace {

using frametest::Event;
using frametest::Fresh;
using frametest::TextCalls;
using pf::DrawKind;
using pf::InputKind;

// Keeps only rectangle draws, which here are the backing boxes behind comments.
std::vector<pf::DrawCall> Rects(const std::vector<pf::DrawCall>& calls) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == DrawKind::Rect) out.push_back(c);
    return out;
}

TEST(Fps, SteadySixteenMillisecondFramesSettleAtSixty) {
    pf::Headless& h = Fresh();
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        hv::fps(60, 0, 0);
        seen.push_back(hv::FramesPerSec);
        EXPECT_EQ(hv::Frametook, 16);
    }
    // The sequence fits each call moving FramesPerSec a truncated third of the way toward 1000 /
    // 16 = 62. For example, 0 + 62 / 3 = 20 and 20 + 42 / 3 = 34. At 60 the gap of 2 gives a step
    // of 0, so the value stays there.
    EXPECT_EQ(seen, (std::vector<int>{20, 34, 43, 49, 53, 56, 58, 59, 60, 60, 60, 60}));
    // Each call advances the headless clock by exactly 16 ms.
    EXPECT_EQ(h.Clock(), 12 * 16);
}

// With flipMillis 0 a frame takes 15 ms instead of 16. The same steps toward 1000 / 15 = 66 stop
// at 64, where the gap of 2 again truncates to 0.
TEST(Fps, FifteenMillisecondFramesSettleAtSixtyFour) {
    pf::HeadlessOptions opt;
    opt.flipMillis = 0;
    Fresh(opt);
    for (int i = 0; i < 30; ++i) hv::fps(60, 0, 0);
    EXPECT_EQ(hv::Frametook, 15);
    EXPECT_EQ(hv::FramesPerSec, 64);
}

// 30 ms of work has already passed the 60 fps target, yet fps still sleeps once, so the music hook
// runs at 31 and the frame is counted as 32 ms.
TEST(Fps, SlowFrameStillSleepsOnceBeforeTheMusicTick) {
    pf::Headless& h = Fresh();
    int tickAt = -1;
    hv::hooks.musicPlay = [&] { tickAt = h.Clock(); };
    h.AdvanceClock(30);
    hv::fps(60, 0, 0);
    EXPECT_EQ(tickAt, 31);  // 30 of work, one sleep
    EXPECT_EQ(hv::Frametook, 32);
    // On a quick frame the music tick comes only once the pacing target has passed.
    hv::fps(60, 0, 0);
    EXPECT_EQ(tickAt, 32 + 15);
}

// LastFrame lies far ahead of the clock, as if the clock had stepped back. fps must still return
// within a few milliseconds instead of waiting out the difference.
TEST(Fps, ClockSteppingBackwardsDoesNotStallTheWait) {
    pf::Headless& h = Fresh();
    hv::LastFrame = h.Clock() + 100000;
    hv::fps(60, 0, 0);
    EXPECT_LT(h.Clock(), 10);
    EXPECT_GE(hv::FramesPerSec, 0);
}

// The pointer is icon frame 63 of CommonIconsF, recorded 12 pixels right of and below the mouse.
// The third argument turns it on for that one frame, and OptionScreen turns it on as well. With
// both flags set, a 60 fps frame still takes 16 ms.
TEST(Fps, PointerArgumentOnlyChangesThePointer) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    frametest::MoveMouseTo(h, 0, 100, 200);
    auto pointers = [&] {
        int n = 0;
        for (const auto& c : h.LastFrame())
            if (c.kind == DrawKind::Image && c.image == hv::CommonIconsF && c.frame == 63) {
                EXPECT_FLOAT_EQ(c.x, 112);
                EXPECT_FLOAT_EQ(c.y, 212);
                ++n;
            }
        return n;
    };
    hv::fps(250, 0, 0);
    EXPECT_EQ(pointers(), 0);
    int clock = h.Clock();
    hv::fps(60, 1, 1);
    EXPECT_EQ(pointers(), 1);
    EXPECT_EQ(h.Clock() - clock, 16);
    hv::fps(60, 1, 0);
    EXPECT_EQ(pointers(), 0);
    hv::OptionScreen = 1;  // the overlay wants the pointer
    hv::fps(60, 0, 0);
    EXPECT_EQ(pointers(), 1);
    // The sample is the truncated virtual position, the previous one kept.
    EXPECT_EQ(hv::mx, 100);
    EXPECT_EQ(hv::my, 200);
    // The move is scripted at the current frame count, so the next fps call samples it.
    frametest::MoveMouseTo(h, h.Frames(), 30.7f, 40.2f);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::mx, 30);
    EXPECT_EQ(hv::my, 40);
    // wx and wy hold the previous frame's sample, which is the earlier position 100, 200.
    EXPECT_EQ(hv::wx, 100);
    EXPECT_EQ(hv::wy, 200);
}

// A button pressed and released before the frame, and one that was only pressed, both count as
// hits. mh1, mh2 and the raw copies are 1 for that frame and 0 on the next.
TEST(Fps, MouseHitsAreSampledAndKept) {
    pf::Headless& h = Fresh();
    Event(h, 0, InputKind::MouseDown, 1);
    Event(h, 0, InputKind::MouseUp, 1);
    Event(h, 0, InputKind::MouseDown, 2);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::mh1, 1);
    EXPECT_EQ(hv::mh2, 1);
    EXPECT_EQ(hv::MouseHitRaw1, 1);
    EXPECT_EQ(hv::MousehitRaw2, 1);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::mh1, 0);
    EXPECT_EQ(hv::MousehitRaw2, 0);
}

TEST(Fps, CommentShowsYellowThenDarkAndGoesAfter180Frames) {
    pf::Headless& h = Fresh();
    hv::AddComment("Saved Screenshot", 1);
    ASSERT_EQ(hv::comments.Count(), 1);
    EXPECT_EQ(hv::comments.First()->tick, 0);
    for (int frame = 1; frame <= 181; ++frame) {
        hv::fps(60, 0, 0);
        auto texts = TextCalls(h.LastFrame(), "Saved Screenshot");
        if (frame == 181) {
            EXPECT_TRUE(texts.empty());
            break;
        }
        ASSERT_EQ(texts.size(), 1u) << frame;
        auto rects = Rects(h.LastFrame());
        ASSERT_EQ(rects.size(), 1u) << frame;
        bool fresh = frame < 60;
        EXPECT_EQ(rects[0].r, 255 * fresh);
        EXPECT_EQ(rects[0].g, 255 * fresh);
        EXPECT_EQ(rects[0].b, 0);
        EXPECT_FLOAT_EQ(rects[0].alpha, 0.7f);
        EXPECT_FLOAT_EQ(rects[0].y, 944);
        EXPECT_FLOAT_EQ(rects[0].w, static_cast<float>(texts[0].w));
        EXPECT_EQ(texts[0].r, fresh ? 0 : 255) << frame;
        EXPECT_FLOAT_EQ(texts[0].alpha, 1);
        EXPECT_FLOAT_EQ(texts[0].x, 0);
        EXPECT_FLOAT_EQ(texts[0].y, 944);
    }
    EXPECT_EQ(hv::comments.Count(), 0);
}

// With JScrh 900 the oldest row sits at 884, 16 above the bottom, and the newer one 14 higher at
// 870. After the older comment's 180th frame it is gone and the newer one drops to 884.
TEST(Fps, NewerCommentsStackAboveAndMoveDownWhenTheOldestGoes) {
    pf::Headless& h = Fresh();
    hv::JScrh = 900;
    hv::AddComment("older", 1);
    hv::fps(60, 0, 0);
    hv::AddComment("newer", 1);
    for (int i = 2; i <= 180; ++i) {
        hv::fps(60, 0, 0);
        ASSERT_EQ(TextCalls(h.LastFrame(), "older").size(), 1u);
        EXPECT_FLOAT_EQ(TextCalls(h.LastFrame(), "older")[0].y, 884);
        EXPECT_FLOAT_EQ(TextCalls(h.LastFrame(), "newer")[0].y, 870);
    }
    hv::fps(60, 0, 0);
    EXPECT_TRUE(TextCalls(h.LastFrame(), "older").empty());
    ASSERT_EQ(TextCalls(h.LastFrame(), "newer").size(), 1u);
    EXPECT_FLOAT_EQ(TextCalls(h.LastFrame(), "newer")[0].y, 884);
}

// Skipping presents only 90 of the 180 frames, yet the comment still expires, so its age counts
// fps calls rather than presented frames.
TEST(Fps, CommentsAgeOnSkippedFramesToo) {
    pf::Headless& h = Fresh();
    hv::Options[7] = 1;
    hv::AddComment("x", 1);
    for (int i = 0; i < 180; ++i) hv::fps(60, 0, 0);
    EXPECT_EQ(hv::comments.Count(), 0);
    EXPECT_EQ(h.Frames(), 90);
}

// Gimme adds to score at once and starts a popup centred on the point, rising 0.25 pixels and
// fading 1/120 per frame. Frame 1 has y = 480 - 0.25 = 479.75, truncated to 479, and alpha
// 119/120. Frame 120 has y = 480 - 30 = 450 and alpha 0.
TEST(Fps, ScorePopupRisesFadesAndGoesAfter120Frames) {
    pf::Headless& h = Fresh();
    hv::score = 5;
    hv::Gimme(100, 640, 480, 255, 255, 0);
    EXPECT_EQ(hv::score, 105);
    // The expected offsets are measured with image font 0.
    pf::SetImageFont(0);
    int w = pf::TextWidth("100"), th = pf::TextHeight("100");
    for (int frame = 1; frame <= 121; ++frame) {
        hv::fps(60, 0, 0);
        auto texts = TextCalls(h.LastFrame(), "100");
        if (frame == 121) {
            EXPECT_TRUE(texts.empty());
            break;
        }
        ASSERT_EQ(texts.size(), 1u) << frame;
        const pf::DrawCall& t = texts[0];
        if (frame == 1) {
            EXPECT_FLOAT_EQ(t.x, 640.0f - w / 2);
            EXPECT_FLOAT_EQ(t.y, 479.0f - th / 2);
            EXPECT_FLOAT_EQ(t.alpha, 119.0f / 120);
            EXPECT_EQ(t.r, 255);
            EXPECT_EQ(t.g, 255);
            EXPECT_EQ(t.b, 0);
        }
        if (frame == 120) {
            EXPECT_FLOAT_EQ(t.y, 450.0f - th / 2);
            EXPECT_FLOAT_EQ(t.alpha, 0);
        }
    }
    EXPECT_EQ(hv::scoreget.Count(), 0);
    EXPECT_EQ(hv::score, 105);
}

// The popup is placed relative to scrx, scry and truncated toward zero, so -3.5 becomes -3 rather
// than -4, and 10.75 becomes 10.
TEST(Fps, PopupPositionIsTruncatedTowardZeroRelativeToTheCamera) {
    pf::Headless& h = Fresh();
    hv::scrx = 9.25f;    // 20 - 9.25 = 10.75
    hv::scry = 3.25f;    // 0 - 0.25 - 3.25 = -3.5
    hv::Gimme(-7, 20, 0, 10, 20, 30);
    EXPECT_EQ(hv::score, -7);
    hv::fps(60, 0, 0);
    auto texts = TextCalls(h.LastFrame(), "-7");
    ASSERT_EQ(texts.size(), 1u);
    pf::SetImageFont(0);
    EXPECT_FLOAT_EQ(texts[0].x, 10.0f - pf::TextWidth("-7") / 2);
    EXPECT_FLOAT_EQ(texts[0].y, -3.0f - pf::TextHeight("-7") / 2);
}

// Tab (key 9) toggles OptionScreen and writes Setup.ini. Two hits before one frame toggle and
// write only once. The 0 on the idle frame shows that writes.Count reports writes made since its
// previous call.
TEST(Fps, TwoTabHitsBetweenFramesToggleOnceAndWriteOnce) {
    pf::Headless& h = Fresh();
    testing_support::FileWrites writes({hv::Paths.files});
    for (int i = 0; i < 2; ++i) {
        Event(h, 0, InputKind::KeyDown, 9);
        Event(h, 0, InputKind::KeyUp, 9);
    }
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::OptionScreen, 1);
    EXPECT_EQ(writes.Count("Setup.ini"), 1);
    hv::fps(60, 0, 0);
    EXPECT_EQ(writes.Count("Setup.ini"), 0);
    h.ScriptKey(h.Frames(), 9);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::OptionScreen, 0);
    EXPECT_EQ(writes.Count("Setup.ini"), 1);
}

// Key 123 toggles DebugMode once per hit, and the mode stays set on frames without a hit.
TEST(Fps, F12TogglesTheDebugPanel) {
    pf::Headless& h = Fresh();
    hv::DrawMax[1] = 1234;
    h.ScriptKey(0, 123);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::DebugMode, 1);
    EXPECT_EQ(TextCalls(h.LastFrame(), "Hit F12 to remove this").size(), 1u);
    EXPECT_EQ(TextCalls(h.LastFrame(), "Drawn Images : 0/1234").size(), 1u);
    EXPECT_EQ(TextCalls(h.LastFrame(), "Collection : 0").size(), 1u);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::DebugMode, 1);
    h.ScriptKey(h.Frames(), 123);
    hv::fps(60, 0, 0);
    EXPECT_EQ(hv::DebugMode, 0);
    EXPECT_TRUE(TextCalls(h.LastFrame(), "Hit F12 to remove this").empty());
}

// The FPS row shows the 57 that was set before the call. Each row is drawn at x 2 and scale 1.5,
// in white, at full alpha.
TEST(Fps, DebugPanelRowsStandWhereTheyShould) {
    pf::Headless& h = Fresh();
    hv::DebugMode = 1;
    hv::FramesPerSec = 57;
    hv::DrawMax[1] = 11;
    hv::DrawMax[2] = 22;
    hv::DrawMax[3] = 33;
    hv::DrawCount[2] = 2;
    hv::DrawCount[3] = 3;
    hv::fps(60, 0, 0);
    const std::pair<std::string, float> rows[] = {
        {"57", 2},
        {"Collection : 0", 40},
        {"Drawn Images : 0/11", 80},
        {"Drawn Glow : 2/22", 100},
        {"Drawn Particles : 3/33", 120},
        {"Hit F12 to remove this", 150},
    };
    for (const auto& [text, y] : rows) {
        auto calls = TextCalls(h.LastFrame(), text);
        ASSERT_EQ(calls.size(), 1u) << text;
        EXPECT_FLOAT_EQ(calls[0].x, 2) << text;
        EXPECT_FLOAT_EQ(calls[0].y, y) << text;
        EXPECT_FLOAT_EQ(calls[0].scaleX, 1.5f) << text;
        EXPECT_FLOAT_EQ(calls[0].scaleY, 1.5f) << text;
        EXPECT_EQ(calls[0].r + calls[0].g + calls[0].b, 765) << text;
        EXPECT_FLOAT_EQ(calls[0].alpha, 1) << text;
    }
    // The memory figure varies, so that row is matched by prefix and must sit at y 60, between
    // Collection and Drawn Images.
    int memory = 0;
    for (const auto& c : h.LastFrame())
        if (c.kind == DrawKind::Text && c.text.rfind("Used Memory : ", 0) == 0) {
            EXPECT_FLOAT_EQ(c.y, 60);
            ++memory;
        }
    EXPECT_EQ(memory, 1);
}

// Debug panel, options screen, comment, popup and pointer are all drawn, yet fps still leaves the
// default draw state. Settings made before one call therefore do not reach the next frame.
TEST(Fps, NextFrameStartsFromTheDefaultDrawState) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    hv::DebugMode = 1;
    hv::OptionScreen = 1;
    hv::optin = 20;
    hv::AddComment("note", 1);
    hv::Gimme(10, 50, 50, 1, 2, 3);
    hv::SetRot(45);
    hv::SetSize(3, 2);
    hv::SetCol(9, 9, 9, 0.3f);
    hv::Blend(3);
    hv::fps(60, 0, 1);
    ASSERT_EQ(TextCalls(h.LastFrame(), "note").size(), 1u);
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_EQ(pf::GetRotation(), 0.0f);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    EXPECT_EQ(pf::GetAlpha(), 1.0f);
    EXPECT_EQ(pf::GetBlend(), pf::ALPHABLEND);
}

// While Options[7] is on, SkipDraw alternates on each call, and only the calls with 0 present a
// frame: 6 calls give 3 frames. With skipping off every call presents one, making 3 + 4 = 7.
TEST(Fps, FrameSkippingShowsEverySecondFrame) {
    pf::Headless& h = Fresh();
    hv::Options[7] = 1;
    std::vector<int> phases;
    for (int i = 0; i < 6; ++i) {
        phases.push_back(hv::SkipDraw);
        hv::fps(60, 0, 0);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(h.Frames(), 3);
    hv::Options[7] = 0;
    for (int i = 0; i < 4; ++i) hv::fps(60, 0, 0);
    EXPECT_EQ(h.Frames(), 7);
}

TEST(Fps, AltF4AndCloseRequestsQuitOnlyOutsideTheEditor) {
    // The data root is set before Fresh so that Finish can write its settings file into the
    // temporary tree.
    testing_support::TempTree tree;  // Finish writes the settings file
    hv::SetDataRoot(tree.Root());
    pf::Headless& h = Fresh();
    int finishes = 0;
    // A quit runs Finish, which ends the run by throwing FinishExit.
    auto frame = [&] {
        try {
            hv::fps(60, 0, 0);
        } catch (const hv::FinishExit&) {
            ++finishes;
        }
    };
    // Key 164 is Alt and key 115 is F4. In edit mode neither that combination nor a Quit event
    // ends the run over two frames.
    hv::EditMode = 1;
    Event(h, 0, InputKind::KeyDown, 164);
    Event(h, 0, InputKind::KeyDown, 115);
    Event(h, 0, InputKind::Quit);
    frame();
    frame();
    EXPECT_EQ(finishes, 0);
    // Leaving the editor: the held close request ends the program at the next frame.
    Event(h, h.Frames(), InputKind::KeyUp, 115);
    hv::EditMode = 0;
    frame();
    EXPECT_EQ(finishes, 1);
    // A handled request does not end the run a second time on the following frame.
    frame();
    EXPECT_EQ(finishes, 1);
    // Right Alt with F4 quits as well.
    Event(h, h.Frames(), InputKind::KeyUp, 164);
    Event(h, h.Frames(), InputKind::KeyDown, 165);
    Event(h, h.Frames(), InputKind::KeyDown, 115);
    // The quit window (the frame after this one) forgets held keys and waits for one.
    Event(h, h.Frames() + 2, InputKind::KeyDown, 65);
    frame();
    EXPECT_EQ(finishes, 2);
}

TEST(Fps, MusicHookRunsOncePerCall) {
    Fresh();
    int ticks = 0;
    hv::hooks.musicPlay = [&] { ++ticks; };
    for (int i = 0; i < 5; ++i) hv::fps(60, 0, 0);
    EXPECT_EQ(ticks, 5);
}

TEST(Screenshot, SfwRemovesTheTwelveCharacters) {
    EXPECT_EQ(hv::SFW("a#b'c,d`e.f\\g/h:i|j*k?l\""), "abcdefghijkl");
    // The colons of the time stamp are removed, while spaces, digits and brackets are kept.
    EXPECT_EQ(hv::SFW("Hopvane 2010 edition (Screenshot_05 Mar 2026_14:23:01)"),
              "Hopvane 2010 edition (Screenshot_05 Mar 2026_142301)");
    EXPECT_EQ(hv::SFW("plain (text) 123"), "plain (text) 123");
    EXPECT_EQ(hv::SFW(""), "");
}

// Each test starts from a fresh headless state with the data root at a temporary tree, the log
// open there and a 40x30 screen size.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = &Fresh();
        // Seeds the temporary tree with a file under Files before the data root is switched to it.
        tree.Write("Files/117/readme.txt", "");
        hv::SetDataRoot(tree.Root());
        // The log is opened after SetDataRoot, so it lands at Files/Debug.txt in the temporary
        // tree, which LogLines reads.
        hv::OpenLog();
        // The saved screenshot has this 40x30 size, which the PNG check compares.
        hv::MyScrw = 40;
        hv::MyScrh = 30;
    }
    void TearDown() override { hv::CloseLog(); }

    // Keeps only file names that start with the screenshot prefix, ignoring readme.txt and the
    // log.
    std::vector<std::string> Shots() {
        std::vector<std::string> out;
        for (const auto& n : pf::ReadDir(hv::Paths.files))
            if (n.rfind("Hopvane 2010 edition (Screenshot_", 0) == 0) out.push_back(n);
        return out;
    }
    // Closes the log before reading it and splits the text on newlines, dropping carriage returns.
    // A final piece with no newline is not returned.
    std::vector<std::string> LogLines() {
        hv::CloseLog();
        std::vector<std::string> lines;
        std::string text = tree.Read("Files/Debug.txt"), line;
        for (char c : text) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        return lines;
    }

    testing_support::TempTree tree;
    pf::Headless* h = nullptr;
};

TEST_F(ScreenshotTest, F11WritesTheFileLogsAndShowsTheComment) {
    // Taking stamps before and after the frame lets the name match even if the clock's second
    // rolls over during the save.
    std::string before = pf::CurrentDate() + "_" + pf::CurrentTime();
    h->ScriptKey(0, 122);
    hv::fps(60, 0, 0);
    std::string after = pf::CurrentDate() + "_" + pf::CurrentTime();

    auto shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    const std::string& name = shots[0];
    auto expected = [](const std::string& stamp) {
        return hv::SFW("Hopvane 2010 edition (Screenshot_" + stamp + ")") + ".png";
    };
    EXPECT_TRUE(name == expected(before) || name == expected(after)) << name;
    EXPECT_EQ(name.find(':'), std::string::npos);

    pf::Pixmap pm = pf::LoadPixmapPNG(hv::Paths.files + name);
    EXPECT_EQ(pm.width, 40);
    EXPECT_EQ(pm.height, 30);

    // The notice was shown on a frame of its own, then the frame itself.
    EXPECT_EQ(h->Frames(), 2);
    EXPECT_EQ(TextCalls(h->LastFrame(), "Saved Screenshot").size(), 1u);
    ASSERT_EQ(hv::comments.Count(), 1);

    auto lines = LogLines();
    const std::vector<std::string> tail = {"",
                                           "\tScreenshot",
                                           "\tGrabbing Screenshot",
                                           "\tSaving Screenshot : " + name,
                                           "\tSaved Screenshot 1",
                                           ""};
    ASSERT_GE(lines.size(), tail.size());
    // The log must end with exactly these six lines: blank, the three steps with the saved name,
    // the result 1, and blank.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(tail.size()), lines.end()), tail);
}

// The notice texts are centred on a 1600x900 virtual screen: x 800, and y 30 above and below 450.
TEST_F(ScreenshotTest, NoticeIsCentredOnTheVirtualScreen) {
    hv::JScrw = 1600;
    hv::JScrh = 900;
    h->ScriptKey(0, 122);
    h->onFrame = [&](int f) {
        if (f == 1) {
            auto a = TextCalls(h->LastFrame(), "Saving Screenshot");
            auto b = TextCalls(h->LastFrame(), "Sometimes, this takes a while!");
            EXPECT_EQ(a.size(), 1u);
            EXPECT_EQ(b.size(), 1u);
            if (a.size() == 1 && b.size() == 1) {
                // Width and height are truncated to int before halving, which matches how the
                // centred position was computed.
                EXPECT_FLOAT_EQ(a[0].x + static_cast<int>(a[0].w) / 2, 800);
                EXPECT_FLOAT_EQ(a[0].y + static_cast<int>(a[0].h) / 2, 420);
                EXPECT_FLOAT_EQ(b[0].x + static_cast<int>(b[0].w) / 2, 800);
                EXPECT_FLOAT_EQ(b[0].y + static_cast<int>(b[0].h) / 2, 480);
            }
        }
        return true;
    };
    hv::fps(60, 0, 0);
    EXPECT_EQ(h->Frames(), 2);
}

TEST_F(ScreenshotTest, FailedWriteIsLoggedAsZeroAndStillCommented) {
    // The directory does not exist, so the save fails.
    hv::Paths.files = tree.Root() + "/nowhere/";
    h->ScriptKey(0, 122);
    hv::fps(60, 0, 0);
    auto lines = LogLines();
    ASSERT_GE(lines.size(), 2u);
    // The second-to-last line is read because the log ends with an empty line.
    EXPECT_EQ(lines[lines.size() - 2], "\tSaved Screenshot 0");
    EXPECT_EQ(hv::comments.Count(), 1);
}

// An F11 hit on a skipped frame produces no file until the next drawn frame, which saves it and
// adds the comment.
TEST_F(ScreenshotTest, F11OnASkippedFrameWaitsForTheNextDrawnFrame) {
    hv::Options[7] = 1;
    hv::SkipDraw = 1;
    h->ScriptKey(0, 122);
    hv::fps(60, 0, 0);
    EXPECT_TRUE(Shots().empty());
    hv::fps(60, 0, 0);
    EXPECT_EQ(Shots().size(), 1u);
    EXPECT_EQ(hv::comments.Count(), 1);
}

}  // namespace
