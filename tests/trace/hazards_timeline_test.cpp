// Timelines of the hazards around the player, played through the real game:
// a platform crumbling away into spikes with a Mine armed beside the start, a
// Movable TNT lit under a player at rest, a block falling into the player, and a
// DropBlock that must not kill in the frame of a reload.
//
// File cell (c, r) is map cell (c + 3, r + 3). Every cell of a level drops in at
// 28 to 36 pixels a frame from 2400 pixels up, so the last one lands in frame 86
// (86 x 28 >= 2400) and the player's control, the cell rules and the tile logic
// first run in frame 87.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

constexpr int kFirst = 87;  // first frame with the player in control

// Sound ids.
constexpr int kDeath = 6, kFuse = 21, kBlast = 22;

tr::Options Trace(const std::vector<std::string>& rows, int frames) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackText(rows);
    o.frames = frames;
    return o;
}

const tr::Frame& At(const tr::Result& r, int frame) { return r.frames.at(frame - 1); }

// Frames in which sound id started, each as often as it started.
std::vector<int> SoundFrames(const tr::Result& r, int id) {
    std::vector<int> out;
    for (const tr::Frame& f : r.frames)
        for (const tr::Sound& s : f.sfx)
            if (s.id == id) out.push_back(f.frame);
    return out;
}

std::string CellAt(const tr::Result& r, int frame, int k) {
    const tr::Cell& c = At(r, frame).cells.at(k);
    return std::to_string(c.code) + "/" + std::to_string(c.timer);
}

TEST(HazardTimeline, APlatformCrumblesUnderThePlayerWhoFallsIntoSpikesWhileAMineBesideTheStartBurns) {
    tr::Options o = Trace({"0000000",
                           "mS00000",
                           "2!22222",
                           "2^22222"},
                          240);
    o.watch = {{4, 5}, {3, 4}};  // the platform, the Mine
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 240u);

    // Untouched while the level drops in.
    EXPECT_EQ(CellAt(r, kFirst - 1, 0), "17/0");
    EXPECT_EQ(CellAt(r, kFirst - 1, 1), "52/0");
    // One count a frame of standing, a stage every fourth, gone after sixteen.
    const std::vector<std::pair<int, std::string>> wear = {
        {87, "17/1"}, {88, "17/2"},  {89, "17/3"},  {90, "18/0"},  {91, "18/1"},  {94, "19/0"},
        {97, "19/3"}, {98, "20/0"},  {101, "20/3"}, {102, "0/0"},  {110, "0/0"},
    };
    for (const auto& [frame, cell] : wear) EXPECT_EQ(CellAt(r, frame, 0), cell) << "frame " << frame;

    // The Mine to the left arms in the first frame of control, with one click at half volume.
    EXPECT_EQ(CellAt(r, 87, 1), "53/30");
    EXPECT_EQ(CellAt(r, 88, 1), "53/29");

    // The player stands until the platform is gone, then falls a cell in four frames,
    // and again into the spikes, where it dies on arrival.
    for (int f = kFirst; f <= 102; ++f) EXPECT_EQ(At(r, f).anim, 0) << f;
    EXPECT_EQ(At(r, 103).anim, 5);
    EXPECT_EQ(At(r, 103).oy, 16);
    EXPECT_EQ(At(r, 105).oy, 48);
    EXPECT_EQ(At(r, 106).y, 5);
    EXPECT_EQ(At(r, 106).oy, 0);
    EXPECT_EQ(At(r, 109).y, 5);
    EXPECT_EQ(At(r, 109).dead, 0);
    EXPECT_EQ(At(r, 110).y, 6);
    EXPECT_EQ(At(r, 110).dead, 2);
    EXPECT_EQ(SoundFrames(r, kDeath), (std::vector<int>{110}));

    // The fuse burnt 23 frames, then stands still while the death lasts: no second click.
    EXPECT_EQ(CellAt(r, 110, 1), "53/7");
    EXPECT_EQ(CellAt(r, 228, 1), "53/7");
    EXPECT_EQ(SoundFrames(r, kFuse), (std::vector<int>{87}));
    for (const tr::Frame& f : r.frames)
        for (const tr::Sound& s : f.sfx)
            if (s.id == kFuse) EXPECT_FLOAT_EQ(s.volume, 0.5f);

    // 119 frames after the death the level loads again, whole, at the cost of a life.
    EXPECT_EQ(At(r, 228).lives, 3);
    EXPECT_EQ(At(r, 229).lives, 2);
    EXPECT_EQ(At(r, 229).dead, 0);
    EXPECT_EQ(At(r, 229).y, 4);
    EXPECT_EQ(CellAt(r, 229, 0), "17/0");
    EXPECT_EQ(CellAt(r, 229, 1), "52/0");
}

