// The status bar: the level's texts with the speed bonus and the restart key,
// the score readout, the lives row, the spinning inventory and the jetpack's
// use latch; and when the bar runs at all.
#include <cmath>
#include <map>

#include "hud_fixture.h"

namespace {

using namespace hudtest;
using gametest::ImageDraws;
using gametest::Left;
using gametest::TextDraws;
using gametest::Top;

constexpr int KeyF11 = 122, KeyV_ = 86;

class StatusBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer();
        play.CurLevel = 3;
        LevelName = "Cold Feet";
        LevelAuthor = "Ana";
        LevelDesc = "Ice all the way down";
        LevelClock = NoTime;
        stripes = 120;
    }
    std::vector<pf::DrawCall> Bar() {
        return Capture([] { StatusBar(); });
    }
    // A key or jetpack taken goes into the highest-numbered empty slot.
    void PickUp(int item) {
        for (int m = 5; m >= 1; --m)
            if (pla->hold[m] == 0) {
                pla->hold[m] = item;
                return;
            }
    }
};

TEST_F(StatusBarTest, TheBarCarriesTheLevelsTextsInTheirColours) {
    const auto draws = Bar();
    const auto rects = Kind(draws, pf::DrawKind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].x, 0);
    EXPECT_FLOAT_EQ(rects[0].y, 900);
    EXPECT_FLOAT_EQ(rects[0].w, 1280);
    EXPECT_FLOAT_EQ(rects[0].h, 60);
    EXPECT_EQ(rects[0].r + rects[0].g + rects[0].b, 0);
    EXPECT_FLOAT_EQ(rects[0].alpha, 1);
    EXPECT_FLOAT_EQ(rects[0].scaleX, 1);

    pf::SetImageFont(Font[4]);
    struct Want { std::string text; int x, y, r, g, b; };
    const Want wants[] = {
        {"Level 3", 4, 904, 255, 255, 0},
        {"Cold Feet", pf::TextWidth("Level 3  ") + 4, 904, 255, 125, 0},
        {"Ana", pf::TextWidth("Level 3  Cold Feet    ") + 4, 904, 80, 255, 80},
        {"Ice all the way down", 4, 934, 0, 200, 255},
    };
    for (const Want& w : wants) {
        const auto t = TextDraws(draws, w.text);
        ASSERT_EQ(t.size(), 1u) << w.text;
        EXPECT_FLOAT_EQ(t[0].x, w.x) << w.text;
        EXPECT_FLOAT_EQ(t[0].y, w.y) << w.text;
        EXPECT_EQ(t[0].r, w.r) << w.text;
        EXPECT_EQ(t[0].g, w.g) << w.text;
        EXPECT_EQ(t[0].b, w.b) << w.text;
        EXPECT_FLOAT_EQ(t[0].alpha, 1) << w.text;
    }
    // The restart hint names the bound key and ends 288 pixels in from the right.
    const auto hint = TextDraws(draws, "Press R To Restart");
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(RightX(hint[0]), 992);
    EXPECT_FLOAT_EQ(hint[0].y, 904);
    EXPECT_EQ(hint[0].r, 255);
    EXPECT_EQ(hint[0].g, 0);
}

TEST_F(StatusBarTest, TheRestartHintFollowsTheBinding) {
    struct Case { int code; std::string text; };
    for (const Case& c : {Case{32, "Press Space To Restart"}, Case{0, "Press Y- To Restart"},
                          Case{331, "Press 1 To Restart"}, Case{65, "Press A To Restart"}}) {
        KeyV[50] = c.code;
        EXPECT_EQ(TextDraws(Bar(), c.text).size(), 1u) << c.code;
    }
}

