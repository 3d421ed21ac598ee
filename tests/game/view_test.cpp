/*
 * Tests of the view code: zoom and camera easing, the camera target, the tiled backdrop, the star
 * field and the zoom and backdrop choice. Each test sets the fixture's shared globals (zoom, scrx,
 * scry, aimx, aimy, play, stars, EditMode and others), calls one view routine and checks the
 * globals or the logged draws it leaves. The last test instead plays a small level headless and
 * samples the spin state from a per-frame hook.
 */
#include <cmath>

#include "game_fixture.h"

namespace {

using gametest::GameTest;
using gametest::ImageDraws;
using gametest::Left;
using gametest::Top;
using namespace hv;

class View : public GameTest {};

TEST_F(View, ZoomEasesBySixthsAndSnapsWithinAHundredthOfATwentieth) {
    struct Case {
        float from, to;
        int snapFrame;
    } cases[] = {{1, 2, 17}, {2, 0.5f, 19}, {0.5f, 1, 13}, {2, 1.5f, 13}, {1, 0.5f, 13}, {0.5f, 1.5f, 17}, {1.5f, 1, 13}};
    for (const auto& c : cases) {
        zoom = c.from;
        play.aimzoom = c.to;
        int snapped = 0;
        for (int f = 1; f <= 30 && !snapped; ++f) {
            EaseView();
            if (zoom == c.to) snapped = f;
        }
        EXPECT_EQ(snapped, c.snapFrame) << c.from << " to " << c.to;
    }
    zoom = 1;
    play.aimzoom = 2;
    EaseView();
    // One sixth of the gap per call: 1 + (2 - 1) / 6 = 1.1667, then 1.1667 + (2 - 1.1667) / 6 =
    // 1.3056.
    EXPECT_NEAR(zoom, 1.1667f, 1e-4);
    EaseView();
    EXPECT_NEAR(zoom, 1.3056f, 1e-4);
    for (int f = 3; f <= 16; ++f) EaseView();
    EXPECT_NEAR(zoom, 1.9459f, 1e-4);
    // After 16 calls the gap is 2 * (5/6)^16 ≈ 0.054 short, yet the 17th call lands exactly on 2,
    // and later calls keep it there.
    EXPECT_NE(zoom, 2.0f);
    EaseView();
    EXPECT_EQ(zoom, 2.0f);
    EaseView();
    EXPECT_EQ(zoom, 2.0f);
}

TEST_F(View, TheCameraClosesASixthOfTheGapAFrameWithoutSnapping) {
    scrx = 0;
    scry = 1000;
    aimx = 600;
    aimy = 0;
    play.aimzoom = zoom = 1;
    EaseView();
    // A gap of 600 closed by a sixth gives 100; oldscrx and oldscry keep the position from before
    // the ease.
    EXPECT_FLOAT_EQ(scrx, 100);
    EXPECT_FLOAT_EQ(play.oldscrx, 0);
    EXPECT_FLOAT_EQ(play.oldscry, 1000);
    int frames = 1;
    while (std::fabs(scry - aimy) >= 1 && frames < 100) {
        EaseView();
        ++frames;
    }
    // The gap of 1000 shrinks by 5/6 per frame, so it first drops below 1 after 38 frames, since
    // 1000 * (5/6)^37 is still above 1.
    EXPECT_EQ(frames, 38);
}

TEST_F(View, TheCameraTargetCentresThePlayersBoxAtTheZoom) {
    MakePlayer();
    pla->x = 10;
    pla->y = 4;
    pla->ox = 8;
    pla->oy = -16;
    pla->py = 40;
    zoom = 2;
    SetCameraTarget(*pla);
    // 10 * 64 + 32 + 8 = 680, less half the 1280-wide screen seen at zoom 2 (320), gives 360.
    EXPECT_FLOAT_EQ(aimx, 10 * 64 + 32 + 8 - 1280 / 4.0f);
    EXPECT_FLOAT_EQ(aimy, 4 * 64 + 32 - 16 - 960 / 4.0f);
}

TEST_F(View, TheBackdropTilesNineCopiesAtHalfTheCameraSpeed) {
    struct Case {
        float scrx;
        int spinto;
        std::vector<float> lefts;  // columns 0..2
    } cases[] = {
        {0, 0, {2048, 1024, 0}},
        {-10.6f, 0, {-1019, 1029, 5}},  // fx -5: first tile's offset 3067
        {3, 90, {2047, 1023, -1}},
        {-2.5f, 0, {-1023, 1025, 1}},   // fx -1
        {1024, 0, {1536, 512, -512}},  // fx 512
        {2048, 0, {1024, 0, 2048}},
    };
    for (const auto& c : cases) {
        scrx = c.scrx;
        scry = 0;
        spinto = c.spinto;
        // LevelBGUse picks which Back image is drawn, and ImageDraws filters on Back[2].
        LevelBGUse = 2;
        h->ClearLog();
        CLS3d(1);
        DrawBackdrop();
        auto d = ImageDraws(h->Pending(), Back[2]);
        ASSERT_EQ(d.size(), 9u);
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                // Draws come column by column, three tops per column (2048, 1024, 0); lefts shift
                // with half the camera move, e.g. scrx 1024 moves each column by 512.
                const auto& t = d[a * 3 + b];
                EXPECT_FLOAT_EQ(Left(t), c.lefts[a]) << c.scrx << " column " << a;
                EXPECT_FLOAT_EQ(Top(t), 2048 - 1024 * b);
                EXPECT_FLOAT_EQ(t.scaleX, 2);
                EXPECT_FLOAT_EQ(t.alpha, 0.1f);
                EXPECT_FLOAT_EQ(t.rotation, static_cast<float>(c.spinto));
            }
    }
    // After the backdrop, the draw scale, alpha and rotation are back at their neutral values.
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 1);
    EXPECT_FLOAT_EQ(pf::GetRotation(), 0);
}

