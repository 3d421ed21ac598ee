// Shipped levels are solved, not walked: no careless script (one idea held to for
// the whole level) reaches a level's exit before its par runs out. Every shipped
// level is swept but the tutorial's and each pack's first, which are meant to be
// walked; one test per level, so CTest runs them side by side. The scripts and
// the sweep itself are tested on small rooms first.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"
#include "trace/sweep.h"
#include "trace/trace.h"

namespace {

namespace fs = std::filesystem;
namespace tr = hv::trace;

const fs::path kShipped = fs::path(HOPVANE_SOURCE_DIR) / "data" / "levels";
const char* const kTutorial = "Marvolyn - Tutorial.lev";

struct Covered {
    std::string file;  // pack file name
    int level = 0;     // play number
};

void PrintTo(const Covered& c, std::ostream* os) { *os << c.file << " level " << c.level; }

std::vector<Covered> CoveredLevels() {
    std::vector<Covered> out;
    for (const auto& f : testing_support::ShippedPacks(HOPVANE_SOURCE_DIR)) {
        if (f == kTutorial) continue;
        const int levels = testing_support::PlayableLevels(testing_support::FileBytes((kShipped / f).string()));
        for (int level = 2; level <= levels; ++level) out.push_back({f, level});
    }
    return out;
}

// The controls each frame of a script holds.
std::vector<unsigned> PerFrame(const std::vector<tr::InputRun>& runs) {
    std::vector<unsigned> out;
    for (const tr::InputRun& r : runs) out.insert(out.end(), static_cast<size_t>(r.count), r.controls);
    return out;
}

// The number after `word` in a script's name ("every 30" gives 30), or 0.
int After(const std::string& name, const std::string& word) {
    const size_t at = name.find(word + " ");
    return at == std::string::npos ? 0 : std::stoi(name.substr(at + word.size() + 1));
}

// The names of the scripts that mix ideas or drift: walking with a jump at more
// rhythms, back and forth with a longer leg one way, and one held input then another.
std::set<std::string> WiderNames() {
    std::set<std::string> out;
    for (const char* way : {"left", "right"}) {
        for (int every : {10, 16, 20, 40, 90}) out.insert(std::string("jump-walk ") + way + " every " + std::to_string(every));
        for (int every : {12, 20, 30, 60})
            out.insert(std::string("jump-walk ") + way + " every " + std::to_string(every) + ", first at once");
    }
    for (const auto& [a, b] : {std::pair{"left", "right"}, std::pair{"right", "left"}})
        for (const auto& [lo, sh] : {std::pair{60, 30}, std::pair{120, 45}, std::pair{200, 90}, std::pair{300, 120}}) {
            out.insert("back and forth " + std::to_string(lo) + " " + a + ", " + std::to_string(sh) + " " + b);
            out.insert("back and forth " + std::to_string(sh) + " " + a + ", " + std::to_string(lo) + " " + b);
        }
    for (const char* first : {"left", "right", "up+left", "up+right", "down+left", "down+right"})
        for (int span : {90, 240})
            for (const char* way : {"left", "right"}) {
                const std::string head = std::string("hold ") + first + " for " + std::to_string(span) + ", then ";
                if (std::string(first) != way) out.insert(head + "hold " + way);
                out.insert(head + "jump-walk " + way + " every 30");
            }
    return out;
}

// What frame t of the script called `name` holds, read from the name alone.
unsigned Wanted(const std::string& name, int t) {
    const size_t then = name.find(", then ");
    if (then != std::string::npos) {
        const int span = After(name, "for");
        return t < span ? Wanted(name.substr(0, name.find(" for ")), t) : Wanted(name.substr(then + 7), t - span);
    }
    const bool right = name.find("right") < name.find("left");  // the way it goes first
    const unsigned walk = right ? tr::Right : tr::Left, back = right ? tr::Left : tr::Right;
    const unsigned jump = right ? tr::JumpRight : tr::JumpLeft;
    const int every = After(name, "every"), wait = After(name, "after");
    const bool pressed = every > 0 && t % every < 8;
    if (name.rfind("jump-walk", 0) == 0) {
        const bool atOnce = name.find("first at once") != std::string::npos;
        return walk | ((atOnce || t >= every) && pressed ? jump : 0u);
    }
    if (name.rfind("stand and jump", 0) == 0) return pressed ? jump : 0u;
    if (name.find(" each way") != std::string::npos) {
        const int span = std::stoi(name.substr(name.find(", ") + 2));
        return (t / span) % 2 ? back : walk;
    }
    if (name.rfind("back and forth ", 0) == 0) {  // "back and forth 120 right, 45 left"
        const int first = After(name, "forth"), second = std::stoi(name.substr(name.find(", ") + 2));
        return t % (first + second) < first ? walk : back;
    }
    if (name == "stand still") return 0;
    if (name.rfind("hold up+", 0) == 0) return tr::Up | walk;
    if (name.rfind("hold down+", 0) == 0) return tr::Down | walk;
    return t < wait ? 0u : walk | (name.find("+hold") != std::string::npos ? tr::Hold : 0u);
}

// Each script does what its name says, frame by frame: a jump press is 8 frames
// of the jump control with a gap before the next, so every press is a new one.
TEST(CarelessScripts, EachHoldsToWhatItsNameSaysForEveryFrame) {
    std::set<std::string> kNames = {
        "hold left", "hold left, after 45", "hold left, after 120",
        "hold left+hold", "hold left+hold, after 45", "hold left+hold, after 120",
        "hold right", "hold right, after 45", "hold right, after 120",
        "hold right+hold", "hold right+hold, after 45", "hold right+hold, after 120",
        "jump-walk left every 12", "jump-walk left every 30", "jump-walk left every 60",
        "jump-walk right every 12", "jump-walk right every 30", "jump-walk right every 60",
        "stand and jump left every 20", "stand and jump left every 45", "stand and jump left every 90",
        "stand and jump right every 20", "stand and jump right every 45", "stand and jump right every 90",
        "hold up+left", "hold up+right", "hold down+left", "hold down+right",
        "back and forth left first, 30 each way", "back and forth left first, 90 each way",
        "back and forth left first, 240 each way", "back and forth right first, 30 each way",
        "back and forth right first, 90 each way", "back and forth right first, 240 each way",
        "stand still",
    };
    kNames.merge(WiderNames());
    constexpr int kFrames = 1000;
    const auto scripts = tr::CarelessScripts(kFrames);
    std::set<std::string> names;
    for (const tr::Script& s : scripts) names.insert(s.name);
    EXPECT_EQ(names.size(), scripts.size()) << "two scripts share a name";
    EXPECT_EQ(names, kNames);
    for (const tr::Script& s : scripts) {
        SCOPED_TRACE(s.name);
        const auto frames = PerFrame(s.input);
        ASSERT_EQ(frames.size(), static_cast<size_t>(kFrames));
        for (int t = 0; t < kFrames; ++t) ASSERT_EQ(frames[static_cast<size_t>(t)], Wanted(s.name, t)) << "frame " << t;
    }
    // Scripts shorter than their first idea are cut, not padded.
    for (const tr::Script& s : tr::CarelessScripts(50)) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(PerFrame(s.input).size(), 50u);
    }
}

