// The cell-change check: what the cell just left does, then the teleporter in
// the cell entered, then the new cell is recorded.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

void CellChange(yer& p) {}

}  // namespace hv
