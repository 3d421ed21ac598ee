// The tile passes visit only the cells that can matter: the logic sweep its
// watched cells, the drawing the cells around the screen. Whatever they leave
// out, the plain sweeps over all 258 x 258 cells would have left as it was.
#include <cstring>
#include <functional>
#include <iterator>

#include "tile_logic_fixture.h"
#include "tiles/tiles.h"

namespace {

using gametest::TileLogicTest;
using namespace hv;

class Sweeps : public TileLogicTest {
protected:
    void TearDown() override {
        PlainTileSweeps = false;
        TileLogicTest::TearDown();
    }

    // One frame's map work as the play loop does it, with no fresh look at the
    // grids: the passes go by what they were told.
    void Step() {
        CLS3d(1);
        h->ClearLog();
        TileDrawPass();
        LandingSound();
        DoorHandOver();
        TileLogicPass();
    }

    // Everything a frame's passes could change, folded into numbers: the grids
    // (a digest), the flags and counts, the sounds, the draws and the generator.
    std::vector<uint64_t> State() {
        uint64_t grids = 14695981039346656037ull;
        for (const int* g : {Map, MapT, MapWas, MapOX, MapOY, MapDrop})
            for (int y = 0; y < MapPlayEdge; ++y)
                for (int x = 0; x < MapPlayEdge; ++x)
                    grids = (grids ^ static_cast<uint32_t>(g[MapIndex(x, y)])) * 1099511628211ull;
        std::vector<uint64_t> s = {grids};
        for (int v : {dooropen, wdoor, MustLeft, ladderpress, ladderrise, Switched, AllLanded, landed, blocklanded,
                      laddersound, particles.Count(), baddies.Count(), MapW, MapH, pf::RndSeed()})
            s.push_back(static_cast<uint64_t>(static_cast<int64_t>(v)));
        for (const auto& m : baddies)
            for (int v : {m->t, m->x, m->y, m->ox, m->oy, m->d}) s.push_back(static_cast<uint64_t>(v));
        auto bits = [](float f) {
            uint32_t u;
            std::memcpy(&u, &f, sizeof u);
            return uint64_t{u};
        };
        // Sounds by effect (the channel that plays one is the platform's choice).
        for (const auto& p : h->SoundPlays())
            for (uint64_t v : {uint64_t(p.sound), bits(p.volume), bits(p.pan), bits(p.rate)}) s.push_back(v);
        for (const auto& c : h->Pending()) {
            for (int v : {static_cast<int>(c.kind), c.image, c.frame, c.r, c.g, c.b, c.blend})
                s.push_back(static_cast<uint64_t>(v));
            for (float v : {c.x, c.y, c.scaleX, c.scaleY, c.rotation, c.alpha}) s.push_back(bits(v));
        }
        return s;
    }

