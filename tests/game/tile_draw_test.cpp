/*
 * Checks what one tile draw pass puts on screen and what state it updates. Each Pass marks the map
 * edited, clears the frame and the draw log, runs TileDrawPass once and keeps only the image draws
 * of the level's tile sheet. At then picks the draws whose top-left corner falls exactly on one
 * cell, so it assumes zoom 1 and the camera at 0 unless a test says otherwise. Tests set globals
 * such as levang, stripes, zoom, scrx, dooropen and MustLeft before a pass and read the draw list,
 * the drop-in grids and the flags it leaves behind. The exit swirl is looked up separately,
 * because its draws use their own image.
 */
#include <cmath>

#include "game_fixture.h"

namespace {

using gametest::GameTest;
using gametest::ImageDraws;
using gametest::Left;
using gametest::Top;
using namespace hv;

// Unlike the logic fixture, this one runs only the draw pass. SetUp zeroes just Map, MapDrop and
// MapDropGo, so tests that use MapWas or MapOX set those cells themselves.
class TileDraw : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakePlayer();
        std::fill(std::begin(Map), std::end(Map), 0);
        std::fill(std::begin(MapDrop), std::end(MapDrop), 0);
        std::fill(std::begin(MapDropGo), std::end(MapDropGo), 0);
        MapW = MapH = 40;
        zoom = 1;
        // The exit test below shows the swirl hidden at stripes 99 and 0 and drawn at 100, so 120
        // lets any exit show.
        stripes = 120;
    }
    void Put(int x, int y, int code, int t = 0) {
        Map[MapIndex(x, y)] = code;
        MapT[MapIndex(x, y)] = t;
    }
    // One tile draw pass on a fresh frame; its image draws of the tile sheet.
    std::vector<pf::DrawCall> Pass() {
        // Cells are written straight into the grids, so each pass first marks the map edited, and
        // the draw log is cleared so only this pass's draws remain.
        MapEdited();
        CLS3d(1);
        ResetDraw();
        h->ClearLog();
        TileDrawPass();
        // Draws of other images, such as the exit swirl, are dropped here and checked through
        // ImageDraws(h->Pending(), swirl) instead.
        return ImageDraws(h->Pending(), bg[LevelBGUse]);
    }
    // The sheet's draws placed at a cell's top-left corner (zoom 1, camera at 0).
    static std::vector<pf::DrawCall> At(const std::vector<pf::DrawCall>& d, int x, int y) {
        // The match is exact after rounding, so a tile drawn with a pixel offset, or at another
        // zoom, is not counted for its cell.
        std::vector<pf::DrawCall> out;
        for (const auto& c : d)
            if (std::lround(Left(c)) == x * 64 && std::lround(Top(c)) == y * 64) out.push_back(c);
        return out;
    }
};

// MapT -1 to -6 each pick one colour, and 0 or 3 leave the tile white. Codes 49 and 50 use sheet
// frames 48 and 49 and are drawn twice, alpha blend first and then light blend. The white wall
// below shows that the tint is not carried on to the next draw.
TEST_F(TileDraw, KeysAndDoorsTakeTheirColourTwiceThenTheNextCellIsWhite) {
    struct Tint {
        int t, r, g, b;
    } tints[] = {{-1, 255, 50, 50},  {-2, 255, 200, 50}, {-3, 50, 255, 50}, {-4, 50, 185, 255},
                 {-5, 50, 50, 255},  {-6, 255, 50, 255}, {0, 255, 255, 255}, {3, 255, 255, 255}};
    for (const auto& tint : tints) {
        for (int code : {49, 50}) {
            Put(2, 2, code, tint.t);
            Put(2, 3, 2);
            auto d = Pass();
            auto key = At(d, 2, 2);
            ASSERT_EQ(key.size(), 2u) << code << " " << tint.t;
            for (const auto& c : key) {
                EXPECT_EQ(c.frame, code - 1);
                EXPECT_EQ(c.r, tint.r);
                EXPECT_EQ(c.g, tint.g);
                EXPECT_EQ(c.b, tint.b);
                EXPECT_FLOAT_EQ(c.alpha, 1);
            }
            EXPECT_EQ(key[0].blend, pf::ALPHABLEND);
            EXPECT_EQ(key[1].blend, pf::LIGHTBLEND);
            auto next = At(d, 2, 3);
            ASSERT_EQ(next.size(), 1u);
            // A sum of 3 x 255 means each channel is back at full white.
            EXPECT_EQ(next[0].r + next[0].g + next[0].b, 3 * 255);
            EXPECT_EQ(next[0].blend, pf::ALPHABLEND);
        }
    }
}

