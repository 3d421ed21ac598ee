// The player's moves from rest, frame by frame: walking on floor, grip, small
// vine, ice and belts, turning, both jump styles with the buffer and the latch,
// the jump's arc and its early stops, falls, climbs, pushes and pulls, and the
// restart key. Frame numbers count player phases from 1.
#include <string>
#include <vector>

#include "player_fixture.h"

namespace {

using gametest::PlayerTest;
using gametest::Snap;
using namespace hv;

class PlayerMovesTest : public PlayerTest {
protected:
    const Snap& F(int frame) const { return frames.at(frame - 1); }
    int Count(int anim) const {
        int n = 0;
        for (const auto& f : frames) n += f.anim == anim;
        return n;
    }
    // The first frame (from 1) in the given state, 0 when none.
    int First(int anim) const {
        for (size_t k = 0; k < frames.size(); ++k)
            if (frames[k].anim == anim) return static_cast<int>(k) + 1;
        return 0;
    }
};

// Two footsteps a cell, 8 frames a cell; the walking frames count up from the
// idle 0 and go round 2..9 while walks follow one another.
TEST_F(PlayerMovesTest, AWalkOnFloorTakesEightFramesACellWithTwoFootsteps) {
    Lay({"0000", "2222"});
    Put(0, 0);
    Press({kRight}, 16);
    Run(1);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(F(k).anim, k % 8 == 0 ? AnimIdle : AnimWalk) << k;
        EXPECT_EQ(F(k).ox, k % 8 == 0 ? 0 : 8 * (k % 8)) << k;
        EXPECT_EQ(F(k).x, 3 + k / 8) << k;
    }
    const std::vector<int> show = {1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(F(k).show, show[k - 1]) << k;
    EXPECT_EQ(F(17).show, 0);
    EXPECT_EQ(F(17).anim, AnimIdle);
    EXPECT_EQ(SoundFrames(2), (std::vector<int>{1, 5, 9, 13}));
    ASSERT_EQ(particles.Count(), 4);
    const auto& dust = *particles.First();
    EXPECT_EQ(dust.t, PartDust);
    EXPECT_EQ(dust.r, 80);
    EXPECT_EQ(dust.g, 180);
    EXPECT_EQ(dust.b, 255);
    // The last footstep: ox 40 in cell 4, 16 pixels behind the middle.
    EXPECT_EQ(dust.x, 4 * 64 + 40 + 32 - 16);
    EXPECT_EQ(dust.y, 3 * 64 + 62);
    EXPECT_EQ(dust.gx, -4);
    EXPECT_EQ(dust.gy, -2);
}

// Hanging from vines with hold: the grip's steps, hanging frames and the dust
// at the hands; idle it shows the hanging frame.
TEST_F(PlayerMovesTest, AWalkAlongAGripHangsFromItWithItsOwnSteps) {
    Lay({"5555", "0000", "0000", "2222"});
    Put(0, 0);
    Hold(kHold);
    Run(1);
    EXPECT_EQ(F(1).anim, AnimIdle);
    EXPECT_EQ(F(1).show, 138);
    Press({kRight}, 8);
    const int show[] = {139, 140, 141, 142, 143, 144, 145, 138};
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(F(k).show, show[k - 2]) << k;
    EXPECT_EQ(F(9).x, 4);
    EXPECT_EQ(F(9).y, 3);
    EXPECT_EQ(SoundFrames(7), (std::vector<int>{2, 6}));
    const auto& dust = *particles.First();
    EXPECT_EQ(dust.y, 3 * 64 + 8);
    EXPECT_EQ(dust.gx, 0);
    EXPECT_EQ(dust.gy, -1);
    EXPECT_EQ(dust.r, 255);
    Release(kHold);
    Run(1);
    EXPECT_EQ(F(10).anim, AnimFall);
}

// Hanging from a small vine with hold, left and right neither walk nor turn.
TEST_F(PlayerMovesTest, OnASmallVineWithHoldTheSideKeysDoNothing) {
    for (int key : {kLeft, kRight}) {
        frames.clear();
        players.Clear();
        Lay({"0)0", "000", "222"});
        Put(1, 0);
        Hold(kHold);
        Press({key}, 4);
        Release(kHold);
        Run(1);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(F(k).anim, AnimIdle) << k;
            EXPECT_EQ(F(k).show, 48) << k;
            EXPECT_EQ(F(k).d, 1);
        }
        EXPECT_EQ(F(5).anim, AnimFall);  // let go
    }
}

