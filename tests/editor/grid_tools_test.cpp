// The grid: painting and erasing, the pick, the box fill, the border beyond the
// level, and the draw categories of the markers.
#include <set>

#include "editor_fixture.h"

namespace {

using edtest::EditorTest;
using namespace hv;

constexpr int kE = 69, kQ = 81;

TEST_F(EditorTest, ButtonsPaintEraseOrEmptyTheHoveredCell) {
    struct Case {
        const char* what;
        bool left, right;
        int held;      // control held with the buttons (0 none)
        int expected;  // the cell after the stroke; it starts at 7
        int canBut;    // CanBut after the stroke
    };
    const Case cases[] = {
        {"left paints the drawing tile", true, false, 0, 2, 1},
        {"right empties", false, true, 0, 0, 1},
        {"both end empty", true, true, 0, 0, 1},
        {"the pick control holds both back", true, true, kE, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int cell = -1, canBut = -1, done = -1, released = -1;
        each = [&](int f) {
            if (f == 1) {
                Cell(5, 6) = 7;
                DidComplete = 1;
            }
            if (f == 5) {
                cell = Cell(5, 6);
                canBut = CanBut;
                done = DidComplete;
            }
            if (f == 9) released = CanBut;
        };
        Move(0, Mid(5), Mid(6));
        if (c.held) Press(2, c.held, 4);
        if (c.left) Down(2, 1);
        if (c.right) Down(2, 2);
        Up(6, 1);
        Up(6, 2);
        Run(10);
        EXPECT_EQ(cell, c.expected);
        EXPECT_EQ(canBut, c.canBut);
        EXPECT_EQ(done, c.held ? 1 : 0) << "a stroke withdraws Finish";
        EXPECT_EQ(released, 0);
        EXPECT_EQ(Cell(4, 6), 0) << "only the hovered cell is written";
    }
}

TEST_F(EditorTest, StrokeOntoTheBarWritesNothingThereAndCellsBeyondTheLevelNeverChange) {
    std::set<int> written;
    each = [&](int f) {
        if (f == 1) scrx = scry = -320;  // five border columns and rows in view
    };
    // A left drag over border cells, then down onto the bar.
    Move(2, 16, 16);
    Down(3, 1);
    Move(5, 100, 40);
    Move(7, 200, 900);
    Up(9, 1);
    Run(11);
    for (int y = 0; y <= 255; ++y)
        for (int x = 0; x <= 255; ++x)
            if (Cell(x, y) != 0) written.insert(y * 1000 + x);
    EXPECT_TRUE(written.empty());
}

TEST_F(EditorTest, BorderCellsShowAsHalfSeenWallsWithin140PixelsOfTheScreen) {
    Run(3);
    // On entry cells are 32 pixels: border cell (-4, 0) has its corner at -128 and
    // is drawn, (-5, 0) at -160 is not.
    auto walls = SheetDraws(1);
    auto at = [&](float cx, float cy) {
        for (const auto& d : walls)
            if (d.x == cx && d.y == cy) return d.alpha;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(at(-128 + 16, 16), 0.5f);
    EXPECT_FLOAT_EQ(at(16, -128 + 16), 0.5f);
    EXPECT_LT(at(-160 + 16, 16), 0) << "140 pixels off screen or more";
    EXPECT_LT(at(16, 16), 0) << "a level cell never shows the border";
}

TEST_F(EditorTest, ThePickWaitsForItsControlToBeSeenUpThenCopiesTheCell) {
    // A joystick button held through the opening stays held (a key would be
    // cleared), so it shows the latch: nothing is picked until it was let go.
    h->AddJoystick("Pad", 4, 3, false);
    ReadJoysticks();
    StickOn[1] = 1;
    KeyV[20 + 13] = 330;  // joystick 1, button 0
    auto button = [&](int f, bool down) {
        h->Script(base + f, {down ? pf::InputKind::JoyButtonDown : pf::InputKind::JoyButtonUp, 0, 0, 0, 0});
    };
    std::vector<int> tile;
    int title = 0;
    each = [&](int f) {
        if (f == 1) {
            Cell(3, 3) = 45;
            Cell(4, 3) = 0;
        }
        tile.push_back(DrawWith1);
        if (f == 14) title = showtitle;
    };
    Move(0, Mid(3), Mid(3));
    button(0, true);
    button(8, false);
    button(12, true);
    button(15, false);
    Move(16, Mid(4), Mid(3));
    button(18, true);  // an empty cell: the tile becomes 0
    button(20, false);
    Run(24);
    EXPECT_EQ(tile[6], 2);
    EXPECT_EQ(tile[13], 45);
    EXPECT_GT(title, 100);
    EXPECT_EQ(tile.back(), 0);
}

TEST_F(EditorTest, BoxFillSetsTheRectangleBetweenAnchorAndReleaseWhicheverWayItIsDragged) {
    struct Case {
        const char* what;
        int ax, ay, bx, by;
        int button;
        int expected;  // inside the rectangle; 5 was painted everywhere first
    };
    const Case cases[] = {
        {"down and right, left button", 2, 3, 6, 5, 1, 2},
        {"up and left, left button", 6, 5, 2, 3, 1, 2},
        {"right button empties", 6, 3, 2, 5, 2, 0},
        {"one cell", 4, 4, 4, 4, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        each = [&](int f) {
            if (f == 1)
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 10; ++x) Cell(x, y) = 5;
        };
        Press(2, kQ, 12);
        Move(2, Mid(c.ax), Mid(c.ay));
        Down(4, c.button);
        Move(6, Mid(c.bx), Mid(c.by));
        Up(9, c.button);
        Run(16);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= std::min(c.ax, c.bx) && x <= std::max(c.ax, c.bx) &&
                                    y >= std::min(c.ay, c.by) && y <= std::max(c.ay, c.by);
                EXPECT_EQ(Cell(x, y), inside ? c.expected : 5) << x << "," << y;
            }
    }
}

TEST_F(EditorTest, BoxDragShowsItsFourCornersAtHalfAlpha) {
    std::vector<pf::DrawCall> marks;
    each = [&](int f) {
        if (f == 9) marks = SheetDraws(255);
    };
    Press(2, kQ, 12);
    Move(2, Mid(2), Mid(3));
    Down(4, 1);
    Move(6, Mid(6), Mid(5));
    Up(11, 1);
    Run(14);
    std::set<std::pair<int, int>> corners;
    for (const auto& m : marks) {
        EXPECT_FLOAT_EQ(m.alpha, 0.5f);
        corners.insert({static_cast<int>(gametest::Left(m)), static_cast<int>(gametest::Top(m))});
    }
    const std::set<std::pair<int, int>> expected = {{64, 96}, {192, 96}, {64, 160}, {192, 160}};
    EXPECT_EQ(corners, expected);
}

TEST_F(EditorTest, MarkersSpillToTheNextDrawCategoryWhenTheBudgetIsNearlySpent) {
    struct Case {
        int max1, max2, max3;
        int category;
    };
    const int big = 1000000;
    const Case cases[] = {
        {big, big, big, 1},
        {4, big, big, 2},
        {4, 4, big, 3},
        {big, 4, big, 3},
        {big, big, 4, 1},  // the glow copies are measured against their own budget
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max1 << " " << c.max2 << " " << c.max3);
        int counts[4] = {};
        each = [&](int f) {
            if (f == 1) {
                DrawMax[1] = c.max1;
                DrawMax[2] = c.max2;
                DrawMax[3] = c.max3;
            }
            if (f == 3)
                for (int k = 1; k <= 3; ++k) counts[k] = DrawCount[k];
        };
        Move(0, Mid(3), Mid(3));
        Run(4);
        for (int k = 1; k <= 3; ++k) DrawMax[k] = big;
        EXPECT_EQ(counts[c.category], 1) << "the hover marker";
        for (int k = 2; k <= 3; ++k)
            if (k != c.category) EXPECT_EQ(counts[k], 0) << k;
    }
}

}  // namespace
