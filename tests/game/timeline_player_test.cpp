// Ledgekid over whole games: walking, both jump styles with the jump lock and the
// buffer, turns, falls, ladders, a travelator's carry, ice and a push in step with
// the block.
#include <gtest/gtest.h>

#include "framework/sound.h"
#include "levels/tiles.h"
#include "timeline_fixture.h"

namespace {

using namespace timeline;

// What the player record holds after a frame; -999 leaves a field unchecked.
struct Pose {
    int frame, x, y, ox, oy, anim, show, d;
};
constexpr int kAny = -999;

void ExpectPoses(const tr::Result& r, const std::vector<Pose>& poses) {
    for (const Pose& p : poses) {
        const tr::Frame& f = At(r, p.frame);
        EXPECT_EQ(f.x, p.x) << "frame " << p.frame;
        EXPECT_EQ(f.y, p.y) << "frame " << p.frame;
        EXPECT_EQ(f.ox, p.ox) << "frame " << p.frame;
        EXPECT_EQ(f.oy, p.oy) << "frame " << p.frame;
        EXPECT_EQ(f.anim, p.anim) << "frame " << p.frame;
        if (p.show != kAny) EXPECT_EQ(f.show, p.show) << "frame " << p.frame;
        if (p.d != kAny) EXPECT_EQ(f.d, p.d) << "frame " << p.frame;
    }
}

// Open floor: the player starts at map (4, 5) on the floor row 6.
const std::vector<std::string> kField = {
    "000000000000",
    "000000000000",
    "0S0000000000",
    "222222222222",
};

// Two-button style. A jump key held since the start never jumps: the lock only
// opens once both jump keys are up in a frame with control (91). A walk takes 8
// frames with a footstep at offsets 8 and 40. A press acts in the next frame:
// stage 1 rises 9 frames into (x + 1, y - 1), stages 2 and 3 take 8 frames a
// cell, then the fall takes 4. Jump left while facing right jumps left at once.
// A turn takes 5 frames and flips the facing in the last. A press 6 frames
// before the end of a walk still jumps in the first frame after it; one 7
// frames before has lapsed.
TEST(PlayerTimeline, TwoButtonStyleWalksJumpsAndTurns) {
    tr::Options o = Level(kField,
                          "90 jumpright\n2 -\n8 right\n1 -\n1 jumpright\n30 -\n1 jumpleft\n30 -\n"
                          "5 right\n1 -\n2 right\n1 right+jumpright\n5 right\n30 -\n"
                          "1 right\n1 right+jumpright\n6 right\n10 -\n",
                          225);
    o.style = 0;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 225u);
    for (int k = 1; k <= 92; ++k) ASSERT_EQ(At(r, k).anim, 0) << k;
    ExpectPoses(r, {
        {92, 4, 5, 0, 0, 0, 0, 1},
        // walk right
        {93, 4, 5, 8, 0, 1, 1, 1},
        {97, 4, 5, 40, 0, 1, 5, 1},
        {100, 5, 5, 0, 0, 0, 8, 1},
        {101, 5, 5, 0, 0, 0, 0, 1},
        // jump right pressed in 102
        {102, 5, 5, 0, 0, 0, 0, 1},
        {103, 5, 5, 0, -6, 6, 96, 1},
        {106, 5, 5, 0, -24, 6, 99, 1},
        {107, 5, 5, 8, -33, 6, 100, 1},
        {110, 5, 5, 32, -60, 6, 103, 1},
        {111, 6, 4, 0, 0, 7, 104, 1},
        {112, 6, 4, 8, 0, 7, 105, 1},
        {119, 7, 4, 0, 0, 8, 112, 1},
        {127, 8, 4, 0, 0, 0, 120, 1},
        {128, 8, 4, 0, 16, 5, 10, 1},
        {131, 8, 5, 0, 0, 0, kAny, 1},
        {132, 8, 5, 0, 0, 0, 0, 1},
        // jump left pressed in 133 while facing right
        {134, 8, 5, 0, -6, 6, 96, -1},
        {138, 8, 5, -8, -33, 6, 100, -1},
        {142, 7, 4, 0, 0, 7, 104, -1},
        {150, 6, 4, 0, 0, 8, 112, -1},
        {158, 5, 4, 0, 0, 0, 120, -1},
        {159, 5, 4, 0, 16, 5, kAny, -1},
        {162, 5, 5, 0, 0, 0, kAny, -1},
        // turn right: 5 frames
        {164, 5, 5, 0, 0, 2, 65, -1},
        {167, 5, 5, 0, 0, 2, 68, -1},
        {168, 5, 5, 0, 0, 0, 0, 1},
        // walk with a press 6 frames before its end: jump in 178
        {177, 6, 5, 0, 0, 0, kAny, 1},
        {178, 6, 5, 0, -6, 6, 96, 1},
        {186, 7, 4, 0, 0, 7, kAny, 1},
        {202, 9, 4, 0, 0, 0, kAny, 1},
        {206, 9, 5, 0, 0, 0, kAny, 1},
        // walk with a press 7 frames before its end: no jump
        {215, 10, 5, 0, 0, 0, kAny, 1},
        {216, 10, 5, 0, 0, 0, 0, 1},
        {225, 10, 5, 0, 0, 0, 0, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxJump), (std::vector<int>{103, 134, 178}));
    EXPECT_EQ(FramesWith(r, hv::SfxStep), (std::vector<int>{93, 97, 170, 174, 208, 212}));
    const tr::Sound* step = SoundIn(r, 93, hv::SfxStep);
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->volume, 0.8f);
    EXPECT_GE(step->rate, 0.9f);
    EXPECT_LE(step->rate, 1.1f);
    const tr::Sound* jump = SoundIn(r, 103, hv::SfxJump);
    ASSERT_NE(jump, nullptr);
    EXPECT_FLOAT_EQ(jump->volume, 1);
    EXPECT_FLOAT_EQ(jump->rate, 1);
}