// Code 90 drops to alpha 0.3 while df is 1, code 91 while df is -1, and both stay opaque at df 0.
TEST_F(TileDraw, OneWayCellsAreFaintWhenThePlayerFacesTheirWay) {
    Put(1, 1, 90);
    Put(2, 1, 91);
    struct Case {
        int df;
        float right, left;
    } cases[] = {{1, 0.3f, 1}, {-1, 1, 0.3f}, {0, 1, 1}};
    for (const auto& c : cases) {
        pla->df = c.df;
        auto d = Pass();
        auto r = At(d, 1, 1), l = At(d, 2, 1);
        ASSERT_EQ(r.size(), 1u);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_FLOAT_EQ(r[0].alpha, c.right) << c.df;
        EXPECT_FLOAT_EQ(l[0].alpha, c.left) << c.df;
        EXPECT_EQ(r[0].frame, 89);
        EXPECT_EQ(l[0].frame, 90);
    }
}

// The pair swaps with dooropen. Closed, code 9 shows frame 8 opaque and code 10 shows frame 9 at
// half alpha; open, the frames and alphas trade places. The 9 held under the block at (3, 1)
// follows the solid cell's frame but is always opaque.
TEST_F(TileDraw, ThePassableBlockOfThePairIsHalfSeenInBothLayers) {
    Put(1, 1, 9);
    Put(2, 1, 10);
    MapWas[MapIndex(3, 1)] = 9;
    Put(3, 1, 11);
    struct Case {
        int open;
        int solidFrame;
        float solidAlpha;
        int passFrame;
        float passAlpha;
        int heldFrame;
    } cases[] = {{0, 8, 1, 9, 0.5f, 8}, {1, 9, 0.5f, 8, 1, 9}};
    for (const auto& c : cases) {
        dooropen = c.open;
        auto d = Pass();
        auto solid = At(d, 1, 1), pass = At(d, 2, 1), held = At(d, 3, 1);
        ASSERT_EQ(solid.size(), 1u);
        ASSERT_EQ(pass.size(), 1u);
        EXPECT_EQ(solid[0].frame, c.solidFrame);
        EXPECT_FLOAT_EQ(solid[0].alpha, c.solidAlpha);
        EXPECT_EQ(pass[0].frame, c.passFrame);
        EXPECT_FLOAT_EQ(pass[0].alpha, c.passAlpha);
        // The movable block itself is left to the tile logic; its held 9 shows opaque.
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(held[0].frame, c.heldFrame);
        EXPECT_FLOAT_EQ(held[0].alpha, 1);
    }
    EXPECT_EQ(DrawCount[2], 1);
}

// With stripes 0 the exit at (3, 1) gives no swirl. The block of code 11 gets no draw from this
// pass, while the TNT of code 57 gets sheet frame 56.
TEST_F(TileDraw, MovableBlocksWaitForTheLogicButTntIsDrawnAlways) {
    Put(1, 1, 11);
    Put(2, 1, 57);
    Put(3, 1, -1);
    stripes = 0;
    auto d = Pass();
    EXPECT_TRUE(At(d, 1, 1).empty());
    ASSERT_EQ(At(d, 2, 1).size(), 1u);
    EXPECT_EQ(At(d, 2, 1)[0].frame, 56);
    EXPECT_TRUE(ImageDraws(h->Pending(), swirl).empty());  // the exit is not yet shown
}

TEST_F(TileDraw, WalkwaysWaveAndTravelatorsStepWithTheLevelClock) {
    for (int x = 0; x < 16; ++x) Put(x, 0, 41);
    levang = 0;
    auto d = Pass();
    // With levang 0 a row of code-41 walkways takes frames 40 to 43 by column, so neighbouring
    // cells are drawn at different stages of the wave.
    const int want[16] = {40, 40, 40, 41, 41, 42, 42, 42, 43, 43, 43, 43, 43, 43, 43, 43};
    for (int x = 0; x < 16; ++x) {
        auto c = At(d, x, 0);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].frame, want[x]) << "column " << x;
    }
    for (int x = 0; x < 16; ++x) Put(x, 0, 0);

    struct Walk {
        int code, x, y, levang, frame;
    } walks[] = {{41, 10, 0, 10, 43}, {44, 0, 0, 30, 41}, {44, 0, 0, 90, 43}, {44, 0, 0, 360, 40}, {44, 2, 1, 100, 42}};
    for (const auto& w : walks) {
        Put(w.x, w.y, w.code);
        levang = w.levang;
        auto c = At(Pass(), w.x, w.y);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].frame, w.frame) << w.code << " levang " << w.levang;
        Put(w.x, w.y, 0);
    }

    Put(1, 2, 65);
    Put(2, 2, 69);
    struct Belt {
        int levang, right, left;
    } belts[] = {{0, 64, 68}, {3, 64, 68}, {4, 65, 69}, {15, 67, 71}, {16, 64, 68}, {1004, 67, 71}};
    for (const auto& b : belts) {
        levang = b.levang;
        auto d2 = Pass();
        EXPECT_EQ(At(d2, 1, 2)[0].frame, b.right) << b.levang;
        EXPECT_EQ(At(d2, 2, 2)[0].frame, b.left) << b.levang;
    }
}

