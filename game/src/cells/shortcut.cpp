// The developer's shortcut that completes a level from any cell: Left Ctrl,
// Left Shift and End held together. No control binds them by default, and a
// player would have to hold all three at once.
#include "cells/cells.h"

#include "game/records.h"
#include "platform/input.h"

namespace hv {

const int ShortcutKeys[3] = {pf::KEY_LCONTROL, pf::KEY_LSHIFT, pf::KEY_END};

int ShortcutHeld(const yer&) {
    for (int key : ShortcutKeys)
        if (!pf::KeyDown(key)) return 0;
    return 1;
}

}  // namespace hv
