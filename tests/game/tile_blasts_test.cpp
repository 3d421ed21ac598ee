// Mine and TNT fuses, the blast and BangHere.
#include "tile_logic_fixture.h"

namespace {

using gametest::TileLogicTest;
using namespace hv;

class Blasts : public TileLogicTest {};

TEST_F(Blasts, AFuseBurnsThreeStagesOfThirtyFramesAndBlowsInFrameNinety) {
    struct Case {
        int lit;
    } cases[] = {{53}, {58}};
    for (const auto& c : cases) {
        Reset();
        Put(10, 11, 2);
        Put(10, 10, c.lit, 30);  // armed or lit in frame 0
        RunTo(29);
        EXPECT_EQ(At(10, 10), c.lit);
        RunTo(30);
        EXPECT_EQ(At(10, 10), c.lit + 1);
        RunTo(60);
        EXPECT_EQ(At(10, 10), c.lit + 2);
        EXPECT_EQ(T(10, 10), 30);
        RunTo(89);
        EXPECT_TRUE(FramesOf(22).empty());
        RunTo(90);
        EXPECT_EQ(At(10, 10), 0);
        EXPECT_EQ(At(10, 11), 0);  // the wall under it goes too
        EXPECT_EQ(FramesOf(21), (std::vector<int>{30, 60, 90}));
        EXPECT_EQ(FramesOf(22), std::vector<int>{90});
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard[heard.size() - 2].id, 21);
        EXPECT_FLOAT_EQ(heard[heard.size() - 2].volume, 0.5f);
        EXPECT_EQ(heard.back().id, 22);
    }
}

TEST_F(Blasts, TheBlastBreaksSolidNeighboursWithoutChainingAndLeavesTheRest) {
    Put(10, 10, 55, 1);
    Put(9, 10, 2);     // left: a wall
    Put(11, 10, 56);   // right: a Passable Wall, not solid but breakable
    Put(10, 9, 4);     // above: a sphere stays
    Put(10, 11, 52);   // below: a Mine, removed without a blast of its own
    Put(11, 11, 2);    // diagonal: never reached
    Put(12, 10, 53, 200);
    Frame();
    EXPECT_EQ(At(10, 10), 0);
    EXPECT_EQ(At(9, 10), 0);
    EXPECT_EQ(At(11, 10), 0);
    EXPECT_EQ(At(10, 9), 4);
    EXPECT_EQ(At(10, 11), 0);
    EXPECT_EQ(At(11, 11), 2);
    EXPECT_EQ(At(12, 10), 53);
    EXPECT_EQ(particles.Count(), 4 * 64);
    EXPECT_EQ(FramesOf(22).size(), 1u);
}

TEST_F(Blasts, OfTwoNeighbouringFusesDueTogetherOnlyTheFirstVisitedBlows) {
    Put(10, 10, 55, 1);
    Put(10, 11, 60, 1);
    Put(20, 10, 55, 1);
    Put(21, 11, 55, 1);  // diagonal neighbours both blow
    Frame();
    EXPECT_EQ(FramesOf(22).size(), 3u);
    EXPECT_EQ(At(10, 11), 0);
}

TEST_F(Blasts, ThePlayerWithinOneCellDiesWhateverStandsBetween) {
    struct Case {
        int dx, dy, dead;
    } cases[] = {{0, 0, 2}, {1, 1, 2}, {-1, 1, 2}, {1, 0, 2}, {0, -1, 2}, {2, 0, 0}, {0, 2, 0}, {-2, -1, 0}};
    for (const auto& c : cases) {
        Reset();
        MusicOn();
        Put(10, 10, 55, 1);
        pla->x = 10 + c.dx;
        pla->y = 10 + c.dy;
        Frame();
        EXPECT_EQ(pla->dead, c.dead) << c.dx << "," << c.dy;
        EXPECT_EQ(FramesOf(6).size(), c.dead ? 1u : 0u);
        EXPECT_EQ(MusicStopped(), c.dead != 0);
    }
    // Already dead or at the exit: the blast kills again.
    Reset();
    Put(10, 10, 55, 1);
    pla->x = 11;
    pla->y = 10;
    pla->dead = 99;
    Frame();
    EXPECT_EQ(pla->dead, 2);
}

TEST_F(Blasts, ABlastAtTheMapsEdgeBreaksAcrossTheWrapButDoesNotKillThere) {
    Put(0, 5, 55, 1);
    Put(39, 5, 2);
    pla->x = 39;
    pla->y = 5;
    MapH = 6;  // the row below row 5 is row 0
    Put(0, 0, 64);
    Frame();
    EXPECT_EQ(At(39, 5), 0);
    EXPECT_EQ(At(0, 0), 0);
    EXPECT_EQ(pla->dead, 0);
}

