// Plungers and the door state, the Ladder Plunger and the Pushup Ladders.
#include "tile_logic_fixture.h"

namespace {

using gametest::TileLogicTest;
using namespace hv;

class Plungers : public TileLogicTest {
protected:
    // The door state after each frame's sweep, frames 1..last.
    std::vector<int> doors;
    void RunDoors(int last) {
        while (frame < last) {
            Frame();
            doors.push_back(dooropen);
        }
    }
    // Frames (1-based) whose sweep left the door state 1.
    std::vector<std::pair<int, int>> OpenRuns() const {
        std::vector<std::pair<int, int>> runs;
        for (int f = 1; f <= static_cast<int>(doors.size()); ++f) {
            if (doors[f - 1] != 1) continue;
            if (!runs.empty() && runs.back().second == f - 1) runs.back().second = f;
            else runs.push_back({f, f});
        }
        return runs;
    }
};

using Runs = std::vector<std::pair<int, int>>;

TEST_F(Plungers, APressedPlungerFlipsTheDoorUntilItIsBackAtRestAndTicksInItsLastStage) {
    struct Case {
        int code, t, second, last, rest, restT;
        std::vector<int> ticks;
    } cases[] = {
        {36, 60, 60, 150, 240, 90, {165, 190, 215}},  // Long Plunger
        {40, 30, 30, 80, 130, 50, {85, 100, 115}},    // Short Plunger
    };
    for (const auto& c : cases) {
        Reset();
        doors.clear();
        Put(10, 10, c.code, c.t);  // pressed in frame 0 only
        RunDoors(c.second - 1);
        EXPECT_EQ(At(10, 10), c.code);
        RunDoors(c.second);
        EXPECT_EQ(At(10, 10), c.code - 1);
        RunDoors(c.last);
        EXPECT_EQ(At(10, 10), c.code - 2);
        RunDoors(c.rest);
        EXPECT_EQ(At(10, 10), c.code - 3);
        EXPECT_EQ(T(10, 10), c.restT);
        RunDoors(c.rest + 30);
        EXPECT_EQ(OpenRuns(), (Runs{{1, c.rest}})) << c.code;
        EXPECT_EQ(FramesOf(9), c.ticks) << c.code;
        // The door sound marks each change, at the start of the next frame.
        EXPECT_EQ(FramesOf(10), (std::vector<int>{2, c.rest + 2})) << c.code;
    }
}

TEST_F(Plungers, TwoPressedPlungersCancelAndAThirdSwapsTheBlocksAgain) {
    Put(10, 10, 36, 60);  // Long, pressed in frame 0
    RunDoors(50);
    Put(12, 10, 40, 30);  // Short, pressed in frame 50
    RunDoors(260);
    EXPECT_EQ(OpenRuns(), (Runs{{1, 50}, {181, 240}}));
    EXPECT_EQ(FramesOf(10), (std::vector<int>{2, 52, 182, 242}));

    doors.clear();
    frame = 0;
    Put(3, 3, 36, 60);
    Put(4, 3, 36, 60);
    Put(5, 3, 40, 30);
    RunDoors(3);
    EXPECT_EQ(doors, (std::vector<int>{1, 1, 1}));
}

TEST_F(Plungers, ABlockOnAPlungerHoldsItDownAndItsReleaseStartsWhenTheBlockLeaves) {
    struct Case {
        int plunger, held, heldT, releasedFor;
    } cases[] = {{33, 36, 90, 270}, {34, 36, 90, 270}, {37, 40, 45, 145}, {39, 40, 45, 145}};
    for (const auto& c : cases) {
        Reset();
        doors.clear();
        Put(10, 10, 11);
        Was(10, 10) = c.plunger;
        Put(10, 11, 2);
        Put(11, 11, 2);
        // The first visit sees the code as it lies: only a fully pressed one flips.
        RunDoors(1);
        EXPECT_EQ(Was(10, 10), c.held);
        EXPECT_EQ(T(10, 10), c.heldT);
        RunDoors(40);
        EXPECT_EQ(T(10, 10), c.heldT);
        OX(10, 10) = 4;  // pushed right after frame 40: crosses in frame 55
        RunDoors(54);
        EXPECT_EQ(At(10, 10), 11);
        RunDoors(55);
        EXPECT_EQ(At(11, 10), 11);
        EXPECT_EQ(At(10, 10), c.held);
        EXPECT_EQ(T(10, 10), c.heldT);
        EXPECT_EQ(Was(10, 10), 0);
        RunDoors(55 + c.releasedFor + 10);
        EXPECT_EQ(OpenRuns(), (Runs{{2, 55 + c.releasedFor}})) << c.plunger;
        EXPECT_EQ(At(10, 10), c.held - 3);
    }
}

TEST_F(Plungers, ALitTntDoesNotHoldAPlungerButKeepsOneAlreadyHeld) {
    Put(10, 10, 58, 200);
    Was(10, 10) = 33;
    Put(10, 11, 2);
    Put(12, 10, 59, 200);
    Was(12, 10) = 36;
    Put(12, 11, 2);
    RunDoors(3);
    EXPECT_EQ(Was(10, 10), 33);
    EXPECT_EQ(T(10, 10), 197);
    EXPECT_EQ(Was(12, 10), 36);
    EXPECT_EQ(doors, (std::vector<int>{1, 1, 1}));
}

TEST_F(Plungers, ALadderPlungerPressedOnceStaysDownThreeStagesAndTicksInTheLast) {
    Put(10, 10, 100, 120);  // pressed in frame 0
    RunTo(119);
    EXPECT_EQ(At(10, 10), 100);
    RunTo(120);
    EXPECT_EQ(At(10, 10), 99);
    RunTo(240);
    EXPECT_EQ(At(10, 10), 98);
    EXPECT_EQ(T(10, 10), 120);
    RunTo(360);
    EXPECT_EQ(At(10, 10), 97);
    EXPECT_EQ(T(10, 10), 120);
    EXPECT_EQ(FramesOf(9, 1), (std::vector<int>{285, 310, 335}));
}

class Ladders : public TileLogicTest {};

TEST_F(Ladders, APushupLadderGrowsACellAFrameUntilBlockedThenFoldsFromTheTop) {
    Put(10, 21, 2);
    Put(10, 20, 101);
    Put(10, 15, 2);
    Put(3, 3, 100, 120);  // pressed in frame 0: seen by sweep 1, ladders grow from sweep 2
    Frame();
    EXPECT_EQ(At(10, 20), 101);
    Frame();
    EXPECT_EQ(At(10, 20), 102);
    EXPECT_EQ(At(10, 19), 101);
    RunTo(6);
    for (int y = 16; y <= 20; ++y) EXPECT_EQ(At(10, y), 102) << y;
    EXPECT_EQ(At(10, 15), 2);
    RunTo(30);
    EXPECT_EQ(FramesOf(9, 0.5f), (std::vector<int>{2, 3, 4, 5, 6}));
    for (const auto& s : heard)
        if (s.rate == 0.5f) EXPECT_FLOAT_EQ(s.volume, 0.5f);

    // The plunger is 97 again in sweep 360, which still counts it: folding starts
    // in sweep 362, the k-th piece from the top goes in sweep 361 + 4k.
    RunTo(361);
    EXPECT_EQ(At(10, 16), 102);
    RunTo(365);
    EXPECT_EQ(At(10, 16), 106);
    EXPECT_EQ(At(10, 17), 102);
    RunTo(366);
    EXPECT_EQ(At(10, 16), 0);
    EXPECT_EQ(At(10, 17), 103);
    RunTo(390);
    EXPECT_EQ(At(10, 20), 101);
    for (int y = 16; y <= 19; ++y) EXPECT_EQ(At(10, y), 0) << y;
    std::vector<int> late;
    for (int f : FramesOf(9, 0.5f))
        if (f > 300) late.push_back(f);
    EXPECT_EQ(late, (std::vector<int>{366, 370, 374, 378, 382}));
}

TEST_F(Ladders, TopRowAndCoveredLaddersBecomeOnePieceAndReturnToTheBase) {
    struct Case {
        int y;
        int above;  // code above the base
    } cases[] = {{3, 0}, {8, 2}, {8, 107}, {8, 49}};
    for (const auto& c : cases) {
        Reset();
        Put(10, c.y, 101);
        Put(10, c.y + 1, 2);
        Put(10, c.y - 1, c.above);
        Put(3, 30, 98, 1);  // back at rest in sweep 1, which still counts it
        RunTo(1);
        EXPECT_EQ(At(3, 30), 97);
        EXPECT_EQ(At(10, c.y), 101);
        RunTo(2);
        EXPECT_EQ(At(10, c.y), 102) << c.y << " " << c.above;
        EXPECT_EQ(At(10, c.y - 1), c.above);
        RunTo(6);  // folding from sweep 3: the lone piece is 106 after sweep 6
        EXPECT_EQ(At(10, c.y), c.above == 107 ? 102 : 106) << c.y << " " << c.above;
        RunTo(7);
        EXPECT_EQ(At(10, c.y), c.above == 107 ? 102 : 101) << c.y << " " << c.above;
    }
}

// The ladder flags live for the whole game: a plunger still down when the level
// ends (timers stand still once the player has died) is taken over by the first
// sweep after the load, which grows each base once, with the ladder sound. From
// the second sweep on the new map's own plungers count. A new game starts afresh.
TEST_F(Ladders, ALevelLoadKeepsAPlungerHeldDownAtTheEndOfTheLevelBefore) {
    Put(3, 3, 100, 100);
    deadfor = 5;  // the player died with the plunger down
    Frame();
    ResetForLevel();  // the reload: the map is new and has no plunger down
    Put(3, 3, 0);
    Put(10, 10, 101);
    Put(12, 3, 101);   // the top row: a piece without a tip
    Put(14, 10, 101);  // under a wall: likewise
    Put(14, 9, 2);
    Frame();
    EXPECT_EQ(At(10, 10), 102);
    EXPECT_EQ(At(10, 9), 101);
    EXPECT_EQ(At(12, 3), 102);
    EXPECT_EQ(At(12, 2), 0);
    EXPECT_EQ(At(14, 10), 102);
    Frame();
    EXPECT_EQ(At(10, 9), 101) << "one step only";
    EXPECT_EQ(At(10, 8), 0);
    EXPECT_EQ(FramesOf(9, 0.5f), std::vector<int>{2});

    Put(3, 3, 100, 100);
    Frame();
    ResetForGame();
    Put(3, 3, 0);
    Put(20, 10, 101);
    Frame();
    EXPECT_EQ(At(20, 10), 101) << "a new game forgets the plunger";
}

TEST_F(Ladders, TheLastPieceAtTheMapsBottomLooksAtRowZeroThroughTheWrap) {
    MapH = 12;
    Put(10, 11, 104);
    Put(10, 10, 0);
    Put(10, 0, 101);  // a ladder code under it through the wrap: no base comes back
    RunTo(3);
    EXPECT_EQ(At(10, 11), 0);
    Put(12, 11, 106);
    Frame();
    EXPECT_EQ(At(12, 11), 101);
}

}  // namespace
