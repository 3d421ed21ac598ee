// Random wandering: seeded walks of a player who tries things without a plan,
// each a string of short segments of one input. A level that many walks finish is
// won by wandering, whatever its idea.
//
//   tr::Options o;
//   o.tree = HOPVANE_TREE_DIR;
//   o.packFile = "data/levels/Tamsk - Tangle.lev";
//   o.level = 4;
//   tr::Session session(o);
//   const tr::WanderResult r = tr::Wander(session, o, 120, 1);
//   // r.reached of r.walks walks reached the exit
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace hv::trace {

// One walk of `frames` frames: segments of 10 to 90 frames, each holding one of
// nothing, a direction, a direction with Hold, Up or Down, or Up or Down with a
// direction; a segment that walks starts with an 8-frame jump the way it walks
// now and then. Even-numbered walks favour Left, odd ones Right. The same seed and
// walk number give the same walk on every machine.
std::vector<InputRun> WanderWalk(uint32_t seed, int walk, int frames);

struct WanderResult {
    std::string pack;  // the pack's name
    int level = 0;     // play number
    std::string title;
    int from = 0;       // the first frame in which the player can act; every walk starts there
    int walks = 0;
    int reached = 0;            // walks that reached the exit
    std::vector<int> exitAt;    // per walk: frames walked until the exit, or 0
};

// Frames a walk lasts from the first frame in which the player can act.
constexpr int kWanderFrames = 1800;

// Plays `walks` walks of `seed` on the level `options` start at, in the session
// (whose tree and pack `options` name), each stopped at the exit.
WanderResult Wander(Session& session, const Options& options, int walks, uint32_t seed,
                    int frames = kWanderFrames);

}  // namespace hv::trace
