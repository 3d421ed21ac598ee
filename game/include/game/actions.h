// The map's actions that phases in several files call, each with its file.
#pragma once

namespace hv {

// blasts.cpp: breaks a solid cell into debris (mine and TNT blasts).
int BangHere(int x, int y);
// cells/doors.cpp: opens a door with a key of its colour (the player's push
// into a door).
void Unlock(int x, int y);
// cells/flip.cpp: turns the map, the player and the movers upside down.
void RotLev();

}  // namespace hv