// Two-button style turns in 5 frames, one-button style in 12; the facing flips
// on the last frame only. Hanging from a grip it shows the hanging turn.
TEST_F(PlayerMovesTest, TurnsLastFiveOrTwelveFramesByJumpStyle) {
    struct Case {
        int style;
        bool hanging;
        int frames;
        int firstShow, lastShow;
    };
    const Case cases[] = {
        {0, false, 5, 65, 0},
        {1, false, 12, 65, 0},
        {0, true, 5, 85, 138},
        {1, true, 12, 85, 138},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style * 10 + c.hanging);
        frames.clear();
        players.Clear();
        Options[21] = c.style;
        if (c.hanging) Lay({"555", "000", "222"});
        else Lay({"000", "222"});
        Put(1, 0);
        if (c.hanging) Hold(kHold);
        Press({kLeft}, 1);
        Run(c.frames);
        if (c.hanging) Release(kHold);
        for (int k = 1; k < c.frames; ++k) {
            EXPECT_EQ(F(k).anim, AnimTurn) << k;
            EXPECT_EQ(F(k).d, 1) << k;
            EXPECT_EQ(F(k).show, c.firstShow + k - 1) << k;
        }
        EXPECT_EQ(F(c.frames).anim, AnimIdle);
        EXPECT_EQ(F(c.frames).d, -1);
        EXPECT_EQ(F(c.frames).show, c.lastShow);
        EXPECT_EQ(F(c.frames).x, 4);
    }
    Options[21] = 0;
}

// A jump from rest: 9 frames up and forward, 8 across, 8 across, ending one
// cell up and three along; the sound on the take-off frame.
TEST_F(PlayerMovesTest, AnUninterruptedJumpRisesOneCellAndCrossesThree) {
    Lay({"00000000", "00000000", "00000000", "22222222"});
    Put(1, 2);
    Run(1);  // both jump keys up: the latch opens
    Press({kJumpRight}, 1);
    Run(30);
    // Frame 2 captures the press; frame 3 takes off.
    EXPECT_EQ(F(2).anim, AnimIdle);
    const int t = 3;
    const int ox[] = {0, 0, 0, 0, 8, 16, 24, 32, 0};
    const int oy[] = {-6, -12, -18, -24, -33, -42, -51, -60, 0};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(F(t + k).ox, ox[k]) << k;
        EXPECT_EQ(F(t + k).oy, oy[k]) << k;
        EXPECT_EQ(F(t + k).show, 96 + k) << k;
    }
    EXPECT_EQ(F(t + 8).x, 5);
    EXPECT_EQ(F(t + 8).y, 4);
    EXPECT_EQ(F(t + 8).anim, AnimJump2);
    for (int k = 9; k < 16; ++k) EXPECT_EQ(F(t + k).ox, 8 * (k - 8)) << k;
    EXPECT_EQ(F(t + 16).x, 6);
    EXPECT_EQ(F(t + 16).anim, AnimJump3);
    EXPECT_EQ(F(t + 16).show, 112);
    EXPECT_EQ(F(t + 23).anim, AnimJump3);
    EXPECT_EQ(F(t + 24).x, 7);
    EXPECT_EQ(F(t + 24).y, 4);
    EXPECT_EQ(F(t + 24).show, 120);
    EXPECT_EQ(F(t + 24).anim, AnimIdle);
    EXPECT_EQ(F(t + 25).anim, AnimFall);  // nothing below
    EXPECT_EQ(SoundFrames(3), std::vector<int>{t});
    EXPECT_EQ(First(AnimJump1), t);
}

