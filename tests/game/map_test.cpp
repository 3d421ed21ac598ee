/*
 * Checks how the game reads and writes its map on a wrapping grid. Every coordinate is reduced by
 * floored modulo onto the MapW by MapH torus before a cell of Map, MapT or MapWas is read or
 * written. The predicates IsLadder, IsGrip, IsGrip2, IsSolid and IsFloor answer by the cell's
 * code, the asker, the move direction and shared state such as pla->df, wdoor, dooropen and
 * levang. Cases write cells straight through MapIndex and read them back through the wrapping
 * accessors.
 */
#include "game_fixture.h"

namespace {

using gametest::GameTest;
using namespace hv;

// Each test starts from a 40 by 30 map with a player; tests that need another size set MapW and
// MapH afterwards.
class MapAccess : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakePlayer();
        MapW = 40;
        MapH = 30;
    }
    // Writes Map directly, so MapT and MapWas keep whatever they held.
    void Put(int x, int y, int code) { Map[MapIndex(x, y)] = code; }
};

TEST_F(MapAccess, EveryCoordinateWrapsOntoTheTorus) {
    // Each case pairs a raw coordinate with the in-grid cell it must land on, e.g. -85 = -3 * 40 +
    // 35 gives column 35 and -121 = -4 * 40 + 39 gives 39; the INT32_MIN column is checked against
    // WrapCoord itself, whose value is pinned below.
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {
        {-1, 0, 39, 0},  {40, 0, 0, 0},   {-41, 0, 39, 0}, {-85, 0, 35, 0}, {85, 0, 5, 0},  {-121, 0, 39, 0},
        {0, -1, 0, 29},  {0, 30, 0, 0},   {0, -31, 0, 29}, {39, 29, 39, 29}, {-40, -30, 0, 0},
        {INT32_MIN, 0, WrapCoord(INT32_MIN, 40), 0}, {INT32_MAX, INT32_MAX, 7, 7},
    };
    for (const auto& c : cases) {
        // The map is cleared each round so that a read landing on any other cell yields 0 instead
        // of 77.
        std::fill(std::begin(Map), std::end(Map), 0);
        Put(c.wantX, c.wantY, 77);
        EXPECT_EQ(IsAt(c.x, c.y, 1), 77) << c.x << "," << c.y;
    }
    // Floored modulo for the extremes: INT32_MAX = 40 * 53687091 + 7 and 30 * 71582788 + 7.
    EXPECT_EQ(WrapCoord(INT32_MAX, 40), 7);
    // INT32_MIN = -53687092 * 40 + 32, so the floored remainder is 32, not the truncated -8.
    EXPECT_EQ(WrapCoord(INT32_MIN, 40), 32);
    EXPECT_EQ(WrapCoord(-2 * 40 - 1, 40), 39);
}

TEST_F(MapAccess, SetMapWritesOneWrappedCellAndKeepsTheTimerWhenNoneIsGiven) {
    // The corner cell's timer and held layers are preset so the test can see which calls touch
    // them.
    MapT[MapIndex(39, 29)] = 55;
    MapWas[MapIndex(39, 29)] = 8;
    SetMap(-1, -1, 23);
    EXPECT_EQ(Map[MapIndex(39, 29)], 23);
    EXPECT_EQ(MapT[MapIndex(39, 29)], 55);
    // Passing NoTimer behaves like leaving the timer out, while an explicit 0 or 270 overwrites
    // MapT.
    SetMap(-1, -1, 23, NoTimer);
    EXPECT_EQ(MapT[MapIndex(39, 29)], 55);
    // 159 mod 40 = 39 and -151 = -6 * 30 + 29, so this lands on the same corner cell, as does (79,
    // 59) below.
    SetMap(39 + 40 * 3, -1 - 30 * 5, 24, 0);
    EXPECT_EQ(Map[MapIndex(39, 29)], 24);
    EXPECT_EQ(MapT[MapIndex(39, 29)], 0);
    SetMap(79, 59, 22, 270);
    EXPECT_EQ(MapT[MapIndex(39, 29)], 270);
    EXPECT_EQ(MapWas[MapIndex(39, 29)], 8);  // SetMap leaves the held layer

    // SetMapW writes only MapWas: (40, 30) and (-40, -30) both wrap to (0, 0), while Map there
    // stays 0.
    SetMapW(40, 30, 36);
    EXPECT_EQ(MapWas[MapIndex(0, 0)], 36);
    EXPECT_EQ(IsAtW(-40, -30), 36);
    EXPECT_EQ(Map[MapIndex(0, 0)], 0);
    MapT[MapIndex(5, 5)] = -4;
    EXPECT_EQ(IsAtT(45, 35), -4);

    int written = 0;
    // Only the corner cell written through SetMap may be nonzero in Map; neither SetMapW nor the
    // direct MapT write reaches it.
    for (int i = 0; i < MapCells; ++i) written += Map[i] != 0;
    EXPECT_EQ(written, 1);
}

