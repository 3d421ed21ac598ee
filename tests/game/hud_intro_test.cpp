// The level intro: its 120 frames, the two cues, the stripe sweep, the unlock
// banner with its raise of the pack's progress, and the level title with its
// font fitting.
#include <map>

#include "hud_fixture.h"

namespace {

using namespace hudtest;
using gametest::ImageDraws;
using gametest::Left;
using gametest::TextDraws;
using gametest::Top;

// The level title's draws of a text: white and its black shadow (the status
// bar shows the same texts in colour).
std::vector<pf::DrawCall> TitleDraws(const std::vector<pf::DrawCall>& calls, const std::string& text) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : TextDraws(calls, text))
        if (c.r == c.g && c.g == c.b) out.push_back(c);
    return out;
}

// One frame's record of a played game.
struct Pass {
    std::vector<pf::DrawCall> draws;
    int stripes = 0;
    int topLev = 0;
};

class IntroTest : public HudTest {
protected:
    std::map<int, Pass> passes;  // by frame shown, from 1
    std::function<void(int)> each;
    int frameLimit = 130;

    // Plays until frameLimit frames were shown, keeping every frame.
    void PlayFrames() {
        h->onFrame = [this](int f) {
            passes[f] = {h->LastFrame(), stripes, playlevel ? playlevel->TopLev : -1};
            if (each) each(f);
            return f < frameLimit;
        };
        EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    }
    std::vector<int> Passes(int id) const {
        std::vector<int> out;
        for (int f : SoundFrames(id)) out.push_back(f + 1);
        return out;
    }
};

TEST_F(IntroTest, AFirstLevelRunsItsIntroOverItsFirst120FramesWithCuesInFrames5And106) {
    UseHudPack("intro.lev", {{kRoom, "Sunrise Steps", "Mind the gap", "Ana"}});
    PlayFrames();
    EXPECT_EQ(Passes(SndIntroIn), std::vector<int>{5});
    EXPECT_EQ(Passes(SndIntroOut), std::vector<int>{106});
    EXPECT_TRUE(Passes(SndUnlocked).empty());
    EXPECT_EQ(passes[1].stripes, -118);
    EXPECT_EQ(passes[119].stripes, 118);
    EXPECT_EQ(passes[120].stripes, 120);
    EXPECT_EQ(passes[130].stripes, 120);
    for (int f = 1; f <= 120; ++f) ASSERT_EQ(ImageDraws(passes[f].draws, strip).size(), 49u) << f;
    for (int f = 121; f <= 130; ++f) ASSERT_TRUE(ImageDraws(passes[f].draws, strip).empty()) << f;
    EXPECT_EQ(TitleDraws(passes[120].draws, "Sunrise Steps").size(), 2u);
    EXPECT_TRUE(TitleDraws(passes[121].draws, "Sunrise Steps").empty());
}

// Band k rests at (640 + 53k, 480) on the 1280 x 960 screen; slide offset d
// moves even bands by (-16d, +16d) and odd ones by (+16d, -16d).
TEST_F(IntroTest, TheBandsSlideAlongTheirLengthAndRestFor31Frames) {
    UseHudPack("bands.lev", {{kRoom, "Bands", "", ""}});
    PlayFrames();
    auto band = [&](int f, int k) { return ImageDraws(passes[f].draws, strip)[static_cast<size_t>(k + 24)]; };
    // Frame 40: s = -40, d = -10.
    EXPECT_FLOAT_EQ(band(40, 0).x, 800);
    EXPECT_FLOAT_EQ(band(40, 0).y, 320);
    EXPECT_EQ(band(40, 0).frame, 0);
    EXPECT_FLOAT_EQ(band(40, 1).x, 533);
    EXPECT_FLOAT_EQ(band(40, 1).y, 640);
    EXPECT_EQ(band(40, 1).frame, 2);
    // Negative odd indices are odd bands too.
    EXPECT_EQ(band(40, -23).frame, 2);
    EXPECT_EQ(band(40, -24).frame, 0);
    int restFrames = 0;
    for (int f = 1; f <= 120; ++f) {
        bool rest = true;
        for (int k = -24; k <= 24; ++k)
            rest = rest && band(f, k).x == 640 + 53 * k && band(f, k).y == 480;
        if (rest) {
            ++restFrames;
            EXPECT_GE(f, 45);
            EXPECT_LE(f, 75);
        }
    }
    EXPECT_EQ(restFrames, 31);
    // The first frame (d = -88) and the last (d = 90).
    EXPECT_FLOAT_EQ(band(1, 0).x, 640 + 16 * 88);
    EXPECT_FLOAT_EQ(band(120, 0).y, 480 + 16 * 90);
    const pf::DrawCall& b = band(60, 3);
    EXPECT_FLOAT_EQ(b.scaleX, 4);
    EXPECT_FLOAT_EQ(b.scaleY, 1);
    EXPECT_FLOAT_EQ(b.rotation, -45);
    EXPECT_FLOAT_EQ(b.alpha, 0.4f);
    EXPECT_EQ(b.blend, pf::LIGHTBLEND);
    EXPECT_EQ(b.r + b.g + b.b, 765);
}