TEST_F(StatusBarTest, TheSpeedBonusShowsTheParLeftGreenThenZeroInRed) {
    struct Case { int clock, start, deadfor; std::string text; int r, g; };
    const Case cases[] = {
        {600, 100, 0, "Speed Bonus 500", 100, 255},
        {600, 600, 0, "Speed Bonus 0", 100, 255},
        {600, 601, 0, "Speed Bonus 0", 255, 0},
        {600, 5000, 0, "Speed Bonus 0", 255, 0},
        {600, 100, 1, "", 0, 0},      // dead or at the exit
        {NoTime, 100, 0, "", 0, 0},   // no par time
    };
    for (const Case& c : cases) {
        LevelClock = c.clock;
        LevelStart = c.start;
        deadfor = c.deadfor;
        const auto draws = Bar();
        int bonusLines = 0;
        for (const auto& t : Kind(draws, pf::DrawKind::Text))
            if (t.text.rfind("Speed Bonus ", 0) == 0) ++bonusLines;
        if (c.text.empty()) {
            EXPECT_EQ(bonusLines, 0) << c.clock << " " << c.deadfor;
            continue;
        }
        const auto t = TextDraws(draws, c.text);
        ASSERT_EQ(t.size(), 1u) << c.start;
        EXPECT_EQ(RightX(t[0]), 992);
        EXPECT_FLOAT_EQ(t[0].y, 934);
        EXPECT_EQ(t[0].r, c.r) << c.start;
        EXPECT_EQ(t[0].g, c.g) << c.start;
        EXPECT_EQ(TextDraws(draws, "Press R To Restart").size(), 1u);
    }
}

TEST_F(StatusBarTest, TheBarRisesWithTheIntroWhileScoreAndLivesStayPut) {
    for (int s : {2, 40, 120, -118}) {
        stripes = s;
        const auto draws = Bar();
        EXPECT_FLOAT_EQ(Kind(draws, pf::DrawKind::Rect)[0].y, 960 - s / 2) << s;
        EXPECT_FLOAT_EQ(TextDraws(draws, "Level 3")[0].y, 960 - s / 2 + 4) << s;
        EXPECT_FLOAT_EQ(TextDraws(draws, "Score 0000000000").back().y, 4) << s;
        EXPECT_FLOAT_EQ(Top(ImageDraws(draws, Ledgekid)[0]), 32) << s;
    }
}

TEST_F(StatusBarTest, TheScoreHasTenDigitsOverTwoHalfClearShadows) {
    struct Case { int64_t score; std::string text; };
    for (const Case& c : {Case{0, "Score 0000000000"}, Case{1234567, "Score 0001234567"},
                          Case{12345, "Score 0000012345"}, Case{2147483647, "Score 2147483647"}}) {
        score = c.score;
        const auto t = TextDraws(Bar(), c.text);
        ASSERT_EQ(t.size(), 3u) << c.score;
        const int rights[3] = {1275, 1277, 1276}, tops[3] = {3, 5, 4};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(RightX(t[i]), rights[i]);
            EXPECT_FLOAT_EQ(t[i].y, tops[i]);
        }
        EXPECT_FLOAT_EQ(t[0].alpha, 0.5f);
        EXPECT_EQ(t[0].r + t[0].g + t[0].b, 0);
        EXPECT_FLOAT_EQ(t[1].alpha, 0.5f);
        EXPECT_FLOAT_EQ(t[2].alpha, 1);
        EXPECT_EQ(t[2].r, 150);
        EXPECT_EQ(t[2].g, 255);
        EXPECT_EQ(t[2].b, 150);
    }
}

TEST_F(StatusBarTest, OneHalfSizePlayerPerSpareLifeRightToLeft) {
    struct Case { int lives; std::vector<int> lefts; };
    for (const Case& c : {Case{3, {1240, 1208, 1176}}, Case{1, {1240}}, Case{0, {}}, Case{-1, {}}}) {
        pla->lives = c.lives;
        const auto icons = ImageDraws(Bar(), Ledgekid);
        ASSERT_EQ(icons.size(), c.lefts.size()) << c.lives;
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_FLOAT_EQ(Left(icons[i]), c.lefts[i]);
            EXPECT_FLOAT_EQ(Top(icons[i]), 32);
            EXPECT_FLOAT_EQ(icons[i].scaleX, 0.5f);
            EXPECT_EQ(icons[i].frame, 0);
        }
    }
    // The icons come out of the sprite budget: the ones further left go first.
    pla->lives = 3;
    CLS3d(0);
    DrawMax[1] = 2;
    EXPECT_EQ(ImageDraws(Bar(), Ledgekid).size(), 2u);
}

