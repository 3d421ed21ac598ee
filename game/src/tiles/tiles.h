// The families of the tile logic sweep. Each rule works on the visited cell
// (x, y) by its grid index, and reaches any other cell through the map wrap.
// Each file owns the flags that it alone uses.
#pragma once

namespace hv {

// Play-only state codes of the timed tiles, beside their rest codes.
namespace tc {
constexpr int Switch = 22, SwitchDown = 23;
constexpr int BigSpring = 25, BigSpring1 = 26, BigSpring3 = 28;
constexpr int SmallSpring = 29, SmallSpring1 = 30, SmallSpring3 = 32;
constexpr int LongPlunger = 33, LongPlungerLast = 34, LongPlungerDown = 36;
constexpr int ShortPlunger = 37, ShortPlungerLast = 38, ShortPlungerDown = 40;
constexpr int MovableBlock = 11;
constexpr int Mine = 52, MineFuse1 = 53, MineFuse3 = 55, MineBlown = 56;
constexpr int Tnt = 57, TntFuse1 = 58, TntFuse3 = 60, TntBlown = 61;
constexpr int PassableWall = 56, IceyBar = 61;
constexpr int MustSphere = 63;
constexpr int TravelRight = 65, TravelLeft = 69;
constexpr int PopupWall = 73, PopupRise1 = 74, PopupRise2 = 75, PopupRisen = 76;
constexpr int Teleporter = 82, TeleCool1 = 83, TeleCoolLast = 88, TeleCoolEnd = 89;
constexpr int LadderPlunger = 97, LadderPlungerLast = 98, LadderPlungerDown = 100;
constexpr int PushupLadder = 101, LadderPiece = 102, LadderFolded = 107;
constexpr int SprungSpike = 107, SpikeRise1 = 108, SpikeRise2 = 109;
constexpr int SpikesUp = 5;
constexpr int DartRight = 14, DartLeft = 15, FastDartRight = 239, FastDartLeft = 240;
constexpr int FlameRight = 45, FlameDown = 46, FlameLeft = 47, FlameUp = 48;
}  // namespace tc

// switches.cpp
void SwitchRelease(int cell);

// springs.cpp
void SpringRecoil(int cell);

// teleporters.cpp
void TeleporterSparkles(int x, int y, int cell);
void TeleporterCooldown(int cell);

// mines_tnt.cpp: the fuses of armed Mines and lit TNT.
void FuseStep(int x, int y, int cell);

// blast.cpp: the blast at the end of a fuse (BangHere, its one-cell break, is
// declared with the map's actions).
void Blast(int x, int y);

// plungers.cpp: Long and Short Plungers, the door flips, and the ticks of all
// three plungers.
void PlungerRules(int cell);
void PlungerTicks(int cell);

// ladders.cpp: the Ladder Plunger and the Pushup Ladders it raises.
void LadderSweepStart();
void LadderPlungerRule(int cell);
void PushupLadderRules(int x, int y, int cell);
void ResetLadderFlags();
extern int ladderpress;  // a pressed Ladder Plunger met in this sweep
extern int ladderrise;   // ladderpress of the sweep before: ladders grow while 1

// popup_walls.cpp. RiseStep: a cell rising from first to second to risen,
// two frames a stage, used by the Sprung Spike too.
void RiseStep(int cell, int first, int second, int risen);
void PopupWallRule(int cell);

// sprung_spikes.cpp
void SprungSpikeRule(int cell);

// throwers.cpp: darts and flame jets on their beat.
void Throwers(int x, int y, int cell);

}  // namespace hv
