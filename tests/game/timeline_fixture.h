// Whole-game timelines: one inline level played headless through the real play
// loop from scripted controls, with helpers to read the per-frame records.
//
// Anchors the expected frames hang on: frame 1 is the first pass after the level
// load. Every cell drops in from 2400 pixels up at 28 to 36 pixels a frame, so
// the slowest lands in frame 86 and frame 87 is the first in which the tile logic
// runs and the player takes control. In frame k the tile logic sees a level
// clock of k (it counts up once a frame, before the logic). Movers move from
// frame 1 on. A file cell (c, r) is the play map cell (c + 3, r + 3).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "trace/trace.h"

namespace timeline {

namespace tr = hv::trace;

// The first frame with control and tile logic.
constexpr int kFirstPlay = 87;

inline std::pair<int, int> MapCell(int c, int r) { return {c + 3, r + 3}; }

inline tr::Options Level(const std::vector<std::string>& rows, const std::string& input, int frames) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackText(rows);
    o.input = tr::ParseInput(input);
    o.frames = frames;
    o.seed = 1;
    return o;
}

// The record of frame k (1-based), failing the test when the run is shorter.
inline const tr::Frame& At(const tr::Result& r, int k) {
    static const tr::Frame none{};
    if (k < 1 || k > static_cast<int>(r.frames.size())) {
        ADD_FAILURE() << "no frame " << k << " in a run of " << r.frames.size();
        return none;
    }
    return r.frames[k - 1];
}

// The effect `id` started in frame k, or null.
inline const tr::Sound* SoundIn(const tr::Result& r, int k, int id) {
    for (const tr::Sound& s : At(r, k).sfx)
        if (s.id == id) return &s;
    return nullptr;
}

// An effect started in a frame, with the volume and pan PlaySFX was given.
struct Heard {
    int frame, id;
    float volume, pan;
};

inline void ExpectHeard(const tr::Result& r, const std::vector<Heard>& table) {
    for (const Heard& h : table) {
        const tr::Sound* s = SoundIn(r, h.frame, h.id);
        if (!s) {
            ADD_FAILURE() << "no effect " << h.id << " in frame " << h.frame;
            continue;
        }
        EXPECT_FLOAT_EQ(s->volume, h.volume) << "effect " << h.id << " in frame " << h.frame;
        EXPECT_FLOAT_EQ(s->pan, h.pan) << "effect " << h.id << " in frame " << h.frame;
    }
}

// Every frame from `from` to `to` in which effect `id` started (once per frame).
inline std::vector<int> FramesWith(const tr::Result& r, int id, int from = 1, int to = 1 << 30) {
    std::vector<int> out;
    for (const tr::Frame& f : r.frames) {
        if (f.frame < from || f.frame > to) continue;
        for (const tr::Sound& s : f.sfx)
            if (s.id == id) {
                out.push_back(f.frame);
                break;
            }
    }
    return out;
}

// A watched cell's code and timer in frame k, by its index in Options::watch.
inline std::pair<int, int> CellAt(const tr::Result& r, int k, size_t watchIndex) {
    const tr::Frame& f = At(r, k);
    if (watchIndex >= f.cells.size()) {
        ADD_FAILURE() << "no watched cell " << watchIndex << " in frame " << k;
        return {-999, -999};
    }
    return {f.cells[watchIndex].code, f.cells[watchIndex].timer};
}

// The first frame from `from` on in which the player's `dead` is not 0, or 0.
inline int FirstDeath(const tr::Result& r, int from = 1) {
    for (const tr::Frame& f : r.frames)
        if (f.frame >= from && f.dead != 0) return f.frame;
    return 0;
}

}  // namespace timeline
