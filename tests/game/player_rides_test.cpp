// The player's rides (zipline, springs, teleport arrival), the jetpack, the
// player's picture and the restart key, stepped frame by frame through the player
// phase on a map laid out in the test. What starts a ride is the player cell's
// business; these tests put the player in the ride's state and watch it run.
#include <string>
#include <vector>

#include "player_fixture.h"

namespace {

using gametest::PlayerTest;
using gametest::ImageDraws;
using namespace hv;

// One step of a slide is a diagonal cell in 8 frames, the sound on its first and
// fifth frame, and nothing met on the way stops it.
TEST_F(PlayerTest, AZiplineStepCarriesThePlayerOneCellDiagonallyDownInEightFrames) {
    struct Case {
        std::vector<std::string> rows;
        int c;  // start column
        int d;
    };
    // Walls beside and below the start do not matter once the slide has begun.
    const Case cases[] = {
        {{"22222", "2\\02", "22022"}, 1, 1},
        {{"22222", "20/2", "20222"}, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        frames.clear();
        players.Clear();
        h->ClearLog();
        Lay(c.rows);
        yer& p = Put(c.c, 1, AnimZipline);
        p.d = c.d;
        const int x0 = p.x, y0 = p.y, from = h->Frames();
        Hold(kHold);  // hold changes nothing during a step
        Run(8);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(frames[k].ox, 8 * (k + 1) * c.d) << k;
            EXPECT_EQ(frames[k].oy, 8 * (k + 1)) << k;
            EXPECT_EQ(frames[k].show, 14);
            EXPECT_EQ(frames[k].anim, AnimZipline);
        }
        EXPECT_EQ(frames[7].x, x0 + c.d);
        EXPECT_EQ(frames[7].y, y0 + 1);
        EXPECT_EQ(frames[7].ox, 0);
        EXPECT_EQ(frames[7].oy, 0);
        EXPECT_EQ(frames[7].anim, AnimIdle);
        EXPECT_EQ(frames[7].show, 14);
        EXPECT_EQ(SoundFrames(11, from), (std::vector<int>{1, 5}));
        for (const auto& s : h->SoundPlays()) {
            EXPECT_GE(s.rate, 0.9f);
            EXPECT_LE(s.rate, 1.1f);
        }
    }
}

// A spring lifts four frames a cell; at the top cell (six for the big spring,
// three for the small) the player steps across when the cell ahead is free and
// stays when it is solid. A ceiling stops the rise at the cell below it.
TEST_F(PlayerTest, SpringRisesEndInTheStepAcrossOrStopUnderACeilingOrAWall) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int anim;
        int endFrame;  // frame in which the rise leaves its state
        int rise;      // cells risen by then
        int endAnim;
        int endShow;
    };
    const std::vector<Case> cases = {
        {"big, open sky", {"00", "00", "00", "00", "00", "00", "00", "00", "T0", "22"}, AnimBigSpring, 24, 6, AnimJump3, 112},
        {"big, wall ahead at the top", {"00", "00", "02", "00", "00", "00", "00", "00", "T0", "22"}, AnimBigSpring, 24, 6, AnimIdle, 111},
        {"big, ceiling two above", {"00", "00", "00", "00", "00", "00", "20", "00", "T0", "22"}, AnimBigSpring, 4, 1, AnimIdle, 107},
        {"small, open sky", {"00", "00", "00", "00", "00", "t0", "22"}, AnimSmallSpring, 12, 3, AnimJump3, 112},
        {"small, ceiling at the top", {"00", "20", "00", "00", "00", "t0", "22"}, AnimSmallSpring, 12, 3, AnimJump3, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        players.Clear();
        Lay(c.rows);
        const int r0 = static_cast<int>(c.rows.size()) - 2;
        yer& p = Put(0, r0, c.anim);
        const int y0 = p.y;
        Run(c.endFrame);
        for (int k = 0; k < c.endFrame; ++k) {
            const int cellStep = (k + 1) % 4 == 0;
            EXPECT_EQ(frames[k].oy, cellStep ? 0 : -16 * ((k + 1) % 4)) << k;
            EXPECT_EQ(frames[k].y, y0 - (k + 1) / 4) << k;
        }
        // 104..111 round and round: show 0 becomes 104 on the first frame.
        EXPECT_EQ(frames[0].show, 104);
        EXPECT_EQ(frames[7].show, c.endFrame >= 8 ? 111 : frames[7].show);
        EXPECT_EQ(frames.back().anim, c.endAnim);
        EXPECT_EQ(frames.back().show, c.endShow);
        EXPECT_EQ(frames.back().stp, c.rise);
        EXPECT_EQ(frames.back().y, y0 - c.rise);
        if (c.endAnim == AnimJump3) {
            Run(8);  // the step across: one cell in 8 frames, no test on the way
            EXPECT_EQ(frames.back().x, 4);
            EXPECT_EQ(frames.back().ox, 0);
            EXPECT_EQ(frames.back().anim, AnimIdle);
            EXPECT_EQ(frames.back().show, 120);
            EXPECT_EQ(frames[frames.size() - 2].ox, 56);
        }
    }
}