TEST_F(TileDraw, TheExitSwirlOpensFullyOnlyWhenNoMustCollectSphereIsLeft) {
    Put(3, 3, -1);
    Put(3, 4, 2);
    levang = 10;
    // Stripes 99 is just below the level at which the swirl appears, even with no must-collect
    // sphere left.
    stripes = 99;
    MustLeft = 0;
    Pass();
    EXPECT_TRUE(ImageDraws(h->Pending(), swirl).empty());

    stripes = 100;
    // With 2 must-collect spheres left, only one faint layer is drawn: scale 2, alpha 0.2, left
    // edge at 3 x 64 - 32 = 160.
    MustLeft = 2;
    auto d = Pass();
    auto one = ImageDraws(h->Pending(), swirl);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(Left(one[0]), 192 - 32);
    EXPECT_FLOAT_EQ(one[0].scaleX, 2);
    EXPECT_FLOAT_EQ(one[0].alpha, 0.2f);
    EXPECT_FLOAT_EQ(one[0].rotation, -50);

    MustLeft = 0;
    // At zoom 1.5 a cell is 96 pixels, so the exit at (3, 3) sits at 288, 288, and the six layers
    // come as three alpha-blended draws followed by three light-blended ones.
    zoom = 1.5f;
    scrx = scry = 0;
    d = Pass();
    auto six = ImageDraws(h->Pending(), swirl);
    ASSERT_EQ(six.size(), 6u);
    const int sx = 3 * 96, sy = 3 * 96;
    struct Layer {
        int blend, r, g, b;
        float alpha, rot, scaleX, scaleY, left, top;
    } layers[] = {
        {pf::ALPHABLEND, 255, 255, 0, 0.2f, -50, 3, 3, sx - 48.0f, sy - 48.0f},
        {pf::ALPHABLEND, 255, 128, 0, 0.4f, 30, -1.5f, 1.5f, sx + 96.0f, float(sy)},
        {pf::ALPHABLEND, 0, 125, 255, 0.6f, -20, 1.125f, 1.125f, sx + 12.0f, sy + 12.0f},
        {pf::LIGHTBLEND, 255, 0, 0, 0.3f, -18 * 5.8f, 2.25f, 2.25f, sx - 24.0f, sy - 24.0f},
        {pf::LIGHTBLEND, 255, 180, 0, 0.5f, 18 * 3.5f, -1.5f, 1.5f, sx + 96.0f, float(sy)},
        {pf::LIGHTBLEND, 0, 0, 255, 0.7f, -18 * 2.3f, 1.125f, 1.125f, sx + 12.0f, sy + 12.0f},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& c = six[i];
        const auto& l = layers[i];
        EXPECT_EQ(c.blend, l.blend) << "layer " << i + 1;
        EXPECT_EQ(c.r, l.r) << i + 1;
        EXPECT_EQ(c.g, l.g) << i + 1;
        EXPECT_EQ(c.b, l.b) << i + 1;
        EXPECT_FLOAT_EQ(c.alpha, l.alpha) << i + 1;
        EXPECT_NEAR(c.rotation, l.rot, 1e-3) << i + 1;
        EXPECT_FLOAT_EQ(c.scaleX, l.scaleX) << i + 1;
        EXPECT_FLOAT_EQ(c.scaleY, l.scaleY) << i + 1;
        // A mirrored layer's corner is its right edge.
        const float left = c.scaleX < 0 ? c.x - c.w * c.scaleX / 2 : Left(c);
        EXPECT_FLOAT_EQ(left, l.left) << i + 1;
        EXPECT_FLOAT_EQ(Top(c), l.top) << i + 1;
    }
    // The wall below the exit is drawn in the standing state again.
    std::vector<pf::DrawCall> below;
    // Frame 1 is the sheet frame of the wall of code 2 placed under the exit.
    for (const auto& c : d)
        if (c.frame == 1) below.push_back(c);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(below[0].blend, pf::ALPHABLEND);
    EXPECT_FLOAT_EQ(below[0].rotation, 0);
    EXPECT_FLOAT_EQ(below[0].scaleX, 1.5f);
    EXPECT_EQ(below[0].r + below[0].g + below[0].b, 765);
    EXPECT_FLOAT_EQ(below[0].alpha, 1);
}