const tr::SweepRun& RunOf(const tr::SweepResult& r, const std::string& script) {
    for (const tr::SweepRun& run : r.runs)
        if (run.script == script) return run;
    throw tr::Error("no script " + script);
}

// A flat room: spikes two steps to the left of the start, the exit three steps to
// the right, in reach of the par.
TEST(Sweep, CatchesTheScriptsThatReachTheExitInTimeAndStopsTheRest) {
    tr::Level room{{"2222222222222", "2^0S00X000002", "2222222222222"}};
    room.timer = 150;
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackLevels({room}, "Room");
    o.level = 1;
    tr::Session session(o);
    const tr::SweepResult r = tr::Sweep(session, o);
    EXPECT_EQ(r.par, 150);
    EXPECT_EQ(r.runs.size(), tr::CarelessScripts(100).size());
    for (const tr::SweepRun& run : r.runs) {
        SCOPED_TRACE(tr::Describe(r, run));
        if (run.script.rfind("hold right", 0) == 0) {
            EXPECT_TRUE(r.Caught(run));
        }
        if (run.script.rfind("hold left", 0) == 0) {
            EXPECT_EQ(run.end, tr::SweepEnd::LifeLost);
            EXPECT_LT(run.clock, r.par) << "a run stops at the first life lost";
        }
    }
    const tr::SweepRun& still = RunOf(r, "stand still");
    EXPECT_EQ(still.end, tr::SweepEnd::ParOut);
    EXPECT_EQ(still.clock, r.par) << "a run stops as the par runs out";
    // A wait puts the same walk off by as many frames.
    const tr::SweepRun& now = RunOf(r, "hold right");
    EXPECT_EQ(RunOf(r, "hold right, after 45").frame, now.frame + 45);
    EXPECT_EQ(RunOf(r, "hold right+hold, after 120").frame, now.frame + 120);
    // The first frame in which the player can act is the one after the last cell
    // has landed.
    tr::Options look = o;
    look.frames = r.from;
    int lastLanding = 0;
    for (const tr::Frame& f : session.Play(look).frames)
        for (const tr::Sound& s : f.sfx)
            if (s.id == 7) lastLanding = f.frame;
    EXPECT_EQ(r.from, lastLanding + 1);
}