// Which way a jump goes, by jump style, facing and key.
TEST_F(PlayerMovesTest, JumpDirectionFollowsTheJumpStyle) {
    struct Case {
        int style, facing;
        std::vector<int> keys;
        int jump;  // direction of the jump, 0 none
    };
    const Case cases[] = {
        {0, 1, {kJumpLeft}, -1},   // jumps left at once, facing left
        {0, -1, {kJumpRight}, 1},
        {0, 1, {kJumpLeft, kJumpRight}, 1},  // both: right wins
        {1, 1, {kJumpLeft}, 1},    // either key jumps the way the player faces
        {1, -1, {kJumpRight}, -1},
        {1, -1, {kJumpLeft, kJumpRight}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style * 100 + c.facing * 10 + static_cast<int>(c.keys.size()));
        frames.clear();
        players.Clear();
        Options[21] = c.style;
        Lay({"0000000", "0000000", "2222222"});
        yer& p = Put(3, 1);
        p.d = c.facing;
        Run(1);
        for (int k : c.keys) Hold(k);
        Run(1);
        for (int k : c.keys) Release(k);
        Run(12);
        EXPECT_EQ(F(3).anim, AnimJump1);
        EXPECT_EQ(F(3).d, c.jump);
        EXPECT_EQ(F(11).x, 6 + c.jump);
        EXPECT_EQ(F(11).y, 3);
    }
    Options[21] = 0;
}

// The buffer keeps a press for 6 control passes; a held key renews it; the
// latch allows one jump per press and none from a key held since the start.
TEST_F(PlayerMovesTest, JumpPressesAreBufferedForSixPassesAndLatchedToOneJump) {
    struct Case {
        const char* what;
        int pressAt, pressFrames;  // jump right held in these frames
        int walk;                  // right held in frames 1..walk
        int jumpAt;                // take-off frame, 0 none
    };
    const Case cases[] = {
        // A walk arrives in frame 8; a press 6 passes old is still good then.
        {"tap during a walk, too early", 2, 1, 8, 0},
        {"tap during a walk, in time", 3, 1, 8, 9},
        {"tap during a walk, late in it", 7, 1, 8, 9},
        {"held through the walk", 2, 10, 8, 9},
        {"held since the game began", 1, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        players.Clear();
        h->ClearLog();
        ResetForGame();  // a new game: latch shut, buffer empty
        AllLanded = 1;
        Lay({"0000000000", "0000000000", "2222222222"});
        Put(1, 1);
        const int from = h->Frames();
        for (int f = 1; f <= 30; ++f) {
            if (f == 1 && c.walk) Hold(kRight);
            if (f == c.walk + 1 && c.walk) Release(kRight);
            if (f == c.pressAt) Hold(kJumpRight);
            if (f == c.pressAt + c.pressFrames) Release(kJumpRight);
            Run(1);
        }
        EXPECT_EQ(First(AnimJump1), c.jumpAt);
        EXPECT_EQ(SoundFrames(3, from).size(), c.jumpAt ? 1u : 0u);
    }
}

TEST_F(PlayerMovesTest, AJumpKeyHeldThroughTheLandingDoesNotJumpAgain) {
    Lay({"00000000000000", "00000000000000", "22222222222222"});
    Put(1, 1);
    Run(1);
    Hold(kJumpRight);
    Run(60);
    EXPECT_EQ(SoundFrames(3), std::vector<int>{3});
    EXPECT_EQ(Count(AnimJump1), 8);  // the ninth frame arrives in stage two
    Release(kJumpRight);
    Run(1);
    Press({kJumpRight}, 1);
    Run(2);
    EXPECT_EQ(F(64).anim, AnimJump1);  // released in 62, captured in 63
}

// A jump under a solid cell waits; a solid cell above-right blocks only the
// right jump.
TEST_F(PlayerMovesTest, JumpsNeedTheCellsAboveFree) {
    struct Case {
        std::vector<std::string> rows;
        int key;
        bool jumps;
    };
    const Case cases[] = {
        {{"00200", "00000", "22222"}, kJumpRight, false},
        {{"00200", "00000", "22222"}, kJumpLeft, false},
        {{"00020", "00000", "22222"}, kJumpRight, false},
        {{"00020", "00000", "22222"}, kJumpLeft, true},
    };
    for (const Case& c : cases) {
        frames.clear();
        players.Clear();
        Lay(c.rows);
        Put(2, 1);
        Run(1);
        Press({c.key}, 1);
        Run(10);
        EXPECT_EQ(First(AnimJump1) != 0, c.jumps);
    }
}

// The first two stages stop where the player can stand, hold on or meets a
// wall ahead; the player is then idle where it arrived.
TEST_F(PlayerMovesTest, AJumpEndsEarlyOnFloorLadderHeldGripOrAWallAhead) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;  // the player starts at (1, 2)
        bool hold;
        int endFrame;  // counted from take-off
        int x, y;      // file cell where it stops
        int next;      // the state in the frame after
    };
    const Case cases[] = {
        {"wall two along, one up", {"000000", "000200", "000000", "222222"}, false, 9, 2, 1, AnimFall},
        {"a step up", {"000000", "000000", "002000", "222222"}, false, 9, 2, 1, AnimIdle},
        {"a ladder in stage two", {"000000", "000300", "000000", "222222"}, false, 17, 3, 1, AnimIdle},
        {"vines held", {"000000", "005000", "000000", "222222"}, true, 9, 2, 1, AnimIdle},
        {"vines not held", {"000000", "005000", "000000", "222222"}, false, 25, 4, 1, AnimFall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        players.Clear();
        Lay(c.rows);
        Put(1, 2);
        Run(1);
        if (c.hold) Hold(kHold);
        Press({kJumpRight}, 1);
        Run(c.endFrame + 1);
        if (c.hold) Release(kHold);
        const int t = 3;
        EXPECT_EQ(F(t).anim, AnimJump1);
        EXPECT_NE(F(t + c.endFrame - 2).anim, AnimIdle);
        EXPECT_EQ(F(t + c.endFrame - 1).anim, AnimIdle);
        EXPECT_EQ(F(t + c.endFrame - 1).x, c.x + 3);
        EXPECT_EQ(F(t + c.endFrame - 1).y, c.y + 3);
        EXPECT_EQ(F(t + c.endFrame).anim, c.next);
    }
}

