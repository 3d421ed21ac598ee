// What several trace tests share: seeded random controls, and the first line
// in which two traces part.
#pragma once
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace tracetest {

namespace tr = hv::trace;

// Runs of 1 to 40 frames, each holding a random set of the play controls; now and
// then a restart, so level loads come round again too.
inline std::vector<tr::InputRun> RandomControls(unsigned seed, int frames) {
    std::mt19937 rng(seed);
    const unsigned play[] = {tr::Up, tr::Down, tr::Left, tr::Right, tr::Hold, tr::JumpLeft, tr::JumpRight, tr::Use};
    std::vector<tr::InputRun> out;
    for (int total = 0; total < frames;) {
        tr::InputRun run;
        run.count = 1 + static_cast<int>(rng() % 40);
        for (unsigned c : play)
            if (rng() % 4 == 0) run.controls |= c;
        if (rng() % 80 == 0) run.controls = tr::Restart;
        total += run.count;
        out.push_back(run);
    }
    return out;
}

// "none", or the number of the first line that differs with both lines.
inline std::string FirstDifference(const std::string& a, const std::string& b, const char* nameA,
                                   const char* nameB) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(sa, la));
        const bool moreB = static_cast<bool>(std::getline(sb, lb));
        if (!moreA && !moreB) return "none";
        if (!moreA) la = "(ended)";
        if (!moreB) lb = "(ended)";
        if (la != lb || !moreA || !moreB)
            return "line " + std::to_string(n) + ":\n  " + nameA + ": " + la + "\n  " + nameB + ": " + lb;
    }
}

}  // namespace tracetest