TEST_F(IntroTest, TheBandsIgnoreTheSpentSpriteBudget) {
    UseHudPack("budget.lev", {{kRoom, "Budget", "", ""}});
    DrawMax[1] = DrawMax[2] = DrawMax[3] = 0;
    frameLimit = 3;
    PlayFrames();
    EXPECT_EQ(ImageDraws(passes[2].draws, strip).size(), 49u);
    EXPECT_EQ(DrawCount[1], 0);
}

TEST_F(IntroTest, TheTitleSlidesInHoldsAndSlidesOutOverABlackShadow) {
    UseHudPack("title.lev", {{kRoom, "Sunrise Steps", "Mind the gap", "Ana"}});
    PlayFrames();
    // Title slide t: -18 in frame 1, 0 in frames 10..110, 20 in frame 120; the
    // name's centre moves 80t, the description's -80t.
    struct Case { int frame, nameX, descX; };
    for (const Case& c : {Case{1, -800, 2080}, Case{9, 480, 800}, Case{10, 640, 640}, Case{110, 640, 640},
                          Case{111, 800, 480}, Case{120, 2240, -960}}) {
        const auto names = TitleDraws(passes[c.frame].draws, "Sunrise Steps");
        const auto descs = TitleDraws(passes[c.frame].draws, "Mind the gap");
        ASSERT_EQ(names.size(), 2u) << c.frame;
        ASSERT_EQ(descs.size(), 2u) << c.frame;
        // Shadow first, black, 2 right and 2 down; then white.
        EXPECT_EQ(names[0].r + names[0].g + names[0].b, 0);
        EXPECT_EQ(names[1].r + names[1].g + names[1].b, 765);
        EXPECT_EQ(CentreX(names[1]), c.nameX) << c.frame;
        EXPECT_EQ(CentreX(names[0]), c.nameX + 2) << c.frame;
        EXPECT_EQ(MiddleY(names[1]), 450);
        EXPECT_EQ(MiddleY(names[0]), 452);
        EXPECT_EQ(CentreX(descs[1]), c.descX) << c.frame;
        EXPECT_EQ(CentreX(descs[0]), c.descX + 2) << c.frame;
        EXPECT_EQ(MiddleY(descs[1]), 510);
        EXPECT_EQ(MiddleY(descs[0]), 512);
        EXPECT_FLOAT_EQ(names[1].alpha, 1);
    }
}

// Level 4 of a pack that has not opened starting point 2: the banner with its
// chime, and the progress raised late in the intro; a reload shows none of it.
TEST_F(IntroTest, TheFirstLevelOfANewStartingPointIsAnnouncedOnceAndRaisesTheProgress) {
    std::vector<HudLevel> levels(5, HudLevel{kRoom, "Gate", "", ""});
    UseHudPack("unlock.lev", levels);
    playlevel->TopLev = 2;
    starterfor10 = 2;  // level 4
    frameLimit = 400;
    each = [&](int f) {
        if (f == 130) pla->dead = DeadHurt;  // reloads 120 frames later
    };
    PlayFrames();
    EXPECT_EQ(play.CurLevel, 4);
    // The chime in the same frame as the intro's first cue, after it.
    EXPECT_EQ(Passes(SndUnlocked), std::vector<int>{5});
    EXPECT_EQ(Passes(SndIntroIn).front(), 5);
    int in = -1, chime = -1, i = 0;
    for (const auto& p : h->SoundPlays()) {
        if (p.sound == sfx[SndIntroIn] && in < 0) in = i;
        if (p.sound == sfx[SndUnlocked]) chime = i;
        ++i;
    }
    EXPECT_LT(in, chime);
    for (int f = 1; f <= 115; ++f) ASSERT_EQ(TextDraws(passes[f].draws, "Unlocked").size(), 2u) << f;
    for (int f = 116; f <= 130; ++f) ASSERT_TRUE(TextDraws(passes[f].draws, "Unlocked").empty()) << f;
    EXPECT_EQ(TextDraws(passes[60].draws, "Part 2").size(), 2u);
    EXPECT_EQ(passes[114].topLev, 2);
    EXPECT_EQ(passes[115].topLev, 3);
    // The reload came, with its own intro, and no banner.
    EXPECT_GE(Passes(SndIntroIn).size(), 2u);
    for (const auto& [f, p] : passes) {
        if (f > 130) {
            ASSERT_TRUE(TextDraws(p.draws, "Unlocked").empty()) << f;
        }
    }
    EXPECT_EQ(Passes(SndUnlocked).size(), 1u);
    EXPECT_EQ(playlevel->TopLev, 3);
}