// Four frames a cell; no landing of its own.
TEST_F(PlayerMovesTest, AFallDropsACellEveryFourFramesUntilFloor) {
    Lay({"0", "0", "0", "0", "2"});
    Put(0, 0);
    Run(13);
    const int oy[] = {16, 32, 48, 0};
    const int show[] = {10, 12, 14, 16};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(F(k).anim, k % 4 == 0 ? AnimIdle : AnimFall) << k;
        EXPECT_EQ(F(k).oy, oy[(k - 1) % 4]) << k;
        EXPECT_EQ(F(k).show, show[(k - 1) % 4]) << k;
        EXPECT_EQ(F(k).y, 3 + k / 4) << k;
    }
    EXPECT_EQ(F(13).anim, AnimIdle);
    EXPECT_EQ(F(13).show, 0);
    EXPECT_EQ(F(13).y, 6);
}

// Up a ladder one cell per 8 frames with a climbing sound once a cell, onto the
// top, then down again; down on a ladder with floor below does nothing.
TEST_F(PlayerMovesTest, ClimbingLaddersAndVines) {
    Lay({"0", "3", "3", "3", "2"});
    Put(0, 3);
    Press({kDown}, 4);
    EXPECT_EQ(Count(AnimClimbDown), 0);
    frames.clear();
    h->ClearLog();
    const int from = h->Frames();
    Press({kUp}, 25);
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(F(k).oy, k % 8 == 0 ? 0 : -8 * (k % 8)) << k;
        EXPECT_EQ(F(k).y, 6 - k / 8) << k;
        EXPECT_EQ(F(k).show, 10 + (k - 1) % 8) << k;
    }
    EXPECT_EQ(F(25).anim, AnimIdle);  // on top of the ladder, nothing above to climb
    EXPECT_EQ(F(25).y, 3);
    EXPECT_EQ(SoundFrames(5, from), (std::vector<int>{1, 9, 17}));
    frames.clear();
    Press({kDown}, 8);
    EXPECT_EQ(F(1).oy, 8);
    EXPECT_EQ(F(8).y, 4);
    EXPECT_EQ(F(8).anim, AnimIdle);

    // Vines climb only with hold.
    frames.clear();
    players.Clear();
    Lay({"0", "5", "5", "2"});
    Put(0, 2);
    Press({kUp}, 8);
    EXPECT_EQ(Count(AnimClimbUp), 0);
    Hold(kHold);
    Press({kUp}, 8);
    Release(kHold);
    EXPECT_EQ(F(16).y, 4);
}

