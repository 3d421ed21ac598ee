// The one table of tile codes shared by level files, the editor and play.
#pragma once
#include <string>

namespace hv {

// Tile codes: the codes of level files and the editor (0..255) and the codes a
// cell of the play map takes, including the stages that only play reaches. The
// quoted names are the editor's names of the codes. Most file tiles play under
// their own code; the exit, keys and doors do not (see GetASCII).
enum TileCode : int {
    TilePlayExit = -1,          // the exit in play
    TileEmpty = 0,
    TileFloorBar = 1,           // "FloorBar"
    TileWall = 2,               // "Generic Wall"
    TileLadder = 3,             // "Ladder"
    TileSphere = 4,             // "Sphere"
    TileSpikesUp = 5,           // "Spikes, Up"
    TileSpikesDown = 6,         // "Spikes, Down"
    TileSpikesRight = 7,        // "Spikes, Right"
    TileSpikesLeft = 8,         // "Spikes, Left"
    TileSolidBlock = 9,         // "Solid Block": solid while the door state is 0
    TilePassableBlock = 10,     // "Passable Block": solid while the door state is 1
    TileMovableBlock = 11,      // "Movable Block"
    TileZiplineLeft = 12,       // "/ Zipline, Left"
    TileZiplineRight = 13,      // "\ Zipline, Right"
    TileDartsRight = 14,        // "Dart Thrower, Right"
    TileDartsLeft = 15,         // "Dart Thrower, Left"
    TileVines = 16,             // "Vines"
    TileCrumbling = 17,         // "Crumbling Platform"
    TileCrumbling1 = 18,        // its crumbling stages, in this order
    TileCrumbling2 = 19,
    TileCrumbling3 = 20,
    TileSmallVineLeft = 21,     // "Small Vine, Left"
    TileSwitch = 22,            // "Switch"
    TileSwitchPressed = 23,
    TileSmallVineRight = 24,    // "Small Vine, Right"
    TileBigSpring = 25,         // "Big Spring", at rest
    TileBigSpringRecoil1 = 26,  // recoil stages in this order; a launch enters at 26
    TileBigSpringRecoil2 = 27,
    TileBigSpringRecoil3 = 28,
    TileSmallSpring = 29,       // "Small Spring", at rest
    TileSmallSpringRecoil1 = 30,  // recoil stages in this order; a launch enters at 31
    TileSmallSpringRecoil2 = 31,
    TileSmallSpringRecoil3 = 32,
    TileLongPlunger = 33,       // "Long Plunger", released
    TileLongPlunger1 = 34,      // pressed stages; a press enters at 36 and counts down
    TileLongPlunger2 = 35,
    TileLongPlunger3 = 36,
    TileShortPlunger = 37,      // "Short Plunger", released
    TileShortPlunger1 = 38,     // pressed stages; a press enters at 40 and counts down
    TileShortPlunger2 = 39,
    TileShortPlunger3 = 40,
    TileWalkwayLeft = 41,       // "Walkway, Left"
    TileWalkwayRight = 44,      // "Walkway, Right"
    TileFlameRight = 45,        // "Flame Thrower, Right"
    TileFlameDown = 46,         // "Flame Thrower, Down"
    TileFlameLeft = 47,         // "Flame Thrower, Left"
    TileFlameUp = 48,           // "Flame Thrower, Up"
    TileKey = 49,               // every key in play; its colour -1..-6 is in MapT
    TileDoor = 50,              // every door in play; its colour -1..-6 is in MapT
    TileDropBlock = 51,         // "DropBlock": the loader makes a mover of it
    TileMine = 52,              // "Mine"
    TileMineFuse1 = 53,         // fuse stages in this order
    TileMineFuse2 = 54,
    TileMineFuse3 = 55,
    TilePassableWall = 56,      // "Passable Wall"; also the code a mine's fuse blows at
    TileMovableTNT = 57,        // "Movable TNT"
    TileTNTFuse1 = 58,          // fuse stages in this order
    TileTNTFuse2 = 59,
    TileTNTFuse3 = 60,
    TileIceyBar = 61,           // "Icey Bar"; also the code a TNT fuse blows at
    TileIceyWall = 62,          // "Icey Wall"
    TileMustSphere = 63,        // "Sphere, Must be collected"
    TileWallOpenTop = 64,       // a Generic Wall with no wall above, made by the loader
    TileTravelatorRight = 65,   // "Travelator, Right"; 66..68 are named "ERR 66".."ERR 68"
    TileTravelatorLeft = 69,    // "Travelator, Left"
    TilePopUpWall = 73,         // "Pop-up Wall", down
    TilePopUpRising1 = 74,      // rising stages in this order
    TilePopUpRising2 = 75,
    TilePopUpRisen = 76,
    TileJetpack = 77,           // "Jetpack"
    TileSeeSawSlash = 78,       // "SeeSaw /"
    TileSeeSawFlat = 79,        // "SeeSaw Flattened"
    TileSeeSawBackslash = 80,   // "SeeSaw \"
    TileTeleporter = 82,        // "Teleporter", ready
    TileTeleporterCool1 = 83,   // cool-down stages in this order; a use enters at 83
    TileTeleporterCool2 = 84,
    TileTeleporterCool3 = 85,
    TileTeleporterCool4 = 86,
    TileTeleporterCool5 = 87,
    TileTeleporterCool6 = 88,
    TileTeleporterCool7 = 89,   // counted as cooling, never reached
    TileOneWayRight = 90,       // "One Way, Right"
    TileOneWayLeft = 91,        // "One Way, Left"
    TileBat = 92,               // "Bat": the loader makes a mover of it
    TileJack = 93,              // "Jack": the loader makes a mover of it
    TileFlipUp = 94,            // "Flip Up"
    TileFlipDown = 95,          // "Flip Down"
    TileLadderPlunger = 97,     // "Ladder Plunger", released
    TileLadderPlunger1 = 98,    // pressed stages; a press enters at 100 and counts down
    TileLadderPlunger2 = 99,
    TileLadderPlunger3 = 100,
    TilePushupLadder = 101,     // "Pushup Ladder": the base
    TileLadderPiece1 = 102,     // grown pieces, then their retraction stages in order
    TileLadderPiece2 = 103,
    TileLadderPiece3 = 104,
    TileLadderPiece4 = 105,
    TileLadderPiece5 = 106,
    TileLadderPieceGone = 107,  // the last retraction stage: the piece disappears
    TileSprungSpike = 107,      // "Sprung Spike" (the same code)
    TileSprungSpike1 = 108,     // rising stages in this order, then Spikes, Up
    TileSprungSpike2 = 109,
    TileFastDartsRight = 239,   // "Fast Darts, Right"
    TileFastDartsLeft = 240,    // "Fast Darts, Left"
    TileKeyRed = 241,           // "Key, Red"; keys and doors alternate up to 252
    TileDoorRed = 242,          // "Door, Red"
    TileKeyOrange = 243,
    TileDoorOrange = 244,
    TileKeyGreen = 245,
    TileDoorGreen = 246,
    TileKeyCyan = 247,
    TileDoorCyan = 248,
    TileKeyBlue = 249,
    TileDoorBlue = 250,
    TileKeyPurple = 251,
    TileDoorPurple = 252,
    TileExit = 254,             // "Exit"
    TileStart = 255,            // "Ledgekid Starts Here": the loader records the start
};

// The kinds of mover (the `t` of a mover record). The level loader creates the
// last three from their tiles; throwers fire the first two.
enum MoverKind : int {
    MoverDart = 1,
    MoverFlame = 2,
    MoverDropBlock = 3,
    MoverBat = 4,
    MoverJack = 5,
};

// Fills the 71 file symbols of Bits; every call writes the same.
int GetBits();
// 1 when the code has a file symbol (code 0, the eraser, included).
int CanDraw(int code);
// The code's file symbol, empty for a code without one, "0" outside 0..255.
std::string EditorToAscii(int code);
// The last code 0..255 whose symbol equals ch, 0 when none does.
int EditorFromAscii(const std::string& ch);
// The name the editor shows for a code, empty for a code without one.
std::string EditorToName(int code);

// Play code and parameter of a file character (0 and 0 for "0", "B", "S" and
// anything that is no tile character); results in GetAsciiOut and GetAsciiT.
int GetASCII(const std::string& ch);
extern int GetAsciiOut;
extern int GetAsciiT;

}  // namespace hv
