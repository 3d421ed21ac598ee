// Movers and effects over whole games: a Bat's round trip in a corridor, a Jack
// hopping on its beat to the player, a DropBlock crushing the player and the
// level coming back, throwers' darts and flame jets, and the particles they leave
// expiring on time.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/sound.h"
#include "levels/tiles.h"
#include "timeline_fixture.h"

namespace {

using namespace timeline;

struct MoverAt {
    int frame, x, ox, y, oy;
};

void ExpectMover(const tr::Result& r, size_t index, const MoverAt& want) {
    const tr::Frame& f = At(r, want.frame);
    ASSERT_GT(f.moverList.size(), index) << "frame " << want.frame;
    const tr::Mover& m = f.moverList[index];
    EXPECT_EQ(m.x, want.x) << "frame " << want.frame;
    EXPECT_EQ(m.ox, want.ox) << "frame " << want.frame;
    EXPECT_EQ(m.y, want.y) << "frame " << want.frame;
    EXPECT_EQ(m.oy, want.oy) << "frame " << want.frame;
}

// The Bat (map 4, 4) flies right at 8 pixels a frame and changes cell when the
// offset would reach 72 (9 frames a cell). At column 7 the wall ahead turns it
// down, the floor up and the ceiling left; back at column 4 the wall turns it up,
// the ceiling down and the floor right: a round trip of 54 frames. It moves
// from the first frame, while the tiles still drop in.
TEST(MoverTimeline, BatTurnsAtWallsAndShuttlesAlongItsCorridor) {
    tr::Options o = Level({"222222000",
                           "2q00020S0",
                           "222222222"},
                          "", 82);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 82u);
    const MoverAt table[] = {
        {1, 4, 8, 4, 0},   {8, 4, 64, 4, 0},  {9, 5, 0, 4, 0},   {18, 6, 0, 4, 0},
        {26, 6, 64, 4, 0}, {27, 7, 0, 4, 0},  {28, 7, -8, 4, 0}, {36, 6, 0, 4, 0},
        {54, 4, 0, 4, 0},  {55, 4, 8, 4, 0},  {63, 5, 0, 4, 0},  {81, 7, 0, 4, 0},
        {82, 7, -8, 4, 0},
    };
    for (const MoverAt& m : table) ExpectMover(r, 0, m);
    for (const tr::Frame& f : r.frames) {
        ASSERT_EQ(f.movers, 1) << f.frame;
        EXPECT_EQ(f.moverList[0].t, hv::MoverBat);
        EXPECT_EQ(f.dead, 0) << f.frame;  // the wall keeps it off the player
    }
}

// The Jack (map 4, 4) faces the player (map 8, 4) and starts a hop in every frame
// in which its animation counter is 12 before the count: frames 13, 37, 61 and
// 85. A hop moves 8 pixels a frame and reaches the next cell 7 frames later.
// The last hop goes into the player's cell: as a mover is drawn and tested where
// it stood before the frame's motion, the pictures first overlap in frame 86 at
// the earliest and fully by frame 92. After the kill the hop under way finishes
// and no new one starts.
TEST(MoverTimeline, JackHopsOnItsBeatTowardThePlayerAndKills) {
    tr::Options o = Level({"0000000",
                           "0Q000S0",
                           "2222222"},
                          "", 140);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 140u);
    const MoverAt table[] = {
        {12, 4, 0, 4, 0},  {13, 4, 8, 4, 0},  {19, 4, 56, 4, 0}, {20, 5, 0, 4, 0},
        {36, 5, 0, 4, 0},  {37, 5, 8, 4, 0},  {44, 6, 0, 4, 0},  {61, 6, 8, 4, 0},
        {67, 6, 56, 4, 0}, {68, 7, 0, 4, 0},  {84, 7, 0, 4, 0},  {85, 7, 8, 4, 0},
        {92, 8, 0, 4, 0},  {140, 8, 0, 4, 0},
    };
    for (const MoverAt& m : table) ExpectMover(r, 0, m);

    const int kill = FirstDeath(r);
    EXPECT_GE(kill, 86);
    EXPECT_LE(kill, 92);
    if (kill == 0) return;
    EXPECT_EQ(At(r, kill).dead, 2);
    EXPECT_NE(SoundIn(r, kill, hv::SfxDeath), nullptr);
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), std::vector<int>{kill});
    EXPECT_EQ(At(r, 140).dead, 2);
    EXPECT_EQ(At(r, 140).lives, 3);  // the reload comes 120 frames after the death
}

