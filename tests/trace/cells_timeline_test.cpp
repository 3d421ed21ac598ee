// Timelines of what the player's cell does, through whole games: the exit and
// the level end (speed bonus, next level, "Complete!"), lives down to "Game
// Over", pick-ups with the must-collect count, keys and doors, teleporters.
// Frame numbers are found from the player's own records (the frame it reaches a
// cell); what follows is counted from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

// File cell (c, r) is map cell (c + 3, r + 3).
constexpr int M(int fileCell) { return fileCell + 3; }

tr::Options Game(const std::vector<tr::Level>& levels, const std::vector<tr::InputRun>& input) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackLevels(levels);
    o.input = input;
    return o;
}

// Frame number (from 1) of the first frame from `from` on that matches, 0 when none.
template <class Pred>
int FirstFrame(const tr::Result& r, Pred pred, int from = 1) {
    for (int k = from; k <= static_cast<int>(r.frames.size()); ++k)
        if (pred(r.frames[k - 1])) return k;
    return 0;
}

const tr::Frame& At(const tr::Result& r, int k) { return r.frames.at(k - 1); }

// Frames (from 1) in which effect id started.
std::vector<int> SoundFrames(const tr::Result& r, int id) {
    std::vector<int> out;
    for (const auto& f : r.frames)
        for (const auto& s : f.sfx)
            if (s.id == id) out.push_back(f.frame);
    return out;
}

// Start at file (1, 1), exit at (3, 1): a two-cell walk to the right.
const std::vector<std::string> kShortWalk = {"00000", "0S0X0", "22222"};
constexpr int kExitColumn = M(3);
constexpr int kHoldRight = 3000;
// A walk of 28 cells, more than the level intro lasts.
const std::vector<std::string> kLongWalk = {"0S" + std::string(27, '0') + "X0", std::string(31, '2')};

// The first level's intro runs for the game's first 120 frames, so the level
// clock counts from frame 121: an exit in frame F took F - 120 frames. The
// player waits 200 frames before it walks.
int Took(int exitFrame) { return exitFrame - 120; }
const std::vector<tr::InputRun> kWaitThenRight = {{200, 0}, {kHoldRight, tr::Right}};

// The exit ends the level with the exit pose and sound; 120 frames later the
// game is complete. A par far above the time taken: 286 points a frame, and the
// rest in the 119th frame.
TEST(CellsTimeline, TheExitEndsTheLevelAndABigBonusIsPaidByThe119thFrame) {
    constexpr int par = 100000;
    const tr::Result r = tr::Run(Game({{kShortWalk, par}}, kWaitThenRight));
    const int f = FirstFrame(r, [](const tr::Frame& x) { return x.dead == 99; });
    ASSERT_GT(f, 200);
    EXPECT_EQ(At(r, f).x, kExitColumn);
    EXPECT_EQ(At(r, f - 1).dead, 0);
    EXPECT_EQ(SoundFrames(r, 20), std::vector<int>{f});
    for (int k = f + 1; k <= f + 118; ++k) {
        EXPECT_EQ(At(r, k).show, 134) << k;
        EXPECT_EQ(At(r, k).x, kExitColumn) << k;
        EXPECT_EQ(At(r, k).dead, 99) << k;
    }
    const int bonus = par - Took(f);
    ASSERT_GT(bonus, 119 * 286);
    EXPECT_EQ(At(r, f).score, 286);
    EXPECT_EQ(At(r, f + 117).score, 118 * 286);
    EXPECT_EQ(At(r, f + 118).score, bonus);
    EXPECT_EQ(r.outcome, tr::Outcome::Complete);
    EXPECT_EQ(r.endFrame, f + 119);
    EXPECT_EQ(At(r, f + 119).score, bonus);
    EXPECT_EQ(At(r, f + 119).lives, 3);
}

