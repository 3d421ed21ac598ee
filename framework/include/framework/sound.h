// Sound effects on a ring of channel slots 20..255, and the title music channel.
#pragma once
#include <functional>

namespace hv {

// Sound effects by number: sfx[id] is loaded from the game folder's file "id"
// in three digits + ".wav". Effect 1 and 31..200 are loaded but never played.
enum SoundEffect : int {
    SfxStep = 2,           // footstep on plain ground
    SfxJump = 3,           // jump take-off
    SfxSphere = 4,         // a sphere picked up
    SfxClimb = 5,          // a climbing step
    SfxDeath = 6,          // the player dies
    SfxLand = 7,           // a cell of the drop-in landed; a step along a grip
    SfxPush = 8,           // pushing or pulling a block
    SfxClick = 9,          // switch, plunger and its ticks, seesaw, Pushup Ladder
    SfxDoors = 10,         // the door state changed
    SfxZipline = 11,       // sliding down a zipline
    SfxBigSpring = 12,     // a Big Spring launches
    SfxSmallSpring = 13,   // a Small Spring launches
    SfxDartShot = 14,      // a dart thrower fires
    SfxDartHit = 15,       // a dart bursts on a wall
    SfxPickUp = 16,        // a key or a jetpack picked up
    SfxUnlock = 17,        // a door opened with a key
    SfxFlameShot = 18,     // a flame thrower fires
    SfxBlockLand = 19,     // a falling block came to rest
    SfxExit = 20,          // the player reached the exit
    SfxFuse = 21,          // a fuse lit or burning down
    SfxBlast = 22,         // a mine or TNT blows
    SfxIntroIn = 23,       // the level intro's stripes come in
    SfxIntroOut = 24,      // the level intro's stripes go out
    SfxIceStep = 25,       // footstep on ice
    SfxJetStart = 26,      // a jetpack started
    SfxJetEnd = 27,        // a jetpack ran out
    SfxWarp = 28,          // teleporter and the flip
    SfxUnlocked = 29,      // the exit opens: the last must-collect sphere; the intro's "Unlocked"
    SfxMenu = 30,          // the title screen's moves
};
// The effects the game plays, first to last: the data tree ships these, and one
// that is missing is named in the log. The other numbers are loaded if present.
constexpr int kFirstPlayedSfx = SfxStep;
constexpr int kLastPlayedSfx = SfxMenu;

// The effect slot used last; the first effect after start takes slot 21.
extern int LChan;

// Told of every effect that PlaySFX starts, with the arguments it was given (the
// play traces' sound column). Empty in the game.
extern std::function<void(int id, float rate, float volume, float pan)> effectStarted;

// Plays sfx[id] once; nothing when sounds are muted or the effect is not loaded.
int PlaySFX(int id, float rate = 1, float volume = 1, float pan = 0);
// Starts the title music on a fresh MusicChannel; nothing when music is muted.
int PlayMusic(int sound);

}  // namespace hv
