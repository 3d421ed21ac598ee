// The editor's hit test for buttons, slots, fields and rows.
#pragma once
#include "framework/globals.h"

namespace hv {

// The pointer as fps sampled it lies strictly between left and right and between
// top and bottom: a box's edges count as outside.
inline bool PointerInside(int left, int top, int right, int bottom) {
    return static_cast<float>(left) < mx && mx < static_cast<float>(right) && static_cast<float>(top) < my &&
           my < static_cast<float>(bottom);
}

}  // namespace hv