    // The frames of a scenario, played once with each kind of sweep; the state
    // after every frame must agree.
    void BothWays(const std::function<void()>& build, const std::function<void(int)>& between, int frames) {
        std::vector<std::vector<uint64_t>> plain;
        for (bool all : {true, false}) {
            Reset();
            pf::SeedRnd(4660);
            zoom = 1;
            scrx = scry = 0;
            build();
            PlainTileSweeps = all;
            for (int f = 1; f <= frames; ++f) {
                between(f);
                Step();
                if (all) {
                    plain.push_back(State());
                } else {
                    ASSERT_EQ(State(), plain[f - 1]) << "frame " << f;
                }
            }
        }
    }
};

// A busy room whose moving parts cross the map's seams: blocks carried right and
// left off the edge, a block falling through the bottom row onto a sphere and
// round to the top, a growing Pushup Ladder, plungers pressed and held under a
// block, a mine beside a block over a must-collect sphere, teleporters, throwers,
// a switch, springs, rising walls and spikes, timers outside the level, a flip.
TEST_F(Sweeps, TheWatchedSweepDoesWhatThePlainSweepDoesFrameByFrame) {
    auto build = [this] {
        MapW = 24;
        MapH = 20;
        for (int x = 0; x < MapPlayEdge; ++x)
            for (int y = 0; y < MapPlayEdge; ++y) {
                MapDrop[MapIndex(x, y)] = -120;
                MapDropGo[MapIndex(x, y)] = 30 + (x + y) % 4;
            }
        MapDrop[MapIndex(7, 7)] = -400;
        struct Cell {
            int x, y, code, t, held;
        };
        const Cell cells[] = {
            // carried right off the edge, and left
            {22, 6, 65, 0, 0}, {23, 6, 65, 0, 0}, {22, 5, 11, 0, 0}, {0, 6, 2, 0, 0}, {0, 5, 2, 0, 0},
            {2, 8, 11, 0, 0}, {2, 9, 69, 0, 0}, {1, 9, 69, 0, 0}, {0, 9, 69, 0, 0}, {23, 9, 2, 0, 0},
            // falling onto a sphere, through the bottom row, onto a wall at the top
            {5, 16, 11, 0, 0}, {5, 18, 63, 0, 0}, {5, 2, 2, 0, 0},
            // a Pushup Ladder with its plunger; a block over a Long Plunger; a Short Plunger
            {8, 15, 101, 0, 0}, {8, 16, 2, 0, 0}, {8, 9, 2, 0, 0}, {10, 16, 97, 0, 0},
            {12, 10, 11, 0, 33}, {12, 11, 2, 0, 0}, {14, 10, 37, 0, 0},
            // a mine between TNT and a block over a must-collect sphere, on a floor
            {16, 12, 52, 0, 0}, {15, 12, 57, 0, 0}, {17, 12, 11, 0, 63}, {14, 13, 2, 0, 0}, {15, 13, 2, 0, 0},
            {16, 13, 2, 0, 0}, {17, 13, 2, 0, 0}, {18, 13, 2, 0, 0},
            // teleporters, throwers, a switch, springs, timers, a key and the toggling pair
            {3, 10, 82, 0, 0}, {20, 3, 82, 0, 0}, {2, 14, 14, 0, 0}, {19, 8, 46, 0, 0}, {21, 14, 239, 0, 0},
            {11, 3, 22, 0, 0}, {6, 8, 26, 90, 0}, {18, 1, 31, 90, 0}, {4, 4, 17, 3, 0}, {4, 5, 16, 5, 0},
            {6, 5, 49, -3, 0}, {7, 5, 9, 0, 0}, {9, 5, 10, 0, 0},
            // beyond the level's wrap
            {240, 250, 63, 0, 0}, {257, 257, 84, 15, 0}, {100, 200, 0, 9, 0}, {50, 3, 0, 0, 40},
        };
        for (const Cell& c : cells) {
            Put(c.x, c.y, c.code, c.t);
            Was(c.x, c.y) = c.held;
        }
    };
    // The player's doings between frames, through the map's setters.
    auto between = [](int f) {
        if (f == 5) SetMap(10, 16, 100, 120);
        if (f == 8) SetMap(14, 10, 40, 30);
        if (f == 10) SetMap(16, 12, 53, 30);
        if (f == 12) {
            SetMap(3, 10, 83, 15);
            SetMap(20, 3, 83, 15);
        }
        if (f == 15) {
            SetMap(7, 12, 74, 2);
            SetMap(9, 12, 108, 2);
        }
        if (f == 30) SetMap(11, 3, 23, 40);
        if (f == 40) SetMapW(12, 10, 37);
        if (f == 60) {
            scrx = -300;
            scry = 200;
            zoom = 0.5f;
        }
        if (f == 120) RotLev();
        if (f == 125) {
            zoom = 1.5f;
            scrx = 64 * 4;
            scry = 64 * 240;
        }
        if (f == 140) SetMap(3, 250, 57, 0);
    };
    BothWays(build, between, 200);
}

// Whatever the zoom, the camera and the blocks' sliding offsets, the drawing of
// the cells around the screen is the drawing of the whole grid, call for call.
TEST_F(Sweeps, TheCellsAroundTheScreenDrawWhatTheWholeGridDraws) {
    // Tiles the rules leave alone, with every kind of drawing: tints, faint
    // cells, animations, the exit's swirl; and blocks over held tiles.
    const int kStill[] = {0, 1, 2, 3, 4, 5, 9, 10, 16, 41, 44, 49, 50, 63, 65, 69, 82, 90, 91, 97, -1, 2, 0};
    auto build = [&] {
        MapW = MapH = 257;
        for (int x = 0; x < MapPlayEdge; ++x)
            for (int y = 0; y < MapPlayEdge; ++y) {
                const int code = (x * 7 + y * 3) % 7 == 0 ? 11 : kStill[(x * 13 + y * 5) % std::size(kStill)];
                Put(x, y, code, code == 49 || code == 50 ? -1 - (x + y) % 6 : 0);
                if (code == 11) {
                    OX(x, y) = (x + y) % 3 == 0 ? 60 : (x + y) % 3 == 1 ? -60 : 0;
                    OY(x, y) = (x * y) % 4 * 16;
                    Was(x, y) = 1 + (x + 2 * y) % 60;
                }
            }
        stripes = 120;
    };
    struct View {
        float zoom, x, y;
    } views[] = {{1, 0, 0},        {0.5f, -500, -300},   {2, 64 * 100 + 13, 64 * 120 - 7}, {1.37f, 64 * 250, 64 * 251},
                 {0.5f, 64 * 300, -2000}, {1, -64 * 30, 64 * 257}, {0.75f, 64 * 40 + 0.4f, 64 * 41 + 0.6f}};
    for (const View& v : views) {
        SCOPED_TRACE(::testing::Message() << "zoom " << v.zoom << " camera " << v.x << "," << v.y);
        // Two frames of drop-in, then settled ones.
        BothWays(build,
                 [&](int f) {
                     zoom = v.zoom;
                     scrx = v.x + static_cast<float>(f);
                     scry = v.y;
                     if (f == 1) {
                         for (int x = 0; x < MapPlayEdge; ++x)
                             for (int y = 0; y < MapPlayEdge; ++y) {
                                 MapDrop[MapIndex(x, y)] = -60;
                                 MapDropGo[MapIndex(x, y)] = 30;
                             }
                         MapEdited();
                     }
                 },
                 5);
    }
}

// The cells that the sweep leaves out: a whole visit to any of them, whatever
// the code beneath, the timer, the ladders' phase and the player's state, leaves
// everything as it was, the must-collect count and the timers included.
TEST_F(Sweeps, CellsTheSweepLeavesOutAreOnesNoVisitWouldChange) {
    constexpr int x = 45, y = 45;
    const int cell = MapIndex(x, y);
    int sounds = 0;
    effectStarted = [&sounds](int, float, float, float) { ++sounds; };
    auto state = [&] { return AroundCell(x, y, sounds); };
    int left = 0;
    AllLanded = 1;
    levang = 0;
    MustLeft = 0;
    Put(x, y - 1, TileLadderPiece1);
    for (int code = -3; code <= 260; ++code)
        for (int was : {0, 2, 11, 33, 35, 36, 37, 39, 40, 63, 101, code})
            for (int t : {0, 1, 7, -3})
                for (int dead : {0, 2})
                    for (int rise : {0, 1}) {
                        ladderrise = rise;
                        deadfor = dead;
                        Put(x, y, code, t);
                        Was(x, y) = was;
                        if (CellMatters(cell)) continue;
                        ++left;
                        const std::vector<int> before = state();
                        TileLogicCell(x, y, cell);
                        BlockStep(x, y, cell);
                        ASSERT_EQ(state(), before) << "code " << code << " under " << was << " timer " << t
                                                   << " deadfor " << dead << " ladders " << rise;
                    }
    effectStarted = nullptr;
    deadfor = 0;
    EXPECT_GT(left, 1000);
    // The cells some step of a visit acts on are always watched.
    struct Case {
        int code, was, t;
    } cases[] = {{TileMustSphere, 0, 0}, {0, TileMustSphere, 0}, {TileMovableBlock, 0, 0}, {TileMovableTNT, 0, 0},
                 {TileTNTFuse2, 0, 0},   {0, TileLongPlunger3, 0}, {0, TileShortPlunger3, 0}, {0, 0, 1},
                 {TileWall, 0, 3},       {TilePlayExit, 0, 0},     {TileSwitchPressed, 0, 0}, {TileFlameDown, 0, 0}};
    for (const Case& c : cases) {
        Put(x, y, c.code, c.t);
        Was(x, y) = c.was;
        EXPECT_TRUE(CellMatters(cell)) << c.code << " " << c.was << " " << c.t;
    }
}

// A cell becomes watched when the player's rules set it, wherever the wrap puts
// it, and the sweep then acts on it; cells outside the sweep are ignored.
TEST_F(Sweeps, ACellSetThroughTheWrapIsWatchedAtItsWrappedPlace) {
    Step();  // the fresh look after the reset, on an empty map
    SetMap(10 + MapW, 7 - MapH, 23, 3);  // a pressed switch at (10, 7)
    SetMapW(-MapW + 4, 2 * MapH + 9, 36);  // a Long Plunger held down at (4, 9)
    Step();
    EXPECT_EQ(Switched, 1);
    EXPECT_EQ(T(10, 7), 2);
    EXPECT_EQ(dooropen, 1);
    WatchCell(MapIndex(258, 3));
    WatchCell(MapIndex(3, 258));
    WatchCell(-1);
    for (int f = 0; f < 2; ++f) Step();
    EXPECT_EQ(At(10, 7), 22);
}

}  // namespace
