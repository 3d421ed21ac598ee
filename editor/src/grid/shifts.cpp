// Moving the whole level one cell up, left, right or down; what leaves one edge of
// the 251 x 251 grid comes back at the other, so nothing is lost.
#include "editor/loop.h"
#include "framework/input_codes.h"
#include "framework/maps.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kLast = 250;
constexpr int kShiftRepeat = 2;  // frames between shifts of a held control

int& Cell(int x, int y) { return LevEd[MapIndex(x, y)]; }

void ShiftUp() {
    for (int x = 0; x <= kLast; ++x) {
        const int held = Cell(x, 0);
        for (int y = 0; y < kLast; ++y) Cell(x, y) = Cell(x, y + 1);
        Cell(x, kLast) = held;
    }
}

void ShiftLeft() {
    for (int y = 0; y <= kLast; ++y) {
        const int held = Cell(0, y);
        for (int x = 0; x < kLast; ++x) Cell(x, y) = Cell(x + 1, y);
        Cell(kLast, y) = held;
    }
}

void ShiftRight() {
    for (int y = 0; y <= kLast; ++y) {
        const int held = Cell(kLast, y);
        for (int x = kLast; x >= 1; --x) Cell(x, y) = Cell(x - 1, y);
        Cell(0, y) = held;
    }
}

void ShiftDown() {
    for (int x = 0; x <= kLast; ++x) {
        const int held = Cell(x, kLast);
        for (int y = kLast; y >= 1; --y) Cell(x, y) = Cell(x, y - 1);
        Cell(x, 0) = held;
    }
}

}  // namespace

void LevelShifts() {
    // The play controls move the level; the first active one in this order wins; the others find the timer set.
    static constexpr struct {
        int action;
        void (*shift)();
    } kShifts[] = {{ActUp, ShiftUp}, {ActLeft, ShiftLeft}, {ActRight, ShiftRight}, {ActDown, ShiftDown}};
    for (const auto& s : kShifts) {
        if (PlayKey(s.action, SetPlay) && ed.StepDelay == 0) {
            ed.StepDelay = kShiftRepeat;
            s.shift();
        }
    }
}

}  // namespace hv
