// What the player's cell does: leaving and entering cells, pick-ups, doors,
// hazards beside the player and the flip. Only the files of cells/ include this
// header (and the tests).
#pragma once

namespace hv {

struct yer;

// Per level: the player's cell as the leave-cell rules last saw it (the raw
// numbers of the player record, never wrapped).
extern int wpx, wpy;

void ResetCellsForLevel();

// cells.cpp: the player's run ends here: `dead` set, the music stopped, the
// sound played. Every death and the exit go through it.
void EndAttempt(yer& p, int dead, int sfx);
// cells.cpp: the one place the cells stop the music.
void StopMusic();

// leave.cpp: the cell-change check: leave events on (wpx, wpy), the teleporter
// on the cell entered, then the new cell recorded.
void CellChange(yer& p);
// teleport.cpp: the teleporter entered at the player's cell; FindTeleporter
// returns 1 and the cell of the next ready teleporter in scan order, 0 when
// there is none.
void TeleportArrival(yer& p);
int FindTeleporter(int x, int y, int& tx, int& ty);

// triggers.cpp: the touched-cell handlers that are no pick-up or hazard.
void PressSwitch(int x, int y, int code);
void FlipUp(int code);
void ExitCell(yer& p, int code);
void RideStarts(yer& p, int code);     // ziplines, small vines, springs
void PressPlunger(int x, int y, int code);
void FlattenSeeSaw(int x, int y, int code);

// pickups.cpp: spheres, must-collect spheres, keys and jetpacks taken from the
// cell (x, y); and the burst a door breaks into.
void TakeSphere(yer& p, int x, int y, int code);
void TakeMustSphere(yer& p, int x, int y, int code);
void TakeKey(yer& p, int x, int y, int code);
void TakeJetpack(yer& p, int x, int y, int code);
void DoorBurst(int x, int y, int colour);

// doors.cpp: doors beside the player toward a held control.
void DoorsBeside(yer& p);

// hazards.cpp: the deaths in the player's own cell and what the player lights
// beside it.
void SpikesCell(yer& p, int code);  // codes 5..8 kill
void CrushCell(yer& p, int code);   // a block or TNT in the player's cell kills
void ArmMinesBeside(yer& p);        // mines in the four neighbours arm
void LightTNTBelow(yer& p);         // TNT under an idle player is lit
// shortcut.cpp: 1 while the developer's three-key shortcut is held:
// pf::KEY_LCONTROL, pf::KEY_LSHIFT and pf::KEY_END, in the order asked.
extern const int ShortcutKeys[3];
int ShortcutHeld(const yer& p);
// crumble.cpp: the platform under the player wears away.
void CrumbleBelow(yer& p);

}  // namespace hv