// One-button style: either jump key jumps the way the player faces (jump left
// while facing right jumps right), and a turn takes 12 frames.
TEST(PlayerTimeline, OneButtonStyleJumpsTheWayThePlayerFaces) {
    tr::Options o = Level(kField, "87 -\n1 jumpleft\n29 -\n12 left\n1 -\n1 jumpright\n30 -\n", 161);
    o.style = 1;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 161u);
    ExpectPoses(r, {
        {88, 4, 5, 0, 0, 0, 0, 1},
        {89, 4, 5, 0, -6, 6, 96, 1},
        {97, 5, 4, 0, 0, 7, 104, 1},
        {105, 6, 4, 0, 0, 8, 112, 1},
        {113, 7, 4, 0, 0, 0, 120, 1},
        {114, 7, 4, 0, 16, 5, 10, 1},
        {117, 7, 5, 0, 0, 0, kAny, 1},
        // turn left: 12 frames
        {118, 7, 5, 0, 0, 2, 65, 1},
        {128, 7, 5, 0, 0, 2, 75, 1},
        {129, 7, 5, 0, 0, 0, 0, -1},
        // jump right pressed while facing left: a jump to the left
        {132, 7, 5, 0, -6, 6, 96, -1},
        {140, 6, 4, 0, 0, 7, kAny, -1},
        {148, 5, 4, 0, 0, 8, kAny, -1},
        {156, 4, 4, 0, 0, 0, kAny, -1},
        {160, 4, 5, 0, 0, 0, kAny, -1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxJump), (std::vector<int>{89, 132}));
}