// On ice the player slides the way it faces with no key, with the ice steps,
// until the next cell is solid.
TEST_F(PlayerMovesTest, OnIceThePlayerSlidesUntilTheNextCellIsSolid) {
    Lay({"00002", "iiiii"});
    Put(0, 0);
    Run(26);
    for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(F(k).anim, k % 8 == 0 ? AnimIdle : AnimWalk) << k;
        EXPECT_EQ(F(k).show, 146) << k;
    }
    EXPECT_EQ(F(24).x, 6);
    EXPECT_EQ(F(25).anim, AnimIdle);
    EXPECT_EQ(F(26).x, 6);
    EXPECT_EQ(SoundFrames(25), (std::vector<int>{1, 5, 9, 13, 17, 21}));
    EXPECT_EQ(particles.Count(), 24);
    for (const auto& dust : particles) {
        EXPECT_EQ(dust->r, 180);
        EXPECT_GE(dust->gy, -8);
        EXPECT_LT(dust->gy, -3);
        EXPECT_LE(dust->gx, 0);
        EXPECT_GT(dust->gx, -8);
    }
}

// A belt carries a standing player 8 pixels a frame its way; holding against it
// walks the player back to the start of the cell at 2 a frame, or, with a solid
// cell behind, holds it where it is.
TEST_F(PlayerMovesTest, BeltsCarryThePlayerAndHoldingAgainstThemWalksBack) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int against;  // key held against the belt from frame 4, 0 none
        int x8, ox8, ox13, ox14;
    };
    const Case cases[] = {
        {"right belt", {"00000", "]]]]]"}, 0, 5, 0, 40, 48},
        {"left belt", {"00000", "[[[[["}, 0, 3, 0, -40, -48},
        {"against a right belt", {"00000", "]]]]]"}, kLeft, 4, 14, 4, 0},
        {"against a left belt", {"00000", "[[[[["}, kRight, 4, -14, -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        players.Clear();
        h->ClearLog();
        const int from = h->Frames();
        Lay(c.rows);
        Put(1, 0);
        Run(3);
        if (c.against) Hold(c.against);
        Run(12);
        if (c.against) Release(c.against);
        EXPECT_EQ(F(1).anim, AnimWalk);
        EXPECT_EQ(F(3).ox, 24 * F(3).d);
        EXPECT_EQ(F(3).show, 0);
        EXPECT_EQ(F(8).x, c.x8);
        EXPECT_EQ(F(8).ox, c.ox8);
        EXPECT_EQ(F(13).ox, c.ox13);
        EXPECT_EQ(F(14).ox, c.ox14);
        if (c.against) EXPECT_EQ(F(14).anim, AnimIdle);
        EXPECT_TRUE(SoundFrames(2, from).empty());
    }
}

TEST_F(PlayerMovesTest, AgainstABeltWithAWallBehindThePlayerStaysPut) {
    Lay({"20000", "2]]]]"});
    Put(1, 0);
    Press({kLeft}, 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(F(k).ox, 0) << k;
        EXPECT_EQ(F(k).anim, AnimWalk) << k;
    }
    Run(8);
    EXPECT_EQ(F(17).ox, 56);  // carried once let go
    EXPECT_EQ(F(18).x, 5);
}