// Three levels: a bonus of 25 counted 11, 11, 1, 1, 1; a late exit (a walk
// longer than the par) and a level without a par pay nothing. Each exit loads the next level 120 frames on.
TEST(CellsTimeline, TheNextLevelFollowsEachExitAndOnlyAnExitWithinTheParPays) {
    // Same first level and controls as the test above, so the same exit frame.
    const tr::Result first = tr::Run(Game({{kShortWalk, 100000}}, kWaitThenRight));
    const int f0 = FirstFrame(first, [](const tr::Frame& x) { return x.dead == 99; });
    ASSERT_GT(f0, 200);

    const tr::Result r = tr::Run(Game({{kShortWalk, Took(f0) + 25}, {kLongWalk, 1}, {kLongWalk, 0}}, kWaitThenRight));
    auto exitFrom = [&](int from) { return FirstFrame(r, [](const tr::Frame& x) { return x.dead == 99; }, from); };
    const int f1 = exitFrom(1);
    ASSERT_EQ(f1, f0);
    const std::vector<int64_t> tally = {11, 22, 23, 24, 25, 25};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(At(r, f1 + k).score, tally[k]) << k;
    EXPECT_EQ(At(r, f1 + 118).score, 25);

    // The next level: the player back on its start, alive, with its lives.
    EXPECT_EQ(At(r, f1 + 118).dead, 99);
    EXPECT_EQ(At(r, f1 + 119).dead, 0);
    EXPECT_EQ(At(r, f1 + 119).x, M(1));
    EXPECT_EQ(At(r, f1 + 119).lives, 3);

    const int f2 = exitFrom(f1 + 119);
    ASSERT_GT(f2, 0);
    const int f3 = exitFrom(f2 + 119);
    ASSERT_GT(f3, 0);
    EXPECT_EQ(SoundFrames(r, 20), (std::vector<int>{f1, f2, f3}));
    for (int k = f1 + 5; k <= f3 + 119; ++k) ASSERT_EQ(At(r, k).score, 25) << k;
    EXPECT_EQ(r.outcome, tr::Outcome::Complete);
    EXPECT_EQ(r.endFrame, f3 + 119);
}

// Each give-up costs a life and reloads the level 120 frames on; the fourth,
// with no life left, ends the game.
TEST(CellsTimeline, LivesCountDownToGameOver) {
    std::vector<tr::InputRun> input;
    for (int k = 0; k < 4; ++k) {
        input.push_back({1, tr::Restart});
        input.push_back({119, 0});
    }
    const tr::Result r = tr::Run(Game({{kShortWalk, 0}}, input));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int death = 1 + 120 * k;
        EXPECT_EQ(At(r, death).dead, 1);
        EXPECT_EQ(At(r, death + 118).dead, 1);
        EXPECT_EQ(At(r, death + 118).lives, 3 - k);
        EXPECT_EQ(At(r, death + 119).lives, 2 - k);
        if (k < 3) EXPECT_EQ(At(r, death + 119).dead, 0);
    }
    EXPECT_EQ(r.outcome, tr::Outcome::GameOver);
    EXPECT_EQ(r.endFrame, 480);
}

// The exit stays shut while a must-collect sphere is left: the player walks
// through it, takes the sphere (with the chime of the last one) and finishes on
// the way back.
TEST(CellsTimeline, TheExitOpensOnceTheLastMustCollectSphereIsTaken) {
    const std::vector<std::string> rows = {"0000000", "0SX0$20", "2222222"};
    const tr::Result r = tr::Run(Game({{rows, 0}}, {{600, tr::Right}, {600, tr::Left}}));
    const int through = FirstFrame(r, [](const tr::Frame& x) { return x.x == M(3); });
    ASSERT_GT(through, 0) << "walked on past the exit";
    for (int k = 1; k < through; ++k) ASSERT_EQ(At(r, k).dead, 0) << k;

    const auto spheres = SoundFrames(r, 4);
    ASSERT_EQ(spheres.size(), 1u);
    const int taken = spheres[0];
    EXPECT_EQ(SoundFrames(r, 29).back(), taken);
    EXPECT_EQ(At(r, taken).x, M(4));
    EXPECT_EQ(At(r, taken).score, 150);
    for (const auto& s : At(r, taken).sfx)
        if (s.id == 4) EXPECT_FLOAT_EQ(s.rate, 1.5f);

    const int done = FirstFrame(r, [](const tr::Frame& x) { return x.dead == 99; });
    ASSERT_GT(done, 600);
    EXPECT_EQ(At(r, done).x, M(2));
    EXPECT_EQ(At(r, done).score, 150);
    EXPECT_EQ(r.outcome, tr::Outcome::Complete);
}

