// The tile logic over a whole game: blocks falling, carried by a travelator and
// holding a plunger down, the plunger's timer running out once the block has
// moved on, the door state it drives (a block on a Solid Block drops through
// while the door is open), and throwers firing on their beat.
#include <gtest/gtest.h>

#include "framework/sound.h"
#include "levels/tiles.h"
#include "timeline_fixture.h"

namespace {

using namespace timeline;

// A watched cell's map code and timer after a frame.
struct CellRow {
    int frame;
    size_t cell;
    int code, timer;
};

void ExpectCells(const tr::Result& r, const std::vector<CellRow>& rows) {
    for (const CellRow& w : rows) {
        const auto got = CellAt(r, w.frame, w.cell);
        EXPECT_EQ(got.first, w.code) << "frame " << w.frame << " cell " << w.cell;
        EXPECT_EQ(got.second, w.timer) << "frame " << w.frame << " cell " << w.cell;
    }
}

// File rows; map cells below are the file cells shifted by (3, 3).
//   a Movable Block at (6, 3) over three empty cells;
//   a Movable Block at (4, 5) resting on a Solid Block at (4, 6);
//   a Movable Block at (9, 5) on a row of rightward travelators (9..12, 6),
//     with a Short Plunger at (10, 5) and a wall at (13, 5);
//   Dart Throwers, Right at (14, 3) and (15, 3) facing a wall at (16, 3);
//   the player at (17, 6), standing still all game.
const std::vector<std::string> kMachines = {
    "000b0000000}}200",
    "0000000000000000",
    "0b0000bP00200000",
    "0D0000]]]]2000S0",
    "2222222222222222",
};

enum Watch : size_t { kFall0, kFall1, kFall2, kFall3, kOnDoor, kDoor, kBelt0, kPlunger, kBelt2, kBelt3 };

TEST(TileTimeline, BlocksPlungerDoorsAndThrowersOverAGame) {
    tr::Options o = Level(kMachines, "", 390);
    o.watch = {{6, 3}, {6, 4}, {6, 5}, {6, 6}, {4, 5}, {4, 6}, {9, 5}, {10, 5}, {11, 5}, {12, 5}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 390u);
    EXPECT_EQ(FirstDeath(r), 0);

    // Map codes (and the plunger's timer) in the given frames.
    ExpectCells(r, {
        // Nothing moves while the tiles drop in. From frame 87 the loose block
        // falls 16 pixels a frame and changes cell every 3 frames: 90, 93, 96.
        {86, kFall0, hv::TileMovableBlock, 0},
        {89, kFall0, hv::TileMovableBlock, 0},
        {90, kFall0, 0, 0},
        {90, kFall1, hv::TileMovableBlock, 0},
        {92, kFall1, hv::TileMovableBlock, 0},
        {93, kFall2, hv::TileMovableBlock, 0},
        {95, kFall2, hv::TileMovableBlock, 0},
        {96, kFall2, 0, 0},
        {96, kFall3, hv::TileMovableBlock, 0},
        {390, kFall3, hv::TileMovableBlock, 0},
        // The belt block starts in frame 87 at 4 pixels a frame: in the plunger's
        // cell in frame 102, which holds the plunger in its first pressed stage
        // (timer 45 renewed every pass); on in frame 117, leaving the plunger
        // pressed; in the last belt cell in frame 132, where the wall stops it.
        {101, kBelt0, hv::TileMovableBlock, 0},
        {101, kPlunger, hv::TileShortPlunger, 0},
        {102, kBelt0, 0, 0},
        {102, kPlunger, hv::TileMovableBlock, 45},
        {116, kPlunger, hv::TileMovableBlock, 45},
        {117, kPlunger, hv::TileShortPlunger3, 45},
        {117, kBelt2, hv::TileMovableBlock, 0},
        {131, kBelt2, hv::TileMovableBlock, 0},
        {132, kBelt2, 0, 0},
        {132, kBelt3, hv::TileMovableBlock, 0},
        {390, kBelt3, hv::TileMovableBlock, 0},
        // The released plunger runs down: 45 frames in stage 40, then 50 in 39
        // and 50 in 38, back to 37 in frame 262, whose timer then runs out.
        {118, kPlunger, hv::TileShortPlunger3, 44},
        {161, kPlunger, hv::TileShortPlunger3, 1},
        {162, kPlunger, hv::TileShortPlunger2, 50},
        {211, kPlunger, hv::TileShortPlunger2, 1},
        {212, kPlunger, hv::TileShortPlunger1, 50},
        {261, kPlunger, hv::TileShortPlunger1, 1},
        {262, kPlunger, hv::TileShortPlunger, 50},
        {312, kPlunger, hv::TileShortPlunger, 0},
        // The plunger first flips the door state in frame 103; the next frame's
        // draw pass shows it, and the block resting on the Solid Block (no longer
        // solid) starts falling in frame 104 and is in the door's cell by 107.
        {106, kOnDoor, hv::TileMovableBlock, 0},
        {106, kDoor, hv::TileSolidBlock, 0},
        {107, kOnDoor, 0, 0},
        {107, kDoor, hv::TileMovableBlock, 0},
        {390, kDoor, hv::TileMovableBlock, 0},
    });

    // One landing sound per frame in which a block landed.
    EXPECT_EQ(FramesWith(r, hv::SfxBlockLand), (std::vector<int>{96, 107}));
    for (int k : {96, 107}) {
        const tr::Sound* s = SoundIn(r, k, hv::SfxBlockLand);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->volume, 1);
        EXPECT_FLOAT_EQ(s->rate, 1);
    }
    // The door sound when the state shown changes: open from the flip of frame
    // 103 on, closed again after the last pressed pass (262), heard a frame later.
    EXPECT_EQ(FramesWith(r, hv::SfxDoors), (std::vector<int>{104, 264}));
    // The ticks of the last pressed stage, at its timer's 45, 30 and 15.
    EXPECT_EQ(FramesWith(r, hv::SfxClick), (std::vector<int>{217, 232, 247}));
    for (int k : {217, 232, 247}) {
        const tr::Sound* s = SoundIn(r, k, hv::SfxClick);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->rate, 1);
        EXPECT_FLOAT_EQ(s->volume, 1);
    }

    // Throwers fire when 4x + 32y + level clock is a multiple of 180: the right
    // one (15, 3) in frames 204 and 384, the one a column left 4 frames later.
    // Each dart starts in a solid cell and bursts in its first update.
    EXPECT_EQ(FramesWith(r, hv::SfxDartShot), (std::vector<int>{204, 208, 384, 388}));
    EXPECT_EQ(FramesWith(r, hv::SfxDartHit), (std::vector<int>{204, 208, 384, 388}));
    ExpectHeard(r, {
        {204, hv::SfxDartShot, 243.0f / 256, -0.5f},  // thrower dx -2, dy -3
        {204, hv::SfxDartHit, 246.0f / 256, -0.5f},   // dart dx -1, dy -3
        {208, hv::SfxDartShot, 238.0f / 256, -0.5f},  // thrower dx -3, dy -3
        {208, hv::SfxDartHit, 243.0f / 256, -0.5f},   // dart dx -2, dy -3
    });
    // Eight crumbs a burst, each living 67 frames; the darts are gone at once.
    const int particles[][2] = {{203, 0}, {204, 8}, {207, 8}, {208, 16}, {269, 16},
                                {270, 8}, {273, 8}, {274, 0}, {383, 0}, {388, 16}};
    for (const auto& p : particles) EXPECT_EQ(At(r, p[0]).particles, p[1]) << "frame " << p[0];
    for (const tr::Frame& f : r.frames) EXPECT_EQ(f.movers, 0) << f.frame;
}


