// The one-idea sweep: a level played by a careless player, one script per idea
// (hold a direction, walk and jump, stand and jump, a diagonal, back and forth),
// each held to for the whole level. A level is solved, not walked, when no script
// reaches its exit before its par runs out.
//
//   tr::Options o;
//   o.tree = HOPVANE_TREE_DIR;
//   o.packFile = "data/levels/Tamsk - Tangle.lev";
//   o.level = 2;
//   tr::Session session(o);
//   const tr::SweepResult r = tr::Sweep(session, o);
//   for (const tr::SweepRun& run : r.runs) if (r.Caught(run)) ...
#pragma once
#include <string>
#include <vector>

#include "trace/trace.h"

namespace hv::trace {

struct Script {
    std::string name;             // what the player does, e.g. "jump-walk right every 30"
    std::vector<InputRun> input;  // from the first frame in which the player can act
};

// The scripts, each `frames` frames long.
std::vector<Script> CarelessScripts(int frames);

enum class SweepEnd { Exit, LifeLost, ParOut };

struct SweepRun {
    std::string script;
    SweepEnd end = SweepEnd::ParOut;
    int clock = 0;  // the par clock in the run's last frame
    int frame = 0;  // the run's last frame, as a trace counts them
};

struct SweepResult {
    std::string pack;  // the pack's name
    int level = 0;     // play number
    std::string title;
    int par = 0;
    int from = 0;  // the first frame in which the player can act; every script starts there
    std::vector<SweepRun> runs;  // in the order of CarelessScripts

    // The run reaches the exit before the par runs out.
    bool Caught(const SweepRun& run) const { return run.end == SweepEnd::Exit && run.clock <= par; }
};

// One line on a run: "jump-walk right every 30 reaches the exit at frame 412,
// par 900 (trace frame 530)"; frames of the par clock, the trace's in brackets.
std::string Describe(const SweepResult& result, const SweepRun& run);

// The play of the level `options` start at, with no controls, up to the first
// frame in which the player can act (its last frame). Throws Error for a level
// that never lands.
Result Landing(Session& session, const Options& options);

// Plays every script on the level `options` start at, in the session (whose tree
// and pack `options` name). Each run stops at the exit, at the first life lost
// (the level starts again, and the script's idea no longer lines up with it) or
// once the par has run out. Throws Error for a level without a par. The scripts
// share the frames in which their inputs agree (the wait for the landing above
// all), played once (Session::PlayShared); with `shareFrames` false each is
// played on its own from the start-up instead, the same runs at a higher cost.
SweepResult Sweep(Session& session, const Options& options, bool shareFrames = true);

}  // namespace hv::trace
