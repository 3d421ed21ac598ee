// Every shipped level is solvable: its recorded solution, replayed on the exact
// shipped file, reaches the exit with time left on the par; and played again
// with the plain tile sweeps over all 258 x 258 cells, it gives the same trace
// byte for byte, draws included. One test per level, named after its pack and
// play number, so CTest runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "plays.h"
#include "test_support.h"
#include "trace/trace.h"

namespace {

namespace fs = std::filesystem;
namespace tr = hv::trace;

const fs::path kShipped = fs::path(HOPVANE_SOURCE_DIR) / "data" / "levels";
const fs::path kSolutions = fs::path(HOPVANE_SOURCE_DIR) / "data" / "solutions";

// A solution has to beat the par by this many frames at least.
constexpr int kSpare = 60;

struct Shipped {
    std::string file;  // pack file name
    int level = 0;     // play number
    int par = 0;       // the level's Timer, in frames
};

// Test names and failure lines show the pack and the level.
void PrintTo(const Shipped& s, std::ostream* os) { *os << s.file << " level " << s.level; }

std::string Bytes(const fs::path& p) { return testing_support::FileBytes(p.string()); }

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    const size_t a = s.find_first_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a);
}

// The playable levels of a pack file, in play order, with their pars.
std::vector<Shipped> Levels(const std::string& file) {
    std::vector<Shipped> out;
    std::istringstream in(Bytes(kShipped / file));
    int par = 0;
    bool inLevel = false;
    for (std::string line; std::getline(in, line);) {
        line = Trimmed(line);
        if (line == "[Level]") inLevel = true, par = 0;
        else if (inLevel && line.rfind("Timer = ", 0) == 0) par = std::stoi(line.substr(8));
        else if (inLevel && line == "[DataCMP]") out.push_back({file, static_cast<int>(out.size()) + 1, par});
    }
    return out;
}

std::vector<Shipped> AllLevels() {
    std::vector<Shipped> all;
    for (const auto& f : testing_support::ShippedPacks(HOPVANE_SOURCE_DIR))
        for (const auto& l : Levels(f)) all.push_back(l);
    return all;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

class ShippedReplay : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedReplay, ReachesTheExitWithinThePar) {
    const Shipped& s = GetParam();
    const fs::path input = kSolutions / fs::path(s.file).stem() / (TwoDigits(s.level) + ".txt");
    SCOPED_TRACE(s.file + " level " + std::to_string(s.level) + ", solution " + input.string());
    ASSERT_TRUE(fs::is_regular_file(input)) << "no solution";
    ASSERT_GT(s.par, kSpare) << "no par";
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packFile = (kShipped / s.file).string();
    o.level = s.level;
    o.input = tr::ParseInput(Bytes(input));
    o.stopAtExit = true;
    o.frames = s.par;  // a run that has not arrived by the par has failed anyway
    o.movers = true;
    o.draws = true;
    tr::Options plain = o;
    plain.plainSweeps = true;
    const std::vector<tr::Result> both = tr::RunEach({o, plain});
    const tr::Result& r = both[0];
    const std::string trace = tr::Format(r, o), plainTrace = tr::Format(both[1], plain);
    EXPECT_TRUE(trace == plainTrace) << "the plain sweeps part from the passes' own at "
                                     << tracetest::FirstDifference(plainTrace, trace, "plain", "passes");
    ASSERT_EQ(r.level, s.level);
    EXPECT_EQ(r.outcome, tr::Outcome::Exit) << "the replay ends with " << tr::OutcomeName(r.outcome) << " in frame "
                                            << r.endFrame << ", the player at " << (r.frames.empty() ? 0 : r.frames.back().x)
                                            << "," << (r.frames.empty() ? 0 : r.frames.back().y);
    EXPECT_LE(r.endFrame + kSpare, s.par) << "the exit is reached in frame " << r.endFrame;
}

std::string Name(const ::testing::TestParamInfo<Shipped>& info) {
    std::string n = fs::path(info.param.file).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n + "_" + TwoDigits(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Packs, ShippedReplay, ::testing::ValuesIn(AllLevels()), Name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedReplay);

}  // namespace

// The tutorial's first level is laid out on the panel's trigger cells: its
// solution steps on each stage's cell in turn and reaches the last stage before
// the exit. Play-map cells (a file cell plus 3 each way), stages 1 to 13.
TEST(TutorialPack, TheFirstLevelsSolutionTakesThePanelThroughEveryStage) {
    struct Trigger {
        std::vector<int> columns;
        int row;
    };
    const Trigger kTriggers[] = {
        {{12}, 27}, {{13}, 25}, {{13}, 20}, {{18}, 22}, {{14}, 11}, {{32}, 12}, {{42}, 20},
        {{35}, 19}, {{34}, 22}, {{45}, 22}, {{46, 47}, 17}, {{49, 50, 51}, 11}, {{40, 42, 43, 44}, 8},
    };
    const std::string file = "Marvolyn - Tutorial.lev";
    if (!fs::is_regular_file(kShipped / file)) GTEST_SKIP() << "the tutorial pack is not shipped";
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packFile = (kShipped / file).string();
    o.level = 1;
    o.input = tr::ParseInput(Bytes(kSolutions / "Marvolyn - Tutorial" / "01.txt"));
    o.stopAtExit = true;
    o.frames = 6000;
    const tr::Result r = tr::Run(o);
    ASSERT_EQ(r.outcome, tr::Outcome::Exit);
    size_t stage = 1;
    for (const tr::Frame& f : r.frames) {
        ASSERT_EQ(f.dead == 0 || &f == &r.frames.back(), true) << "the player dies in frame " << f.frame;
        if (stage > std::size(kTriggers)) break;
        const Trigger& t = kTriggers[stage - 1];
        if (f.y == t.row && std::find(t.columns.begin(), t.columns.end(), f.x) != t.columns.end()) ++stage;
    }
    EXPECT_EQ(stage, 14u) << "the solution never reaches the trigger cell of stage " << stage;
}
