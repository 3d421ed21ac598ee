// hopvane-trace: plays a pack headless from scripted controls and prints every
// frame; with --sweep, plays the careless player's scripts on each level and
// prints which reach the exit within the par (status 1 when any does); with
// --wander, plays seeded random walks on each level and prints how many reach the
// exit. Errors go to standard error with exit status 2.
#include <cstdio>
#include <fstream>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>

#include "trace/sweep.h"
#include "trace/trace.h"
#include "trace/wander.h"

namespace tr = hv::trace;

namespace {

// Printed to standard output for --help, and to standard error after the message of any Error.
const char* const kUsage =
    "usage: hopvane-trace --pack FILE [--tree DIR] [--point N | --level N] [--input FILE]\n"
    "                     [--frames N] [--stop-at-exit] [--style 0|1] [--watch X,Y]...\n"
    "                     [--seed N] [--movers] [--draws] [--plain-sweeps]\n"
    "       hopvane-trace --sweep --pack FILE [--tree DIR] [--level N] [--style 0|1] [--seed N]\n"
    "       hopvane-trace --wander --pack FILE [--tree DIR] [--level N] [--walks N] [--seed N]\n";

// Accepts only text that is a number from start to end and fits in 32 bits: "12x" stops at 2 of 3
// characters and "3000000000" parses but is above INT32_MAX, so both throw; a stoll failure (no
// digits, out of long long range) sets used to 0 to land in the same throw.
int Whole(const std::string& flag, const std::string& text) {
    size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(text, &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != text.size() || v < INT32_MIN || v > INT32_MAX)
        throw tr::Error(flag + " wants a whole number, not \"" + text + "\"");
    return static_cast<int>(v);
}

// Reads the file in binary and whole, so ParseInput sees its bytes unchanged; bad() after the copy
// catches a read that fails part-way.
std::string ReadInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw tr::Error("cannot read input file " + path);
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) throw tr::Error("cannot read input file " + path);
    return s.str();
}

// Every level of the pack, or the one --level names, swept in one start-up.
int SweepLevels(tr::Options o) {
    // One Session serves every level, so the start-up is paid once. With --level N the range is N
    // to N, else 1 to the pack's playable level count.
    tr::Session session(o);
    const int first = o.level > 0 ? o.level : 1;
    const int last = o.level > 0 ? o.level : session.Levels();
    int caught = 0;
    for (int level = first; level <= last; ++level) {
        o.level = level;
        const tr::SweepResult r = tr::Sweep(session, o);
        std::printf("%s level %d \"%s\": par %d, the player acts from frame %d\n", r.pack.c_str(), r.level,
                    r.title.c_str(), r.par, r.from);
        int here = 0;
        for (const tr::SweepRun& run : r.runs) {
            const bool in = r.Caught(run);
            // A bool adds 1 or 0, so here counts this level's caught scripts.
            here += in;
            std::printf("  %-6s %s\n", in ? "CAUGHT" : "", tr::Describe(r, run).c_str());
        }
        std::printf("  %d of %zu scripts reach the exit within the par\n", here, r.runs.size());
        // Counts levels with at least one caught script; any such level makes the status 1.
        caught += here > 0;
        // Flushed per level so each level's lines show as soon as it is swept.
        std::fflush(stdout);
    }
    return caught > 0 ? 1 : 0;
}

