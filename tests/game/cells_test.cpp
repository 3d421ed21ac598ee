// What the player's cell does: the cell-change check (leave events, teleporter),
// the two touched-cell passes (switches, pick-ups and bursts, the exit, ride
// starts, plungers, seesaws) and the doors beside the player. The pass is called
// directly on a map laid out in the test; timing through whole games is in the
// trace tests.
#include <cmath>
#include <string>
#include <vector>

#include "cells/cells.h"
#include "player_fixture.h"

namespace {

using gametest::PlayerTest;
using namespace hv;

class CellsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        for (int id : {4, 12, 13, 16, 17, 20, 28, 29}) sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
        particles.Clear();
        MustLeft = 0;
        spinrot = 0;
    }

    // A fresh start on a fresh map (no timers or colours, nothing under
    // blocks): no player, particles, sounds, points or music stops yet.
    void Fresh(const std::vector<std::string>& rows) {
        std::fill(std::begin(MapT), std::end(MapT), 0);
        std::fill(std::begin(MapWas), std::end(MapWas), 0);
        Lay(rows);
        players.Clear();
        particles.Clear();
        h->ClearLog();
        score = 0;
        musicStops = 0;
    }

    // Map cell of file cell (c, r).
    static int X(int c) { return c + 3; }
    static int Y(int r) { return r + 3; }
    static int At(int c, int r) { return IsAt(X(c), Y(r)); }
    static int TimerAt(int c, int r) { return IsAtT(X(c), Y(r)); }

    // The plays of effect id so far.
    std::vector<pf::SoundPlay> Sounds(int id) const {
        std::vector<pf::SoundPlay> out;
        for (const auto& s : h->SoundPlays())
            if (s.sound == sfx[id]) out.push_back(s);
        return out;
    }

    // One run of the cell pass, with the player's cell already recorded (no
    // leave events) unless the test moves it.
    void Cells() { PlayerCells(*pla); }
    void Settle() { wpx = pla->x, wpy = pla->y; }

    // Keys reach PlayKey once a frame has been shown.
    void Keys(const std::vector<int>& keys) {
        for (int k : keys) Hold(k);
        pf::Flip(0);
    }
};

// ---------------------------------------------------------------------------
// Touched cells: which cell each pass examines.

// More than a quarter cell up into the row above, the first pass takes the pick-up
// there; at exactly a quarter both passes look at the player's own cell.
TEST_F(CellsTest, ThePickUpAboveIsTakenOnlyWhenThePlayerReachesMoreThanAQuarterCellUp) {
    struct Case {
        int oy;
        int aboveTaken;
    };
    for (const Case& c : {Case{-16, 0}, Case{-17, 1}, Case{-40, 1}, Case{20, 0}}) {
        SCOPED_TRACE(c.oy);
        Fresh({"4", "0", "2"});
        Put(0, 1).oy = c.oy;
        Settle();
        Cells();
        EXPECT_EQ(At(0, 0), c.aboveTaken ? TileEmpty : TileSphere);
        EXPECT_EQ(score, c.aboveTaken ? 100 : 0);
    }
}

// A pick-up above and one in the player's own cell are both taken in one frame.
TEST_F(CellsTest, ReachingUpTakesThePickUpAboveAndTheOneInTheOwnCell) {
    Fresh({"4", "$", "2"});
    MustLeft = 1;
    Put(0, 1).oy = -30;
    Settle();
    Cells();
    EXPECT_EQ(At(0, 0), TileEmpty);
    EXPECT_EQ(At(0, 1), TileEmpty);
    EXPECT_EQ(score, 250);
    EXPECT_EQ(particles.Count(), 256);
}

