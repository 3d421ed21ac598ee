// Random wandering: seeded walks and their plays on one level.
#include "trace/wander.h"

#include <algorithm>

#include "trace/sweep.h"

namespace hv::trace {

namespace {

constexpr int kShortest = 10, kLongest = 90;  // a segment's frames
constexpr int kPressFrames = 8;               // a jump: the control held this long

// A small generator of our own, so a seed gives the same walks everywhere.
class Draw {
public:
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// What a segment holds, drawn by weight: walking is the commonest thing tried.
enum class Kind { Nothing, Walk, WalkHold, Up, Down, UpWalk, DownWalk };
constexpr Kind kKinds[] = {Kind::Nothing, Kind::Walk,   Kind::Walk, Kind::Walk,    Kind::WalkHold,
                           Kind::Up,      Kind::Down, Kind::UpWalk, Kind::DownWalk};

}  // namespace

std::vector<InputRun> WanderWalk(uint32_t seed, int walk, int frames) {
    Draw draw((static_cast<uint64_t>(seed) << 32) | static_cast<uint32_t>(walk));
    const bool favourRight = walk % 2 != 0;
    std::vector<InputRun> out;
    for (int used = 0; used < frames;) {
        const int length = std::min(kShortest + draw.Below(kLongest - kShortest + 1), frames - used);
        const Kind kind = kKinds[draw.Below(static_cast<int>(std::size(kKinds)))];
        // The favoured way two times in three.
        const bool right = (draw.Below(3) < 2) == favourRight;
        const unsigned way = right ? Right : Left, jump = right ? JumpRight : JumpLeft;
        unsigned held = 0;
        switch (kind) {
            case Kind::Nothing: break;
            case Kind::Walk: held = way; break;
            case Kind::WalkHold: held = way | Hold; break;
            case Kind::Up: held = Up; break;
            case Kind::Down: held = Down; break;
            case Kind::UpWalk: held = Up | way; break;
            case Kind::DownWalk: held = Down | way; break;
        }
        const bool walks = (held & (Left | Right)) != 0;
        // Now and then a walk starts with a jump; a segment is longer than a jump,
        // so the next one's jump is a new press.
        int rest = length;
        if (walks && draw.Below(4) == 0) {
            const int press = std::min(kPressFrames, rest);
            out.push_back({press, held | jump});
            rest -= press;
        }
        if (rest > 0) out.push_back({rest, held});
        used += length;
    }
    return out;
}

WanderResult Wander(Session& session, const Options& options, int walks, uint32_t seed, int frames) {
    WanderResult result;
    const Result landing = Landing(session, options);
    result.pack = landing.pack;
    result.level = landing.level;
    result.title = landing.title;
    result.from = landing.frames.back().frame;
    result.walks = walks;

    Options run = options;
    run.stopAtExit = true;
    run.frames = result.from - 1 + frames;
    run.until = nullptr;
    for (int walk = 0; walk < walks; ++walk) {
        run.input.assign(1, InputRun{result.from - 1, 0});
        const std::vector<InputRun> steps = WanderWalk(seed, walk, frames);
        run.input.insert(run.input.end(), steps.begin(), steps.end());
        const Result r = session.Play(run);
        const bool exit = r.outcome == Outcome::Exit;
        result.exitAt.push_back(exit ? r.endFrame - result.from + 1 : 0);
        result.reached += exit;
    }
    return result;
}

}  // namespace hv::trace