// A key goes to the fifth slot; pushing against the door of its colour opens it
// (the key used, 250 points) and the way to the exit is free.
TEST(CellsTimeline, AKeyOpensTheDoorOfItsColour) {
    const std::vector<std::string> rows = {"0000000", "0Sj0J0X", "2222222"};
    tr::Options o = Game({{rows, 0}}, {{kHoldRight, tr::Right}});
    o.watch = {{M(4), M(1)}};
    const tr::Result r = tr::Run(o);
    const int key = FirstFrame(r, [](const tr::Frame& x) { return x.hold[4] != 0; });
    ASSERT_GT(key, 0);
    EXPECT_EQ(At(r, key).x, M(2));
    EXPECT_EQ(At(r, key).hold[4], 1);
    EXPECT_EQ(SoundFrames(r, 16), std::vector<int>{key});

    const auto unlock = SoundFrames(r, 17);
    ASSERT_EQ(unlock.size(), 1u);
    const int door = unlock[0];
    EXPECT_EQ(At(r, door).x, M(3));
    EXPECT_EQ(At(r, door).hold[4], 0);
    EXPECT_EQ(At(r, door).score, 250);
    EXPECT_EQ(At(r, door - 1).cells[0].code, 50);
    EXPECT_EQ(At(r, door).cells[0].code, 0);

    const int done = FirstFrame(r, [](const tr::Frame& x) { return x.dead == 99; });
    ASSERT_GT(done, door);
    EXPECT_EQ(At(r, done).x, M(6));
    EXPECT_EQ(r.outcome, tr::Outcome::Complete);
}

// Entering a teleporter puts the player on the next one for 60 frames of the
// teleport state; both cool down and are ready again 90 frames later.
TEST(CellsTimeline, ATeleporterSendsThePlayerOnAndCoolsDown) {
    const std::vector<std::string> rows = {"000000000", "0Sn000n02", "222222222"};
    tr::Options o = Game({{rows, 0}}, {{kHoldRight, tr::Right}});
    o.watch = {{M(2), M(1)}, {M(6), M(1)}};
    o.frames = 700;
    const tr::Result r = tr::Run(o);
    const auto warp = SoundFrames(r, 28);
    ASSERT_EQ(warp.size(), 1u);
    const int t = warp[0];
    EXPECT_EQ(At(r, t - 1).x, M(1));
    EXPECT_EQ(At(r, t).x, M(6));
    EXPECT_EQ(At(r, t).ox, 0);
    for (const auto& s : At(r, t).sfx)
        if (s.id == 28) EXPECT_FLOAT_EQ(s.volume, 0.8f);
    for (int k = t; k < t + 60; ++k) {
        EXPECT_EQ(At(r, k).anim, 14) << k;
        EXPECT_EQ(At(r, k).x, M(6)) << k;
    }
    EXPECT_EQ(At(r, t + 60).anim, 0);
    EXPECT_GT(At(r, t + 70).x, M(6)) << "walks on once the state is over";
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(At(r, t).cells[c].code, 83);
        EXPECT_EQ(At(r, t).cells[c].timer, 15);
        EXPECT_EQ(At(r, t + 89).cells[c].code, 88);
        EXPECT_EQ(At(r, t + 90).cells[c].code, 82);
    }
}

}  // namespace