TEST_F(StatusBarTest, HeldItemsTurnLikeCoinsInTheirSlotsAtTheRightOfTheBar) {
    // As pick-ups fill them: a red key (slot 5), a jetpack (4), a cyan key (3),
    // a purple key (2).
    for (int item : {1, 7, 4, 6}) PickUp(item);
    levang = 10;
    const auto draws = Bar();
    const auto icons = ImageDraws(draws, bg[1]);
    ASSERT_EQ(icons.size(), 4u);
    struct Want { int slot, frame, r, g, b; };
    const Want wants[] = {{2, 48, 255, 50, 255}, {3, 48, 50, 180, 255}, {4, 76, 255, 255, 255}, {5, 48, 255, 50, 50}};
    for (int i = 0; i < 4; ++i) {
        const Want& w = wants[i];
        EXPECT_FLOAT_EQ(icons[i].x, 1280 - 48 * w.slot) << w.slot;
        EXPECT_FLOAT_EQ(icons[i].y, 930);
        EXPECT_EQ(icons[i].frame, w.frame) << w.slot;
        EXPECT_EQ(icons[i].r, w.r) << w.slot;
        EXPECT_EQ(icons[i].g, w.g) << w.slot;
        EXPECT_EQ(icons[i].b, w.b) << w.slot;
        const double a = (45 * w.slot + 40) * 3.14159265358979323846 / 180;
        EXPECT_NEAR(icons[i].scaleX, 0.7 * std::sin(a), 1e-6) << w.slot;
        EXPECT_FLOAT_EQ(icons[i].scaleY, 0.7f);
    }
    // The jetpack's label names the use key, unturned, 12 below the icon's centre.
    const auto label = TextDraws(draws, "[V]");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(CentreX(label[0]), 1088);
    EXPECT_FLOAT_EQ(label[0].y, 942);
    EXPECT_FLOAT_EQ(label[0].scaleX, 1);
    KeyV[13] = 32;
    EXPECT_EQ(TextDraws(Bar(), "[Space]").size(), 1u);
}

TEST_F(StatusBarTest, TheIconsSpinASlotAnEighthTurnApartAndRiseWithTheBar) {
    pla->hold[2] = 3;
    pla->hold[4] = 5;
    pla->hold[5] = 2;
    levang = 90;  // a whole turn: slot 2 at 90 degrees, slot 4 edge-on, slot 5 mirrored
    auto icons = ImageDraws(Bar(), bg[1]);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_NEAR(icons[0].scaleX, 0.7, 1e-6);
    EXPECT_NEAR(icons[1].scaleX, 0, 1e-6);
    EXPECT_NEAR(icons[2].scaleX, -0.7 * std::sqrt(0.5), 1e-6);
    // A quarter of the intro counter from the bottom edge, truncated.
    stripes = 6;
    EXPECT_FLOAT_EQ(ImageDraws(Bar(), bg[1])[0].y, 959);
    // The tile set in use gives the pictures.
    LevelBGUse = 2;
    EXPECT_EQ(ImageDraws(Bar(), bg[2]).size(), 3u);
    // Contents that are no item draw nothing.
    pla->hold[2] = 8;
    pla->hold[4] = -1;
    pla->hold[5] = 0;
    EXPECT_TRUE(ImageDraws(Bar(), bg[2]).empty());
}

// The use control through whole frames of play: one jetpack per press, and a
// new one only once the running one has fewer than 100 frames left.
class JetpackTest : public HudTest {
protected:
    struct After {
        int hold[6];
        int jet, latch;
    };
    std::map<int, After> after;  // by frame shown
    std::map<int, std::function<void()>> at;

    void Play(int frames) {
        UseHudPack("jet.lev", {{kRoom, "Jet", "", ""}});
        h->onFrame = [this, frames](int f) {
            After a;
            std::copy(std::begin(pla->hold), std::end(pla->hold), a.hold);
            a.jet = JetTime;
            a.latch = UseLatch;
            after[f] = a;
            if (at.count(f)) at[f]();
            return f < frames;
        };
        EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    }
    std::vector<int> Uses() const {
        std::vector<int> out;
        for (int f : SoundFrames(SndJetpackOn)) out.push_back(f + 1);
        return out;
    }
};

TEST_F(JetpackTest, AHeldUseControlStartsOneJetpackFromTheLowestSlot) {
    at[130] = [] { pla->hold[5] = 7; pla->hold[4] = 7; };  // two picked up
    h->ScriptKey(140, KeyV_, 60);                            // held through frame 200
    at[160] = [] { JetTime = 50; };  // the flight runs low while the control stays down
    Play(230);
    const std::vector<int> uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    const int u = uses[0];
    EXPECT_GE(u, 141);
    EXPECT_LE(u, 142);
    EXPECT_EQ(after[u - 1].hold[4], 7);
    EXPECT_EQ(after[u].hold[4], 0);
    EXPECT_EQ(after[u].hold[5], 7);
    EXPECT_EQ(after[u].jet, 240);
    EXPECT_EQ(after[u].latch, 1);
    EXPECT_EQ(after[200].hold[5], 7);
    EXPECT_EQ(after[200].latch, 1);
    EXPECT_EQ(after[229].latch, 0);  // released
}

