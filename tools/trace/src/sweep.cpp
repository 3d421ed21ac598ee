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

    // Walking with a jump at more rhythms, and with the first jump at once.
    for (const Way& w : ways) {
        for (int every : {10, 16, 20, 40, 90}) {
            Script s;
            s.name = std::string("jump-walk ") + w.name + " every " + std::to_string(every);
            s.input.push_back({std::min(every, frames), w.walk});
            Repeat(s.input, frames - every, every, kPressFrames, w.walk | w.jump, w.walk);
            out.push_back(s);
        }
        for (int every : {12, 20, 30, 60}) {
            Script s;
            s.name = std::string("jump-walk ") + w.name + " every " + std::to_string(every) + ", first at once";
            Repeat(s.input, frames, every, kPressFrames, w.walk | w.jump, w.walk);
            out.push_back(s);
        }
    }
    // Back and forth with a longer leg one way, so the player drifts that way;
    // starting with the long leg and with the short one.
    const int legs[][2] = {{60, 30}, {120, 45}, {200, 90}, {300, 120}};
    for (int drift = 0; drift < 2; ++drift)
        for (const auto& leg : legs)
            for (bool longFirst : {true, false}) {
                const Way& a = ways[longFirst ? drift : 1 - drift];
                const Way& b = ways[longFirst ? 1 - drift : drift];
                const int first = leg[longFirst ? 0 : 1], second = leg[longFirst ? 1 : 0];
                Script s;
                s.name = "back and forth " + std::to_string(first) + " " + a.name + ", " + std::to_string(second) +
                         " " + b.name;
                Repeat(s.input, frames, first + second, first, a.walk, b.walk);
                out.push_back(s);
            }
    // Two ideas in a row: one held input for a while, then another held input or
    // a walk with a jump every 30 frames to the end.
    struct Held {
        std::string name;
        unsigned controls;
    };
    const Held firsts[] = {{"left", Left},       {"right", Right},      {"up+left", Up | Left},
                           {"up+right", Up | Right}, {"down+left", Down | Left}, {"down+right", Down | Right}};
    for (const Held& f : firsts)
        for (int span : {90, 240})
            for (const Way& w : ways)
                for (bool jumping : {false, true}) {
                    if (!jumping && f.controls == w.walk) continue;  // the same idea twice
                    Script s;
                    s.name = "hold " + f.name + " for " + std::to_string(span) + ", then " +
                             (jumping ? std::string("jump-walk ") + w.name + " every 30" : "hold " + std::string(w.name));
                    const int first = std::min(span, frames);
                    s.input.push_back({first, f.controls});
                    if (!jumping) {
                        if (frames > first) s.input.push_back({frames - first, w.walk});
                    } else {
                        const int every = 30, rest = frames - first;
                        if (rest > 0) s.input.push_back({std::min(every, rest), w.walk});
                        Repeat(s.input, rest - every, every, kPressFrames, w.walk | w.jump, w.walk);
                    }
                    out.push_back(s);
                }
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

Result Landing(Session& session, const Options& options) {
    // The level drops in the same way whatever the controls.
    Options probe = options;
    probe.input.clear();
    probe.stopAtExit = false;
    probe.frames = kLandingFrames;
    probe.until = [](const Frame& f) { return f.allLanded != 0; };
    Result landing = session.Play(probe);
    if (landing.frames.empty() || !landing.frames.back().allLanded)
        throw Error("level " + std::to_string(landing.level) + " never lands");
    return landing;
}

SweepResult Sweep(Session& session, const Options& options, bool shareFrames) {
    SweepResult result;
    // Every script starts in the frame in which the player can first act.
    const Result landing = Landing(session, options);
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