// The DropBlock (map 4, 3) falls 16 pixels a frame onto the player two cells
// below: it is tested 32 pixels lower than drawn, so its picture reaches the
// player's head in frame 4 or 5 (kill 1, death sound). It falls on through the
// dead player's cell, lands on the floor in frame 8 and rises at once, 8 pixels
// a frame. The level reloads 120 frames after the kill with one life less; the
// new block makes its first move in the frame of the load (row 3, 16 pixels
// down), so the second crush comes as many frames after the reload as the first
// came after the game's start, less one.
TEST(MoverTimeline, DropBlockCrushesThePlayerAndTheLevelComesBack) {
    tr::Options o = Level({"0B0",
                           "000",
                           "0S0",
                           "222"},
                          "", 260);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 260u);
    const int kill = FirstDeath(r);
    ASSERT_GE(kill, 4);
    ASSERT_LE(kill, 5);
    EXPECT_EQ(At(r, kill).dead, 1);
    EXPECT_NE(SoundIn(r, kill, hv::SfxDeath), nullptr);

    const MoverAt fall[] = {
        {1, 4, 0, 3, 16}, {3, 4, 0, 3, 48}, {4, 4, 0, 4, 0}, {7, 4, 0, 4, 48},
        {8, 4, 0, 5, -8}, {15, 4, 0, 4, 0}, {39, 4, 0, 1, 0},
    };
    for (const MoverAt& m : fall) ExpectMover(r, 0, m);

    const int reload = kill + 120;
    EXPECT_EQ(At(r, reload - 1).lives, 3);
    EXPECT_EQ(At(r, reload - 1).dead, 1);
    EXPECT_EQ(At(r, reload).lives, 2);
    EXPECT_EQ(At(r, reload).dead, 0);
    EXPECT_EQ(At(r, reload).x, 4);
    EXPECT_EQ(At(r, reload).y, 5);
    ExpectMover(r, 0, {reload, 4, 0, 3, 16});
    EXPECT_EQ(At(r, reload).movers, 1);

    const int second = FirstDeath(r, reload);
    EXPECT_EQ(second, reload + kill - 1);
    EXPECT_EQ(At(r, second).dead, 1);
    // And once more with the last spare life but one.
    const int third = second + 120 + kill - 1;
    EXPECT_EQ(At(r, second + 120).lives, 1);
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), (std::vector<int>{kill, second, third}));
}

