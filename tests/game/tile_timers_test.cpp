// Timed tiles of the tile logic sweep: the countdown, Switch, springs,
// teleporters, Pop-up Walls and Sprung Spikes.
#include "tile_logic_fixture.h"
#include "tiles/tiles.h"

namespace {

using gametest::TileLogicTest;
using namespace hv;

struct Stage {
    int frame, code, t;  // the cell after that frame's sweep
};

class Timers : public TileLogicTest {
protected:
    // Sets the cell after frame 0's sweep, as the player update would, then
    // checks it after each listed frame.
    void Follow(int code, int t, const std::vector<Stage>& stages) {
        Put(10, 10, code, t);
        for (const auto& s : stages) {
            RunTo(s.frame);
            EXPECT_EQ(At(10, 10), s.code) << "code " << code << " frame " << s.frame;
            EXPECT_EQ(T(10, 10), s.t) << "code " << code << " frame " << s.frame;
        }
    }
};

TEST_F(Timers, CountdownSkipsCrumblingStagesAndColoursAndStopsAfterADeath) {
    struct Case {
        int code, t, dead, after;
    } cases[] = {
        {16, 5, 0, 4}, {21, 5, 0, 4}, {17, 5, 0, 5}, {18, 5, 0, 5}, {19, 5, 0, 5}, {20, 5, 0, 5},
        {49, -3, 0, -3}, {50, -6, 0, -6}, {0, 1, 0, 0}, {0, 0, 0, 0}, {16, 5, 7, 5}, {2, 9, 1, 9},
    };
    for (const auto& c : cases) {
        Put(3, 4, c.code, c.t);
        deadfor = c.dead;
        Frame();
        EXPECT_EQ(T(3, 4), c.after) << c.code << " " << c.t << " " << c.dead;
    }
}

TEST_F(Timers, ASwitchPressedInFrameZeroComesUpInFrame270WithAHigherClick) {
    Follow(23, 270, {{1, 23, 269}, {269, 23, 1}, {270, 22, 0}, {271, 22, 0}});
    EXPECT_EQ(FramesOf(9, 1.5f), std::vector<int>{270});
}

TEST_F(Timers, SpringsRecoilStageByStageAndComeStraightBackToRest) {
    // Big: 26 for 90 frames, 27 and 28 for 60 each. Small: 31 for 90, 32 for 60.
    Follow(26, 90, {{89, 26, 1}, {90, 27, 60}, {149, 27, 1}, {150, 28, 60}, {209, 28, 1}, {210, 25, 0}, {260, 25, 0}});
    Reset();
    Follow(31, 90, {{90, 32, 60}, {149, 32, 1}, {150, 29, 0}, {200, 29, 0}});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Timers, NoRuleOfTheSameVisitSeesTheCodeAfterASpringsLastStage) {
    // A Small Spring's end is not a Small Spring at rest to be stepped again, and a
    // Big Spring's end is not a Long Plunger that would flip the door.
    struct Case {
        int code, rest;
    } cases[] = {{28, 25}, {32, 29}};
    for (const auto& c : cases) {
        Put(5, 5, c.code, 1);
        Frame();
        EXPECT_EQ(At(5, 5), c.rest);
        EXPECT_EQ(T(5, 5), 0);
        EXPECT_EQ(dooropen, 0);
    }
}

TEST_F(Timers, PopupWallsAndSprungSpikesRiseTwoFramesAStage) {
    Follow(74, 2, {{1, 74, 1}, {2, 75, 2}, {3, 75, 1}, {4, 76, 2}, {6, 76, 0}, {9, 76, 0}});
    Reset();
    Follow(108, 2, {{1, 108, 1}, {2, 109, 2}, {3, 109, 1}, {4, 5, 2}, {6, 5, 0}});
}

TEST_F(Timers, RisingCellsAndTheirRestCodesAreLeftAloneOtherwise) {
    const int codes[] = {73, 76, 107, 110, 22, 25, 82, 52, 57};
    Put(6, 7, 2);
    for (int code : codes) {
        Put(6, 6, code, 0);
        Frame();
        EXPECT_EQ(At(6, 6), code);
        EXPECT_EQ(T(6, 6), 0);
    }
}

TEST_F(Timers, AfterADeathTimedCellsFreezeButAStepAlreadyDueStillHappens) {
    Put(2, 2, 74, 1);
    Put(2, 3, 23, 40);
    Put(2, 4, 27, 0);  // due now: steps once, then waits for ever
    deadfor = 1;
    for (int f = 0; f < 5; ++f) Frame();
    EXPECT_EQ(At(2, 2), 74);
    EXPECT_EQ(T(2, 2), 1);
    EXPECT_EQ(At(2, 3), 23);
    EXPECT_EQ(T(2, 3), 40);
    EXPECT_EQ(At(2, 4), 28);
    EXPECT_EQ(T(2, 4), 60);
}

TEST_F(Timers, ATeleporterCoolsSixStagesOfFifteenFramesAndSparklesLessAtEach) {
    Frame();
    Put(10, 10, 83, 15);
    pla->d = -1;
    std::vector<int> counts;
    for (int f = 1; f <= 91; ++f) {
        const int before = particles.Count();
        Frame();
        counts.push_back(particles.Count() - before);
        const int stage = (f - 1) / 15;
        if (f < 90) EXPECT_EQ(At(10, 10), f % 15 == 0 ? 84 + stage : 83 + stage) << f;
    }
    for (int f = 1; f <= 90; ++f) EXPECT_EQ(counts[f - 1], 14 - 2 * ((f - 1) / 15)) << f;
    EXPECT_EQ(counts[90], 0);
    EXPECT_EQ(At(10, 10), 82);
    EXPECT_EQ(T(10, 10), 0);

    int n = 0;
    for (const auto& p : particles) {
        if (n++ == 100) break;
        EXPECT_EQ(p->t, PartSparkle);
        const float dx = p->x - 640, dy = p->y - 640;
        EXPECT_TRUE(dx >= 0 && dx <= 64 && static_cast<int>(dx) % 8 == 0) << dx;
        EXPECT_TRUE(dy >= 32 && dy <= 128 && static_cast<int>(dy) % 8 == 0) << dy;
        EXPECT_FLOAT_EQ(p->size, 0.1f);
        EXPECT_FLOAT_EQ(p->alp, 0.4f);
        EXPECT_TRUE(p->gx >= -0.3f && p->gx < 0.3f);
        EXPECT_TRUE(p->gy > -15 && p->gy <= -8);
        EXPECT_FLOAT_EQ(p->rotgo, -4);
        EXPECT_TRUE(p->r == 0 || p->r == 50);
        EXPECT_TRUE(p->g >= 50 && p->g <= 200 && p->g % 50 == 0);
        EXPECT_TRUE(p->b >= 150 && p->b <= 250 && p->b % 50 == 0);
    }
}

TEST_F(Timers, AFrozenTeleporterKeepsSparklingAtItsStage) {
    Put(4, 4, 85, 9);
    deadfor = 3;
    for (int f = 0; f < 4; ++f) {
        const int before = particles.Count();
        Frame();
        EXPECT_EQ(particles.Count() - before, 10);
    }
    EXPECT_EQ(At(4, 4), 85);
}

TEST_F(Timers, MustCollectSpheresCountInEitherLayerOnce) {
    Put(3, 3, 63);
    Was(4, 4) = 63;
    Put(4, 4, 11);
    Put(5, 5, 63);
    Was(5, 5) = 63;
    Put(6, 6, 4);
    Put(300 % 258, 257, 63);  // outside the level, still in the sweep
    Frame();
    EXPECT_EQ(MustLeft, 4);
    AllLanded = 0;
    Put(3, 3, 0);
    MapDrop[MapIndex(0, 0)] = -100;  // a cell still dropping in: no sweep, the count stays
    MapDropGo[MapIndex(0, 0)] = 1;
    Frame();
    EXPECT_EQ(MustLeft, 4);
}

// The sweep passes by cells it takes for quiet; the rules run on any of them
// must change nothing, whatever the timer, the code underneath, the ladder phase.
// A thrower at (45, 45) fires on levang 0, so no rule is kept idle by its beat.
TEST_F(Timers, CellsTheSweepPassesByAreOnesNoRuleWouldChange) {
    constexpr int x = 45, y = 45;
    const int cell = MapIndex(x, y);
    int sounds = 0;
    effectStarted = [&sounds](int, float, float, float) { ++sounds; };
    auto state = [&] { return AroundCell(x, y, sounds); };
    int quiet = 0;
    AllLanded = 1;
    levang = 0;
    Put(x, y - 1, TileLadderPiece1);
    // Only quiet cells are run, and they change nothing: no reset is needed between.
    for (int code = -3; code <= 260; ++code)
        for (int was : {0, 2, 11, 33, 35, 36, 37, 39, 40, 63, 101, code})
            for (int t : {0, 7, -3})
                for (int rise : {0, 1}) {
                    ladderrise = rise;
                    Put(x, y, code, t);
                    Was(x, y) = was;
                    if (!QuietCell(cell)) continue;
                    ++quiet;
                    const std::vector<int> before = state();
                    TileCellRules(x, y, cell);
                    ASSERT_EQ(state(), before) << "code " << code << " under " << was << " timer " << t
                                               << " ladders " << rise;
                }
    effectStarted = nullptr;
    EXPECT_GT(quiet, 1000);
    // The cells with work to do are never passed by.
    for (int code : {TileSwitchPressed, TileBigSpringRecoil1, TileSmallSpringRecoil3, TileLongPlunger3,
                     TileShortPlunger1, TileLadderPlunger2, TileTeleporterCool7, TileMineFuse1, TileTNTFuse3,
                     TilePopUpRising2, TileSprungSpike1, TileDartsLeft, TileFastDartsRight, TileFlameUp,
                     TilePushupLadder, TileLadderPiece5}) {
        Put(x, y, code);
        Was(x, y) = 0;
        EXPECT_FALSE(QuietCell(cell)) << code;
    }
    Put(x, y, TileEmpty);
    for (int under : {TileLongPlunger3, TileShortPlunger3}) {
        Was(x, y) = under;
        EXPECT_FALSE(QuietCell(cell)) << "under " << under;
    }
}

}  // namespace