// Map cells (file cells shifted by (3, 3)):
//   Movable Blocks at (4, 5) and (6, 5) one cell above a Long Plunger (4, 6) and
//   a Short Plunger (6, 6); a third at (8, 3) three cells above a Short Plunger
//   (8, 6);
//   a Movable Block at (18, 6) on a row of leftward travelators (11..18, 7);
//   Fast Darts, Right at (20, 4) facing a wall;
//   the player at (9, 6), who gives up with the restart key in frame 190.
const std::vector<std::string> kPressAndFreeze = {
    "00000b0000000000000",
    "00000000000000000z2",
    "0b0b000000000000000",
    "0p0P0PS20000000b000",
    "22222222[[[[[[[[222",
};

enum PressWatch : size_t { kLong, kShort, kShortLate, kAboveLate, kBeltA, kBeltB, kBeltStart };

TEST(TileTimeline, PlungersHeldByBlocksFlipTheDoorsByParityAndDeathFreezesTheMap) {
    tr::Options o = Level(kPressAndFreeze, "189 -\n1 restart\n140 -\n", 330);
    o.watch = {{4, 6}, {6, 6}, {8, 6}, {8, 5}, {12, 6}, {11, 6}, {18, 6}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 330u);

    ExpectCells(r, {
        // The two near blocks land in their plungers in frame 90 and hold them in
        // the first pressed stage, the timer renewed every pass (90 and 45); the
        // far one lands in frame 96.
        {89, kLong, hv::TileLongPlunger, 0},
        {89, kShort, hv::TileShortPlunger, 0},
        {90, kLong, hv::TileMovableBlock, 90},
        {90, kShort, hv::TileMovableBlock, 45},
        {95, kAboveLate, hv::TileMovableBlock, 0},
        {95, kShortLate, hv::TileShortPlunger, 0},
        {96, kAboveLate, 0, 0},
        {96, kShortLate, hv::TileMovableBlock, 45},
        {189, kLong, hv::TileMovableBlock, 90},
        // The belt block leaves its cell after 15 frames and every 16 after
        // (the new cell was visited already in that pass): cells 17, 16, ...,
        // 12 in frames 102, 118, ..., 182. Once the player is dead (from the pass
        // of frame 191) it stands still in mid-move, short of cell 11.
        {101, kBeltStart, hv::TileMovableBlock, 0},
        {102, kBeltStart, 0, 0},
        {181, kBeltA, 0, 0},
        {182, kBeltA, hv::TileMovableBlock, 0},
        {250, kBeltA, hv::TileMovableBlock, 0},
        {250, kBeltB, 0, 0},
        {308, kBeltA, hv::TileMovableBlock, 0},
        {308, kBeltB, 0, 0},
        {250, kLong, hv::TileMovableBlock, 90},
        {250, kShortLate, hv::TileMovableBlock, 45},
        // 119 frames after the restart the level loads again.
        {309, kBeltA, 0, 0},
        {309, kBeltStart, hv::TileMovableBlock, 0},
        {309, kLong, hv::TileLongPlunger, 0},
        {309, kShortLate, hv::TileShortPlunger, 0},
    });

    EXPECT_EQ(FramesWith(r, hv::SfxBlockLand), (std::vector<int>{90, 96}));
    int landings90 = 0;  // two blocks landed in that pass: still one sound
    for (const tr::Sound& snd : At(r, 90).sfx) landings90 += snd.id == hv::SfxBlockLand ? 1 : 0;
    EXPECT_EQ(landings90, 1);
    // Two held plungers flip the door state twice a pass: no change. The third,
    // held from the pass of frame 97 on, opens the doors: heard in frame 98.
    EXPECT_EQ(FramesWith(r, hv::SfxDoors, 1, 308), std::vector<int>{98});

    // The restart key: dead 1 and the death sound in its frame; the reload 119
    // frames later costs a life.
    EXPECT_EQ(FirstDeath(r), 190);
    EXPECT_EQ(At(r, 190).dead, 1);
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), std::vector<int>{190});
    EXPECT_EQ(At(r, 308).dead, 1);
    EXPECT_EQ(At(r, 308).lives, 3);
    EXPECT_EQ(At(r, 309).dead, 0);
    EXPECT_EQ(At(r, 309).lives, 2);

    // The fast thrower's beat (every 90 frames at 4x + 32y + clock = 0 mod 90)
    // comes in frames 152 and 242; the second falls while the player is dead and
    // stays silent, and after the reload the tile logic waits for the drop-in.
    EXPECT_EQ(FramesWith(r, hv::SfxDartShot), std::vector<int>{152});
    EXPECT_EQ(FramesWith(r, hv::SfxDartHit), std::vector<int>{152});
    const tr::Sound* shot = SoundIn(r, 152, hv::SfxDartShot);
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->volume, 131.0f / 256);  // dx 11, dy -2
    EXPECT_FLOAT_EQ(shot->pan, 0.5f);
    const tr::Sound* hit = SoundIn(r, 152, hv::SfxDartHit);
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->volume, 108.0f / 256);  // the dart in the wall: dx 12, dy -2
    EXPECT_FLOAT_EQ(hit->pan, 0.5f);
}