TEST_F(JetpackTest, APressWhileTheFlightIsHighWaitsHeldForItToDropBelow100) {
    at[130] = [] {
        pla->hold[5] = 7;
        JetTime = 150;
    };
    h->ScriptKey(140, KeyV_, 60);
    // The flight counts down a frame at a time: 110 keeps it at 100 or more
    // through frame 170; 100 there is 99 in frame 171, when the held control starts it.
    at[160] = [] { JetTime = 110; };
    at[170] = [] { JetTime = 100; };
    Play(200);
    EXPECT_EQ(after[165].hold[5], 7);
    EXPECT_EQ(after[165].latch, 0);
    EXPECT_EQ(after[170].hold[5], 7);
    EXPECT_EQ(Uses(), std::vector<int>{171});
    EXPECT_EQ(after[171].hold[5], 0);
    EXPECT_EQ(after[171].jet, 240);  // replaced, not added
}

TEST_F(JetpackTest, AReleaseSeenOnlyWhileF11IsHeldDoesNotRearm) {
    at[130] = [] { pla->hold[4] = 7; pla->hold[5] = 7; };
    h->ScriptKey(140, KeyV_, 40);   // first press (slot 4), let go at 180 under F11
    at[160] = [] { JetTime = 0; };
    h->ScriptKey(170, KeyF11, 40);  // F11 held 170..210
    h->ScriptKey(195, KeyV_, 40);   // pressed under F11, held on after it
    Play(260);
    const std::vector<int> uses = Uses();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_LE(uses[0], 142);
    EXPECT_EQ(after[250].hold[5], 7);
    EXPECT_EQ(after[230].latch, 1);
    EXPECT_EQ(after[245].latch, 0);  // the release at 235 is seen
}

// F11 hides the bar, score, lives and inventory; the intro goes on beneath.
TEST_F(StatusBarTest, WhileF11IsHeldTheBarIsNeitherDrawnNorRun) {
    UseHudPack("f11.lev", {{kRoom, "Hidden", "", ""}});
    h->ScriptKey(70, KeyF11, 20);
    std::map<int, std::vector<pf::DrawCall>> frames;
    std::map<int, int> stripesAt;
    h->onFrame = [&](int f) {
        frames[f] = h->LastFrame();
        stripesAt[f] = stripes;
        return f < 100;
    };
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    // The bar is the one rectangle 60 high (F11 also takes a screenshot, whose
    // comment comes with a box of its own).
    auto bar = [&](int f) {
        size_t n = 0;
        for (const auto& r : Kind(frames[f], pf::DrawKind::Rect)) n += r.h == 60 ? 1 : 0;
        return n;
    };
    for (int f = 1; f <= 60; ++f) ASSERT_EQ(bar(f), 0u) << f;  // first half of the intro
    EXPECT_EQ(bar(61), 1u);
    EXPECT_FLOAT_EQ(Kind(frames[61], pf::DrawKind::Rect)[0].y, 959);
    int hidden = 0;
    // F11 also takes a screenshot: its saving notice is drawn over a play frame,
    // and the frame after holds only the notice that it was saved.
    int shot = 0;
    for (int f = 62; f <= 100; ++f)
        if (!TextDraws(frames[f], "Saving Screenshot").empty()) shot = f;
    ASSERT_GT(shot, 0);
    EXPECT_TRUE(ImageDraws(frames[shot + 1], strip).empty());
    for (int f = 62; f <= 100; ++f) {
        if (f == shot + 1) continue;
        EXPECT_EQ(ImageDraws(frames[f], strip).size(), 49u) << f;
        if (bar(f) == 0) {
            ++hidden;
            EXPECT_LE(ImageDraws(frames[f], Ledgekid).size(), 1u);  // the player alone, no lives
            EXPECT_TRUE(TextDraws(frames[f], "Score 0000000000").empty());
        }
    }
    EXPECT_EQ(hidden, 19);  // F11 down for 20 frames, one of them the notice's
    EXPECT_EQ(stripesAt[89] - stripesAt[72], 2 * (89 - 72));
}

}  // namespace
