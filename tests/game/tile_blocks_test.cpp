// Movable blocks and TNT: falling, travelators, pushes handed on, the landing
// sound, the drawing at the sliding place and the freeze at the level's end.
#include <cmath>

#include "tile_logic_fixture.h"

namespace {

using gametest::ImageDraws;
using gametest::Left;
using gametest::Top;
using gametest::TileLogicTest;
using namespace hv;

struct Seen {
    int frame, x, y, ox, oy;  // where the block is after that frame's sweep
};

class Blocks : public TileLogicTest {
protected:
    void Check(const std::vector<Seen>& seen, int code = 11) {
        for (const auto& s : seen) {
            RunTo(s.frame);
            EXPECT_EQ(At(s.x, s.y), code) << "frame " << s.frame;
            EXPECT_EQ(OX(s.x, s.y), s.ox) << "frame " << s.frame;
            EXPECT_EQ(OY(s.x, s.y), s.oy) << "frame " << s.frame;
        }
    }
};

TEST_F(Blocks, ABlockFallsACellEveryThreeFramesAndLandsWithOneSound) {
    Put(10, 5, 11);
    Put(10, 10, 2);
    Put(12, 5, 57);  // lands in the same frame: still one sound
    Put(12, 10, 64);
    Check({{1, 10, 5, 0, 16}, {3, 10, 5, 0, 48}, {4, 10, 6, 0, 16}, {12, 10, 8, 0, 48}, {13, 10, 9, 0, 0}, {20, 10, 9, 0, 0}});
    EXPECT_EQ(At(12, 9), 57);
    for (int y = 5; y <= 8; ++y) {
        EXPECT_EQ(At(10, y), 0);
        EXPECT_EQ(OX(10, y) + OY(10, y), 0);
    }
    EXPECT_EQ(FramesOf(19), std::vector<int>{13});
}

TEST_F(Blocks, TravelatorsCarryRightFifteenFramesACellAndLeftSixteen) {
    for (int x = 10; x <= 16; ++x) Put(x, 11, 65);
    Put(10, 10, 11);
    Put(12, 10, 4);  // a sphere waits under the block while it passes
    Check({{1, 10, 10, 4, 0}, {15, 10, 10, 60, 0}, {16, 11, 10, 4, 0}, {31, 12, 10, 4, 0}});
    EXPECT_EQ(Was(12, 10), 4);
    Check({{46, 13, 10, 4, 0}});
    EXPECT_EQ(At(12, 10), 4);
    EXPECT_EQ(Was(12, 10), 0);

    Reset();
    for (int x = 10; x <= 16; ++x) Put(x, 11, 69);
    Put(16, 10, 11);
    Check({{1, 16, 10, -4, 0}, {15, 16, 10, -60, 0}, {16, 15, 10, 0, 0}, {17, 15, 10, -4, 0}, {32, 14, 10, 0, 0}});
}

TEST_F(Blocks, ATravelatorWaitsWhileTheCellAheadStopsABlock) {
    struct Case {
        int travelator, ahead, wdoorNow, moves;
    } cases[] = {{65, 2, 0, 0}, {65, 9, 0, 0}, {65, 10, 0, 1}, {65, 10, 1, 0}, {65, 80, 0, 0}, {69, 80, 0, 1},
                 {69, 78, 0, 0}, {65, 4, 0, 1},  {65, 90, 0, 1},  {65, 11, 0, 0}, {65, 73, 0, 1}};
    for (const auto& c : cases) {
        Reset();
        const int ahead = c.travelator == 65 ? 11 : 9;
        Put(10, 11, c.travelator);
        Put(ahead, 11, 2);
        Put(ahead, 10, c.ahead);
        Put(10, 10, 11);
        wdoor = c.wdoorNow;
        AllLanded = 1;
        TileLogicPass();
        EXPECT_EQ(OX(10, 10) != 0, c.moves == 1) << c.travelator << " " << c.ahead << " " << c.wdoorNow;
    }
}

TEST_F(Blocks, ABlockPushedOffALedgeFallsAtOnceToTheRightAndAFrameLaterToTheLeft) {
    struct Case {
        int dir, fallsFrom;
    } cases[] = {{1, 15}, {-1, 16}};
    for (const auto& c : cases) {
        Reset();
        Put(10, 11, 2);
        Put(10, 10, 11);
        OX(10, 10) = 4 * c.dir;  // the player's push after frame 0
        RunTo(15);
        EXPECT_EQ(At(10 + c.dir, 10), 11);
        EXPECT_EQ(OY(10 + c.dir, 10), c.fallsFrom == 15 ? 16 : 0);
        RunTo(16);
        EXPECT_EQ(OY(10 + c.dir, 10), c.fallsFrom == 15 ? 32 : 16);
    }
}

TEST_F(Blocks, BlocksCrossTheMapsEdgesThroughTheWrap) {
    MapH = 20;
    Put(39, 11, 2);
    Put(0, 11, 2);
    Put(39, 10, 11);
    OX(39, 10) = 4;
    Put(20, 19, 57);
    Put(20, 1, 2);
    Check({{15, 0, 10, 0, 0}});
    EXPECT_EQ(At(39, 10), 0);
    EXPECT_EQ(At(20, 0), 57);
    EXPECT_EQ(OY(20, 0), 0);
    EXPECT_EQ(FramesOf(19), std::vector<int>{4});
}

TEST_F(Blocks, ACellLeftBehindKeepsNoOffset) {
    Put(10, 5, 11);
    RunTo(1);
    OX(10, 5) = 4;  // pushed while falling
    Check({{3, 10, 5, 12, 48}, {4, 10, 6, 0, 16}});
    EXPECT_EQ(OX(10, 5), 0);
    EXPECT_EQ(OY(10, 5), 0);
}

TEST_F(Blocks, BlocksAreDrawnAtTheirSlidingPlaceAndFreezeThereAtTheLevelsEnd) {
    Put(5, 6, 2);
    Put(5, 5, 11);
    OX(5, 5) = 60;
    Put(7, 4, 58, 100);
    OY(7, 4) = 32;
    deadfor = 1;
    for (int f = 0; f < 3; ++f) {
        Frame();
        auto d = ImageDraws(h->Pending(), bg[LevelBGUse]);
        int block = 0, tnt = 0;
        for (const auto& c : d) {
            if (c.frame == 10 && std::lround(Left(c)) == 5 * 64 + 60 && std::lround(Top(c)) == 5 * 64) ++block;
            if (c.frame == 57 && std::lround(Left(c)) == 7 * 64 && std::lround(Top(c)) == 4 * 64 + 32) ++tnt;
        }
        EXPECT_EQ(block, 1);
        EXPECT_EQ(tnt, 2);  // the draw sweep draws TNT too, with its offset
    }
    EXPECT_EQ(OX(5, 5), 60);
    EXPECT_EQ(OY(7, 4), 32);
    EXPECT_EQ(At(7, 4), 58);
}

}  // namespace