// A ledge of three cells (map 4..6, row 5) over a floor two rows lower, with a
// Movable Block at each end of it and the player (5, 4) between them. The
// player pushes the right block off the ledge (frames 87 to 102), turns, walks
// back and pushes the left one off (116 to 131). A block handed to the next
// column is visited again in the same pass and starts falling at once; one
// handed to the previous column waits for the next pass. Either then falls a
// cell every 3 frames and lands with one landing sound.
TEST(TileTimeline, BlocksPushedOffALedgeFallAtOnceRightwardAndAFrameLaterLeftward) {
    tr::Options o = Level({"000000",
                           "0bSb00",
                           "022200",
                           "000000",
                           "222222"},
                          "86 -\n16 right+hold\n13 left\n16 left+hold\n20 -\n", 151);
    o.watch = {{6, 4}, {7, 4}, {7, 5}, {7, 6}, {4, 4}, {3, 4}, {3, 5}, {3, 6}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 151u);
    EXPECT_EQ(FirstDeath(r), 0);

    // Where each block is: the first watched cell of its path that holds it.
    const auto where = [&](int k, size_t from, size_t to) {
        int found = -1;
        for (size_t i = from; i <= to; ++i)
            if (CellAt(r, k, i).first == hv::TileMovableBlock) found = found < 0 ? static_cast<int>(i - from) : 99;
        return found;
    };
    const int right[][2] = {{101, 0}, {102, 1}, {104, 1}, {105, 2}, {107, 2}, {108, 3}, {151, 3}};
    for (const auto& w : right) EXPECT_EQ(where(w[0], 0, 3), w[1]) << "right block, frame " << w[0];
    const int left[][2] = {{130, 0}, {131, 1}, {134, 1}, {135, 2}, {137, 2}, {138, 3}, {151, 3}};
    for (const auto& w : left) EXPECT_EQ(where(w[0], 4, 7), w[1]) << "left block, frame " << w[0];
    EXPECT_EQ(FramesWith(r, hv::SfxBlockLand), (std::vector<int>{108, 138}));

    // The player keeps pace with each block and ends a cell further along.
    const int poses[][4] = {{101, 5, 60, 1}, {102, 6, 0, 1}, {107, 6, 0, -1}, {115, 5, 0, -1},
                            {116, 5, -4, -1}, {130, 5, -60, -1}, {131, 4, 0, -1}, {151, 4, 0, -1}};
    for (const auto& p : poses) {
        EXPECT_EQ(At(r, p[0]).x, p[1]) << p[0];
        EXPECT_EQ(At(r, p[0]).ox, p[2]) << p[0];
        EXPECT_EQ(At(r, p[0]).d, p[3]) << p[0];
        EXPECT_EQ(At(r, p[0]).y, 4) << p[0];
    }
    EXPECT_EQ(FramesWith(r, hv::SfxPush), (std::vector<int>{88, 96, 117, 125}));
}

