// The one-idea sweep: the careless player's scripts and their runs on one level.
#include "trace/sweep.h"

#include <algorithm>

#include "framework/maps.h"
#include "game/records.h"

namespace hv::trace {

namespace {

// A jump press: the jump control held this long, then let go, so the next press
// is a new one.
constexpr int kPressFrames = 8;
// The level drops in within about 90 frames; far more means it never lands.
constexpr int kLandingFrames = 600;
// The par clock starts once the intro is over, some 120 frames in: a run that
// gets this far past the par without the clock running out has gone wrong.
constexpr int kPastPar = 1200;

// Runs of `period` frames, the first `press` of each with `pressed` held and the
// rest with `between`, until `frames` frames are covered.
void Repeat(std::vector<InputRun>& out, int frames, int period, int press, unsigned pressed, unsigned between) {
    for (int used = 0; used < frames; used += period) {
        out.push_back({std::min(press, frames - used), pressed});
        if (period > press && frames - used > press) out.push_back({std::min(period - press, frames - used - press), between});
    }
}

}  // namespace

std::vector<Script> CarelessScripts(int frames) {
    struct Way {
        const char* name;
        unsigned walk, jump, back;
    };
    const Way ways[] = {{"left", Left, JumpLeft, Right}, {"right", Right, JumpRight, Left}};
    std::vector<Script> out;
    // One direction held, with and without Hold, from the start and after a wait.
    for (const Way& w : ways)
        for (bool hold : {false, true})
            for (int wait : {0, 45, 120}) {
                Script s;
                s.name = std::string("hold ") + w.name + (hold ? "+hold" : "") +
                         (wait ? ", after " + std::to_string(wait) : std::string());
                const int idle = std::min(wait, frames);
                if (idle) s.input.push_back({idle, 0});
                s.input.push_back({frames - idle, w.walk | (hold ? Hold : 0u)});
                out.push_back(s);
            }
    // Walking, with a jump the same way every so often; the first after one period.
    for (const Way& w : ways)
        for (int every : {12, 30, 60}) {
            Script s;
            s.name = std::string("jump-walk ") + w.name + " every " + std::to_string(every);
            s.input.push_back({std::min(every, frames), w.walk});
            Repeat(s.input, frames - every, every, kPressFrames, w.walk | w.jump, w.walk);
            out.push_back(s);
        }
    // Standing, jumping one way every so often; the first at once.
    for (const Way& w : ways)
        for (int every : {20, 45, 90}) {
            Script s;
            s.name = std::string("stand and jump ") + w.name + " every " + std::to_string(every);
            Repeat(s.input, frames, every, kPressFrames, w.jump, 0);
            out.push_back(s);
        }
    // Up or Down with a direction.
    for (const char* upDown : {"up", "down"})
        for (const Way& w : ways)
            out.push_back({std::string("hold ") + upDown + "+" + w.name,
                           {{frames, (upDown[0] == 'u' ? Up : Down) | w.walk}}});
    // Back and forth.
    for (int span : {30, 90, 240})
        for (const Way& w : ways) {
            Script s;
            s.name = std::string("back and forth ") + w.name + " first, " + std::to_string(span) + " each way";
            Repeat(s.input, frames, 2 * span, span, w.walk, w.back);
            out.push_back(s);
        }
    // Doing nothing at all: a level whose floor carries the player home.
    out.push_back({"stand still", {{frames, 0}}});
    return out;
}

std::string Describe(const SweepResult& result, const SweepRun& run) {
    const std::string trace = " (trace frame " + std::to_string(run.frame) + ")";
    switch (run.end) {
        case SweepEnd::Exit:
            return run.script + " reaches the exit at frame " + std::to_string(run.clock) + ", par " +
                   std::to_string(result.par) + trace;
        case SweepEnd::LifeLost: return run.script + " loses a life at frame " + std::to_string(run.clock) + trace;
        case SweepEnd::ParOut: break;
    }
    return run.script + " has not reached the exit when the par runs out" + trace;
}

SweepResult Sweep(Session& session, const Options& options, bool shareFrames) {
    SweepResult result;
    // The level drops in the same way whatever the controls: find the frame in
    // which the player can first act, and start every script there.
    Options probe = options;
    probe.input.clear();
    probe.stopAtExit = false;
    probe.frames = kLandingFrames;
    probe.until = [](const Frame& f) { return f.allLanded != 0; };
    const Result landing = session.Play(probe);
    if (landing.frames.empty() || !landing.frames.back().allLanded)
        throw Error("level " + std::to_string(landing.level) + " never lands");
    result.pack = landing.pack;
    result.level = landing.level;
    result.title = landing.title;
    result.par = landing.par;
    result.from = landing.frames.back().frame;
    if (result.par == NoTime) throw Error("level " + std::to_string(result.level) + " has no par");

    const int par = result.par;
    Options run = options;
    run.stopAtExit = true;
    run.frames = std::max(par, 0) + kPastPar;
    run.until = [par](const Frame& f) { return (f.dead != 0 && f.dead != DeadExit) || f.clock >= par; };
    const std::vector<Script> scripts = CarelessScripts(run.frames - result.from + 1);
    std::vector<std::vector<InputRun>> inputs;
    for (const Script& s : scripts) {
        inputs.emplace_back(1, InputRun{result.from - 1, 0});
        inputs.back().insert(inputs.back().end(), s.input.begin(), s.input.end());
    }
    std::vector<Result> played;
    if (shareFrames) {
        run.lastFrameOnly = true;  // all a run's outcome reads
        played = session.PlayShared(run, inputs);
    } else {
        for (const auto& in : inputs) {
            run.input = in;
            played.push_back(session.Play(run));
        }
    }
    for (size_t i = 0; i < scripts.size(); ++i) {
        const Result& r = played[i];
        SweepRun out{scripts[i].name};
        const Frame* last = r.frames.empty() ? nullptr : &r.frames.back();
        out.clock = last ? last->clock : 0;
        out.frame = r.endFrame;
        if (r.outcome == Outcome::Exit) out.end = SweepEnd::Exit;
        else if (last && last->dead != 0) out.end = SweepEnd::LifeLost;
        result.runs.push_back(out);
    }
    return result;
}

}  // namespace hv::trace
