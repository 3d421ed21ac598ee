#include "game/map.h"

#include <cmath>
#include <cstdint>

#include "framework/maps.h"
#include "game/records.h"
#include "game/state.h"

namespace hv {

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// Walkways bear weight while |sin| of their phase is below a third.
bool WalkwayFloor(int x, int y, int sign) {
    const int64_t s = int64_t{x} * 8 + int64_t{y} * 32 + sign * int64_t{levang};
    const double a = static_cast<double>(s % 360);
    return 40.0 + std::fabs(3.0 * std::sin(a * kDegrees)) < 41.0;
}

// The code of the toggling pair (9 Solid Block, 10 Passable Block) that blocks.
// Movable blocks ask during the tile logic pass and go by the previous frame's
// complete state alone.
int SolidOfPair(int who) {
    if (who == 6) return 9 + wdoor;
    return 9 + (wdoor != 0 ? wdoor : dooropen);
}

int Facing() { return pla ? pla->df : 0; }

}  // namespace

int WrapCoord(int x, int size) {
    if (size < 1) return 0;
    int r = x % size;
    if (r < 0) r += size;
    return r;
}

int WrapIndex(int x, int y) { return MapIndex(WrapCoord(x, MapW), WrapCoord(y, MapH)); }

int IsAt(int x, int y, int) { return Map[WrapIndex(x, y)]; }
int IsAtW(int x, int y, int) { return MapWas[WrapIndex(x, y)]; }
int IsAtT(int x, int y, int) { return MapT[WrapIndex(x, y)]; }

int SetMap(int x, int y, int code, int t) {
    const int i = WrapIndex(x, y);
    Map[i] = code;
    if (t != NoTimer) MapT[i] = t;
    return 0;
}

int SetMapW(int x, int y, int code) {
    MapWas[WrapIndex(x, y)] = code;
    return 0;
}

int IsLadder(int x, int y, int) {
    const int c = IsAt(x, y);
    return c == 3 || (c > 101 && c < 104) ? 1 : 0;
}

int IsGrip(int x, int y, int) {
    const int c = IsAt(x, y);
    return c == 16 || c == 1 ? 1 : 0;
}

int IsGrip2(int x, int y, int) {
    const int c = IsAt(x, y);
    return c == 21 || c == 24 ? 1 : 0;
}

int IsSolid(int x, int y, int who, int dir) {
    const int c = IsAt(x, y);
    switch (c) {
        case 2: case 11: case 14: case 15: case 45: case 46: case 47: case 48: case 50:
        case 52: case 53: case 54: case 55: case 57: case 58: case 59: case 60: case 62:
        case 64: case 76: case 239: case 240:
            return 1;
        case 90:
            return who == 1 && Facing() != 1 ? 1 : 0;
        case 91:
            return who == 1 && Facing() != -1 ? 1 : 0;
        case 78:
            return dir == -1 ? 1 : 0;
        case 80:
            return dir == 1 ? 1 : 0;
        default:
            break;
    }
    return c == SolidOfPair(who) ? 1 : 0;
}

int IsFloor(int x, int y, int who) {
    const int wx = WrapCoord(x, MapW), wy = WrapCoord(y, MapH);
    const int c = Map[MapIndex(wx, wy)];
    switch (c) {
        case 1: case 2: case 11: case 14: case 15: case 17: case 18: case 19: case 20:
        case 45: case 46: case 47: case 48: case 50: case 52: case 53: case 54: case 55:
        case 57: case 58: case 59: case 60: case 61: case 62: case 64: case 65: case 69:
        case 76: case 90: case 91: case 239: case 240:
            return 1;
        case 41:
            return WalkwayFloor(wx, wy, 1) ? 1 : 0;
        case 44:
            return WalkwayFloor(wx, wy, -1) ? 1 : 0;
        default:
            break;
    }
    return c == SolidOfPair(who) ? 1 : 0;
}

void Unlock(int x, int y) {}

void RotLev() {}

}  // namespace hv