// A switch clicks once: the second pass finds it pressed.
TEST_F(CellsTest, ASwitchIsPressedFor270FramesWithOneClick) {
    Fresh({"6", "2"});
    Put(0, 0);
    Settle();
    Cells();
    EXPECT_EQ(At(0, 0), TileSwitchPressed);
    EXPECT_EQ(TimerAt(0, 0), 270);
    EXPECT_EQ(Sounds(9).size(), 1u);
    Cells();
    EXPECT_EQ(Sounds(9).size(), 1u) << "a pressed switch does not click again";
}

// ---------------------------------------------------------------------------
// Pick-ups and bursts.

// Each pick-up: its sound, points, slot and burst. The burst's newest particle
// (front of the list) is the last piece made, the bottom-right one.
TEST_F(CellsTest, EachPickUpHasItsSoundPointsSlotAndBurst) {
    struct Case {
        const char* name;
        int code, mapT;
        int sound;
        float rate, volume;
        int points, slot5;
        int count, frontKind, frontFrame;
        int r, g, b;  // colour of the front particle
    };
    const Case cases[] = {
        {"sphere", TileSphere, 0, 4, 1, 1, 100, 0, 128, PartFlying, 63, 255, 255, 255},
        {"must-collect", TileMustSphere, 0, 4, 1.5f, 0.8f, 150, 0, 128, PartFlying, 383, 255, 255, 255},
        {"cyan key", TileKey, -4, 16, 1, 1, 0, 4, 64, PartRising, 127, 50, 185, 255},
        {"purple key", TileKey, -6, 16, 1, 1, 0, 6, 64, PartRising, 127, 255, 50, 255},
        {"jetpack", TileJetpack, 0, 16, 1, 1, 0, HoldJetpack, 128, PartFlying, 319, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({"0", "2"});
        MustLeft = 3;
        SetMap(X(0), Y(0), c.code, c.mapT);
        Put(0, 0);
        Settle();
        Cells();
        EXPECT_EQ(At(0, 0), TileEmpty);
        EXPECT_EQ(score, c.points);
        EXPECT_EQ(pla->hold[5], c.slot5);
        const auto plays = Sounds(c.sound);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_FLOAT_EQ(plays[0].rate, c.rate);
        EXPECT_EQ(Sounds(29).size(), 0u) << "not the last must-collect sphere";
        ASSERT_EQ(particles.Count(), c.count);
        const icle& front = *particles.First();
        EXPECT_EQ(front.t, c.frontKind);
        EXPECT_EQ(front.n, c.frontFrame);
        EXPECT_EQ(front.x, X(0) * 64 + 56);
        EXPECT_EQ(front.y, Y(0) * 64 + 56);
        EXPECT_EQ(front.r, c.r);
        EXPECT_EQ(front.g, c.g);
        EXPECT_EQ(front.b, c.b);
    }
}

// The rising pieces of keys and jetpacks move up; those of spheres only drift.
// The flying pieces head away from the picture's centre.
TEST_F(CellsTest, BurstPiecesStartAsTheirKindMoves) {
    Fresh({"O", "2"});
    Put(0, 0);
    Settle();
    Cells();
    int rising = 0, flying = 0;
    for (const auto& q : particles) {
        const int c = (q->n - 256) % 8, r = (q->n - 256) / 8;
        EXPECT_EQ(q->x, X(0) * 64 + 8 * c);
        EXPECT_EQ(q->y, Y(0) * 64 + 8 * r);
        if (q->t == PartRising) {
            ++rising;
            EXPECT_EQ(q->gy, -3);
            EXPECT_EQ(q->alp, 1);
            EXPECT_LE(std::abs(q->gx), 1.0f);
        } else {
            ++flying;
            EXPECT_EQ(q->t, PartFlying);
            EXPECT_NEAR(q->gx, c - 3.5, 0.2);
            EXPECT_NEAR(q->gy, r - 3.5, 0.2);
            EXPECT_EQ(q->size, 2);
            EXPECT_FLOAT_EQ(q->alp, 0.75f);
        }
    }
    EXPECT_EQ(rising, 64);
    EXPECT_EQ(flying, 64);
}

// The last must-collect sphere of this frame's count also chimes; when the last
// two are taken in one frame (one in each pass) the count is 2 and neither does.
TEST_F(CellsTest, OnlyTheLastMustCollectSphereChimes) {
    struct Case {
        std::vector<std::string> rows;
        int left;
        size_t spheres, chimes;
    };
    for (const Case& c : {Case{{"$", "0", "2"}, 1, 1, 1}, Case{{"$", "$", "2"}, 2, 2, 0}}) {
        SCOPED_TRACE(c.left);
        Fresh(c.rows);
        MustLeft = c.left;
        Put(0, 1).oy = -20;
        Settle();
        Cells();
        EXPECT_EQ(Sounds(4).size(), c.spheres);
        const auto chime = Sounds(29);
        ASSERT_EQ(chime.size(), c.chimes);
        if (c.chimes) EXPECT_FLOAT_EQ(chime[0].rate, 2);
    }
}

// Keys and jetpacks fill the highest empty slot; with all full the item stays,
// silent, until a slot is free.
TEST_F(CellsTest, ItemsFillTheHighestEmptySlotAndWaitWhileTheInventoryIsFull) {
    Fresh({"0", "2"});
    yer& p = Put(0, 0);
    Settle();
    SetMap(X(0), Y(0), TileKey, -2);
    Cells();
    SetMap(X(0), Y(0), TileJetpack, 0);
    Cells();
    EXPECT_EQ(p.hold[5], 2);
    EXPECT_EQ(p.hold[4], HoldJetpack);
    p.hold[4] = 0;  // used up: refilled before the lower empty slots
    SetMap(X(0), Y(0), TileKey, -5);
    Cells();
    EXPECT_EQ(p.hold[4], 5);
    EXPECT_EQ(p.hold[3], 0);

    for (int k = 1; k <= 5; ++k) p.hold[k] = 1;
    h->ClearLog();
    particles.Clear();
    SetMap(X(0), Y(0), TileKey, -3);
    Cells();
    EXPECT_EQ(At(0, 0), TileKey);
    EXPECT_EQ(TimerAt(0, 0), -3);
    EXPECT_EQ(Sounds(16).size(), 0u);
    EXPECT_EQ(particles.Count(), 0);
    p.hold[2] = 0;
    Cells();
    EXPECT_EQ(At(0, 0), TileEmpty);
    EXPECT_EQ(TimerAt(0, 0), 0);
    EXPECT_EQ(p.hold[2], 3);
}

// ---------------------------------------------------------------------------
// Doors.

// Unlock uses the highest slot holding the door's colour; nothing else opens it.
TEST_F(CellsTest, UnlockUsesTheHighestKeyOfTheDoorsColour) {
    struct Case {
        const char* name;
        int cellCode, cellT;
        int hold[6];
        int opened;
        int slotUsed;
    };
    const Case cases[] = {
        {"slots 2 and 4", TileDoor, -3, {0, 0, 3, 0, 3, 0}, 1, 4},
        {"other colour", TileDoor, -3, {0, 1, 2, 4, 5, 6}, 0, 0},
        {"jetpack", TileDoor, -3, {0, 7, 7, 7, 7, 7}, 0, 0},
        {"a key cell", TileKey, -3, {0, 3, 3, 3, 3, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({"00", "22"});
        yer& p = Put(0, 0);
        std::copy(std::begin(c.hold), std::end(c.hold), p.hold);
        SetMap(X(1), Y(0), c.cellCode, c.cellT);
        Unlock(X(1), Y(0));
        EXPECT_EQ(At(1, 0), c.opened ? TileEmpty : c.cellCode);
        EXPECT_EQ(TimerAt(1, 0), c.opened ? 0 : c.cellT);
        EXPECT_EQ(score, c.opened ? 250 : 0);
        EXPECT_EQ(Sounds(17).size(), c.opened ? 1u : 0u);
        EXPECT_EQ(particles.Count(), c.opened ? 64 : 0);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.hold[k], k == c.slotUsed ? 0 : c.hold[k]) << k;
        if (!c.opened) continue;
        // The pieces fall in the door's colour, from an 8-pixel grid over the cell.
        const icle& front = *particles.First();
        EXPECT_EQ(front.t, PartFalling);
        EXPECT_EQ(front.n, 191);
        EXPECT_EQ(front.x, X(1) * 64 + 56);
        EXPECT_EQ(front.gy, 0);
        EXPECT_EQ(front.r, 50);
        EXPECT_EQ(front.g, 255);
        EXPECT_EQ(front.b, 50);
    }
}

// Unlock wraps its cell: one column left of column 0 is the last column.
TEST_F(CellsTest, UnlockWrapsItsCell) {
    Fresh({"0"});
    Put(0, 0).hold[5] = 1;
    SetMap(MapW - 1, Y(0), TileDoor, -1);
    Unlock(-1, Y(0));
    EXPECT_EQ(IsAt(MapW - 1, Y(0)), TileEmpty);
}

// A door opens toward the held direction only; with a key for each, doors on
// both sides open in one frame, the right one first.
TEST_F(CellsTest, DoorsOpenTowardTheHeldDirection) {
    Fresh({"000", "000", "000", "222"});
    yer& p = Put(1, 1);
    Settle();
    SetMap(X(0), Y(1), TileDoor, -1);
    SetMap(X(2), Y(1), TileDoor, -1);
    SetMap(X(1), Y(0), TileDoor, -2);
    SetMap(X(1), Y(2), TileDoor, -2);
    p.hold[5] = 1;
    Keys({kRight});
    Cells();
    EXPECT_EQ(At(2, 1), TileEmpty);
    EXPECT_EQ(At(0, 1), TileDoor);
    EXPECT_EQ(p.hold[5], 0);

    // One key for two doors of its colour: only the right one opens.
    SetMap(X(2), Y(1), TileDoor, -1);
    p.hold[5] = 1;
    Keys({kLeft});
    Cells();
    EXPECT_EQ(At(2, 1), TileEmpty);
    EXPECT_EQ(At(0, 1), TileDoor);

    Release(kRight);
    Release(kLeft);
    p.hold[3] = p.hold[4] = 2;
    Keys({kUp, kDown});
    score = 0;
    Cells();
    EXPECT_EQ(At(1, 0), TileEmpty);
    EXPECT_EQ(At(1, 2), TileEmpty);
    EXPECT_EQ(score, 500);
}

// ---------------------------------------------------------------------------
// The exit.

// The exit ends the level once every must-collect sphere of this frame's count
// is taken (one taken in this very frame still counts), and not while the view
// spins: `dead` 99, one music stop, one exit sound, the player left as it was.
TEST_F(CellsTest, TheExitOpensOnlyWithNoMustCollectSphereLeft) {
    struct Case {
        const char* name;
        int mustLeft, spin;
        bool sphereAbove;
        int dead;
    };
    const Case cases[] = {
        {"open", 0, 0, false, DeadExit},
        {"a sphere left", 1, 0, false, 0},
        {"the last sphere taken this frame", 1, 0, true, 0},
        {"spinning", 0, 45, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh({c.sphereAbove ? "$" : "0", "0", "2"});
        SetMap(X(0), Y(1), TilePlayExit);
        yer& p = Put(0, 1);
        p.oy = c.sphereAbove ? -20 : 0;
        Settle();
        MustLeft = c.mustLeft;
        spinrot = c.spin;
        Cells();
        if (c.sphereAbove) EXPECT_EQ(At(0, 0), TileEmpty);
        EXPECT_EQ(p.dead, c.dead);
        EXPECT_EQ(musicStops, c.dead ? 1 : 0);
        EXPECT_EQ(Sounds(20).size(), c.dead ? 1u : 0u);
        EXPECT_EQ(p.x, X(0));
        EXPECT_EQ(p.anim, AnimIdle);
    }
}

// ---------------------------------------------------------------------------
// Ride starts, plungers and seesaws in the player's cell.

TEST_F(CellsTest, SpringsLaunchAnIdlePlayer) {
    struct Case {
        char tile;
        int anim;
        int cell, timer, newAnim, sound;
    };
    const Case cases[] = {
        {'T', AnimIdle, TileBigSpringRecoil1, 90, AnimBigSpring, 12},
        {'t', AnimIdle, TileSmallSpringRecoil2, 90, AnimSmallSpring, 13},
        {'T', AnimWalk, TileBigSpring, 0, AnimWalk, 0},
        {'t', AnimFall, TileSmallSpring, 0, AnimFall, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.tile) + " " + std::to_string(c.anim));
        Fresh({std::string(1, c.tile), "2"});
        yer& p = Put(0, 0, c.anim);
        p.stp = 5;
        Settle();
        Cells();
        EXPECT_EQ(At(0, 0), c.cell);
        EXPECT_EQ(TimerAt(0, 0), c.timer);
        EXPECT_EQ(p.anim, c.newAnim);
        EXPECT_EQ(p.stp, c.sound ? 0 : 5);
        if (c.sound) EXPECT_EQ(Sounds(c.sound).size(), 1u);
        EXPECT_EQ(Sounds(12).size() + Sounds(13).size(), c.sound ? 1u : 0u);
    }
}

// A walk ends at rest in the frame it reaches the next cell, so a spring there
// launches the player in that same frame.
TEST_F(CellsTest, WalkingOntoASpringLaunchesInTheFrameOfArrival) {
    Fresh({"0T0", "222"});
    Put(0, 0);
    Hold(kRight);
    Run(8);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(frames[k].anim, AnimWalk) << k;
    EXPECT_EQ(frames[7].x, X(1));
    EXPECT_EQ(frames[7].anim, AnimBigSpring);
    EXPECT_EQ(At(1, 0), TileBigSpringRecoil1);
    EXPECT_EQ(SoundFrames(12), std::vector<int>{8});
}

// A zipline starts with the hold control, at rest, when the first cell of the
// slide is free; a small vine only turns the player.
TEST_F(CellsTest, ZiplinesAndSmallVinesNeedTheHoldControl) {
    struct Case {
        std::vector<std::string> rows;
        int c;
        bool hold;
        int anim, d0;    // before
        int newAnim, d;  // after
    };
    const Case cases[] = {
        {{"0/", "00", "22"}, 1, true, AnimIdle, 1, AnimZipline, -1},
        {{"0/", "20", "22"}, 1, true, AnimIdle, 1, AnimIdle, 1},   // blocked below-left
        {{"0/", "00", "22"}, 1, false, AnimIdle, 1, AnimIdle, 1},  // no hold
        {{"\\0", "00", "22"}, 0, true, AnimIdle, -1, AnimZipline, 1},
        {{"\\0", "02", "22"}, 0, true, AnimIdle, -1, AnimIdle, -1},  // blocked below-right
        {{"\\0", "00", "22"}, 0, true, AnimFall, -1, AnimFall, -1},  // not at rest
        {{")0", "00", "22"}, 0, true, AnimIdle, -1, AnimIdle, 1},
        {{")0", "00", "22"}, 0, true, AnimClimbUp, -1, AnimClimbUp, -1},
        {{"(0", "00", "22"}, 0, true, AnimIdle, 1, AnimIdle, -1},
        {{"(0", "00", "22"}, 0, false, AnimIdle, 1, AnimIdle, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        Fresh(c.rows);
        yer& p = Put(c.c, 0, c.anim);
        p.d = c.d0;
        Settle();
        if (c.hold) Keys({kHold});
        Cells();
        EXPECT_EQ(p.anim, c.newAnim);
        EXPECT_EQ(p.d, c.d);
        Release(kHold);
        pf::Flip(0);
    }
}

// A plunger is held fully down with a fresh timer; it clicks unless it already
// was fully down.
TEST_F(CellsTest, PlungersAreHeldFullyDown) {
    struct Case {
        int code, cell, timer, clicks;
    };
    const Case cases[] = {
        {TileLongPlunger, TileLongPlunger3, 60, 1},   {TileLongPlunger1, TileLongPlunger3, 60, 1},
        {TileLongPlunger3, TileLongPlunger3, 60, 0},  {TileShortPlunger, TileShortPlunger3, 30, 1},
        {TileShortPlunger3, TileShortPlunger3, 30, 0}, {TileLadderPlunger2, TileLadderPlunger3, 120, 1},
        {TileLadderPlunger3, TileLadderPlunger3, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Fresh({"0", "2"});
        SetMap(X(0), Y(0), c.code, 3);
        Put(0, 0, AnimWalk);
        Settle();
        Cells();
        EXPECT_EQ(At(0, 0), c.cell);
        EXPECT_EQ(TimerAt(0, 0), c.timer);
        EXPECT_EQ(static_cast<int>(Sounds(9).size()), c.clicks);
    }
}

// Standing in a seesaw lays it flat (a click when it was tilted); leaving it
// tilts it toward the side the player went, or flat when it went straight.
TEST_F(CellsTest, SeesawsFlattenUnderThePlayerAndTiltOnLeaving) {
    for (char tile : {'c', 'C', 'V'}) {
        SCOPED_TRACE(tile);
        Fresh({std::string(1, tile), "2"});
        Put(0, 0);
        Settle();
        Cells();
        EXPECT_EQ(At(0, 0), TileSeeSawFlat);
        EXPECT_EQ(Sounds(9).size(), tile == 'V' ? 0u : 1u);
    }
    struct Case {
        int dx, dy, cell;
        size_t clicks;
    };
    for (const Case& c : {Case{-1, 0, TileSeeSawSlash, 1}, Case{1, 0, TileSeeSawBackslash, 1},
                          Case{0, 1, TileSeeSawFlat, 0}, Case{1, 1, TileSeeSawBackslash, 1}}) {
        SCOPED_TRACE(c.dx * 10 + c.dy);
        Fresh({"000", "0V0", "000", "222"});
        yer& p = Put(1, 1);
        Settle();
        p.x += c.dx;
        p.y += c.dy;
        Cells();
        EXPECT_EQ(At(1, 1), c.cell);
        EXPECT_EQ(Sounds(9).size(), c.clicks);
        for (const auto& s : Sounds(9)) EXPECT_FLOAT_EQ(s.rate, 2);
        EXPECT_EQ(wpx, p.x);
        EXPECT_EQ(wpy, p.y);
    }
}

// Leaving a Pop-up Wall or a Sprung Spike starts it rising, in either layer.
TEST_F(CellsTest, PopUpWallsAndSprungSpikesRiseBehindThePlayer) {
    Fresh({"o*0", "222"});
    yer& p = Put(0, 0);
    Settle();
    SetMapW(X(0), Y(0), TileSprungSpike);
    p.x += 1;
    Cells();
    EXPECT_EQ(At(0, 0), TilePopUpRising1);
    EXPECT_EQ(TimerAt(0, 0), 2);
    EXPECT_EQ(IsAtW(X(0), Y(0)), TileSprungSpike1);
    p.x += 1;
    Cells();
    EXPECT_EQ(At(1, 0), TileSprungSpike1);
    EXPECT_EQ(TimerAt(1, 0), 2);
    // Staying in a cell is no change.
    SetMap(X(1), Y(0), TilePopUpWall);
    Cells();
    EXPECT_EQ(At(1, 0), TilePopUpWall);
}

// ---------------------------------------------------------------------------
// Teleporters.

// The search: right along the player's row, around to its left part, then the
// rows below, wrapping to the rows above; only ready teleporters count.
TEST_F(CellsTest, TheTeleporterSearchOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // the player is at file (2, 1)
        int found, c, r;
    };
    const Case cases[] = {
        {"right in the row wins over the next row", {"00000", "00n0n", "n0000"}, 1, 4, 1},
        {"left in the row before the next row", {"00000", "n0n00", "0000n"}, 1, 0, 1},
        {"a row below before the row above", {"n0000", "00n00", "00000", "0n000"}, 1, 1, 3},
        {"the row above last", {"0n000", "00n00", "00000"}, 1, 1, 0},
        {"the own column in another row", {"00000", "00n00", "00n00"}, 1, 2, 2},
        {"alone", {"00000", "00n00"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.rows);
        int tx = -1, ty = -1;
        EXPECT_EQ(FindTeleporter(X(2), Y(1), tx, ty), c.found);
        if (c.found) {
            EXPECT_EQ(tx, X(c.c));
            EXPECT_EQ(ty, Y(c.r));
        }
    }
    // A cooling teleporter is never a destination.
    Fresh({"00000", "00n0n", "n0000"});
    SetMap(X(4), Y(1), TileTeleporterCool3, 5);
    int tx = -1, ty = -1;
    ASSERT_EQ(FindTeleporter(X(2), Y(1), tx, ty), 1);
    EXPECT_EQ(tx, X(0));
    EXPECT_EQ(ty, Y(2));
    // On a 257-wide map (after the flip) the player's own column is out of reach.
    std::fill(std::begin(Map), std::end(Map), 0);
    Fresh({"00000", "00n00", "00n00"});
    MapW = 257;
    EXPECT_EQ(FindTeleporter(X(2), Y(1), tx, ty), 0);
}

// Stepping in from an ordinary cell sends the player on; both teleporters cool
// down and the player waits in the teleport state, put exactly on the cell.
TEST_F(CellsTest, EnteringATeleporterSendsThePlayerOn) {
    Fresh({"0n00n", "22222"});
    yer& p = Put(0, 0, AnimWalk);
    Settle();
    p.x = X(1);
    p.ox = 10;
    p.stp = 7;
    Cells();
    EXPECT_EQ(p.x, X(4));
    EXPECT_EQ(p.y, Y(0));
    EXPECT_EQ(p.ox, 0);
    EXPECT_EQ(p.anim, AnimTeleport);
    EXPECT_EQ(p.stp, 0);
    EXPECT_EQ(At(1, 0), TileTeleporterCool1);
    EXPECT_EQ(TimerAt(1, 0), 15);
    EXPECT_EQ(At(4, 0), TileTeleporterCool1);
    EXPECT_EQ(TimerAt(4, 0), 15);
    const auto warp = Sounds(28);
    ASSERT_EQ(warp.size(), 1u);
    EXPECT_EQ(wpx, X(4)) << "the arrival cell is recorded";
    Cells();
    EXPECT_EQ(Sounds(28).size(), 1u);
}

// From a teleporter (ready or cooling) onto another nothing happens; a lone one
// flashes and holds the player where it is.
TEST_F(CellsTest, TeleportersFireOnlyWhenSteppedIntoFromElsewhere) {
    Fresh({"0nn0n", "22222"});
    yer& p = Put(1, 0);
    Settle();
    p.x = X(2);
    Cells();
    EXPECT_EQ(p.x, X(2));
    EXPECT_EQ(p.anim, AnimIdle);
    EXPECT_EQ(Sounds(28).size(), 0u);

    Fresh({"0n0", "222"});
    yer& q = Put(0, 0);
    Settle();
    q.x = X(1);
    q.ox = -30;
    Cells();
    EXPECT_EQ(q.x, X(1));
    EXPECT_EQ(q.ox, 0);
    EXPECT_EQ(q.anim, AnimTeleport);
    EXPECT_EQ(At(1, 0), TileTeleporterCool1);
    EXPECT_EQ(Sounds(28).size(), 1u);
}

}  // namespace
