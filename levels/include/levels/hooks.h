// What the level loaders need from play, installed at start-up so that levels/
// never includes it. Every hook may be left empty: the call is then skipped. The
// framework's built-in pack names, high scores and comments, and the music that
// starts with every level, are called directly.
#pragma once
#include <functional>

namespace hv {

// Which play state a loader asks the game to reset (the game owns these globals).
enum class PlayReset {
    // GetMap, before it reads: spinrot 0, spinto 0, tute 1, tutetick 400,
    // kydown2 0, Switched 0, JetTime 0, LevelStart 0, LevelTook 37171650,
    // wpx 0, wpy 0, dooropen 0, wdoor 0, deadfor 0, levang 0, stripes -120;
    // particles, baddies and flames emptied.
    LevelLoad,
    // GetLevel: spinrot 0, spinto 0, LevelStart 0, LevelTook 37171650, wpx 0,
    // wpy 0; particles, baddies and flames emptied.
    EditorLoad,
    // GetThumb: LevelStart 0, LevelTook 37171650, wpx 0, wpy 0.
    Thumbnail,
};

struct LevelHooks {
    std::function<void(PlayReset)> resetPlay;
    // Append a mover of kind t at map cell (x, y) with direction or state d to
    // the end of baddies; every other field 0.
    std::function<void(int t, int x, int y, int d)> addMover;
    // Put every player record on map cell (x, y): ox, oy, stp, anim, show, dead
    // 0, d 1, scheme from Options[21], gfx the player image, hold 0..5 emptied;
    // lives and the ride fields kept.
    std::function<void(int x, int y)> resetPlayers;
    // Set the camera scrx, scry and its target aimx, aimy (world pixels).
    std::function<void(float scrx, float scry, float aimx, float aimy)> setCamera;
    // The editor's view scale `zoom`, used to centre its camera after a load.
    std::function<float()> viewZoom;
};
extern LevelHooks levelHooks;

}  // namespace hv
