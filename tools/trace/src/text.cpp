// The trace's text: the controls file, the printed frames and inline packs.
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "levels/packing.h"
#include "trace/trace.h"

namespace hv::trace {

namespace {

// Each entry ties a control name, as written in the controls file, to its bit; lookup compares
// names exactly, so case matters.
constexpr struct {
    const char* name;
    Control bit;
} kNames[] = {
    {"up", Up},     {"down", Down}, {"left", Left}, {"right", Right},     {"hold", Hold},
    {"jumpleft", JumpLeft}, {"jumpright", JumpRight}, {"use", Use}, {"restart", Restart}, {"esc", Esc},
};

// Strips spaces, tabs and carriage returns from both ends, so lines with CRLF endings parse like
// LF ones; a line of only those characters becomes empty.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A number as "%g" prints it: the same bytes for the same value everywhere.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

// Gives 0 for an unknown name; ParseInput treats 0 as the sign of an unknown control.
unsigned ControlBit(const std::string& name) {
    for (const auto& n : kNames)
        if (name == n.name) return n.bit;
    return 0;
}

// Each kept line is "COUNT CONTROLS": for example, "12 left+hold" gives a run of 12 with
// Left|Hold, and "5 -" gives 5 with no controls. The line number in errors counts blank and "#"
// lines too.
std::vector<InputRun> ParseInput(const std::string& text) {
    std::vector<InputRun> runs;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto bad = [&](const std::string& why) {
            return Error("input line " + std::to_string(number) + ": " + why + ": \"" + line + "\"");
        };
        const size_t gap = line.find_first_of(" \t");
        if (gap == std::string::npos) throw bad("expected COUNT CONTROLS");
        const std::string count = line.substr(0, gap);
        const std::string controls = Trim(line.substr(gap));
        // At most nine digits keeps the count under 1,000,000,000, so stoi stays within int; a
        // count of 0 is accepted.
        if (count.empty() || count.size() > 9 || !std::all_of(count.begin(), count.end(), ::isdigit))
            throw bad("bad count");
        InputRun run;
        run.count = std::stoi(count);
        // Outer blanks are already trimmed, so any blank left sits between names.
        if (controls.find_first_of(" \t") != std::string::npos) throw bad("controls are joined by +");
        if (controls != "-") {
            size_t from = 0;
            for (;;) {
                const size_t plus = controls.find('+', from);
                // An empty piece, as in "left++up" or a trailing "+", gives an empty name, and
                // that fails as an unknown control.
                const std::string name = controls.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                const unsigned bit = ControlBit(name);
                if (bit == 0) throw bad("unknown control \"" + name + "\"");
                // Naming a control twice just sets the same bit again.
                run.controls |= bit;
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
        runs.push_back(run);
    }
    return runs;
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Exit: return "exit";
        case Outcome::Complete: return "complete";
        case Outcome::GameOver: return "gameover";
        case Outcome::Quit: return "quit";
        case Outcome::Frames: return "frames";
    }
    // Reached only for a value outside the listed enumerators.
    return "frames";
}

// Builds a "# start" line, a tab-separated column header, one line per frame and a closing "end
// OUTCOME FRAME" line. Every watch entry adds an "x,y" header column, and the movers and draws
// columns appear only when their options are set.
std::string Format(const Result& r, const Options& o) {
    std::string out = "# start " + std::to_string(r.startX) + " " + std::to_string(r.startY) + " map " +
                      std::to_string(r.mapW) + " " + std::to_string(r.mapH) + " pack " + r.pack + " level " +
                      std::to_string(r.level) + "\n";
    out += "frame\tx\ty\tox\toy\tanim\tshow\td\tdead\tlives\tscore\thold\tjet\tmovers\tparticles\tsfx";
    for (const auto& [x, y] : o.watch) out += "\t" + std::to_string(x) + "," + std::to_string(y);
    if (o.movers) out += "\tmovers_list";
    if (o.draws) out += "\tdraws";
    out += "\n";
    for (const Frame& f : r.frames) {
        std::string line;
        for (int v : {f.frame, f.x, f.y, f.ox, f.oy, f.anim, f.show, f.d, f.dead, f.lives})
            line += std::to_string(v) + "\t";
        line += std::to_string(f.score) + "\t";
        // Hold values are joined with no separator, so {1,0,1} prints as "101".
        for (int h : f.hold) line += std::to_string(h);
        line += "\t" + std::to_string(f.jet) + "\t" + std::to_string(f.movers) + "\t" + std::to_string(f.particles) + "\t";
        if (f.sfx.empty()) line += "-";
        for (size_t i = 0; i < f.sfx.size(); ++i) {
            const Sound& s = f.sfx[i];
            // Sounds are comma-separated as id:volume:pan:rate, and a frame with none shows "-".
            line += (i ? "," : "") + std::to_string(s.id) + ":" + Num(s.volume) + ":" + Num(s.pan) + ":" + Num(s.rate);
        }
        for (const Cell& c : f.cells)
            line += "\t" + std::to_string(c.x) + "," + std::to_string(c.y) + "=" + std::to_string(c.code) + "/" +
                    std::to_string(c.timer);
        if (o.movers) {
            line += "\t";
            if (f.moverList.empty()) line += "-";
            for (size_t i = 0; i < f.moverList.size(); ++i) {
                const Mover& m = f.moverList[i];
                // Movers are semicolon-separated as t:x,y:ox,oy.
                line += (i ? ";" : "") + std::to_string(m.t) + ":" + std::to_string(m.x) + "," + std::to_string(m.y) +
                        ":" + std::to_string(m.ox) + "," + std::to_string(m.oy);
            }
        }
        if (o.draws) {
            char digest[17];
            // Sixteen zero-padded hex digits plus the terminator fill the 17-byte buffer exactly.
            std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(f.draws));
            line += "\t" + std::to_string(f.drawCalls) + ":" + digest;
        }
        out += line + "\n";
    }
    out += std::string("end ") + OutcomeName(r.outcome) + " " + std::to_string(r.endFrame) + "\n";
    return out;
}

// Pads each level to a w by h rectangle with '0' and stores the sizes as h-1|w-1. For example,
// rows {"ab","c"} give "1|1|abc0", and a level with no rows becomes 1x1 "0|0|0". Lines end in
// CRLF.
std::string PackLevels(const std::vector<Level>& levels, const std::string& name) {
    std::string s = "Name = " + name + "\r\nAuthor = Trace\r\n";
    int n = 0;
    for (const Level& l : levels) {
        size_t w = 1;
        for (const auto& row : l.rows) w = std::max(w, row.size());
        const size_t h = std::max<size_t>(l.rows.size(), 1);
        std::string cells = std::to_string(h - 1) + "|" + std::to_string(w - 1) + "|";
        for (size_t y = 0; y < h; ++y) {
            // A row past the end exists only when the level has no rows and h was raised to 1.
            const std::string row = y < l.rows.size() ? l.rows[y] : "";
            cells += row + std::string(w - row.size(), '0');
        }
        s += "[Level]\r\n\tName = Level " + std::to_string(++n) + "\r\n";
        // The Timer line is written only for a positive timer.
        if (l.timer > 0) s += "\tTimer = " + std::to_string(l.timer) + "\r\n";
        s += "\tZoom = " + std::to_string(l.zoom) + "\r\n\t[DataCMP]\r\n" + QVZrunch(cells) + "\r\n\r\n";
    }
    return s;
}

// Wraps the rows as one level, with its other fields value-initialised and the pack name taken
// from PackLevels' default.
std::string PackText(const std::vector<std::string>& rows) { return PackLevels({Level{rows}}); }

}  // namespace hv::trace