// A ladder at map column 5 (rows 4 to 6) with its top at row 3: up three cells
// (8 frames each, a climbing sound at the start of each), down one and up again,
// then a walk off the top into the air and a fall of three cells, 4 frames each.
TEST(PlayerTimeline, ClimbsALadderAndFallsOffItsTop) {
    const tr::Result r = tr::Run(Level({"00000000",
                                        "00300000",
                                        "00300000",
                                        "0S300000",
                                        "22222222"},
                                       "86 -\n8 right\n24 up\n8 down\n8 up\n8 right\n20 -\n", 162));
    ASSERT_EQ(r.frames.size(), 162u);
    ExpectPoses(r, {
        {94, 5, 6, 0, 0, 0, 8, 1},
        {95, 5, 6, 0, -8, 3, 10, 1},
        {101, 5, 6, 0, -56, 3, 16, 1},
        {102, 5, 5, 0, 0, 0, 17, 1},
        {103, 5, 5, 0, -8, 3, 10, 1},
        {110, 5, 4, 0, 0, 0, kAny, 1},
        {118, 5, 3, 0, 0, 0, kAny, 1},
        {119, 5, 3, 0, 8, 4, kAny, 1},
        {126, 5, 4, 0, 0, 0, kAny, 1},
        {127, 5, 4, 0, -8, 3, kAny, 1},
        {134, 5, 3, 0, 0, 0, kAny, 1},
        {135, 5, 3, 8, 0, 1, kAny, 1},
        {142, 6, 3, 0, 0, 0, kAny, 1},
        {143, 6, 3, 0, 16, 5, kAny, 1},
        {146, 6, 4, 0, 0, 0, kAny, 1},
        {150, 6, 5, 0, 0, 0, kAny, 1},
        {154, 6, 6, 0, 0, 0, kAny, 1},
        {155, 6, 6, 0, 0, 0, 0, 1},
        {162, 6, 6, 0, 0, 0, 0, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxClimb), (std::vector<int>{95, 103, 111, 119, 127}));
    const tr::Sound* climb = SoundIn(r, 119, hv::SfxClimb);
    ASSERT_NE(climb, nullptr);
    EXPECT_FLOAT_EQ(climb->volume, 0.9f);
    EXPECT_EQ(FramesWith(r, hv::SfxStep), (std::vector<int>{87, 91, 135, 139}));
}

// Rightward travelators under map cells 6 to 8 of row 4, ice under 10 to 12, a
// Movable Block at (14, 4). The player walks onto the belt and is carried,
// standing, 8 pixels a frame to its end (no footsteps); steps onto the ice and
// slides on without a key to the first cell past it (an ice footstep twice a
// cell); then pushes the block with hold: player and block move 4 pixels a
// frame and change cell together in frame 176, with the strain sound at the
// player's offsets 8 and 40 and three dust specks a frame, each living 27 frames.
TEST(PlayerTimeline, CarriedByABeltSlidesOnIceAndPushesABlockInStep) {
    tr::Options o = Level({"0000000000000000",
                           "0S000000000b0000",
                           "222]]]2iii222222"},
                          "86 -\n16 right\n25 -\n8 right\n25 -\n16 right+hold\n29 -\n", 205);
    o.watch = {{14, 4}, {15, 4}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 205u);
    ExpectPoses(r, {
        {102, 6, 4, 0, 0, 0, 8, 1},
        // the belt
        {103, 6, 4, 8, 0, 1, 0, 1},
        {109, 6, 4, 56, 0, 1, 0, 1},
        {110, 7, 4, 0, 0, 0, 0, 1},
        {111, 7, 4, 8, 0, 1, 0, 1},
        {126, 9, 4, 0, 0, 0, 0, 1},
        {127, 9, 4, 0, 0, 0, 0, 1},
        // onto the ice, then sliding
        {135, 10, 4, 0, 0, 0, kAny, 1},
        {136, 10, 4, 8, 0, 1, 146, 1},
        {143, 11, 4, 0, 0, 0, 146, 1},
        {159, 13, 4, 0, 0, 0, kAny, 1},
        {160, 13, 4, 0, 0, 0, 0, 1},
        // the push
        {161, 13, 4, 4, 0, 9, 40, 1},
        {162, 13, 4, 8, 0, 9, 41, 1},
        {175, 13, 4, 60, 0, 9, kAny, 1},
        {176, 14, 4, 0, 0, 0, kAny, 1},
        {205, 14, 4, 0, 0, 0, 0, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxStep), (std::vector<int>{87, 91, 95, 99, 128, 132}));
    EXPECT_EQ(FramesWith(r, hv::SfxIceStep), (std::vector<int>{136, 140, 144, 148, 152, 156}));
    EXPECT_EQ(FramesWith(r, hv::SfxPush), (std::vector<int>{162, 170}));
    const tr::Sound* push = SoundIn(r, 170, hv::SfxPush);
    ASSERT_NE(push, nullptr);
    EXPECT_FLOAT_EQ(push->volume, 0.5f);

    // The block keeps pace: in its cell until the frame the player changes cell.
    for (int k = 160; k <= 175; ++k) {
        EXPECT_EQ(CellAt(r, k, 0).first, hv::TileMovableBlock) << k;
        EXPECT_EQ(CellAt(r, k, 1).first, 0) << k;
    }
    for (int k = 176; k <= 205; ++k) {
        EXPECT_EQ(CellAt(r, k, 0).first, 0) << k;
        EXPECT_EQ(CellAt(r, k, 1).first, hv::TileMovableBlock) << k;
    }

    // Dust: the ice's four specks of frames 152 and 156 and the push's three a
    // frame (161 to 176) are alive in frame 176; the last push dust goes in 202.
    EXPECT_EQ(At(r, 176).particles, 8 + 48);
    EXPECT_EQ(At(r, 201).particles, 3);
    EXPECT_EQ(At(r, 202).particles, 0);
}

// A Movable Block at map (4, 4) left of the player (5, 4); rightward
// travelators under cells 6 to 8. Right with hold pulls the block: both move 4
// pixels a frame and change cell together in frame 102, where the player turns
// to face the block. The belt then carries the player 8 pixels a frame; holding
// left against it with the block right behind leaves the player where it is;
// one cell on, with the cell behind free, holding left walks the player back to
// the start of its cell at 2 pixels a frame, where it stays while left is held.
TEST(PlayerTimeline, PullsABlockThenHoldsAgainstABelt) {
    tr::Options o = Level({"000000000",
                           "0bS000000",
                           "222]]]222"},
                          "86 -\n16 right+hold\n4 -\n8 left\n6 -\n10 left\n20 -\n", 150);
    o.watch = {{4, 4}, {5, 4}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 150u);
    ExpectPoses(r, {
        // the pull
        {87, 5, 4, 4, 0, 10, 32, 1},
        {101, 5, 4, 60, 0, 10, kAny, 1},
        {102, 6, 4, 0, 0, 0, 40, -1},
        // carried; left held with the block behind: no motion
        {103, 6, 4, 8, 0, 1, 0, 1},
        {106, 6, 4, 32, 0, 1, 0, 1},
        {107, 6, 4, 32, 0, 1, kAny, 1},
        {114, 6, 4, 32, 0, 1, kAny, 1},
        {115, 6, 4, 40, 0, 1, 0, 1},
        {118, 7, 4, 0, 0, 0, 0, 1},
        {120, 7, 4, 16, 0, 1, 0, 1},
        // left held with the cell behind free: back to the start of the cell
        {121, 7, 4, 14, 0, 1, kAny, 1},
        {126, 7, 4, 4, 0, 1, kAny, 1},
        {127, 7, 4, 0, 0, 0, kAny, 1},
        {130, 7, 4, 0, 0, 0, kAny, 1},
        // released: carried to the end of the belt
        {131, 7, 4, 8, 0, 1, 0, 1},
        {138, 8, 4, 0, 0, 0, 0, 1},
        {146, 9, 4, 0, 0, 0, 0, 1},
        {150, 9, 4, 0, 0, 0, 0, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxPush), (std::vector<int>{88, 96}));
    for (int k = 86; k <= 101; ++k) {
        EXPECT_EQ(CellAt(r, k, 0).first, hv::TileMovableBlock) << k;
        EXPECT_EQ(CellAt(r, k, 1).first, 0) << k;
    }
    for (int k : {102, 150}) {
        EXPECT_EQ(CellAt(r, k, 0).first, 0) << k;
        EXPECT_EQ(CellAt(r, k, 1).first, hv::TileMovableBlock) << k;
    }
}

// Jumps that end early: the first arrives after stage 1 above a step (floor
// below: it stands there); the second finds a wall ahead after stage 2, stops in
// mid-air and falls two cells.
TEST(PlayerTimeline, JumpsEndEarlyOnFloorAndBeforeAWall) {
    const tr::Result r = tr::Run(Level({"000002",
                                        "000000",
                                        "0S2000",
                                        "222222"},
                                       "87 -\n1 jumpright\n10 -\n1 jumpright\n31 -\n", 130));
    ASSERT_EQ(r.frames.size(), 130u);
    ExpectPoses(r, {
        {89, 4, 5, 0, -6, 6, 96, 1},
        {96, 4, 5, 32, -60, 6, 103, 1},
        {97, 5, 4, 0, 0, 0, 104, 1},
        {98, 5, 4, 0, 0, 0, 0, 1},
        {100, 5, 4, 0, -6, 6, 96, 1},
        {108, 6, 3, 0, 0, 7, 104, 1},
        {116, 7, 3, 0, 0, 0, 112, 1},
        {117, 7, 3, 0, 16, 5, kAny, 1},
        {120, 7, 4, 0, 0, 0, kAny, 1},
        {124, 7, 5, 0, 0, 0, kAny, 1},
        {130, 7, 5, 0, 0, 0, 0, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxJump), (std::vector<int>{89, 100}));
}

// Vines (grips) at map (5..8, 4) beside the top of a ladder (4, 5..6). The
// player climbs to the top, steps onto the vines with hold and moves along them
// hanging (grip steps at offsets 8 and 40, frames 138 to 145), turns while
// hanging (5 frames, shown 85 on, ending in the hanging frame 138), hangs still,
// and drops when hold is let go.
TEST(PlayerTimeline, HangsFromVinesMovesAndTurnsThereAndDropsOnRelease) {
    const tr::Result r = tr::Run(Level({"0000000",
                                        "0055550",
                                        "0300000",
                                        "S300000",
                                        "2222222"},
                                       "86 -\n8 right\n16 up\n16 right+hold\n5 left+hold\n5 hold\n15 -\n", 151));
    ASSERT_EQ(r.frames.size(), 151u);
    ExpectPoses(r, {
        {94, 4, 6, 0, 0, 0, 8, 1},
        {110, 4, 4, 0, 0, 0, kAny, 1},
        {118, 5, 4, 0, 0, 0, kAny, 1},
        {119, 5, 4, 8, 0, 1, 138, 1},
        {120, 5, 4, 16, 0, 1, 139, 1},
        {126, 6, 4, 0, 0, 0, 145, 1},
        {127, 6, 4, 0, 0, 2, 85, 1},
        {130, 6, 4, 0, 0, 2, 88, 1},
        {131, 6, 4, 0, 0, 0, 138, -1},
        {136, 6, 4, 0, 0, 0, 138, -1},
        {137, 6, 4, 0, 16, 5, kAny, -1},
        {144, 6, 6, 0, 0, 0, kAny, -1},
        {151, 6, 6, 0, 0, 0, 0, -1},
    });
    // Sound 7 is the drop-in's landing too: count from the first frame of play.
    EXPECT_EQ(FramesWith(r, hv::SfxLand, kFirstPlay), (std::vector<int>{119, 123}));
    const tr::Sound* grip = SoundIn(r, 123, hv::SfxLand);
    ASSERT_NE(grip, nullptr);
    EXPECT_FLOAT_EQ(grip->volume, 0.8f);
    EXPECT_EQ(FramesWith(r, hv::SfxStep), (std::vector<int>{87, 91, 111, 115}));
    EXPECT_EQ(FramesWith(r, hv::SfxClimb), (std::vector<int>{95, 103}));
}

// A Small Vine at map (5, 4) beside the top of a ladder. Hanging there with
// hold, the player shows frame 24 and neither walks nor turns on left or right;
// a jump still starts from it (while hold keeps it from falling).
TEST(PlayerTimeline, HangsOnASmallVineWhereOnlyAJumpMovesIt) {
    const tr::Result r = tr::Run(Level({"0000000",
                                        "00)0000",
                                        "0300000",
                                        "S300000",
                                        "2222222"},
                                       "86 -\n8 right\n16 up\n13 right+hold\n5 left+hold\n1 hold+jumpright\n"
                                       "1 hold\n40 -\n",
                                       170));
    ASSERT_EQ(r.frames.size(), 170u);
    ExpectPoses(r, {
        {118, 5, 4, 0, 0, 0, kAny, 1},
        {119, 5, 4, 0, 0, 0, 48, 1},
        {123, 5, 4, 0, 0, 0, 48, 1},
        {128, 5, 4, 0, 0, 0, 48, 1},
        {129, 5, 4, 0, 0, 0, 48, 1},
        {130, 5, 4, 0, -6, 6, 96, 1},
        {138, 6, 3, 0, 0, 7, 104, 1},
        {154, 8, 3, 0, 0, 0, 120, 1},
        {155, 8, 3, 0, 16, 5, kAny, 1},
        {166, 8, 6, 0, 0, 0, kAny, 1},
        {170, 8, 6, 0, 0, 0, 0, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxJump), std::vector<int>{130});
}

// The player stands on a Walkway, Left at map (12, 5). A walkway is floor only
// while |sin(8x + 32y + level clock)| is below one third: here 256 + clock, which
// is 343 degrees in frame 87 (floor) and passes 19 degrees in frame 123; in frame
// 124 (20 degrees) the floor is gone and the player falls into the walkway's cell.
TEST(PlayerTimeline, StandsOnAWalkwayUntilItsPhaseDropsThePlayer) {
    const tr::Result r = tr::Run(Level({"0000000000",
                                        "000000000S",
                                        "000000000w",
                                        "2222222222"},
                                       "", 135));
    ASSERT_EQ(r.frames.size(), 135u);
    for (int k = 1; k <= 123; ++k) {
        ASSERT_EQ(At(r, k).anim, 0) << k;
        ASSERT_EQ(At(r, k).y, 4) << k;
        ASSERT_EQ(At(r, k).oy, 0) << k;
    }
    ExpectPoses(r, {
        {124, 12, 4, 0, 16, 5, 10, 1},
        {126, 12, 4, 0, 48, 5, 14, 1},
        {127, 12, 5, 0, 0, 0, 16, 1},
        {128, 12, 5, 0, 0, 0, 0, 1},
        {135, 12, 5, 0, 0, 0, 0, 1},
    });
}

// The player (8, 4) faces right on a row of leftward travelators (5..8, 5). The
// belt's carry comes before walking and turning, so right does not walk: it is the
// key against the belt, which keeps the player at the start of its cell (facing
// the belt's way). Let go, the player is carried left 8 pixels a frame, standing,
// to the first cell off the belt.
TEST(PlayerTimeline, ALeftwardBeltOverridesTheKeysAndCarriesThePlayer) {
    const tr::Result r = tr::Run(Level({"00000000",
                                        "00000S00",
                                        "22[[[[22"},
                                       "86 -\n10 right\n34 -\n", 130));
    ASSERT_EQ(r.frames.size(), 130u);
    for (int k = 87; k <= 96; ++k) {
        EXPECT_EQ(At(r, k).x, 8) << k;
        EXPECT_EQ(At(r, k).ox, 0) << k;
        EXPECT_EQ(At(r, k).anim, 0) << k;
        EXPECT_EQ(At(r, k).d, -1) << k;
    }
    ExpectPoses(r, {
        {97, 8, 4, -8, 0, 1, 0, -1},
        {104, 7, 4, 0, 0, 0, 0, -1},
        {112, 6, 4, 0, 0, 0, 0, -1},
        {120, 5, 4, 0, 0, 0, 0, -1},
        {128, 4, 4, 0, 0, 0, 0, -1},
        {130, 4, 4, 0, 0, 0, 0, -1},
    });
    EXPECT_TRUE(FramesWith(r, hv::SfxStep).empty());
}

// The restart key held from the first frame: it works while the tiles still
// drop in, so the player dies in frame 1 (dead 1, the death sound). The level
// reloads 119 frames later with a life less, and the key, still held, gives up
// the new attempt in the next frame. The fourth death leaves no life: the game
// ends with "Game Over" in the frame of the would-be fourth reload, 480.
TEST(PlayerTimeline, HoldingRestartGivesUpEveryAttemptUntilTheGameIsOver) {
    const tr::Result r = tr::Run(Level(kField, "600 restart\n", 600));
    EXPECT_EQ(r.outcome, tr::Outcome::GameOver);
    EXPECT_EQ(r.endFrame, 480);
    ASSERT_EQ(r.frames.size(), 480u);
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), (std::vector<int>{1, 121, 241, 361}));
    const int lives[][2] = {{1, 3}, {119, 3}, {120, 2}, {239, 2}, {240, 1}, {359, 1}, {360, 0}, {479, 0}};
    for (const auto& l : lives) EXPECT_EQ(At(r, l[0]).lives, l[1]) << "frame " << l[0];
    const int dead[][2] = {{1, 1}, {119, 1}, {120, 0}, {121, 1}, {240, 0}, {241, 1}, {360, 0}, {361, 1}};
    for (const auto& d : dead) EXPECT_EQ(At(r, d[0]).dead, d[1]) << "frame " << d[0];
}

// A game started at a level the pack does not have: starting point 2 names
// level 4, and only three of the pack's four levels are playable (the last is a
// draft, stored as plain rows). The load leaves its small room: 5 by 5 cells,
// the start at (2, 2), spikes along row 4. The game plays on there: the cells
// land by frame 86, the player falls from frame 87, 4 frames a cell, reaching
// row 3 in frame 90 and the spikes in frame 94, where it dies. 119 frames later,
// in frame 213, a life pays for a reload of level 4, which fails as well: the
// game is over.
TEST(PlayerTimeline, AGameWhoseFirstLevelCannotLoadPlaysOnInTheSmallRoomUntilTheReloadFails) {
    std::vector<tr::Level> three(3, tr::Level{{"0S0X0", "22222"}});
    tr::Options o = Level({}, "", 300);
    o.packText = tr::PackLevels(three) + "[Level]\r\n\tName = Draft\r\n\t[Data]\r\n\t0S0X0\r\n\t22222\r\n\r\n";
    o.point = 2;
    const tr::Result r = tr::Run(o);
    EXPECT_EQ(r.level, 4);
    EXPECT_EQ(r.mapW, 5);
    EXPECT_EQ(r.mapH, 5);
    EXPECT_EQ(r.startX, 2);
    EXPECT_EQ(r.startY, 2);
    EXPECT_EQ(r.outcome, tr::Outcome::GameOver);
    EXPECT_EQ(r.endFrame, 213);
    ASSERT_EQ(r.frames.size(), 213u);
    ExpectPoses(r, {
        {86, 2, 2, 0, 0, 0, kAny, 1},
        {87, 2, 2, 0, 16, 5, kAny, 1},
        {90, 2, 3, 0, 0, 0, kAny, 1},
        {94, 2, 4, 0, 0, 0, kAny, 1},
    });
    EXPECT_EQ(FirstDeath(r), 94);
    EXPECT_EQ(At(r, 94).dead, 2);
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), std::vector<int>{94});
    EXPECT_EQ(At(r, 212).lives, 3);
    EXPECT_EQ(At(r, 213).lives, 2);
    EXPECT_EQ(At(r, 213).score, 0);
}

// A One Way, Right cell at map (6, 4): facing right the player walks through it
// (two cells from the start, 8 frames each); turned to face left it is solid, so
// left held does not walk back into it.
TEST(PlayerTimeline, WalksThroughAOneWayCellOnlyTheWayItPoints) {
    const tr::Result r = tr::Run(Level({"0000000",
                                        "0S0r000",
                                        "2222222"},
                                       "86 -\n24 right\n20 left\n", 130));
    ASSERT_EQ(r.frames.size(), 130u);
    ExpectPoses(r, {
        {94, 5, 4, 0, 0, 0, kAny, 1},
        {102, 6, 4, 0, 0, 0, kAny, 1},
        {110, 7, 4, 0, 0, 0, kAny, 1},
        {111, 7, 4, 0, 0, 2, 65, 1},
        {115, 7, 4, 0, 0, 0, 0, -1},
    });
    for (int k = 116; k <= 130; ++k) {
        EXPECT_EQ(At(r, k).x, 7) << k;
        EXPECT_EQ(At(r, k).ox, 0) << k;
        EXPECT_EQ(At(r, k).anim, 0) << k;
    }
}

// The restart key in frame 100 reloads the level in frame 219; its tiles drop in
// again, so control comes back in frame 306 (the 87th frame after the load). A
// jump key held from frame 201 through the reload is not acted on while there is
// no control; the jump lock, which lives for the whole game, is open (no jump key
// was held since the start of play), so the first frame with control buffers the
// held key and the jump starts in the next.
TEST(PlayerTimeline, AfterAReloadControlReturnsWithTheDropInAndAHeldJumpKeyJumps) {
    const tr::Result r = tr::Run(Level(kField, "99 -\n1 restart\n100 -\n121 jumpright\n", 321));
    ASSERT_EQ(r.frames.size(), 321u);
    EXPECT_EQ(FirstDeath(r), 100);
    EXPECT_EQ(At(r, 218).lives, 3);
    EXPECT_EQ(At(r, 219).lives, 2);
    EXPECT_EQ(At(r, 219).dead, 0);
    for (int k = 219; k <= 306; ++k) {
        ASSERT_EQ(At(r, k).anim, 0) << k;
        ASSERT_EQ(At(r, k).x, 4) << k;
        ASSERT_EQ(At(r, k).y, 5) << k;
    }
    ExpectPoses(r, {
        {307, 4, 5, 0, -6, 6, 96, 1},
        {315, 5, 4, 0, 0, 7, 104, 1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxJump), std::vector<int>{307});
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), std::vector<int>{100});
}