TEST(HazardTimeline, TNTUnderAPlayerAtRestBurnsThreeStagesAndBlowsTheStandingPlayerUp) {
    // A floor under the TNT: unsupported, the TNT would fall away as any block does.
    tr::Options o = Trace({"00m0000",
                           "0S00000",
                           "2M22222",
                           "2222222"},
                          300);
    o.watch = {{4, 5}, {5, 3}};  // the TNT, a Mine diagonally above-right of the player
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 300u);

    EXPECT_EQ(CellAt(r, kFirst - 1, 0), "57/0");
    EXPECT_EQ(CellAt(r, 87, 0), "58/30");
    EXPECT_EQ(CellAt(r, 116, 0), "58/1");
    EXPECT_EQ(CellAt(r, 117, 0), "59/30");
    EXPECT_EQ(CellAt(r, 147, 0), "60/30");
    EXPECT_EQ(At(r, 176).dead, 0);
    // The blast: the TNT's cell is emptied and the player on it dies.
    EXPECT_EQ(At(r, 177).cells[0].code, 0);
    EXPECT_EQ(At(r, 177).dead, 2);
    EXPECT_EQ(SoundFrames(r, kFuse), (std::vector<int>{87, 117, 147, 177}));
    EXPECT_EQ(SoundFrames(r, kBlast), (std::vector<int>{177}));
    EXPECT_EQ(SoundFrames(r, kDeath), (std::vector<int>{177}));
    // A Mine diagonally beside the player is never armed, and the blast does not reach it.
    for (int f = 1; f <= 295; ++f) ASSERT_EQ(CellAt(r, f, 1), "52/0") << f;
    EXPECT_EQ(At(r, 295).lives, 3);
    EXPECT_EQ(At(r, 296).lives, 2);
    EXPECT_EQ(CellAt(r, 296, 0), "57/0");
}

TEST(HazardTimeline, ABlockThatFallsIntoThePlayersCellCrushesWhenItsStepCompletes) {
    tr::Options o = Trace({"0b00000",
                           "0S00000",
                           "2222222"},
                          220);
    o.watch = {{4, 3}, {4, 4}};
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.frames.size(), 220u);
    // The block starts to fall in the first settled frame; its step into the player's
    // cell completes three frames later, and only then does it crush.
    EXPECT_EQ(CellAt(r, 89, 0), "11/0");
    EXPECT_EQ(At(r, 89).dead, 0);
    EXPECT_EQ(At(r, 90).cells[1].code, 11);
    EXPECT_EQ(At(r, 90).dead, 1);
    EXPECT_EQ(SoundFrames(r, kDeath), (std::vector<int>{90}));
    EXPECT_EQ(At(r, 209).lives, 2);
    EXPECT_EQ(At(r, 209).cells[0].code, 11);
    EXPECT_EQ(At(r, 209).cells[1].code, 0);
}

// A DropBlock right above the start crushes the player in the first frame: its
// contact square lies 32 pixels below its cell, over the player's head. The
// reload puts a new block there, whose first turn comes in the load frame while
// the player's drawn place still belongs to the attempt just ended: no kill then.
TEST(HazardTimeline, ADropBlockNeverKillsInTheFrameOfAReload) {
    tr::Options o = Trace({"0B0",
                           "0S0",
                           "222"},
                          600);
    const tr::Result r = tr::Run(o);
    EXPECT_EQ(At(r, 1).dead, 1);
    // A mover's kill counts from the next frame: 120 at frame 121, the reload.
    EXPECT_EQ(At(r, 120).lives, 3);
    EXPECT_EQ(At(r, 121).lives, 2);
    EXPECT_EQ(At(r, 121).dead, 0);
    EXPECT_EQ(At(r, 122).dead, 1);
    EXPECT_EQ(At(r, 242).lives, 1);
    EXPECT_EQ(At(r, 242).dead, 0);
    EXPECT_EQ(At(r, 243).dead, 1);
    EXPECT_EQ(At(r, 363).lives, 0);
    EXPECT_EQ(At(r, 364).dead, 1);
    EXPECT_EQ(r.outcome, tr::Outcome::GameOver);
    EXPECT_EQ(r.endFrame, 484);
    // One death sound for each of the four crushes.
    EXPECT_EQ(SoundFrames(r, kDeath), (std::vector<int>{1, 122, 243, 364}));
}

}  // namespace