// With a 257 by 257 grid, column 256 is the last cell, 257 wraps to 0 and -1 to 256; shrinking to
// 5 then makes 7 wrap to 2, so the size is read at each call.
TEST_F(MapAccess, AfterAFlipRow256IsAddressableAnd257WrapsToZero) {
    MapW = MapH = 257;
    Put(256, 256, 3);
    Put(0, 0, 16);
    EXPECT_EQ(IsAt(256, 256), 3);
    EXPECT_EQ(IsAt(257, 257), 16);
    EXPECT_EQ(IsAt(-1, -1), 3);
    MapW = MapH = 5;
    Put(2, 2, 4);
    EXPECT_EQ(IsAt(7, 7), 4);
}

// (-1, 30) wraps to (39, 0). Codes 3, 102 and 103 are ladders, 16 and 1 grips, 21 and 24 second
// grips; 101, 104, 107, 0 and -1 count for none.
TEST_F(MapAccess, LadderAndGripPredicates) {
    struct Case {
        int code, ladder, grip, grip2;
    } cases[] = {
        {3, 1, 0, 0},   {102, 1, 0, 0}, {103, 1, 0, 0}, {101, 0, 0, 0}, {104, 0, 0, 0}, {107, 0, 0, 0},
        {16, 0, 1, 0},  {1, 0, 1, 0},   {21, 0, 0, 1},  {24, 0, 0, 1},  {0, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Put(39, 0, c.code);
        EXPECT_EQ(IsLadder(-1, 30, 1), c.ladder) << c.code;
        EXPECT_EQ(IsGrip(-1, 30, 1), c.grip) << c.code;
        EXPECT_EQ(IsGrip2(-1, 30, 1), c.grip2) << c.code;
    }
    // The held layer never counts.
    Put(39, 0, 0);
    MapWas[MapIndex(39, 0)] = 3;
    EXPECT_EQ(IsLadder(39, 0), 0);
}

// (43, -26) wraps to (3, 4). Each list holds codes whose answer is the same for askers 1, 2 and 6
// and every direction from -1 to 2.
TEST_F(MapAccess, SolidAndFloorByCodeForEveryAskerAndDirection) {
    const int always[] = {2, 11, 14, 15, 45, 46, 47, 48, 50, 52, 53, 54, 55, 57, 58, 59, 60, 62, 64, 76, 239, 240};
    const int floorOnly[] = {1, 17, 18, 19, 20, 61, 65, 69, 90, 91};
    const int never[] = {0, -1, 3, 4, 5, 12, 13, 16, 49, 56, 63, 73, 74, 75, 79, 94, 101, 102};
    for (int who : {1, 2, 6}) {
        for (int dir : {-1, 0, 1, 2}) {
            for (int c : always) {
                Put(3, 4, c);
                EXPECT_EQ(IsSolid(43, -26, who, dir), 1) << c << " who " << who;
                EXPECT_EQ(IsFloor(43, -26, who), 1) << c;
            }
            for (int c : floorOnly) {
                Put(3, 4, c);
                // 90 and 91 are floor for everyone, but whether they are solid depends on the
                // player's facing, which the next test covers.
                if (c != 90 && c != 91) {
                    EXPECT_EQ(IsSolid(3, 4, who, dir), 0) << c;
                }
                EXPECT_EQ(IsFloor(3, 4, who), 1) << c;
            }
            for (int c : never) {
                Put(3, 4, c);
                EXPECT_EQ(IsSolid(3, 4, who, dir), 0) << c << " who " << who;
                EXPECT_EQ(IsFloor(3, 4, who), 0) << c;
            }
        }
    }
}

// For asker 1, code 90 lets the player through only while pla->df is 1 and 91 only while it is -1,
// and df 0 is blocked by both; the other askers listed pass.
TEST_F(MapAccess, OneWayCellsBlockThePlayerUnlessItFacesTheirWay) {
    struct Case {
        int code, who, df, solid;
    } cases[] = {
        {90, 1, 1, 0}, {90, 1, -1, 1}, {90, 1, 0, 1}, {90, 2, -1, 0}, {90, 6, 0, 0},
        {91, 1, -1, 0}, {91, 1, 1, 1}, {91, 1, 0, 1}, {91, 2, 1, 0}, {91, 6, 1, 0}, {91, 3, 0, 0},
    };
    for (const auto& c : cases) {
        Put(1, 1, c.code);
        pla->df = c.df;
        EXPECT_EQ(IsSolid(1, 1, c.who, 0), c.solid) << c.code << " who " << c.who << " df " << c.df;
        EXPECT_EQ(IsFloor(1, 1, c.who), 1);
    }
}

// Code 78 blocks only a move in direction -1 and 80 only one in direction 1; 79 never blocks, and
// none of the three is floor.
TEST_F(MapAccess, SeesawsBlockOnlyTheMoveIntoTheirSlope) {
    struct Case {
        int code, dir, solid;
    } cases[] = {{78, -1, 1}, {78, 1, 0}, {78, 0, 0}, {78, 2, 0}, {80, 1, 1}, {80, -1, 0}, {80, 0, 0}, {79, -1, 0}, {79, 1, 0}};
    for (const auto& c : cases) {
        Put(1, 1, c.code);
        EXPECT_EQ(IsSolid(1, 1, 1, c.dir), c.solid) << c.code << " dir " << c.dir;
        EXPECT_EQ(IsFloor(1, 1, 1), 0);
    }
}

// With wdoor 0, code 9 blocks while dooropen is 0 and 10 while it is 1, except that asker 6 still
// meets 9; with wdoor 1, 10 blocks for askers 1 and 6 whatever dooropen holds.
TEST_F(MapAccess, TheTogglingPairFollowsTheDoorState) {
    // Which code of the pair blocks (and carries), by wdoor, dooropen and asker.
    struct Case {
        int wd, open, who, blocking;
    } cases[] = {
        {0, 0, 1, 9}, {0, 0, 2, 9}, {0, 0, 6, 9}, {0, 1, 1, 10}, {0, 1, 2, 10}, {0, 1, 0, 10},
        {0, 1, 6, 9}, {1, 0, 1, 10}, {1, 1, 1, 10}, {1, 0, 6, 10}, {1, 1, 6, 10},
    };
    for (const auto& c : cases) {
        wdoor = c.wd;
        dooropen = c.open;
        for (int code : {9, 10}) {
            Put(2, 2, code);
            const int want = code == c.blocking ? 1 : 0;
            EXPECT_EQ(IsSolid(2, 2, c.who, 0), want) << code << " w" << c.wd << " o" << c.open << " who " << c.who;
            EXPECT_EQ(IsFloor(2, 2, c.who), want) << code << " w" << c.wd << " o" << c.open << " who " << c.who;
        }
    }
}

// At (0, 0), codes 41 and 44 are floor for levang 0 to 19 and 161 to 199 but not at 20, 160 or
// 200. At (1, 0) the first cut moves from 20 to 12, and (0, 1) is not floor at 0, so the phase
// depends on the cell as well as on levang.
TEST_F(MapAccess, WalkwaysCarryDuringPartOfTheirCycle) {
    struct Case {
        int code, x, y, levang, floor;
    } cases[] = {
        {41, 0, 0, 0, 1},   {41, 0, 0, 19, 1},  {41, 0, 0, 161, 1}, {41, 0, 0, 199, 1}, {41, 0, 0, 20, 0},
        {41, 0, 0, 160, 0}, {41, 0, 0, 200, 0}, {41, 1, 0, 11, 1},  {41, 1, 0, 12, 0},  {41, 0, 1, 0, 0},
        {44, 0, 0, 19, 1},  {44, 0, 0, 161, 1}, {44, 0, 0, 20, 0},  {44, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Put(c.x, c.y, c.code);
        levang = c.levang;
        EXPECT_EQ(IsFloor(c.x, c.y, 1), c.floor) << c.code << " at " << c.x << "," << c.y << " levang " << c.levang;
        // The phase uses the wrapped cell, so a copy of the torus answers the same.
        EXPECT_EQ(IsFloor(c.x + MapW, c.y - MapH, 1), c.floor);
        EXPECT_EQ(IsSolid(c.x, c.y, 1, 0), 0);
        Put(c.x, c.y, 0);
    }
}

// On the 257 grid, (257, 5) reads (0, 5), row 257 + 257 * 3 wraps to 0, row 5 - 257 to 5, and
// column -258 to 256.
TEST_F(MapAccess, ThePlayersCellOffTheMapReadsTheWrappedCellInsideTheGrid) {
    // Cells just outside the level in every direction, as a player standing at
    // x = -1, x = MapW or a row past the map would ask for them.
    MapW = 257;
    MapH = 257;
    Put(256, 5, 2);
    Put(0, 5, 3);
    Put(5, 0, 16);
    EXPECT_EQ(IsAt(-1, 5), 2);
    EXPECT_EQ(IsAt(257, 5), 3);
    EXPECT_EQ(IsLadder(257, 5), 1);
    EXPECT_EQ(IsGrip(5, 257 + 257 * 3), 1);
    EXPECT_EQ(IsSolid(-1, 5 - 257, 1, -1), 1);
    EXPECT_EQ(IsFloor(-258, 5, 1), 1);
    // Any value at all stays inside the grid.
    for (int v : {INT32_MIN, INT32_MIN + 1, -70000, -1, 258, 259, 260, 70000, INT32_MAX}) {
        EXPECT_GE(WrapIndex(v, v), 0);
        EXPECT_LT(WrapIndex(v, v), MapIndex(257, 257));
        IsAt(v, v);
        IsFloor(v, ~v, 6);
        SetMapW(v, v, IsAtW(v, v));
    }
}

}  // namespace