// A Movable Block at map (8, 4) on leftward travelators (4..8, 5) passes over a
// Long Plunger (7, 4), a sphere (6, 4) and a blue key (5, 4) and stops at the
// wall (3, 4). Handed to the previous column, it waits a pass each time: cells
// 7, 6, 5, 4 in frames 102, 118, 134, 150. The plunger is held from the pass of
// frame 103 (timer 90 renewed) and left in stage 36 in frame 118, then runs down
// 90 frames a stage (35 in 208, 34 in 298, 33 in 388) with the ticks of stage 34
// at its timer's 75, 50 and 25. The sphere and the key come back as they were.
TEST(TileTimeline, ABlockCarriedOverAPlungerASphereAndAKeyLeavesEachAsItWas) {
    tr::Options o = Level({"0000000000",
                           "20'4pb000S",
                           "2[[[[[2222"},
                          "", 395);
    o.watch = {{7, 4}, {6, 4}, {5, 4}, {4, 4}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 395u);
    enum : size_t { kPlunger, kSphere, kKey, kLast };
    ExpectCells(r, {
        {101, kPlunger, hv::TileLongPlunger, 0},
        {102, kPlunger, hv::TileMovableBlock, 0},
        {103, kPlunger, hv::TileMovableBlock, 90},
        {117, kPlunger, hv::TileMovableBlock, 90},
        {118, kPlunger, hv::TileLongPlunger3, 90},
        {119, kPlunger, hv::TileLongPlunger3, 89},
        {207, kPlunger, hv::TileLongPlunger3, 1},
        {208, kPlunger, hv::TileLongPlunger2, 90},
        {297, kPlunger, hv::TileLongPlunger2, 1},
        {298, kPlunger, hv::TileLongPlunger1, 90},
        {387, kPlunger, hv::TileLongPlunger1, 1},
        {388, kPlunger, hv::TileLongPlunger, 90},
        {395, kPlunger, hv::TileLongPlunger, 83},
        {117, kSphere, hv::TileSphere, 0},
        {118, kSphere, hv::TileMovableBlock, 0},
        {133, kSphere, hv::TileMovableBlock, 0},
        {134, kSphere, hv::TileSphere, 0},
        {395, kSphere, hv::TileSphere, 0},
        {133, kKey, hv::TileKey, -5},
        {150, kKey, hv::TileKey, -5},
        {395, kKey, hv::TileKey, -5},
        {149, kLast, 0, 0},
        {150, kLast, hv::TileMovableBlock, 0},
        {395, kLast, hv::TileMovableBlock, 0},
    });
    for (int k = 134; k <= 149; ++k) EXPECT_EQ(CellAt(r, k, kKey).first, hv::TileMovableBlock) << k;
    // The door state: open from the first held pass (104, heard in 105) to the
    // last pressed one (388, closed and heard in 390).
    EXPECT_EQ(FramesWith(r, hv::SfxDoors), (std::vector<int>{105, 390}));
    EXPECT_EQ(FramesWith(r, hv::SfxClick), (std::vector<int>{313, 338, 363}));
    EXPECT_TRUE(FramesWith(r, hv::SfxBlockLand).empty());
}

}  // namespace