TEST_F(IntroTest, TheBannersPiecesRestAtTheirPlacesAndFlyInFromTheirSides) {
    std::vector<HudLevel> levels(8, HudLevel{kRoom, "Gate", "", ""});
    UseHudPack("bursts.lev", levels);
    starterfor10 = 2;
    PlayFrames();
    // Frame 60: banner slide 0, levang 60.
    const auto bursts = ImageDraws(passes[60].draws, starburst);
    ASSERT_EQ(bursts.size(), 3u);
    const int corners[3][2] = {{537, 137}, {550, 150}, {576, 176}};
    const int colours[3][3] = {{255, 255, 0}, {255, 125, 0}, {0, 255, 255}};
    const float spins[3] = {60, -120, 180};
    const float scales[3] = {0.8f, 0.7f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<int>(Left(bursts[i])), corners[i][0]) << i;
        EXPECT_EQ(static_cast<int>(Top(bursts[i])), corners[i][1]) << i;
        EXPECT_EQ(bursts[i].r, colours[i][0]);
        EXPECT_EQ(bursts[i].g, colours[i][1]);
        EXPECT_EQ(bursts[i].b, colours[i][2]);
        EXPECT_FLOAT_EQ(bursts[i].rotation, spins[i]);
        EXPECT_FLOAT_EQ(bursts[i].scaleX, scales[i]);
        EXPECT_FLOAT_EQ(bursts[i].alpha, 1);  // not the stripes' 0.4
    }
    const auto unlocked = TextDraws(passes[60].draws, "Unlocked");
    const auto part = TextDraws(passes[60].draws, "Part 2");
    EXPECT_EQ(CentreX(unlocked[0]), 640);
    EXPECT_EQ(MiddleY(unlocked[0]), 228);
    EXPECT_EQ(CentreX(part[0]), 640);
    EXPECT_EQ(MiddleY(part[0]), 252);
    EXPECT_EQ(unlocked[0].r + unlocked[0].g + unlocked[0].b, 0);
    EXPECT_EQ(CentreX(unlocked[1]), 639);
    EXPECT_EQ(MiddleY(unlocked[1]), 227);
    EXPECT_EQ(MiddleY(part[1]), 251);
    EXPECT_EQ(unlocked[1].r + unlocked[1].g + unlocked[1].b, 765);
    // Frame 1: slide -48. Burst 1 from -614.4 truncated toward zero.
    const auto first = ImageDraws(passes[1].draws, starburst);
    EXPECT_EQ(static_cast<int>(Left(first[0])), -614);
    EXPECT_EQ(static_cast<int>(Left(first[1])), 1702);
    EXPECT_EQ(static_cast<int>(Top(first[2])), 1328);
    EXPECT_EQ(MiddleY(TextDraws(passes[1].draws, "Unlocked")[0]), -540);
    EXPECT_EQ(MiddleY(TextDraws(passes[1].draws, "Unlocked")[1]), 995);
}