TEST_F(View, FiftyStarsAreMadeWithinTheirRanges) {
    // Forty rounds sample the random ranges; whole-pixel x, dark in steps of 50 up to 250 and
    // three layer depths.
    for (int game = 0; game < 40; ++game) {
        stars.Clear();
        MakeStars();
        ASSERT_EQ(stars.Count(), 50);
        for (const auto& s : stars) {
            EXPECT_GE(s->x, -64);
            EXPECT_LE(s->x, 1280 + 64);
            EXPECT_EQ(s->x, std::floor(s->x));
            EXPECT_GE(s->y, -64);
            EXPECT_LE(s->y, 960 + 64);
            EXPECT_EQ(s->dark % 50, 0);
            EXPECT_LE(s->dark, 250);
            EXPECT_GE(s->xs, 0.5f);
            EXPECT_LE(s->xs, 2);
            EXPECT_GE(s->size, 0.15f);
            EXPECT_LE(s->size, 0.5f);
            EXPECT_TRUE(s->lay == 1.5f || s->lay == 2 || s->lay == 2.5f) << s->lay;
            EXPECT_EQ(s->rot, 0);
        }
    }
    EXPECT_EQ(sta, stars.Last());
}

TEST_F(View, StarsDriftAgainstTheCameraAndWrap) {
    struct Case {
        float x, y, lay, wantX, wantY;
    } cases[] = {
        {100, 500, 1.5f, 90.25f, 500.25f},   {100, 500, 2, 92.75f, 500.25f}, {100, 500, 2.5f, 94.25f, 500.25f},
    };
    for (const auto& c : cases) {
        stars.Clear();
        auto s = std::make_shared<rs>();
        s->x = c.x;
        s->y = c.y;
        s->xs = s->ys = 1;
        s->lay = c.lay;
        s->size = 0.3f;
        s->dark = 250;
        stars.AddLast(s);
        play.oldscrx = 0;
        play.oldscry = 0;
        scrx = 15;
        scry = 0;
        pf::SeedRnd(1);
        StarPass();
        // x moves back by the camera move over the layer (15 / 1.5 = 10) and, with seed 1, both
        // axes gain 0.25: 100 - 10 + 0.25 = 90.25.
        EXPECT_FLOAT_EQ(s->x, c.wantX) << c.lay;
        EXPECT_FLOAT_EQ(s->y, c.wantY);
    }
    auto d = ImageDraws(h->Pending(), astar).back();
    // The last star drawn had dark 250, giving this tint, with alpha 0.2 and its size as the
    // scale.
    EXPECT_EQ(d.r, 83);
    EXPECT_EQ(d.g, 125);
    EXPECT_EQ(d.b, 250);
    EXPECT_FLOAT_EQ(d.alpha, 0.2f);
    EXPECT_FLOAT_EQ(d.scaleX, 0.3f);

    // Edges of a 1280 x 960 screen, the drift taken out beforehand.
    struct Edge {
        float x, y, wantX, wantY;
        bool respawn;
    } edges[] = {
        {1408, 0, 1408, 0, false},      {1408.5f, 0, -127.5f, 0, false}, {-128, 0, -128, 0, false},
        {-128.5f, 0, 1407.5f, 0, false}, {3000, 0, 1464, 0, false},       {0, -128, 0, -128, false},
        {0, -130, 0, 1030, false},       {0, 1088, 0, 1088, false},       {0, 1088.5f, 0, -128, true},
    };
    for (const auto& e : edges) {
        stars.Clear();
        auto s = std::make_shared<rs>();
        s->x = e.x;
        s->y = e.y;
        s->lay = 2;
        s->size = 0.2f;
        stars.AddLast(s);
        play.oldscrx = scrx = 0;
        play.oldscry = scry = 0;
        StarPass();
        // A respawned star gets a random x, so only its range and dark steps are checked.
        if (!e.respawn) {
            EXPECT_FLOAT_EQ(s->x, e.wantX) << e.x << "," << e.y;
        }
        EXPECT_FLOAT_EQ(s->y, e.wantY) << e.x << "," << e.y;
        if (e.respawn) {
            EXPECT_GE(s->x, -64);
            EXPECT_LE(s->x, 1344);
            EXPECT_EQ(s->dark % 50, 0);
        }
    }
}