// Where the sweep's scripts agree (the wait for the landing, a direction held
// before a jump, a turn or a later one), their frames are played once: each run
// still comes out as its script played on its own from the start-up gives it.
struct SharedCase {
    std::string name;
    std::string packText;  // an inline level ...
    std::string file;      // ... or a shipped pack's
    int level = 1;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

std::vector<SharedCase> SharedCases() {
    // A room with spikes to the left and the exit to the right (runs that reach
    // the exit, lose a life or run out of par), and a shipped level with a blast.
    tr::Level spikes{{"2222222222222", "2^0S00X000002", "2222222222222"}};
    spikes.timer = 150;
    return {{"SpikesAndExit", tr::PackLevels({spikes}, "Room"), "", 1}, {"BurningBridge", "", "Tamsk - Tangle.lev", 4}};
}

class SharedSweep : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedSweep, GivesTheRunsOfScriptsPlayedOnTheirOwn) {
    const SharedCase& c = GetParam();
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = c.packText;
    if (!c.file.empty()) o.packFile = (kShipped / c.file).string();
    o.level = c.level;
    tr::Session session(o);
    const tr::SweepResult shared = tr::Sweep(session, o);
    const tr::SweepResult own = tr::Sweep(session, o, false);
    EXPECT_EQ(shared.title, own.title);
    EXPECT_EQ(shared.par, own.par);
    EXPECT_EQ(shared.from, own.from);
    ASSERT_EQ(shared.runs.size(), own.runs.size());
    for (size_t i = 0; i < own.runs.size(); ++i) {
        const tr::SweepRun &a = shared.runs[i], &b = own.runs[i];
        EXPECT_EQ(a.script, b.script);
        EXPECT_TRUE(a.end == b.end && a.clock == b.clock && a.frame == b.frame)
            << "shared: " << tr::Describe(shared, a) << "\n  alone: " << tr::Describe(own, b);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SharedSweep, ::testing::ValuesIn(SharedCases()),
                         [](const ::testing::TestParamInfo<SharedCase>& info) { return info.param.name; });

class OneIdeaSweep : public ::testing::TestWithParam<Covered> {};

TEST_P(OneIdeaSweep, NoCarelessScriptReachesTheExitWithinThePar) {
    const Covered& c = GetParam();
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packFile = (kShipped / c.file).string();
    o.level = c.level;
    tr::Session session(o);
    const tr::SweepResult r = tr::Sweep(session, o);
    const std::string level = c.file + " level " + std::to_string(c.level) + " (" + r.title + ")";
    int caught = 0, lost = 0, frames = r.from;
    for (const tr::SweepRun& run : r.runs) {
        frames += run.frame;
        lost += run.end == tr::SweepEnd::LifeLost;
        if (!r.Caught(run)) continue;
        ++caught;
        ADD_FAILURE() << level << ": " << tr::Describe(r, run);
    }
    // The sweep's cost, for CTest's log: frames played and the processor time they
    // took, the plays' own processes included.
    double cpu = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        for (const timeval& t : {u.ru_utime, u.ru_stime}) cpu += static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
    }
    std::printf("%s: %zu scripts, %d within the par, %d lose a life; %d frames, %.1f s of processor time\n",
                level.c_str(), r.runs.size(), caught, lost, frames, cpu);
}

std::string Name(const ::testing::TestParamInfo<Covered>& info) {
    return testing_support::LevelTestName(info.param.file, info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Shipped, OneIdeaSweep, ::testing::ValuesIn(CoveredLevels()), Name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OneIdeaSweep);

}  // namespace
