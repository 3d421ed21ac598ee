// The developer's shortcut that completes a level from any cell.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

int ShortcutHeld(const yer& p) { return 0; }

}  // namespace hv