// Every level of the pack, or the one --level names: `walks` walks of `seed` each.
int WanderLevels(tr::Options o, int walks, uint32_t seed) {
    // Same level range and single start-up as SweepLevels; the status is 0 however many walks
    // reach the exit.
    tr::Session session(o);
    const int first = o.level > 0 ? o.level : 1;
    const int last = o.level > 0 ? o.level : session.Levels();
    for (int level = first; level <= last; ++level) {
        o.level = level;
        const tr::WanderResult r = tr::Wander(session, o, walks, seed);
        std::printf("%s level %d \"%s\": %d of %d walks reach the exit (seed %u, %d frames from frame %d)\n",
                    r.pack.c_str(), r.level, r.title.c_str(), r.reached, r.walks, seed, tr::kWanderFrames, r.from);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        tr::Options o;
        // The default tree comes from a build-time macro; --tree replaces it.
        o.tree = HOPVANE_SOURCE_DIR "/build/Hopvane";
        bool havePack = false, sweep = false, wander = false, scripted = false;
        int walks = 120;
        std::optional<int> seed;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
            // Takes the next argument as this flag's value and moves i past it, so the loop does
            // not read the value as a flag; a flag with nothing after it throws.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw tr::Error(a + " wants a value");
                return argv[++i];
            };
            if (a == "--pack") {
                o.packFile = value();
                havePack = true;
            } else if (a == "--tree") {
                o.tree = value();
            } else if (a == "--point") {
                o.point = Whole(a, value());
            } else if (a == "--level") {
                o.level = Whole(a, value());
                if (o.level < 1) throw tr::Error("--level wants a level number from 1");
            } else if (a == "--input") {
                o.input = tr::ParseInput(ReadInput(value()));
                scripted = true;
            } else if (a == "--frames") {
                o.frames = Whole(a, value());
                if (o.frames < 1) throw tr::Error("--frames wants a number from 1");
            } else if (a == "--stop-at-exit") {
                o.stopAtExit = true;
            } else if (a == "--style") {
                o.style = Whole(a, value());
            } else if (a == "--watch") {
                const std::string cell = value();
                const size_t comma = cell.find(',');
                if (comma == std::string::npos) throw tr::Error("--watch wants X,Y, not \"" + cell + "\"");
                o.watch.emplace_back(Whole(a, cell.substr(0, comma)), Whole(a, cell.substr(comma + 1)));
            } else if (a == "--seed") {
                // Kept apart from o.seed: with --wander it seeds the walks, otherwise the game.
                seed = Whole(a, value());
            } else if (a == "--movers") {
                o.movers = true;
            } else if (a == "--draws") {
                o.draws = true;
            } else if (a == "--plain-sweeps") {
                o.plainSweeps = true;
            } else if (a == "--sweep") {
                sweep = true;
            } else if (a == "--wander") {
                wander = true;
            } else if (a == "--walks") {
                walks = Whole(a, value());
                if (walks < 1) throw tr::Error("--walks wants a number from 1");
            } else if (a == "--help" || a == "-h") {
                std::fputs(kUsage, stdout);
                return 0;
            } else {
                throw tr::Error("unknown argument \"" + a + "\"");
            }
        }
        if (!havePack) throw tr::Error("--pack FILE is needed");
        // A sweep supplies its own input and stop rules, so any option that would change them is
        // refused; o.point != 1 only notices a --point other than 1.
        if (sweep && (scripted || o.frames || o.stopAtExit || o.point != 1))
            throw tr::Error("--sweep plays its own scripts: no --input, --frames, --stop-at-exit or --point");
        // Checked after the loop, so the order of the flags does not matter.
        if (sweep && wander) throw tr::Error("--sweep and --wander are two different plays: choose one");
        if (wander && (scripted || o.frames || o.stopAtExit || o.point != 1))
            throw tr::Error("--wander plays its own walks: no --input, --frames, --stop-at-exit or --point");
        // With --wander the seed is the walks'; otherwise the game's.
        if (wander) return WanderLevels(o, walks, static_cast<uint32_t>(seed.value_or(1)));
        // Left empty when --seed was absent, so the game keeps its own starting seed.
        o.seed = seed;
        if (sweep) return SweepLevels(o);
        // The plain trace: one full start-up, then the formatted text written as raw bytes to
        // standard output.
        const tr::Result r = tr::Run(o);
        const std::string text = tr::Format(r, o);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return 0;
    } catch (const tr::Error& e) {
        // Only Error is caught here; every error reported this way ends with status 2, apart from
        // the 0 and 1 of normal runs.
        std::fprintf(stderr, "hopvane-trace: %s\n%s", e.what(), kUsage);
        return 2;
    }
}
