// Darts, flame jets, DropBlocks, Bats and Jacks, frame by frame. Expected values
// are worked out from the movers' rules: a mover is drawn and tested where it
// stood when its turn began, and moves afterwards.
#include <cmath>

#include "levels/loader.h"
#include "mover_fixture.h"

namespace {

using gametest::ImageDraws;
using gametest::Left;
using gametest::MoverTest;
using gametest::Top;
using namespace hv;

// ---------------------------------------------------------------------------
// Darts

TEST_F(MoverTest, DartsFlyTwelvePixelsAFrameAndHandWholeCellsToTheirColumn) {
    const int c = 10;  // the thrower's column; row 5 is free
    // After step n: (ox, column - c), for the steps that carry or hold +-64.
    struct Mark {
        int step, ox, cells;
    };
    // Each step adds 12 to ox, starting from -32. Step 8 reaches exactly 64 and keeps it, and step
    // 9 makes 76, which hands the dart one cell on with 12 left, so a cell changes hands only once
    // ox passes 64.
    const std::vector<Mark> right = {{1, -20, 1}, {3, 4, 1}, {8, 64, 1}, {9, 12, 2}, {13, 60, 2}, {14, 8, 3}, {19, 4, 4}, {24, 64, 4}, {25, 12, 5}};
    const std::vector<Mark> left = {{1, 20, -1}, {3, -4, -1}, {8, -64, -1}, {9, -12, -2}, {14, -8, -3}, {19, -4, -4}, {24, -64, -4}, {25, -12, -5}};
    for (int d : {1, -1}) {
        baddies.Clear();
        // The neighbour column with ox -32 * d puts the dart's square half a cell back, at c * 64
        // + 32 when flying right.
        auto m = Add(MoverDart, c + d, 5, d, -32 * d);
        for (int n = 1; n <= 25; ++n) {
            auto draws = ImageDraws(Movers(), sprites);
            ASSERT_EQ(draws.size(), 1u) << d << " step " << n;
            // Drawn at the place before this step; a dart flying left is drawn
            // mirrored from one cell further right, over the same square.
            const int before = d == 1 ? c * 64 + 32 + 12 * (n - 1) : c * 64 - 32 - 12 * (n - 1);
            EXPECT_EQ(Left(draws[0]), d == 1 ? before : before + 64) << d << " step " << n;
            EXPECT_EQ(Top(draws[0]), 5 * 64);
            EXPECT_EQ(draws[0].scaleX, static_cast<float>(d));
            EXPECT_EQ(draws[0].scaleY, 1.0f);
            // The picture advances one frame per step.
            EXPECT_EQ(draws[0].frame, n % 6) << "frames run 1, 2, 3, 4, 5, 0";
            // After it is drawn, the dart has moved a full 12 pixels its own way; x * 64 + ox
            // tracks the pixel place across hand-overs.
            EXPECT_EQ(m->x * 64 + m->ox, before + 12 * d);
            for (const Mark& k : d == 1 ? right : left) {
                if (k.step != n) continue;
                EXPECT_EQ(m->ox, k.ox) << d << " step " << n;
                EXPECT_EQ(m->x, c + k.cells) << d << " step " << n;
            }
        }
    }
}

TEST_F(MoverTest, DartsStandStillAndStopFlappingWhileThePlayerIsDeadOrAtTheExit) {
    auto m = Add(MoverDart, 11, 5, 1, -32);
    Movers();
    Movers();
    deadfor = 1;
    for (int n = 0; n < 5; ++n) {
        auto draws = ImageDraws(Movers(), sprites);
        ASSERT_EQ(draws.size(), 1u);
        // Two steps bring the picture to frame 2 and ox to -32 + 24 = -8; with deadfor set,
        // neither changes again, though the dart is still drawn each frame.
        EXPECT_EQ(draws[0].frame, 2);
    }
    EXPECT_EQ(m->ox, -8);
    EXPECT_EQ(m->x, 11);
}

TEST_F(MoverTest, ADartBurstsAtTheFirstSolidCellAheadOrInItsOwnCell) {
    // The thrower stands in column 5 (row 5) and shoots right, or in column 15 and
    // shoots left; the cell tested lies `gap` cells beyond the thrower's neighbour.
    struct Case {
        const char* what;
        int code, gap;  // the code put `gap` cells past the dart's first cell (0: in it)
        int df, wdoor;
        int burstTurn;  // 0: flies on for 30 turns
    };
    // A wall beside the dart or in its first cell bursts it in turn 1. The gap-2 wall bursts it in
    // turn 9, the step that hands it to the cell just before the wall. 90 and 91 stop it only when
    // the player faces against their way, 9 and 10 follow wdoor, and 5, 78 and 80 let it pass.
    const Case cases[] = {
        {"wall right in front", 2, 1, 1, 0, 1},
        {"two free cells, then a wall", 2, 2, 1, 0, 9},
        {"its own first cell is a wall", 2, 0, 1, 0, 1},
        {"spikes never stop it", 5, 1, 1, 0, 0},
        {"one-way right, player facing right", 90, 1, 1, 0, 0},
        {"one-way right, player facing left", 90, 1, -1, 0, 1},
        {"one-way left, player facing left", 91, 1, -1, 0, 0},
        {"one-way left, player facing right", 91, 1, 1, 0, 1},
        {"seesaw /", 78, 1, 1, 0, 0},
        {"seesaw \\", 80, 1, 1, 0, 0},
        {"solid block, doors closed", 9, 1, 1, 0, 1},
        {"solid block, doors open", 9, 1, 1, 1, 0},
        {"passable block, doors closed", 10, 1, 1, 0, 0},
        {"passable block, doors open", 10, 1, 1, 1, 1},
    };
    for (int d : {1, -1}) {
        for (const Case& k : cases) {
            std::fill(std::begin(Map), std::end(Map), 0);
            baddies.Clear();
            particles.Clear();
            h->ClearLog();
            const int thrower = d == 1 ? 5 : 15;
            Put(thrower + d * (1 + k.gap), 5, k.code);
            pla->d = pla->df = k.df;
            wdoor = k.wdoor;
            Add(MoverDart, thrower + d, 5, d, -32 * d);
            int burst = 0;
            // The loop stops at the first turn after which the list is empty, so burst holds that
            // turn or stays 0.
            for (int n = 1; n <= 30 && burst == 0; ++n) {
                auto draws = ImageDraws(Movers(), sprites);
                EXPECT_EQ(draws.size(), 1u) << k.what << ": still drawn in its last turn";
                if (baddies.IsEmpty()) burst = n;
            }
            EXPECT_EQ(burst, k.burstTurn) << k.what << " d " << d;
            // A burst leaves 8 particles and plays sound 15 once; a dart that never bursts leaves
            // neither.
            EXPECT_EQ(particles.Count(), burst ? 8 : 0) << k.what;
            EXPECT_EQ(Sounds(15), burst ? 1 : 0) << k.what;
        }
    }
}

TEST_F(MoverTest, ABurstLeavesEightCrumbsAcrossTheMiddleOfTheDartsCell) {
    for (int d : {1, -1}) {
        baddies.Clear();
        particles.Clear();
        std::fill(std::begin(Map), std::end(Map), 0);
        Put(5 + d, 3, 2);
        Add(MoverDart, 5, 3, d, 0);
        Movers();
        ASSERT_EQ(particles.Count(), 8);
        int i = 7;  // each goes to the front: the last column leads
        for (const auto& p : particles) {
            EXPECT_EQ(p->t, PartCrumb);
            // 320 + 8 * i spreads the eight crumbs over column 5 (320 to 376), and y = 224 is the
            // middle of row 3 (3 * 64 + 32).
            EXPECT_EQ(p->x, 320.0f + 8 * i);
            EXPECT_EQ(p->y, 224.0f);
            const bool edge = i == 0 || i == 7;
            // The two outer crumbs are white; the six inner ones are (180, 116, 0).
            EXPECT_EQ(p->r, edge ? 255 : 180);
            EXPECT_EQ(p->g, edge ? 255 : 116);
            EXPECT_EQ(p->b, edge ? 255 : 0);
            EXPECT_EQ(p->gx, -4.0f * d) << "back from the wall";
            // gy and rotgo are random, within [-4, 4) and [-2, 2); every other field is fixed.
            EXPECT_GE(p->gy, -4.0f);
            EXPECT_LT(p->gy, 4.0f);
            EXPECT_GE(p->rotgo, -2.0f);
            EXPECT_LT(p->rotgo, 2.0f);
            EXPECT_EQ(p->size, 0.6f);
            EXPECT_EQ(p->alp, 1.0f);
            EXPECT_EQ(p->rot, 0.0f);
            --i;
        }
    }
}

TEST_F(MoverTest, TheBurstSoundFadesWithTheSquaredDistanceAndPansByTheSide) {
    // A 60-cell map keeps 25 + 21 inside the grid.
    MapW = MapH = 60;
    struct Case {
        int dx, dy;
        float volume, pan;
    };
    // Volume is (256 - dx * dx - dy * dy) / 256 with distances in cells, never below 0: 1 gives
    // 255/256, 8 gives 0.75, (11, 11) gives 14/256, 15 gives 31/256, and 16 or more gives 0. Pan
    // is 0 straight above or below, ±0.5 on either side up to 20 cells, and ±1 from 21.
    const Case cases[] = {
        {0, 0, 1.0f, 0.0f},          {1, 0, 255 / 256.0f, 0.5f},  {0, 1, 255 / 256.0f, 0.0f},
        {-8, 0, 0.75f, -0.5f},       {0, -8, 0.75f, 0.0f},        {11, 11, 14 / 256.0f, 0.5f},
        {16, 0, 0.0f, 0.5f},         {-20, 0, 0.0f, -0.5f},       {-21, 0, 0.0f, -1.0f},
        {21, 0, 0.0f, 1.0f},         {0, -15, 31 / 256.0f, 0.0f},
    };
    PutPlayer(25, 25);
    for (const Case& k : cases) {
        std::fill(std::begin(Map), std::end(Map), 0);
        baddies.Clear();
        h->ClearLog();
        const int x = 25 + k.dx, y = 25 + k.dy;
        Put(x, y, 2);  // the dart's own cell is solid: it bursts at once, where it is
        Add(MoverDart, x, y, 1, 0);
        Movers();
        auto plays = SoundsOf(15);
        ASSERT_EQ(plays.size(), 1u) << k.dx << "," << k.dy;
        EXPECT_FLOAT_EQ(plays[0].volume, k.volume) << k.dx << "," << k.dy;
        EXPECT_FLOAT_EQ(plays[0].pan, k.pan) << k.dx << "," << k.dy;
        // The playback rate varies within [0.8, 1.2).
        EXPECT_GE(plays[0].rate, 0.8f);
        EXPECT_LT(plays[0].rate, 1.2f);
    }
}

// A dart half a cell left of the player, flying either way, over the player's square.
TEST_F(MoverTest, ADartKillsALivePlayerItTouchesUnlessAFlipSpinsOrTheLevelJustLoaded) {
    struct Case {
        const char* what;
        int dead, spin, levang;
        int edge;  // the camera put so that the dart is drawn this far left of the screen (0: camera at 0)
        int deadAfter;
    };
    // The dart's square 608..671 overlaps the player's 640..703. A touch kills only while the
    // player is alive, spinrot is 0 and levang is not; a player at the exit or already crushed
    // keeps that state. With the camera 127 pixels right of the dart's drawn left the dart is
    // still tested, but at 128 it is not.
    const Case cases[] = {
        {"in play", 0, 0, 1, 0, DeadHurt},
        {"during the flip spin", 0, 3, 1, 0, 0},
        {"at the exit", DeadExit, 0, 1, 0, DeadExit},
        {"already crushed", DeadCrushed, 0, 1, 0, DeadCrushed},
        {"in the frame of a level load", 0, 0, 0, 0, 0},
        {"just inside the screen window", 0, 0, 1, 127, DeadHurt},
        {"on the window's edge", 0, 0, 1, 128, 0},
    };
    for (int d : {1, -1}) {
        for (const Case& k : cases) {
            baddies.Clear();
            h->ClearLog();
            MusicOn();
            PutPlayer(10, 5);
            pla->dead = k.dead;
            spinrot = k.spin;
            levang = k.levang;
            // Drawn from 608, or mirrored from 672 when flying left.
            scrx = k.edge ? static_cast<float>((d == 1 ? 608 : 672) + k.edge) : 0.0f;
            Add(MoverDart, 9, 5, d, 32);  // its square: 608..671; the player's: 640..703
            Movers();
            EXPECT_EQ(pla->dead, k.deadAfter) << k.what << " d " << d;
            const bool killed = k.dead == 0 && k.deadAfter != 0;
            // A kill plays sound 6 once and stops the music; neither happens when a death state
            // was already set.
            EXPECT_EQ(Sounds(6), killed ? 1 : 0) << k.what;
            EXPECT_EQ(MusicStopped(), killed) << k.what;
        }
    }
}

// All three movers touch the player. The flame is first in the list and sets DeadCrushed, and the
// later touches neither change the state nor play sound 6 again.
TEST_F(MoverTest, OfTwoMoversTouchingThePlayerTheFirstInTheListDecidesTheDeath) {
    PutPlayer(10, 5);
    Add(MoverFlame, 10, 5, 5);  // fired later, so it stands first
    Add(MoverDart, 9, 5, 1, 32);
    Add(MoverJack, 10, 5, 1);
    Movers();
    EXPECT_EQ(pla->dead, DeadCrushed);
    EXPECT_EQ(Sounds(6), 1);
    EXPECT_TRUE(MusicStopped());
}

// ---------------------------------------------------------------------------
// Flame jets

TEST_F(MoverTest, AFlameJetFliesThreePixelsAFrameForThirtyFiveFramesLeavingPuffsOnItsCentre) {
    struct Case {
        int d, dx, dy;
    };
    // Direction 5 moves ox by +3, 0 moves oy by -3, 3 moves ox by -3 and 8 moves oy by +3; the
    // jet's cell never changes, only its offset.
    for (const Case& k : {Case{5, 3, 0}, Case{0, 0, -3}, Case{3, -3, 0}, Case{8, 0, 3}}) {
        baddies.Clear();
        flames.Clear();
        auto m = Add(MoverFlame, 11, 5, k.d);
        float alp = 1;  // the jet's alpha at the start of each turn
        for (int n = 1; n <= 35; ++n) {
            const int before = flames.Count();
            auto draws = Movers();
            EXPECT_TRUE(ImageDraws(draws, sprites).empty()) << "a jet is never drawn";
            EXPECT_EQ(m->ox, k.dx * n);
            EXPECT_EQ(m->oy, k.dy * n);
            EXPECT_EQ(m->x, 11);
            EXPECT_EQ(m->y, 5);
            EXPECT_EQ(baddies.Count(), n < 35 ? 1 : 0) << "turn " << n;
            // Not every turn leaves a puff; when one does, it is the one read with First.
            if (flames.Count() > before) {
                ASSERT_EQ(flames.Count(), before + 1);
                const me& f = *flames.First();
                // The centre of the square it stood on when the turn began.
                EXPECT_EQ(f.x, 11 * 64 + 32 + k.dx * (n - 1.0f));
                EXPECT_EQ(f.y, 5 * 64 + 32 + k.dy * (n - 1.0f));
                EXPECT_EQ(f.alp, alp) << "turn " << n;
                // The puff grows as the jet fades: alp 1 gives size 0.75, and alp 0.7 gives 1.05.
                EXPECT_EQ(f.size, 2.0f - (alp + 0.25f));
                EXPECT_EQ(f.rotgo, 0.0f);
                EXPECT_EQ(std::fmod(f.rot, 90.0f), 0.0f);
                EXPECT_GE(f.n, 0.0f);
                EXPECT_LE(f.n, 15.0f);
            }
            // The jet loses 0.03 alpha per turn and leaves the list after its 35th turn.
            alp -= 0.03f;
            if (n < 35) {
                EXPECT_EQ(m->alp, alp);
            }
        }
    }
}

TEST_F(MoverTest, AFlameJetBurnsWithTheShapeOfTheWallTileAndGoesOnWhileThePlayerLiesDead) {
    PutPlayer(10, 5);
    // The touch test uses the pixels of bg[1]: a sheet with no opaque pixel lets the jet pass the
    // player, and only the solid sheet makes it crush.
    bg[1] = pf::CreateImage(64, 64, 256);  // a tile sheet whose wall is see-through
    Add(MoverFlame, 10, 5, 5);
    Movers();
    EXPECT_EQ(pla->dead, 0);
    bg[1] = gametest::SolidImage(64, 64, 2);
    Movers();
    EXPECT_EQ(pla->dead, DeadCrushed);
    deadfor = 1;
    auto m = baddies.First();
    Movers();
    // With the player dead and deadfor set, the jet still moves 3 pixels a turn, to ox 9 after
    // three turns, and sound 6 has played once in all.
    EXPECT_EQ(m->ox, 9);
    EXPECT_EQ(Sounds(6), 1);
}

// ---------------------------------------------------------------------------
// DropBlocks

TEST_F(MoverTest, ADropBlockFallsACellInFourFramesRisesOneInEightAndTurnsAtSolidCells) {
    // Column 5: wall in row 1 and row 8; the block starts in row 3 as a level file makes it.
    Put(5, 1, 2);
    Put(5, 8, 2);
    auto m = Add(MoverDropBlock, 5, 3, 2);
    struct Row {
        int frame, y, oy, d, draws;
    };
    // Falling adds 16 to oy a frame, so row 4 is reached at frame 4 and row 6, 48 at frame 15.
    // Rising subtracts 8, so -56 at frame 22 becomes row 6, 0 at frame 23. From row 7 the block
    // climbs to row 2 by frame 55, where the wall in row 1 turns it to fall, and it lands in row 7
    // again at frame 75.
    const Row rows[] = {
        {1, 3, 16, 1, 1},  {3, 3, 48, 1, 1},   {4, 4, 0, 1, 1},   {15, 6, 48, 1, 1},
        {16, 7, -8, 0, 2},  // lands entering row 7 and rises in the same turn, drawn twice
        {17, 7, -16, 0, 1}, {22, 7, -56, 0, 1}, {23, 6, 0, 0, 1}, {54, 3, -56, 0, 1},
        {55, 2, 0, 1, 1},   // under the wall of row 1: falls from the next frame on
        {56, 2, 16, 1, 1},  {59, 3, 0, 1, 1},   {75, 7, -8, 0, 2},
    };
    int frame = 0;
    for (const Row& r : rows) {
        std::vector<pf::DrawCall> draws;
        while (frame < r.frame) {
            draws = Movers();
            ++frame;
        }
        EXPECT_EQ(m->y, r.y) << "frame " << frame;
        EXPECT_EQ(m->oy, r.oy) << "frame " << frame;
        EXPECT_EQ(m->d, r.d) << "frame " << frame;
        auto pics = ImageDraws(draws, sprites);
        // A landing frame draws the block twice; picture 6 is used throughout.
        EXPECT_EQ(static_cast<int>(pics.size()), r.draws) << "frame " << frame;
        for (const auto& p : pics) EXPECT_EQ(p.frame, 6);
    }
}

TEST_F(MoverTest, ADropBlockStartsByRisingOverASolidCellAndIgnoresOneWayCells) {
    struct Case {
        const char* what;
        int below, start, wdoor;
        int d, oy;  // after the first frame
    };
    // A block started with direction 2 looks at the cell below. If that cell blocks, the block
    // rises in the first frame (d 0, oy -8); otherwise it falls (d 1, oy 16). One-way cells and
    // seesaws count as open, 9 and 10 follow wdoor, and a block started with direction 0 rises
    // even over nothing.
    const Case cases[] = {
        {"over a wall", 2, 2, 0, 0, -8},
        {"over nothing", 0, 2, 0, 1, 16},
        {"over one-way right", 90, 2, 0, 1, 16},
        {"over one-way left", 91, 2, 0, 1, 16},
        {"over a seesaw", 80, 2, 0, 1, 16},
        {"over a solid block, doors closed", 9, 2, 0, 0, -8},
        {"over a solid block, doors open", 9, 2, 1, 1, 16},
        {"over a passable block, doors open", 10, 2, 1, 0, -8},
        {"made from the editor grid, over nothing", 0, 0, 0, 0, -8},
    };
    for (const Case& k : cases) {
        baddies.Clear();
        Put(5, 4, k.below);
        wdoor = k.wdoor;
        auto m = Add(MoverDropBlock, 5, 3, k.start);
        Movers();
        EXPECT_EQ(m->d, k.d) << k.what;
        EXPECT_EQ(m->oy, k.oy) << k.what;
    }
}

TEST_F(MoverTest, AFallingDropBlockCrushesThirtyTwoPixelsBeforeItTouches) {
    PutPlayer(5, 5);
    Add(MoverDropBlock, 5, 3, 1);
    // Drawn at offsets 0, 16, 32, 48 of row 3; tested 32 pixels lower. Its picture
    // first overlaps the player's (row 5) tested at 48 + 32, in frame 4.
    for (int frame = 1; frame <= 4; ++frame) {
        Movers();
        EXPECT_EQ(pla->dead, frame < 4 ? 0 : DeadCrushed) << "frame " << frame;
    }
    EXPECT_EQ(Sounds(6), 1);
    EXPECT_TRUE(MusicStopped());
}

// Each frame lifts the player 8 pixels: py goes 0, -8, ... -48, and then -56 is told as row 5 with
// py 8 (6 * 64 - 56 = 5 * 64 + 8). pyf is set to 1 in every carried frame.
TEST_F(MoverTest, ARisingDropBlockCarriesThePlayerUpEightPixelsAFrame) {
    PutPlayer(5, 6);
    Add(MoverDropBlock, 5, 7, 0);
    // (row, ride offset) after each frame: the player's top stays 64 above the
    // block's; an offset of -56 is told as 8 in the row above.
    const int want[][2] = {{6, 0}, {6, -8}, {6, -16}, {6, -24}, {6, -32}, {6, -40}, {6, -48},
                           {5, 8}, {5, 0},  {5, -8},  {5, -16}, {5, -24}, {5, -32}, {5, -40}, {5, -48}, {4, 8}};
    int frame = 0;
    for (const auto& w : want) {
        Movers();
        ++frame;
        EXPECT_EQ(pla->y, w[0]) << "frame " << frame;
        EXPECT_EQ(pla->py, w[1]) << "frame " << frame;
        EXPECT_EQ(pla->pyf, 1);
        pla->pyf = 0;  // the player phase clears it every frame
    }
    EXPECT_EQ(pla->dead, 0);
    EXPECT_EQ(Sounds(6), 0);
}

// The wall in row 4 is met when the carried player's row changes to 4, in frame 16.
TEST_F(MoverTest, APlayerLiftedIntoASolidCellIsCrushed) {
    Put(5, 4, 2);
    PutPlayer(5, 6);
    Add(MoverDropBlock, 5, 7, 0);
    for (int frame = 1; frame <= 16; ++frame) {
        Movers();
        // Frames 8 to 15 carry the player in row 5; frame 16 takes it into row 4.
        EXPECT_EQ(pla->dead, frame < 16 ? 0 : DeadCrushed) << "frame " << frame;
        pla->pyf = 0;
    }
    EXPECT_EQ(pla->y, 4);
    EXPECT_EQ(Sounds(6), 1);
}

// ---------------------------------------------------------------------------
// Bats

TEST_F(MoverTest, ABatTakesNineFramesACellAndBobsAsItBeatsItsWings) {
    auto m = Add(MoverBat, 10, 10, 1);
    m->use = 8;
    // ox climbs 8 a frame to 64 by frame 8. Frame 9 is drawn at 64 and hands the bat to column 11
    // with ox 0, so a cell takes nine frames and frame 10 is drawn at 704 again.
    const int drawnAt[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 64};
    // The wing pictures, counted from use 8, advance every second frame through 8, 9, 10, 11 and
    // back.
    const int frames[] = {0, 1, 1, 2, 2, 3, 3, 0, 0, 1};
    for (int n = 1; n <= 10; ++n) {
        auto pics = ImageDraws(Movers(), sprites);
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_EQ(Left(pics[0]), 640 + drawnAt[n - 1]) << "frame " << n;
        // The bob is the sine of 12 degrees per frame times 8, truncated toward zero; frame 11 is
        // at 120 degrees.
        const int bob = static_cast<int>(std::sin((n - 1) * 12 * M_PI / 180.0) * 8.0);
        EXPECT_EQ(Top(pics[0]), 640 + bob) << "frame " << n;
        EXPECT_EQ(pics[0].frame, 8 + frames[n - 1]) << "frame " << n;
        if (n == 8) {
            EXPECT_EQ(m->ox, 64);
        }
        if (n == 9) {
            EXPECT_EQ(m->x, 11);
            EXPECT_EQ(m->ox, 0);
        }
    }
    EXPECT_EQ(Top(ImageDraws(Movers(), sprites)[0]), 640 + static_cast<int>(std::sin(120 * M_PI / 180.0) * 8.0));
}

TEST_F(MoverTest, ABatTurnsAtACellWhenItsWayIsBlockedAheadThenClockwiseThenAnticlockwise) {
    struct Case {
        const char* what;
        int d;
        bool up, right, down, left;  // walls around cell (10, 10)
        int after;
    };
    // Directions follow the walls' names: 0 up, 1 right, 2 down, 3 left. A blocked bat tries d +
    // 1, then d - 1, then turns back. For example, right blocked gives down, right and below
    // blocked gives up, and from left (3) the d + 1 turn wraps to 0.
    const Case cases[] = {
        {"right blocked", 1, false, true, false, false, 2},
        {"right and below blocked", 1, false, true, true, false, 0},
        {"dead end to the right", 1, true, true, true, false, 3},
        {"down blocked", 2, false, false, true, false, 3},
        {"down and left blocked", 2, false, false, true, true, 1},
        {"down, left and right blocked", 2, false, true, true, true, 0},
        {"left blocked", 3, false, false, false, true, 0},
        {"left and up blocked", 3, true, false, false, true, 2},
        {"up, right and left blocked", 0, true, true, false, true, 2},
        {"open ahead, walls beside", 0, false, true, false, true, 0},
    };
    for (const Case& k : cases) {
        std::fill(std::begin(Map), std::end(Map), 0);
        baddies.Clear();
        Put(10, 9, k.up ? 2 : 0);
        Put(11, 10, k.right ? 2 : 0);
        Put(10, 11, k.down ? 2 : 0);
        Put(9, 10, k.left ? 2 : 0);
        auto m = Add(MoverBat, 10, 10, k.d);
        Movers();
        EXPECT_EQ(m->d, k.after) << k.what;
        // A turn uses up the frame: the bat stays on its cell with zero offsets.
        const bool blocked = k.after != k.d;
        EXPECT_EQ(m->ox != 0 || m->oy != 0, !blocked) << k.what << ": a blocked Bat stays on its cell";
    }
}

TEST_F(MoverTest, ABoxedInBatTurnsEveryFrameAndABatHeldPartWayWaits) {
    for (int x : {9, 11}) Put(x, 10, 2);
    for (int y : {9, 11}) Put(10, y, 2);
    auto boxed = Add(MoverBat, 10, 10, 1);
    std::vector<int> ds;
    for (int n = 0; n < 4; ++n) {
        Movers();
        ds.push_back(boxed->d);
    }
    // Walled in on all four sides, the bat turns back every frame (1 to 3, 3 to 1) and never
    // leaves 640.
    EXPECT_EQ(ds, (std::vector<int>{3, 1, 3, 1}));
    EXPECT_EQ(boxed->x * 64 + boxed->ox, 640);

    Put(21, 20, 2);  // the cell it is entering turned solid after it set off
    auto held = Add(MoverBat, 20, 20, 1, 32);
    for (int n = 0; n < 3; ++n) Movers();
    // A bat part-way with a solid cell ahead neither moves nor turns; once the cell clears, it
    // goes on, 32 + 8 = 40.
    EXPECT_EQ(held->ox, 32);
    EXPECT_EQ(held->d, 1);
    Put(21, 20, 0);
    Movers();
    EXPECT_EQ(held->ox, 40);
}

TEST_F(MoverTest, AFrozenBatKeepsItsPlaceAndPictureButGoesOnBobbing) {
    auto m = Add(MoverBat, 10, 10, 1);
    Movers();
    Movers();
    deadfor = 1;
    std::vector<float> tops;
    for (int n = 0; n < 4; ++n) {
        auto pics = ImageDraws(Movers(), sprites);
        ASSERT_EQ(pics.size(), 1u);
        // Frozen after two frames, the bat keeps that frame's picture, use + 1, and ox 16, while
        // its drawn top still follows the bob.
        EXPECT_EQ(pics[0].frame, m->use + 1);
        tops.push_back(Top(pics[0]));
    }
    EXPECT_EQ(m->ox, 16);
    EXPECT_NE(tops.front(), tops.back());
}

TEST_F(MoverTest, ABatThatStartsBlockedToTheRightShowsBatFramesOnItsWayDown) {
    // The loaded level must hold exactly one Bat facing right; over twelve frames it turns down to
    // d 2 and reaches row 5, and its pictures stay within the wing frames 8 to 11 even while
    // turning.
    UsePack("bats.lev", {{{"S02", "2q2", "202", "202", "222"}}});
    ASSERT_EQ(GetMap(GameFile, 1), 1);
    ASSERT_EQ(baddies.Count(), 1);
    auto m = baddies.First();
    EXPECT_EQ(m->t, MoverBat);
    EXPECT_EQ(m->d, 1);
    PutPlayer(30, 30);
    levang = 1;
    for (int n = 0; n < 12; ++n) {
        auto pics = ImageDraws(Movers(), sprites);
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_GE(pics[0].frame, 8) << "frame " << n;
        EXPECT_LE(pics[0].frame, 11) << "frame " << n;
    }
    EXPECT_EQ(m->d, 2);
    EXPECT_EQ(m->y, 5);
}

TEST_F(MoverTest, ABatKillsOnTouchAtItsUnbobbedPlace) {
    PutPlayer(10, 6);
    auto m = Add(MoverBat, 10, 5, 0);
    Put(10, 4, 2);
    Put(11, 5, 2);
    Put(9, 5, 2);
    // sin(84 degrees) * 8 = 7.96, truncated to 7, so the picture spans 327..390 and overlaps the
    // player's 384; the touch test uses the unbobbed 320..383 and misses.
    m->ang = 84;  // drawn 7 pixels down over the player, but tested unbobbed: no touch
    auto pics = ImageDraws(Movers(), sprites);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(Top(pics[0]), 327);
    EXPECT_EQ(pla->dead, 0);
    EXPECT_EQ(m->d, 2) << "boxed in on three sides: back down";
    // With oy 8, the tested square is 328..391 and now overlaps the player.
    m->oy = 8;
    Movers();
    EXPECT_EQ(pla->dead, DeadHurt);
}

// ---------------------------------------------------------------------------
// Jacks

// Floor under columns 9 to 12 of row 10; the player stands off to the right.
class JackTest : public MoverTest {
protected:
    // Row 11 under columns 9 to 12 is the floor; with the player in column 14, a jack there heads
    // right.
    void SetUp() override {
        MoverTest::SetUp();
        for (int x = 9; x <= 12; ++x) Put(x, 11, 2);
        PutPlayer(14, 10);
    }
};

TEST_F(JackTest, AJackHopsTowardThePlayerOnFrameThirteenOfItsBeatInEightFrames) {
    auto m = Add(MoverJack, 10, 10, 1);
    // frame: drawn x, picture
    const int want[][3] = {{1, 640, 24}, {4, 640, 25}, {12, 640, 27}, {13, 640, 27}, {14, 648, 27}, {15, 656, 27},
                           {16, 664, 28}, {19, 688, 28}, {20, 696, 29}, {21, 704, 29}, {24, 704, 24}};
    int frame = 0;
    for (const auto& w : want) {
        std::vector<pf::DrawCall> pics;
        while (frame < w[0]) {
            pics = ImageDraws(Movers(), sprites);
            ++frame;
        }
        ASSERT_EQ(pics.size(), 1u);
        EXPECT_EQ(Left(pics[0]), w[1]) << "frame " << frame;
        EXPECT_EQ(pics[0].frame, w[2]) << "frame " << frame;
        EXPECT_EQ(m->use, 24);
    }
    while (frame < 44) {
        Movers();
        ++frame;
    }
    // Hops start 24 frames apart, at 13 and 37, so column 12 is reached before frame 44; column 13
    // has no floor, so no third hop follows.
    EXPECT_EQ(m->x, 12) << "second hop from frame 37";
    while (frame < 100) {
        Movers();
        ++frame;
    }
    EXPECT_EQ(m->x, 12) << "no floor under column 13";
    EXPECT_EQ(m->ox, 0);
}

TEST_F(JackTest, AJackStaysInThePlayersColumnOrWhenTheWayIsBarred) {
    struct Case {
        const char* what;
        int playerX, blockCode, df;
        int x;  // after 30 frames
    };
    // In 30 frames only the hop of frame 13 can start, so x moves at most one column. A player in
    // the jack's column keeps it still, and one to the left sends it left. The code at (11, 10)
    // bars a hop right by the same codes and facing rules as in the map tests.
    const Case cases[] = {
        {"player in its column", 10, 0, 1, 10},
        {"player to the left", 5, 0, 1, 9},
        {"wall in the way", 14, 2, 1, 10},
        {"one-way right, player facing right", 14, 90, 1, 11},
        {"one-way right, player facing left", 14, 90, -1, 10},
        {"seesaw \\ blocks a hop right", 14, 80, 1, 10},
        {"seesaw / does not", 14, 78, 1, 11},
    };
    for (const Case& k : cases) {
        baddies.Clear();
        Put(11, 10, k.blockCode);
        PutPlayer(k.playerX, 10);
        pla->d = pla->df = k.df;
        auto m = Add(MoverJack, 10, 10, 1);
        for (int n = 0; n < 30; ++n) Movers();
        EXPECT_EQ(m->x, k.x) << k.what;
        EXPECT_EQ(m->ox, 0) << k.what;
    }
}

TEST_F(MoverTest, AJackWithNoFloorFallsARowInSixFrames) {
    Put(10, 9, 2);
    PutPlayer(10, 20);
    auto m = Add(MoverJack, 10, 5, 1);
    // Falling adds 12 to oy a frame while d reads 0; the sixth frame takes the jack to row 6 with
    // oy 0.
    const int oys[] = {12, 24, 36, 48, 60, 0};
    for (int n = 1; n <= 6; ++n) {
        Movers();
        EXPECT_EQ(m->oy, oys[n - 1]);
        EXPECT_EQ(m->d, 0);
    }
    EXPECT_EQ(m->y, 6);
    for (int n = 7; n <= 20; ++n) Movers();
    // At six frames a row, it is in row 8 by frame 18, and the wall in row 9 holds it there.
    EXPECT_EQ(m->y, 8) << "three rows in 18 frames, then floor";
    EXPECT_EQ(m->oy, 0);
}

TEST_F(JackTest, AFrozenJackFinishesItsHopButStartsNoOtherAndKeepsItsPicture) {
    auto m = Add(MoverJack, 10, 10, 1);
    for (int n = 0; n < 15; ++n) Movers();  // the hop began in frame 13
    deadfor = 1;
    for (int n = 0; n < 40; ++n) {
        auto pics = ImageDraws(Movers(), sprites);
        ASSERT_EQ(pics.size(), 1u);
        // The hop begun in frame 13 still ends in column 11, but the picture stays at 27 and no
        // new hop starts in 40 frames.
        EXPECT_EQ(pics[0].frame, 27);
    }
    EXPECT_EQ(m->x, 11);
    EXPECT_EQ(m->ox, 0);
}

TEST_F(JackTest, AJackKillsOnTouch) {
    PutPlayer(11, 10);
    // Column 10 with ox 16 puts the jack at 656..719, overlapping the player's 704..767.
    Add(MoverJack, 10, 10, 1, 16);
    Movers();
    EXPECT_EQ(pla->dead, DeadHurt);
    EXPECT_EQ(Sounds(6), 1);
}

// ---------------------------------------------------------------------------
// The pass

TEST_F(MoverTest, SpentMoversLeaveTheListAndTheOthersKeepTheirTurnsAndOrder) {
    Put(6, 5, 2);
    auto a = Add(MoverBat, 20, 20, 1);
    auto b = Add(MoverDart, 5, 5, 1);  // bursts in its first turn
    auto c = Add(MoverFlame, 10, 10, 5);
    // Alpha 0 spends the jet in its first turn, and the dart bursts on the wall at (6, 5).
    c->alp = 0;  // spent at once
    auto e = Add(MoverJack, 25, 20, 1);
    Movers();
    ASSERT_EQ(baddies.Count(), 2);
    EXPECT_EQ(baddies.ValueAtIndex(0), a);
    EXPECT_EQ(baddies.ValueAtIndex(1), e);
    // Bat a moved its 8 pixels and jack e set its picture base to 24, so removing b and c skipped
    // neither.
    EXPECT_EQ(a->ox, 8);
    EXPECT_EQ(e->use, 24) << "the mover after two removed ones still had its turn";
}

TEST_F(MoverTest, AMoverCarriedOffThePlayGridLeavesTheList) {
    // A row with no wall anywhere: the dart flies on through the wrapped cells.
    auto dart = Add(MoverDart, 250, 5, 1);
    auto bat = Add(MoverBat, 0, 20, 3);
    Movers();
    EXPECT_EQ(baddies.Count(), 2);
    // The bat heading left from column 0 moves 8 a frame; frame 9 hands it to column -1, and it
    // leaves the list even though the map itself wraps.
    for (int n = 2; n <= 9; ++n) Movers();  // frame 9 takes the Bat into column -1
    EXPECT_FALSE(baddies.Contains(bat.get()));
    EXPECT_TRUE(baddies.Contains(dart.get()));
    int frames = 9;
    while (baddies.Contains(dart.get()) && frames < 100) {
        Movers();
        ++frames;
    }
    // From 250 * 64 to column 258: 8 cells, 512 pixels at 12 a frame.
    EXPECT_EQ(frames, 43);
    EXPECT_EQ(particles.Count(), 0) << "it leaves without a burst";
}

TEST_F(MoverTest, MoversOffTheScreenMoveButAreNeitherDrawnNorTested) {
    scrx = 5000;
    PutPlayer(10, 5);
    auto m = Add(MoverDart, 9, 5, 1, 32);
    auto draws = Movers();
    EXPECT_TRUE(ImageDraws(draws, sprites).empty());
    // Off screen, the dart still moves, 32 + 12 = 44, but it is neither drawn nor tested, so the
    // player under its square survives.
    EXPECT_EQ(m->ox, 44);
    EXPECT_EQ(pla->dead, 0);
}

}  // namespace