// Pushing: 4 pixels a frame with the block, 16 frames a cell, the strain sound
// twice a cell and three specks of dust a frame; the block is set moving.
TEST_F(PlayerMovesTest, PushAndPullMoveThePlayerFourPixelsAFrameWithTheBlock) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int c;  // start column
        std::vector<int> keys;
        int anim, d, blockCol, blockOX, endX, endD, endShow, firstShow;
    };
    const Case cases[] = {
        {"push right", {"0b00", "2222"}, 0, {kRight, kHold}, AnimPush, 1, 1, 4, 4, 1, 47, 40},
        {"pull left", {"00b0", "2222"}, 1, {kLeft, kHold}, AnimPull, -1, 2, -4, 3, 1, 40, 32},
        {"push left", {"0b00", "2222"}, 2, {kLeft, kHold}, AnimPush, -1, 1, -4, 4, -1, 47, 40},
        {"pull right", {"0b00", "2222"}, 2, {kRight, kHold}, AnimPull, 1, 1, 4, 6, -1, 40, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        players.Clear();
        particles.Clear();
        h->ClearLog();
        const int from = h->Frames();
        Lay(c.rows);
        yer& p = Put(c.c, 0);
        if (std::string(c.what) == "push left") {
            // Facing the block first: a turn of its own.
            p.d = -1;
        }
        Press(c.keys, 16);
        EXPECT_EQ(F(1).anim, c.anim);
        EXPECT_EQ(F(1).d, c.d);
        EXPECT_EQ(F(1).show, c.firstShow);
        EXPECT_EQ(MapOX[MapIndex(c.blockCol + 3, 3)], c.blockOX);
        for (int k = 1; k < 16; ++k) EXPECT_EQ(F(k).ox, 4 * k * c.d) << k;
        EXPECT_EQ(F(16).x, c.endX);
        EXPECT_EQ(F(16).ox, 0);
        EXPECT_EQ(F(16).anim, AnimIdle);
        EXPECT_EQ(F(16).d, c.endD);
        EXPECT_EQ(F(16).show, c.endShow);
        EXPECT_EQ(SoundFrames(8, from), (std::vector<int>{2, 10}));
        EXPECT_EQ(particles.Count(), 48);
        const auto& dust = *particles.First();
        EXPECT_EQ(dust.r, 255);
        EXPECT_EQ(dust.g, 80);
        EXPECT_LT(dust.gy, -1 + 1e-6);
    }
}

// A block is pushed only with hold and a free cell beyond it; lit TNT not at all.
TEST_F(PlayerMovesTest, PushesNeedHoldAFreeCellBeyondAndAnUnlitBlock) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool hold;
        int code;  // block code laid at column 1
    };
    const Case cases[] = {
        {"no hold", {"0b00", "2222"}, false, 11},
        {"wall beyond", {"0b20", "2222"}, true, 11},
        {"lit TNT", {"0b00", "2222"}, true, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        players.Clear();
        Lay(c.rows);
        Map[MapIndex(4, 3)] = c.code;
        Put(0, 0);
        if (c.hold) Hold(kHold);
        Press({kRight}, 4);
        if (c.hold) Release(kHold);
        EXPECT_EQ(Count(AnimPush), 0);
        EXPECT_EQ(MapOX[MapIndex(4, 3)], 0);
    }
}

// The restart key gives up the attempt once: the death pose, the music stopped
// and the death sound; not during a flip's spin.
TEST_F(PlayerMovesTest, TheRestartKeyGivesUpTheAttemptOnce) {
    Lay({"000", "222"});
    yer& p = Put(1, 0);
    spinrot = 3;
    Press({kRestart}, 1);
    EXPECT_EQ(p.dead, 0);
    spinrot = 0;
    Press({kRestart}, 3);
    EXPECT_EQ(p.dead, DeadCrushed);
    EXPECT_EQ(p.show, 50);
    EXPECT_TRUE(MusicStopped());
    EXPECT_EQ(SoundFrames(6).size(), 1u);
    EXPECT_EQ(deadfor, 3);
}

}  // namespace