// A Dart Thrower, Right at map (4, 4) fires when 4x + 32y + level clock is a
// multiple of 180: in frame 216 (the tile logic is still until frame 87). The
// dart starts half a cell back in (5, 4) and flies 12 pixels a frame in the same
// frame; it steps into (6, 4) in frame 224, where the wall ahead bursts it: eight
// crumbs and the hit sound, and it is gone after that update. Crumbs start with
// alpha 1 and fade by 0.015 a frame: removed in their 67th update, frame 290.
// A Flame Thrower, Up at (10, 4) fires in frame 192; its jet rises 3 pixels a
// frame from (10, 3) and is removed at the end of its 35th update, frame 226.
// Sounds fall off with the square of the distance to the player at (15, 4) and
// pan left of it.
TEST(MoverTimeline, ThrowersDartsAndFlameJetsAndTheirParticlesEndOnTime) {
    tr::Options o = Level({"0000000000000",
                           "0}00200f0000S",
                           "2222222222222"},
                          "", 400);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 400u);
    EXPECT_EQ(FirstDeath(r), 0);

    EXPECT_EQ(FramesWith(r, hv::SfxFlameShot), (std::vector<int>{192, 372}));
    EXPECT_EQ(FramesWith(r, hv::SfxDartShot), (std::vector<int>{216, 396}));
    EXPECT_EQ(FramesWith(r, hv::SfxDartHit), std::vector<int>{224});
    const std::vector<Heard> heard = {
        {192, hv::SfxFlameShot, 231.0f / 256, -0.5f},  // dx -5
        {216, hv::SfxDartShot, 135.0f / 256, -0.5f},   // dx -11
        {224, hv::SfxDartHit, 175.0f / 256, -0.5f},    // the dart in column 6: dx -9
    };
    ExpectHeard(r, heard);
    for (const Heard& h : heard) {
        const tr::Sound* s = SoundIn(r, h.frame, h.id);
        ASSERT_NE(s, nullptr) << h.frame;
        EXPECT_GE(s->rate, 0.8f);
        EXPECT_LE(s->rate, 1.2f);
    }

    // The movers list: nothing until 192, the jet alone, then the dart in front.
    EXPECT_EQ(At(r, 191).movers, 0);
    ExpectMover(r, 0, {192, 10, 0, 3, -3});
    EXPECT_EQ(At(r, 192).moverList[0].t, hv::MoverFlame);
    ExpectMover(r, 0, {215, 10, 0, 3, -72});
    ASSERT_EQ(At(r, 216).movers, 2);
    EXPECT_EQ(At(r, 216).moverList[0].t, hv::MoverDart);
    ExpectMover(r, 0, {216, 5, -20, 4, 0});
    ExpectMover(r, 0, {223, 5, 64, 4, 0});
    ExpectMover(r, 1, {223, 10, 0, 3, -96});
    ASSERT_EQ(At(r, 224).movers, 1);  // the dart is gone after its burst
    ExpectMover(r, 0, {225, 10, 0, 3, -102});
    EXPECT_EQ(At(r, 225).movers, 1);
    EXPECT_EQ(At(r, 226).movers, 0);
    EXPECT_EQ(At(r, 371).movers, 0);

    // Particles: only the crumbs of the burst, for exactly 67 frames.
    EXPECT_EQ(At(r, 223).particles, 0);
    EXPECT_EQ(At(r, 224).particles, 8);
    EXPECT_EQ(At(r, 289).particles, 8);
    EXPECT_EQ(At(r, 290).particles, 0);
    for (const tr::Frame& f : r.frames) EXPECT_LE(f.particles, 8) << f.frame;
}

// A Jack in the air at map (3, 3) falls 12 pixels a frame and changes row when
// the offset would reach 72 (frame 6); it then stays, as the cell toward the
// player has no floor below it. A DropBlock at (8, 3) above a wall starts by
// rising (8 pixels a frame) to the cell under the top wall (row 1, frame 16), then
// shuttles: down a cell every 4 frames to row 3 (frame 24, where it turns and
// already rises 8 pixels), up a cell every 8 frames to row 1 again (frame 39): a
// round trip of 23 frames.
TEST(MoverTimeline, JackFallsAndWaitsWhileADropBlockShuttlesUnderTheCeiling) {
    tr::Options o = Level({"Q0000B0",
                           "0000020",
                           "2000000",
                           "000000S",
                           "2222222"},
                          "", 100);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 100u);
    EXPECT_EQ(FirstDeath(r), 0);
    ASSERT_EQ(At(r, 1).movers, 2);
    EXPECT_EQ(At(r, 1).moverList[0].t, hv::MoverJack);
    EXPECT_EQ(At(r, 1).moverList[1].t, hv::MoverDropBlock);
    const MoverAt jack[] = {
        {1, 3, 0, 3, 12}, {5, 3, 0, 3, 60}, {6, 3, 0, 4, 0}, {13, 3, 0, 4, 0}, {14, 3, 0, 4, 0}, {100, 3, 0, 4, 0},
    };
    for (const MoverAt& m : jack) ExpectMover(r, 0, m);
    const MoverAt block[] = {
        {1, 8, 0, 3, -8},  {7, 8, 0, 3, -56}, {8, 8, 0, 2, 0},  {16, 8, 0, 1, 0}, {17, 8, 0, 1, 16},
        {19, 8, 0, 1, 48}, {20, 8, 0, 2, 0},  {24, 8, 0, 3, -8}, {31, 8, 0, 2, 0}, {39, 8, 0, 1, 0},
        {40, 8, 0, 1, 16}, {47, 8, 0, 3, -8}, {85, 8, 0, 1, 0}, {88, 8, 0, 1, 48},
    };
    for (const MoverAt& m : block) ExpectMover(r, 1, m);
}