// Run straight through the intro: the banner's gate for a level and progress.
TEST_F(IntroTest, OnlyAMultipleOf4AboveTheProgressIsAnnounced) {
    MakePlayer();
    UseHudPack("cases.lev", {{kRoom, "Case", "", ""}});
    struct Case { int level, topLev, editMode; bool shown; int after; std::string part; };
    const Case cases[] = {
        {4, 2, 0, true, 3, "Part 2"},  {4, 3, 0, false, 3, ""},        {8, 5, 0, true, 7, "Part 3"},
        {8, 7, 0, false, 7, ""},       {12, 3, 0, true, 11, "Part 4"}, {84, 0, 0, true, 83, "Part 22"},
        {1, 0, 0, false, 0, ""},       {5, 0, 0, false, 0, ""},        {6, -5, 0, false, -5, ""},
        {4, 0, 1, false, 0, ""},  // never in the editor's test play
    };
    for (const Case& c : cases) {
        play.CurLevel = c.level;
        playlevel->TopLev = c.topLev;
        EditMode = c.editMode;
        stripes = -120;
        int drawn = 0;
        h->ClearLog();
        for (int f = 1; f <= 120; ++f) {
            const auto draws = Capture([] { LevelIntro(); });
            drawn += static_cast<int>(TextDraws(draws, "Unlocked").size());
            if (c.shown && f == 60) {
                EXPECT_EQ(TextDraws(draws, c.part).size(), 2u) << c.level;
            }
        }
        EXPECT_EQ(drawn, c.shown ? 230 : 0) << c.level;
        EXPECT_EQ(playlevel->TopLev, c.after) << c.level;
        EXPECT_EQ(SoundFrames(SndUnlocked).size(), c.shown ? 1u : 0u) << c.level;
    }
    EditMode = 0;
}

TEST_F(IntroTest, WithoutAChosenPackThereIsNoBannerAndNothingIsRead) {
    play.CurLevel = 4;
    playlevel.reset();
    stripes = -120;
    for (int f = 1; f <= 120; ++f) EXPECT_TRUE(TextDraws(Capture([] { LevelIntro(); }), "Unlocked").empty());
    EXPECT_EQ(stripes, 120);
}

// The name takes the first of the display sizes 10, 11, 12 in which it is at
// most the screen less 40 wide, else 13; the description likewise from 11.
TEST_F(IntroTest, TheTitleTakesTheLargestDisplayFontThatFitsTheScreen) {
    const char* face = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const int sizes[] = {112, 64, 32, 20};
    for (int i = 0; i < 4; ++i) {
        Font[10 + i] = pf::LoadImageFont(face, sizes[i]);
        ASSERT_NE(Font[10 + i], 0);
    }
    auto width = [&](int slot, const std::string& s) {
        pf::SetImageFont(Font[slot]);
        return pf::TextWidth(s);
    };
    auto fontsOf = [&](const std::string& name, const std::string& desc, int screen) {
        LevelName = name;
        LevelDesc = desc;
        JScrw = screen;
        stripes = 0;  // a frame with both texts at rest
        const auto draws = Capture([] { LevelIntro(); });
        const auto n = TextDraws(draws, name), d = TextDraws(draws, desc);
        std::pair<int, int> slots{0, 0};
        for (int s = 10; s <= 13; ++s) {
            if (!n.empty() && n[1].font == Font[s]) slots.first = s;
            if (!d.empty() && d.back().font == Font[s]) slots.second = s;
        }
        return slots;
    };
    const std::string name = "The Long Walk Home";
    const int w10 = width(10, name), w11 = width(11, name), w12 = width(12, name), w13 = width(13, name);
    ASSERT_GT(w10, w11);
    ASSERT_GT(w11, w12);
    ASSERT_GT(w12, w13);
    struct Case { int screen; int nameSlot; };
    // A width equal to the limit fits; one pixel more does not.
    for (const Case& c : {Case{w10 + 40, 10}, Case{w10 + 39, 11}, Case{w11 + 40, 11}, Case{w11 + 39, 12},
                          Case{w12 + 40, 12}, Case{w12 + 39, 13}, Case{w13 + 39, 13}, Case{10, 13}})
        EXPECT_EQ(fontsOf(name, "x", c.screen).first, c.nameSlot) << c.screen;
    // The description never takes slot 10, and chooses apart from the name.
    EXPECT_EQ(fontsOf("x", name, w10 + 40).second, 11);
    EXPECT_EQ(fontsOf("x", name, w11 + 39).second, 12);
    EXPECT_EQ(fontsOf("x", name, w12 + 39).second, 13);
    EXPECT_EQ(fontsOf(name, "y", w12 + 39), std::make_pair(13, 11));
    // An empty name measures 0.
    LevelName = "";
    JScrw = 1280;
    stripes = 0;
    const auto draws = Capture([] { LevelIntro(); });
    EXPECT_EQ(TextDraws(draws, "")[0].font, Font[10]);
}

}  // namespace