// A grip with hold held stops the rise in the grip's cell; without hold the
// player rises through it.
TEST_F(PlayerTest, AHeldGripStopsASpringRise) {
    for (int hold : {0, 1}) {
        SCOPED_TRACE(hold);
        frames.clear();
        players.Clear();
        h->ClearLog();
        if (hold) Hold(kHold);
        Lay({"00", "00", "00", "00", "50", "00", "T0", "22"});
        yer& p = Put(0, 6, AnimBigSpring);
        Run(8);
        EXPECT_EQ(frames[7].y, p.y);
        EXPECT_EQ(frames[7].y, 3 + 4);
        EXPECT_EQ(frames[7].anim, hold ? AnimIdle : AnimBigSpring);
    }
}

TEST_F(PlayerTest, ATeleportArrivalSparklesForSixtyFramesThenStands) {
    Lay({"00", "22"});
    Put(0, 0, AnimTeleport);
    Run(61);
    for (int k = 0; k < 59; ++k) {
        EXPECT_EQ(frames[k].anim, AnimTeleport) << k;
        EXPECT_GE(frames[k].show, 128);
        EXPECT_LE(frames[k].show, 144);
    }
    EXPECT_EQ(frames[59].anim, AnimIdle);
    EXPECT_EQ(frames[59].stp, 0);
    EXPECT_EQ(frames[60].show, 0);  // standing
}

// With fuel the player hangs over a gap; the gauge fills toward its last frame,
// the exhaust thins out, the run-out sound plays as the fuel ends and the fall
// starts in the next frame.
TEST_F(PlayerTest, TheJetpackHoldsThePlayerUpUntilItsFuelRunsOut) {
    Lay({"00", "00", "00", "22"});
    Put(0, 0);
    JetTime = 40;
    std::vector<int> gauge;
    for (int k = 0; k < 41; ++k) {
        Run(1);
        for (const auto& c : ImageDraws(h->LastFrame(), arc)) gauge.push_back(c.frame);
    }
    for (int k = 0; k < 40; ++k) EXPECT_EQ(frames[k].anim, AnimIdle) << k;
    EXPECT_EQ(frames[40].anim, AnimFall);
    EXPECT_EQ(SoundFrames(27), std::vector<int>{40});
    ASSERT_EQ(gauge.size(), 40u);
    EXPECT_EQ(gauge[0], 72 - 40 / 3);
    EXPECT_EQ(gauge[38], 72);  // 2 left
    EXPECT_EQ(gauge[39], 72);
    // One puff a frame while 30 or more frames are left after the countdown.
    EXPECT_EQ(particles.Count(), 10);
    EXPECT_EQ(JetTime, 0);
}

TEST_F(PlayerTest, AFullTankShowsAnEmptyGaugeAndSevenPuffsAtTheFeet) {
    Lay({"00", "00", "22"});
    yer& p = Put(0, 0);
    JetTime = 240;
    Run(1);
    const auto g = ImageDraws(h->LastFrame(), arc);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].frame, 0);
    EXPECT_EQ(g[0].scaleX, 3);
    EXPECT_EQ(g[0].blend, pf::LIGHTBLEND);
    EXPECT_EQ(particles.Count(), 7);
    for (const auto& part : particles) {
        EXPECT_EQ(part->t, PartDust);
        EXPECT_EQ(part->y, p.y * 64 + 62);
        const int col = static_cast<int>(part->x) - p.x * 64;
        EXPECT_EQ(col % 8, 0);
        EXPECT_GE(col, 0);
        EXPECT_LE(col, 64);
        EXPECT_EQ(part->gy, 1);
    }
}

// The picture: mirrored one cell further right when facing left, the pose of a
// death, and the fade-in with the intro counter.
TEST_F(PlayerTest, ThePlayerIsDrawnOverItsCellFacingEitherWayAndFadesInWithTheIntro) {
    Lay({"0000000000", "2222222222"});
    yer& p = Put(7, 0);
    p.gfx = Ledgekid;
    scrx = scry = 0;
    struct Case {
        int d, dead, stripes;
        float alpha;
        int frame;
    };
    const Case cases[] = {
        {1, 0, 120, 1, 0},
        {-1, 0, 120, 1, 0},
        {1, 1, 120, 1, 25},
        {1, 2, 120, 1, 26},
        {1, 99, 120, 1, 67},
        {1, 0, 75, 0.5f, 0},
        {1, 0, 28, 0, 0},
    };
    for (const Case& c : cases) {
        p.x = 10;
        p.d = c.d;
        p.dead = c.dead;
        p.anim = AnimIdle;
        p.show = 0;
        stripes = c.stripes;
        h->ClearLog();
        PlayerPhase();
        pf::Flip(0);
        const auto draws = ImageDraws(h->LastFrame(), Ledgekid);
        ASSERT_EQ(draws.size(), 1u);
        const auto& d = draws[0];
        EXPECT_EQ(d.scaleX, static_cast<float>(c.d));
        // The figure's centre is the cell's centre either way (cell 10, row 3).
        EXPECT_FLOAT_EQ(d.x, 10 * 64 + 32);
        EXPECT_FLOAT_EQ(d.y, 3 * 64 + 32);
        EXPECT_NEAR(d.alpha, c.alpha, 1e-6);
        EXPECT_EQ(d.frame, c.frame);
    }
    // The camera aims the player's centre at the screen's centre.
    EXPECT_FLOAT_EQ(aimx, 10 * 64 + 32 - 1280 / 2.0f);
    EXPECT_FLOAT_EQ(aimy, 3 * 64 + 32 - 960 / 2.0f);
}

}  // namespace