TEST_F(Blasts, BangHereBreaksWhatIsSolidForThePlayerAndTheTwoBreakableCodes) {
    struct Case {
        int code, broken;
    } cases[] = {{2, 1},  {64, 1}, {11, 1},  {14, 1},  {45, 1},  {50, 1}, {52, 1}, {55, 1}, {57, 1},
                 {60, 1}, {62, 1}, {76, 1},  {239, 1}, {56, 1},  {61, 1}, {9, 1},  {10, 0}, {0, 0},
                 {-1, 0}, {1, 0},  {4, 0},   {17, 0},  {49, 0},  {73, 0}, {75, 0}, {78, 0}, {80, 0},
                 {90, 1}, {91, 0}, {107, 0}, {5, 0}};
    pla->df = -1;  // 90 blocks a player facing left, 91 does not
    for (const auto& c : cases) {
        particles.Clear();
        Put(7, 8, c.code, 33);
        Was(7, 8) = 4;
        OX(7, 8) = 12;
        OY(7, 8) = 32;
        BangHere(7 + 40, 8 - 40);
        EXPECT_EQ(At(7, 8), c.broken ? 0 : c.code) << c.code;
        EXPECT_EQ(Was(7, 8), c.broken ? 0 : 4) << c.code;
        EXPECT_EQ(T(7, 8), 33);
        EXPECT_EQ(OX(7, 8), c.broken ? 0 : 12);
        EXPECT_EQ(OY(7, 8), c.broken ? 0 : 32);
        EXPECT_EQ(particles.Count(), c.broken ? 64 : 0) << c.code;
    }
}

TEST_F(Blasts, DebrisCoversTheBrokenCellInEightPixelSquares) {
    Put(3, 2, 2);
    BangHere(3, 2);
    ASSERT_EQ(particles.Count(), 64);
    int seen[8][8] = {};
    for (const auto& p : particles) {
        const int i = static_cast<int>(p->x - 192) / 8, j = static_cast<int>(p->y - 128) / 8;
        ASSERT_TRUE(i >= 0 && i < 8 && j >= 0 && j < 8);
        EXPECT_FLOAT_EQ(p->x, 192 + 8 * i);
        EXPECT_FLOAT_EQ(p->y, 128 + 8 * j);
        ++seen[i][j];
        EXPECT_EQ(p->t, PartDebris);
        EXPECT_TRUE(p->n >= 192 && p->n <= 255);
        EXPECT_FLOAT_EQ(p->size, 2);
        EXPECT_FLOAT_EQ(p->alp, 1);
        EXPECT_EQ(p->r, 255);
        EXPECT_EQ(p->b, 50);
        EXPECT_TRUE(p->g >= 50 && p->g <= 250 && p->g % 50 == 0);
        const bool edgeX = i < 2 || i > 5, edgeY = j < 2 || j > 5;
        const float rowFling[8] = {-14, -12, 0, 0, 0, 0, 12, 14};
        const bool colFlung = edgeX && p->gx == rowFling[i];
        if (!edgeX) EXPECT_TRUE(p->gx >= -12 && p->gx < 12);
        if (!edgeY && !colFlung) EXPECT_FLOAT_EQ(p->gy, 4 * (j - 3));
        if (!edgeY && colFlung) EXPECT_FLOAT_EQ(p->gy, 0);
        if (edgeY) EXPECT_TRUE(p->gy == rowFling[j] || p->gy == 0 || p->gy == 4 * (j - 3));
    }
    for (auto& col : seen)
        for (int n : col) EXPECT_EQ(n, 1);
    // The last made is first in the list.
    EXPECT_FLOAT_EQ(particles.First()->x, 192 + 56);
    EXPECT_FLOAT_EQ(particles.First()->y, 128 + 56);
}

TEST_F(Blasts, AKeysColourSurvivesALitTntThatLeavesItsCell) {
    // A TNT lit while it stands on a key writes its fuse count into the key's
    // cell; a travelator carries it off before it blows.
    Put(9, 11, 2);
    for (int x = 10; x <= 14; ++x) Put(x, 11, 65);
    Put(10, 10, 49, -3);
    Put(9, 10, 57);
    OX(9, 10) = 4;  // pushed in frame 0: in the key's cell in frame 15
    RunTo(15);
    ASSERT_EQ(At(10, 10), 57);
    EXPECT_EQ(Was(10, 10), 49);
    Put(10, 10, 58, 30);  // lit after frame 15
    RunTo(30);
    EXPECT_EQ(At(10, 10), 49);
    EXPECT_EQ(T(10, 10), -3);
    EXPECT_EQ(At(11, 10), 59);  // the new cell's timer is 0: the fuse steps at once
    RunTo(60);
    EXPECT_EQ(T(10, 10), -3);
}

}  // namespace