TEST_F(View, TheZoomTargetFollowsTheLevelOrInTestPlayTheViewKeys) {
    struct Z {
        int levelZoom;
        float target;
    } zs[] = {{0, 0.5f}, {1, 1}, {2, 1.5f}, {3, 2}, {-1, 1}, {4, 1}, {100, 1}};
    EditMode = 0;
    for (const auto& z : zs) {
        LevelZoom = z.levelZoom;
        EXPECT_EQ(ZoomForLevel(z.levelZoom), z.target);
        ChooseZoomTarget();
        EXPECT_EQ(play.aimzoom, z.target);
    }
    // Outside test play the keys do nothing.
    h->Script(0, {pf::InputKind::KeyDown, 52});
    h->Script(0, {pf::InputKind::KeyDown, 114});
    LevelZoom = 0;
    LevelBGUse = 1;
    ChooseZoomTarget();
    EXPECT_EQ(play.aimzoom, 0.5f);
    EXPECT_EQ(LevelBGUse, 1);

    // In test play the later key of each group wins and the choice holds.
    EditMode = 1;
    h->Script(0, {pf::InputKind::KeyDown, 49});
    h->Script(0, {pf::InputKind::KeyDown, 112});
    ChooseZoomTarget();
    EXPECT_EQ(play.aimzoom, 2.0f);
    EXPECT_EQ(LevelBGUse, 3);
    h->Script(0, {pf::InputKind::KeyUp, 52});
    h->Script(0, {pf::InputKind::KeyUp, 114});
    h->Script(0, {pf::InputKind::KeyUp, 112});
    ChooseZoomTarget();
    EXPECT_EQ(play.aimzoom, 0.5f);
    EXPECT_EQ(LevelBGUse, 3);
    h->Script(0, {pf::InputKind::KeyUp, 49});
    h->Script(0, {pf::InputKind::KeyDown, 98});  // the keypad's 2 is no view key
    ChooseZoomTarget();
    EXPECT_EQ(play.aimzoom, 0.5f);
    LevelZoom = 3;
    ChooseZoomTarget();
    EXPECT_EQ(play.aimzoom, 0.5f);
    EditMode = 0;
}

}  // namespace

namespace {

TEST_F(View, TheCameraRulePlacesWorldPixelsOnTheScreen) {
    zoom = 1.5f;
    scrx = -10.5f;
    scry = 100;
    // (192 + 8 + 10.5) * 1.5 = 315.75, cast to 315.
    EXPECT_EQ(ScreenX(64 * 3 + 8), static_cast<int>((200 + 10.5) * 1.5));
    EXPECT_EQ(ScreenY(50), static_cast<int>((50 - 100) * 1.5));  // -75: truncated toward zero
    zoom = 1;
    scrx = 0.7f;
    EXPECT_EQ(ScreenX(0), 0);  // -0.7 truncates to 0
}

TEST_F(View, AFlipSpinTurnsTheBackdropAQuarterIn45Frames) {
    UsePack("spin.lev", {{{"0S0", "222"}}});
    std::vector<int> angles;
    h->onFrame = [&](int f) {
        if (f == 100 || f == 200 || f == 300 || f == 400) spinrot = 45;
        // spinto and spinrot packed into one number; each kick of spinrot 45 ends 45 frames later
        // with spinto a quarter further and spinrot 0, the fourth wrapping to 0.
        if (f == 145 || f == 245 || f == 345 || f == 445) angles.push_back(spinto * 1000 + spinrot);
        if (f == 146) {
            auto d = ImageDraws(h->LastFrame(), Back[LevelBGUse]);
            EXPECT_EQ(d.size(), 9u);
            if (!d.empty()) {
                EXPECT_FLOAT_EQ(d[0].rotation, 90);
            }
        }
        // Returning false stops the headless run, which PlayGame reports by throwing HeadlessStop.
        return f < 450;
    };
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    EXPECT_EQ(angles, (std::vector<int>{90000, 180000, 270000, 0}));
}

}  // namespace
