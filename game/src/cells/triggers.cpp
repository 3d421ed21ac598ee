// The touched-cell handlers that press, launch or end: switches, the flip tile,
// the exit, ziplines, small vines, springs, plungers and seesaws.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

void PressSwitch(int x, int y, int code) {}
void FlipUp(int code) {}
void ExitCell(yer& p, int code) {}
void RideStarts(yer& p, int code) {}
void PressPlunger(int x, int y, int code) {}
void FlattenSeeSaw(int x, int y, int code) {}

}  // namespace hv