// A Ladder Plunger at map (5, 5) beside the start (4, 5); a Pushup Ladder at
// (8, 5) with two empty cells above it. The player walks onto the plunger
// (frames 87 to 94) and presses it on arrival; the restart key in frame 95 kills
// the player before the plunger's timer could run out, and from then on the
// timers stand still, so every sweep finds the plunger down. The sweep of frame
// 95 is the first to find it: the ladder grows a cell a sweep in frames 96, 97
// and 98 (row 3 is the top row, where no tip is placed), each with the ladder
// sound. The level reloads in frame 214 (119 frames after the death) with the
// plunger at rest and the player away from it; the first sweep after the
// drop-in (frame 301) takes over what the last sweep before the load found,
// so the new map's ladder grows once, with the ladder sound, and no more.
TEST(TileTimeline, APlungerStillDownWhenTheLevelReloadsRaisesTheLaddersOnceInTheFirstSweep) {
    tr::Options o = Level({"0000000",
                           "0000000",
                           "0Sa00A0",
                           "2222222"},
                          "86 -\n8 right\n1 restart\n", 320);
    o.watch = {{5, 5}, {8, 5}, {8, 4}, {8, 3}};
    enum : size_t { kPlunger, kBase, kAbove, kTop };
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 320u);
    EXPECT_EQ(At(r, 94).x, 5);
    EXPECT_EQ(FirstDeath(r), 95);
    EXPECT_EQ(At(r, 213).lives, 3);
    EXPECT_EQ(At(r, 214).lives, 2);
    ExpectCells(r, {
        {94, kPlunger, hv::TileLadderPlunger3, 120},
        {95, kPlunger, hv::TileLadderPlunger3, 119},
        {213, kPlunger, hv::TileLadderPlunger3, 119},
        {95, kBase, hv::TilePushupLadder, 0},
        {96, kBase, hv::TileLadderPiece1, 0},
        {96, kAbove, hv::TilePushupLadder, 0},
        {97, kAbove, hv::TileLadderPiece1, 0},
        {97, kTop, hv::TilePushupLadder, 0},
        {98, kTop, hv::TileLadderPiece1, 0},
        // the reloaded level
        {214, kPlunger, hv::TileLadderPlunger, 0},
        {214, kBase, hv::TilePushupLadder, 0},
        {214, kAbove, 0, 0},
        {300, kBase, hv::TilePushupLadder, 0},
        {300, kAbove, 0, 0},
        {301, kBase, hv::TileLadderPiece1, 0},
        {301, kAbove, hv::TilePushupLadder, 0},
        {301, kTop, 0, 0},
        {320, kBase, hv::TileLadderPiece1, 0},
        {320, kAbove, hv::TilePushupLadder, 0},
        {320, kTop, 0, 0},
    });
    std::vector<int> ladder;
    for (const tr::Frame& f : r.frames)
        for (const tr::Sound& s : f.sfx)
            if (s.id == 9 && s.rate == 0.5f) {
                EXPECT_FLOAT_EQ(s.volume, 0.5f) << "frame " << f.frame;
                ladder.push_back(f.frame);
            }
    EXPECT_EQ(ladder, (std::vector<int>{96, 97, 98, 301}));
}