// A DropBlock right above the player (map 4, 3 over 4, 4) is tested 32 pixels
// lower than drawn, so it crushes the player in frame 1 or 2. The level reloads
// 120 frames later, and the new block's first update comes in that same frame;
// a mover never kills in the frame of a load, so the next crush comes one frame
// after the reload at the earliest, however early the first one came.
TEST(MoverTimeline, NoKillInTheFrameOfALevelLoad) {
    tr::Options o = Level({"0B0",
                           "0S0",
                           "222"},
                          "", 130);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 130u);
    const int kill = FirstDeath(r);
    ASSERT_GE(kill, 1);
    ASSERT_LE(kill, 2);
    const int reload = kill + 120;
    EXPECT_EQ(At(r, reload).lives, 2);
    EXPECT_EQ(At(r, reload).dead, 0);
    ExpectMover(r, 0, {reload, 4, 0, 3, 16});
    const int second = FirstDeath(r, reload);
    EXPECT_EQ(second, reload + std::max(kill, 2) - 1);
    EXPECT_EQ(FramesWith(r, hv::SfxDeath), (std::vector<int>{kill, second}));
}

// The other directions: a Dart Thrower, Left at map (7, 4) fires in frame 204
// (4x + 32y + clock = 0 mod 180); its dart starts half a cell back in (6, 4) and
// flies 12 pixels a frame, stepping a cell when the offset passes -64 (frames 212
// and 217); in (4, 4) the wall ahead bursts it. A Flame Thrower, Down at (11, 3)
// fires in frame 220; its jet sinks 3 pixels a frame from (11, 4) for 35 updates.
TEST(MoverTimeline, ADartFlyingLeftAndAFlameJetGoingDown) {
    tr::Options o = Level({"00000000F00",
                           "2000{00000S",
                           "22222222222"},
                          "", 300);
    o.movers = true;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 300u);
    EXPECT_EQ(FirstDeath(r), 0);
    EXPECT_EQ(FramesWith(r, hv::SfxDartShot), std::vector<int>{204});
    EXPECT_EQ(FramesWith(r, hv::SfxDartHit), std::vector<int>{217});
    EXPECT_EQ(FramesWith(r, hv::SfxFlameShot), std::vector<int>{220});
    ExpectHeard(r, {
        {204, hv::SfxDartShot, 220.0f / 256, -0.5f},   // dx -6
        {217, hv::SfxDartHit, 175.0f / 256, -0.5f},    // the dart in column 4: dx -9
        {220, hv::SfxFlameShot, 251.0f / 256, -0.5f},  // dx -2, dy -1
    });
    EXPECT_EQ(At(r, 203).movers, 0);
    const MoverAt dart[] = {
        {204, 6, 20, 4, 0}, {206, 6, -4, 4, 0}, {211, 6, -64, 4, 0}, {212, 5, -12, 4, 0}, {216, 5, -60, 4, 0},
    };
    for (const MoverAt& m : dart) ExpectMover(r, 0, m);
    EXPECT_EQ(At(r, 204).moverList[0].t, hv::MoverDart);
    EXPECT_EQ(At(r, 217).movers, 0);
    const MoverAt jet[] = {{220, 11, 0, 4, 3}, {230, 11, 0, 4, 33}, {253, 11, 0, 4, 102}};
    for (const MoverAt& m : jet) ExpectMover(r, 0, m);
    EXPECT_EQ(At(r, 220).moverList[0].t, hv::MoverFlame);
    EXPECT_EQ(At(r, 254).movers, 0);
    const int particles[][2] = {{216, 0}, {217, 8}, {282, 8}, {283, 0}, {300, 0}};
    for (const auto& p : particles) EXPECT_EQ(At(r, p[0]).particles, p[1]) << "frame " << p[0];
}

}  // namespace