// Ice under map cells 4 to 8 of row 4, walls at both ends (3 and 9). With no key
// the player slides the way it faces, a cell every 8 frames with an ice footstep
// twice a cell, until the next cell is solid. A turn comes before the slide among
// the choices: left turns the player (5 frames) and it then slides back left.
TEST(PlayerTimeline, SlidesOnIceUntilAWallAndBackAfterATurn) {
    const tr::Result r = tr::Run(Level({"0000000",
                                        "20S0002",
                                        "2iiiii2"},
                                       "86 -\n24 -\n5 left\n40 -\n", 155));
    ASSERT_EQ(r.frames.size(), 155u);
    ExpectPoses(r, {
        {87, 5, 4, 8, 0, 1, 146, 1},
        {94, 6, 4, 0, 0, 0, 146, 1},
        {110, 8, 4, 0, 0, 0, 146, 1},
        {111, 8, 4, 0, 0, 2, 65, 1},
        {115, 8, 4, 0, 0, 0, 0, -1},
        {116, 8, 4, -8, 0, 1, 146, -1},
        {123, 7, 4, 0, 0, 0, 146, -1},
        {147, 4, 4, 0, 0, 0, 146, -1},
        {148, 4, 4, 0, 0, 0, 0, -1},
        {155, 4, 4, 0, 0, 0, 0, -1},
    });
    EXPECT_EQ(FramesWith(r, hv::SfxIceStep),
              (std::vector<int>{87, 91, 95, 99, 103, 107, 116, 120, 124, 128, 132, 136, 140, 144}));
    EXPECT_TRUE(FramesWith(r, hv::SfxStep).empty());
}

}  // namespace