TEST_F(TileDraw, CellsAreCulledBeyondAMarginOf140ByTheirRestingPlace) {
    // Camera positions that put column 0 at -139.5, -140 and -140.5.
    struct Cam {
        float scrx;
        bool drawn;
    } cams[] = {{139.5f, true}, {140.0f, false}, {140.5f, false}, {-1419.0f + 64 * 0, true}};
    Put(0, 5, 2);
    for (const auto& c : cams) {
        scrx = c.scrx;
        scry = 0;
        auto d = Pass();
        EXPECT_EQ(d.size(), c.drawn ? 1u : 0u) << c.scrx;
    }
    Put(0, 5, 0);

    // Columns and rows at the far edges of a 1280 x 960 screen at each zoom.
    struct Span {
        float zoom;
        int lastCol, lastRow;
    } spans[] = {{0.5f, 44, 34}, {1, 22, 17}, {1.5f, 14, 11}, {2, 11, 8}};
    scrx = scry = 0;
    for (const auto& s : spans) {
        zoom = s.zoom;
        for (int x = 0; x < 60; ++x) Put(x, 0, 2);
        for (int y = 1; y < 60; ++y) Put(0, y, 2);
        auto d = Pass();
        int cols = 0, rows = 0;
        for (const auto& c : d) {
            if (std::lround(Top(c)) == 0) ++cols;
            if (std::lround(Left(c)) == 0) ++rows;
        }
        EXPECT_EQ(cols, s.lastCol + 1) << s.zoom;
        EXPECT_EQ(rows, s.lastRow + 1) << s.zoom;
    }
}

TEST_F(TileDraw, AMovingBlockIsCulledByItsOffsetPlaceAndItsHeldTileByTheCell) {
    zoom = 1;
    Put(21, 0, 57);
    // The TNT at (22, 1) would start at 1408 + 60 = 1468, past the margin, so only the TNT at (21,
    // 0) is drawn.
    MapOX[MapIndex(21, 0)] = 60;  // 1344 + 60 = 1404 passes; column 22 with 60 is out
    Put(22, 1, 57);
    MapOX[MapIndex(22, 1)] = 60;
    MapWas[MapIndex(22, 1)] = 4;
    auto d = Pass();
    EXPECT_EQ(d.size(), 1u);
    ASSERT_FALSE(d.empty());
    EXPECT_FLOAT_EQ(Left(d[0]), 1404);
}

TEST_F(TileDraw, TheDropInFallsUnscaledAndAPressedSwitchCountsAnywhere) {
    zoom = 0.5f;
    Put(2, 2, 2);
    MapDrop[MapIndex(2, 2)] = -2400;
    MapDropGo[MapIndex(2, 2)] = 30;
    Put(200, 200, 23);
    auto d = Pass();
    ASSERT_EQ(d.size(), 1u);
    // At zoom 0.5 the cell's place is scaled to 2 x 32, but the drop-in offset is not. One pass
    // adds MapDropGo to MapDrop, so -2400 + 30 = -2370, and this unfinished drop clears AllLanded.
    EXPECT_FLOAT_EQ(Top(d[0]), 2 * 32 - 2370);
    EXPECT_EQ(MapDrop[MapIndex(2, 2)], -2370);
    EXPECT_EQ(AllLanded, 0);
    // A code-23 cell far outside the view still sets Switched; replacing it with 22 clears
    // Switched on the next pass.
    EXPECT_EQ(Switched, 1);
    Put(200, 200, 22);
    Pass();
    EXPECT_EQ(Switched, 0);
}

