// hopvane-trace: plays a pack headless from scripted controls and prints every
// frame. Errors go to standard error with exit status 2.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "trace/trace.h"

namespace tr = hv::trace;

namespace {

const char* const kUsage =
    "usage: hopvane-trace --pack FILE [--tree DIR] [--point N | --level N] [--input FILE]\n"
    "                     [--frames N] [--stop-at-exit] [--style 0|1] [--watch X,Y]...\n"
    "                     [--seed N] [--movers] [--draws] [--plain-sweeps]\n";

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

std::string ReadInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw tr::Error("cannot read input file " + path);
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) throw tr::Error("cannot read input file " + path);
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        tr::Options o;
        o.tree = HOPVANE_SOURCE_DIR "/build/Hopvane";
        bool havePack = false;
        for (int i = 1; i < argc; ++i) {
            const std::string a = argv[i];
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
                o.seed = Whole(a, value());
            } else if (a == "--movers") {
                o.movers = true;
            } else if (a == "--draws") {
                o.draws = true;
            } else if (a == "--plain-sweeps") {
                o.plainSweeps = true;
            } else if (a == "--help" || a == "-h") {
                std::fputs(kUsage, stdout);
                return 0;
            } else {
                throw tr::Error("unknown argument \"" + a + "\"");
            }
        }
        if (!havePack) throw tr::Error("--pack FILE is needed");
        const tr::Result r = tr::Run(o);
        const std::string text = tr::Format(r, o);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return 0;
    } catch (const tr::Error& e) {
        std::fprintf(stderr, "hopvane-trace: %s\n%s", e.what(), kUsage);
        return 2;
    }
}
