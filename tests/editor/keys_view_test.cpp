// Stepping the drawing tile, the key-repeat timer, the level shifts, panning and
// the zoom presets.
#include "editor_fixture.h"

namespace {

using edtest::EditorTest;
using namespace hv;

// Key codes bound in the fixture: Z and X step the drawing tile back and forward, and W is one of
// the four scroll controls.
constexpr int kZ = 90, kX = 88, kW = 87;
// The arrow keys, which shift the whole level by one cell.
constexpr int kUp = 38, kLeft = 37, kRight = 39, kDown = 40;

TEST_F(EditorTest, TileStepsGoToTheNearestPlaceableCodeWrappingThroughEmpty) {
    struct Case {
        int from, back, forward;
    };
    // Each case is a start tile with where Z and X take it. Codes that cannot be placed are
    // skipped: from 17, back lands on 16 and forward jumps to 21. Empty sits at both ends, so 0
    // steps back to 255 and 255 steps forward to 0.
    const Case cases[] = {{0, 255, 1},     {2, 1, 3},       {17, 16, 21},    {107, 101, 239},
                          {239, 107, 240}, {252, 251, 254}, {254, 252, 255}, {255, 254, 0}};
    for (const auto& c : cases) {
        for (int key : {kZ, kX}) {
            SCOPED_TRACE(testing::Message() << c.from << (key == kZ ? " back" : " forward"));
            int after = -1;
            // The tile is set in frame 1, the key goes down in frame 2, and the result is read in
            // frame 4, after the step has landed.
            each = [&](int f) {
                if (f == 1) DrawWith1 = c.from;
                if (f == 4) after = DrawWith1;
            };
            Press(2, key);
            Run(5);
            EXPECT_EQ(after, key == kZ ? c.back : c.forward);
        }
    }
}

TEST_F(EditorTest, AHeldStepKeyStepsAtOnceThenEveryTenFrames) {
    std::vector<int> tile;
    each = [&](int f) { tile.push_back(DrawWith1); };
    Press(2, kX, 25);  // held through frame 26
    Run(30);
    // tile[f] is the tile after frame f.
    std::vector<int> steps;
    // Records each frame where the tile differs from the frame before. The first step comes in the
    // frame the key goes down, then one every ten frames while it is held. Three forward steps
    // take the opening tile 2 to 5.
    for (size_t f = 1; f < tile.size(); ++f)
        if (tile[f] != tile[f - 1]) steps.push_back(static_cast<int>(f));
    EXPECT_EQ(steps, (std::vector<int>{2, 12, 22}));
    EXPECT_EQ(tile.back(), 5);
}

TEST_F(EditorTest, TappedStepKeysStepOnEveryPress) {
    int after = 0;
    each = [&](int f) { after = DrawWith1; };
    // Four separate taps, two frames apart, each step once with no repeat delay, so 2 becomes 6.
    for (int f : {2, 4, 6, 8}) Press(f, kX);
    Run(10);
    EXPECT_EQ(after, 6);
}

TEST_F(EditorTest, TheWheelStepsOnceAFrameAndNotForMovementBeforeTheEditorOpened) {
    // Three notches up on an earlier screen.
    h->Script(h->Frames(), {pf::InputKind::Wheel, 0, 3, 0});
    // The wheel is read once here, before the editor opens. The opening frames must not turn that
    // earlier movement into a step.
    pf::MouseZ();
    std::vector<int> tile;
    each = [&](int f) { tile.push_back(DrawWith1); };
    Wheel(3, 4);   // several notches in one frame: one step forward
    Wheel(6, -1);  // one back
    Run(9);
    EXPECT_EQ(tile[2], 2) << "no step for the earlier movement";
    EXPECT_EQ(tile[3], 3);
    EXPECT_EQ(tile[6], 2);
}

TEST_F(EditorTest, StepKeysDoNothingWhileATextFieldIsInEdit) {
    int during = 0, delay = 0;
    each = [&](int f) {
        // With a text field in edit, neither the held X nor the wheel notch in frame 3 may step
        // the tile or start the repeat timer.
        if (f == 1) StringEdit = 1;
        if (f == 6) {
            during = DrawWith1;
            delay = ed.StepDelay;
            StringEdit = 0;
        }
    };
    Press(2, kX, 2);
    Wheel(3, 1);
    Run(8);
    EXPECT_EQ(during, 2);
    EXPECT_EQ(delay, 99);
}

// A marked grid: each cell of the first two rows and columns and of the far edges
// holds a code of its own, so every move shows.
void MarkEdges() {
    // Row 0, column 0, row 250 and column 250 each cycle through their own run of codes, so a
    // shift that wraps from one edge to the other shows up as a mismatch. Cell (7, 9) holds 44 as
    // a single marker.
    for (int k = 0; k <= 250; ++k) {
        LevEd[MapIndex(k, 0)] = 1 + k % 7;
        LevEd[MapIndex(0, k)] = 10 + k % 5;
        LevEd[MapIndex(k, 250)] = 20 + k % 3;
        LevEd[MapIndex(250, k)] = 30 + k % 11;
    }
    LevEd[MapIndex(7, 9)] = 44;
}

// Copies LevEd up to the index of (0, 256), which holds every cell the shift test reads, including
// column 251 and row 255.
std::vector<int> Grid() { return std::vector<int>(LevEd, LevEd + MapIndex(0, 256)); }

TEST_F(EditorTest, ShiftsMoveEveryCellOneStepWithWrapAndOppositeShiftsUndoThem) {
    struct Case {
        int key;
        int dx, dy;
    };
    const Case cases[] = {{kUp, 0, -1}, {kLeft, -1, 0}, {kRight, 1, 0}, {kDown, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<int> before, after;
        each = [&](int f) {
            if (f == 1) {
                MarkEdges();
                before = Grid();
            }
            if (f == 4) after = Grid();
        };
        Press(2, c.key);
        Run(5);
        for (int y = 0; y <= 250; ++y)
            for (int x = 0; x <= 250; ++x) {
                // Finds the cell that moved into (x, y). The level wraps at 251 cells. For Right,
                // dx is 1, so x 0 takes from (0 - 1 + 251) % 251 = 250 and the far column wraps to
                // the near edge.
                const int fx = (x - c.dx + 251) % 251, fy = (y - c.dy + 251) % 251;
                ASSERT_EQ(after[MapIndex(x, y)], before[MapIndex(fx, fy)]) << x << "," << y;
            }
        for (int k = 0; k <= 255; ++k) {
            // Column 251 and row 255 lie outside the 251 by 251 level, so they stay empty after
            // any shift.
            EXPECT_EQ(after[MapIndex(251, k)], 0);
            EXPECT_EQ(after[MapIndex(k, 255)], 0);
        }
    }
    std::vector<int> before, after;
    each = [&](int f) {
        if (f == 1) {
            MarkEdges();
            before = Grid();
        }
        if (f == 10) after = Grid();
    };
    // The four shifts, two frames apart, cancel in pairs, so the grid must come back unchanged.
    Press(2, kUp);
    Press(4, kDown);
    Press(6, kLeft);
    Press(8, kRight);
    Run(11);
    EXPECT_EQ(after, before);
}

TEST_F(EditorTest, AHeldShiftRepeatsEverySecondFrameAndAnEarlierControlHoldsBackTheLater) {
    std::vector<int> at;  // where the marked cell is after each frame
    each = [&](int f) {
        if (f == 1) LevEd[MapIndex(7, 9)] = 44;
        // Each position is packed as x * 1000 + y. Down is ignored while Right is held, so only x
        // changes: 7 becomes 8, 9 and then 10.
        for (int x = 0; x <= 250; ++x)
            for (int y = 0; y <= 250; ++y)
                if (LevEd[MapIndex(x, y)] == 44) at.push_back(x * 1000 + y);
    };
    Press(2, kRight, 5);  // frames 2..6
    Press(2, kDown, 5);   // held too, but Right comes first
    Run(9);
    // at[f] after frame f: shifts in frames 2, 4, 6.
    EXPECT_EQ(at[2], 8 * 1000 + 9);
    EXPECT_EQ(at[3], 8 * 1000 + 9);
    EXPECT_EQ(at[4], 9 * 1000 + 9);
    EXPECT_EQ(at[6], 10 * 1000 + 9);
    EXPECT_EQ(at.back(), 10 * 1000 + 9);
}

TEST_F(EditorTest, AStepBetweenShiftsPutsTheNextShiftNineFramesLater) {
    std::vector<int> col;
    each = [&](int f) {
        if (f == 1) LevEd[MapIndex(7, 9)] = 44;
        for (int x = 0; x <= 250; ++x)
            if (LevEd[MapIndex(x, 9)] == 44) col.push_back(x);
    };
    // The step and the shift go down in the same frame. The step blocks shifting until frame 11,
    // and after that the shift repeats every second frame: column 8 in frame 11 and 9 in frame 13.
    Press(2, kX);
    Press(2, kRight, 12);  // pressed with the step: no shift until frame 11
    Run(16);
    EXPECT_EQ(col[10], 7);
    EXPECT_EQ(col[11], 8);
    EXPECT_EQ(col[12], 8);
    EXPECT_EQ(col[13], 9);
}

TEST_F(EditorTest, MiddleDragMovesTheViewOneAndAHalfTimesThePointer) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    each = [&](int f) {
        if (f == 5) {
            x1 = scrx;
            y1 = scry;
        }
        if (f == 7) {
            x2 = scrx;
            y2 = scry;
        }
    };
    Move(0, 100, 100);
    Down(2, 3);
    // The pointer moves (+10, -4) with the middle button down, and the view moves against it to
    // scrx -30 and scry 12. The later frames without movement leave both values alone.
    Move(3, 110, 96);
    Up(8, 3);
    Run(9);
    EXPECT_FLOAT_EQ(x1, -30);
    EXPECT_FLOAT_EQ(y1, 12);
    EXPECT_FLOAT_EQ(x2, -30) << "a resting pointer moves nothing";
    EXPECT_FLOAT_EQ(y2, 12);
}

TEST_F(EditorTest, ScrollControlsMoveHalfACellAFrameAtAnyZoom) {
    float y = 0;
    each = [&](int f) {
        // The view scrolls 32 units a frame whatever the zoom: 60 frames of W give -1920, even
        // with zoom set to 0.0625 first.
        if (f == 1) zoom = 0.0625f;
        if (f == 62) y = scry;
    };
    Press(2, kW, 60);
    Run(63);
    EXPECT_FLOAT_EQ(y, -1920);
}

TEST_F(EditorTest, ZoomPresetsCentreTheLastHoveredCellAndMoveThePointerThere) {
    struct Case {
        int key;
        float zoom, scrx, scry;
    };
    // 1280 x 960, cell (10, 12) hovered last.
    const Case cases[] = {{53, 1, 32, 320}, {49, 0.0625f, 672 - 10240, 800 - 7680}, {51, 0.25f, 672 - 2560, 800 - 1920}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        float z = 0, sx = 0, sy = 0, px = 0, py = 0;
        each = [&](int f) {
            if (f == 6) {
                z = zoom;
                sx = scrx;
                sy = scry;
                px = mx;
                py = my;
            }
        };
        Move(0, 330, 390);
        Move(2, 1000, 900);  // over the bar: the last hovered cell stays
        Press(4, c.key);
        Run(7);
        EXPECT_FLOAT_EQ(z, c.zoom);
        EXPECT_FLOAT_EQ(sx, c.scrx);
        EXPECT_FLOAT_EQ(sy, c.scry);
        EXPECT_FLOAT_EQ(px, 640);
        EXPECT_FLOAT_EQ(py, 480);
    }
}

TEST_F(EditorTest, DigitsTypedIntoATextFieldNeverReachTheZoomPresets) {
    float z = 0;
    each = [&](int f) {
        if (f == 1) StringEdit = 2;
        if (f == 5) StringEdit = 0;
        if (f == 8) z = zoom;
    };
    // The digit 5 goes to the author field, so the zoom keeps its opening value of 0.5.
    Press(3, 53);
    Run(9);
    EXPECT_FLOAT_EQ(z, 0.5f);
}

}  // namespace
