// Pick-ups: spheres score, keys and jetpacks fill the inventory; each breaks
// into a burst of pieces.
#include "cells/cells.h"

#include "game/records.h"

namespace hv {

void TakeSphere(yer& p, int x, int y, int code) {}
void TakeMustSphere(yer& p, int x, int y, int code) {}
void TakeKey(yer& p, int x, int y, int code) {}
void TakeJetpack(yer& p, int x, int y, int code) {}
void DoorBurst(int x, int y, int colour) {}

}  // namespace hv