TEST_F(TileDraw, TheDropInLandsInThePassesOfItsSpeedsWithOneSoundEach) {
    // One cell for each speed; every other cell already in place.
    for (int s = 28; s <= 36; ++s) {
        MapDrop[MapIndex(s - 28, 0)] = -2400;
        MapDropGo[MapIndex(s - 28, 0)] = s;
    }
    std::vector<int> landings, sounds;
    int firstSettled = 0;
    for (int pass = 1; pass <= 90; ++pass) {
        const int before = Plays(sndLanding);
        Pass();
        LandingSound();
        DoorHandOver();
        if (landed) landings.push_back(pass);
        if (Plays(sndLanding) > before) sounds.push_back(pass);
        EXPECT_LE(Plays(sndLanding) - before, 1);
        if (AllLanded == 1 && firstSettled == 0) firstSettled = pass;
    }
    const std::vector<int> want = {67, 69, 71, 73, 78, 83, 86};
    EXPECT_EQ(landings, want);
    EXPECT_EQ(sounds, want);
    // AllLanded first reads 1 in pass 87, the pass after the last landing. Each landing pass plays
    // exactly one landing sound, however many cells land in it.
    EXPECT_EQ(firstSettled, 87);
    for (const auto& p : h->SoundPlays())
        if (p.sound == sndLanding) {
            EXPECT_GE(p.rate, 0.9f);
            EXPECT_LE(p.rate, 1.1f);
            EXPECT_FLOAT_EQ(p.volume, 0.25f);  // full effect volume: 50 x 50 / 10000
        }
    // DoorHandOver raises levang by one per call, and it runs once in each of the 90 passes.
    EXPECT_EQ(levang, 90);
}

TEST_F(TileDraw, TheDoorHandOverSoundsOnlyWhenTheStateChanges) {
    struct Step {
        int open, wd, sounds;
    } steps[] = {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 2}, {0, 0, 2}};
    levang = 5;
    int n = 0;
    for (const auto& s : steps) {
        dooropen = s.open;
        blocklanded = 1;
        DoorHandOver();
        EXPECT_EQ(wdoor, s.wd);
        EXPECT_EQ(dooropen, 0);
        EXPECT_EQ(blocklanded, 0);
        EXPECT_EQ(Plays(sndDoor), s.sounds);
        EXPECT_EQ(levang, 5 + ++n);
    }
}

}  // namespace

namespace {

// Runs under the TileDraw fixture, so it shares its SetUp and helpers.
class HeldLayer : public TileDraw {};

TEST_F(HeldLayer, HeldTilesArePlainCellSizedAndCulledByTheirOwnCell) {
    // A held key stays white with no glow; a held walkway keeps its base frame.
    Put(1, 1, 11);
    // On its own, a key with MapT -3 would be tinted and drawn twice; held under a block, it gives
    // a single white draw of frame 48.
    MapWas[MapIndex(1, 1)] = 49;
    MapT[MapIndex(1, 1)] = -3;
    Put(2, 1, 11);
    MapWas[MapIndex(2, 1)] = 41;
    // levang 77 would move a standing walkway's frame, but the held walkway still uses frame 40.
    levang = 77;
    auto d = Pass();
    auto key = At(d, 1, 1);
    ASSERT_EQ(key.size(), 1u);
    EXPECT_EQ(key[0].frame, 48);
    EXPECT_EQ(key[0].r + key[0].g + key[0].b, 765);
    EXPECT_EQ(key[0].blend, pf::ALPHABLEND);
    ASSERT_EQ(At(d, 2, 1).size(), 1u);
    EXPECT_EQ(At(d, 2, 1)[0].frame, 40);

    // Held tiles at the cell's own place: sx -139 drawn, -140 not.
    for (auto [cam, drawn] : {std::pair{139.0f, 1u}, {140.0f, 0u}}) {
        std::fill(std::begin(Map), std::end(Map), 0);
        std::fill(std::begin(MapWas), std::end(MapWas), 0);
        MapWas[MapIndex(0, 2)] = 4;
        scrx = cam;
        std::vector<pf::DrawCall> held;
        for (const auto& c : Pass())
            if (c.frame == 3) held.push_back(c);
        EXPECT_EQ(held.size(), drawn) << cam;
    }
}

TEST_F(TileDraw, AnUndrawnFrameStillMovesTheDropInAndScansForSwitches) {
    Options[7] = 1;
    SkipDraw = 1;
    Put(2, 2, 23);
    Put(3, 3, 49, -1);
    // With both settings on, the pass issues no draws but still moves the drop-in and scans for
    // switches: -60 + 36 = -24 after the first pass, and the next step reaches 0 rather than going
    // past it, which sets landed.
    MapDrop[MapIndex(2, 2)] = -60;
    MapDropGo[MapIndex(2, 2)] = 36;
    auto d = Pass();
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(DrawCount[1], 0);
    EXPECT_EQ(MapDrop[MapIndex(2, 2)], -24);
    EXPECT_EQ(Switched, 1);
    EXPECT_EQ(AllLanded, 0);
    Pass();
    EXPECT_EQ(MapDrop[MapIndex(2, 2)], 0);
    EXPECT_EQ(landed, 1);
    Options[7] = 0;
    SkipDraw = 0;
}

}  // namespace
