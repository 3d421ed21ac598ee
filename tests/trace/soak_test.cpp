// Every shipped level played for thousands of frames on seeded random controls:
// nothing crashes (the sanitizers watch), and the mover, particle and flame-puff
// lists stay bounded however long the play goes on. One test per level, so CTest
// runs them side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "trace/trace.h"

namespace {

namespace fs = std::filesystem;
namespace tr = hv::trace;

const fs::path kShipped = fs::path(HOPVANE_SOURCE_DIR) / "data" / "levels";

// About 16 ms a frame in the sanitizer build, so `make test` plays a short soak of
// every level; `make soak FRAMES=N` sets HOPVANE_SOAK_FRAMES for the long one.
int SoakFrames() {
    const char* v = std::getenv("HOPVANE_SOAK_FRAMES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 600;
}
// Far above what any level holds at once; a list that keeps growing passes them.
constexpr int kMaxMovers = 1000, kMaxParticles = 6000, kMaxFlames = 2000;

struct Level {
    std::string file;
    int level = 0;  // play number
};

void PrintTo(const Level& l, std::ostream* os) { *os << l.file << " level " << l.level; }

std::vector<Level> AllLevels() {
    std::vector<Level> all;
    for (const auto& f : testing_support::ShippedPacks(HOPVANE_SOURCE_DIR)) {
        std::istringstream in(testing_support::FileBytes((kShipped / f).string()));
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }),
                       line.end());
            if (line == "[DataCMP]") all.push_back({f, ++n});
        }
    }
    return all;
}

// Runs of 1 to 40 frames, each holding a random set of the play controls; now and
// then a restart, so level loads come round again too.
std::vector<tr::InputRun> RandomControls(unsigned seed, int frames) {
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

class Soak : public ::testing::TestWithParam<Level> {};

TEST_P(Soak, ListsStayBoundedOnRandomControls) {
    const Level& l = GetParam();
    const unsigned seed = static_cast<unsigned>(std::hash<std::string>{}(l.file)) + static_cast<unsigned>(l.level);
    // Random controls lose every life long before the end now and then: the play
    // then starts again on fresh controls until the frames are all played.
    const int kFrames = SoakFrames();
    int movers = 0, particles = 0, flames = 0, played = 0;
    std::string ends;
    for (unsigned attempt = 0; played < kFrames && attempt < 6; ++attempt) {
        tr::Options o;
        o.tree = HOPVANE_TREE_DIR;
        o.packFile = (kShipped / l.file).string();
        o.level = l.level;
        o.input = RandomControls(seed + attempt * 7919u, kFrames - played);
        o.frames = kFrames - played;
        o.seed = static_cast<int32_t>((seed + attempt) & 0x7fffffff);
        const tr::Result r = tr::Run(o);
        ASSERT_FALSE(r.frames.empty());
        for (const tr::Frame& f : r.frames) {
            movers = std::max(movers, f.movers);
            particles = std::max(particles, f.particles);
            flames = std::max(flames, f.flames);
        }
        played += static_cast<int>(r.frames.size());
        ends += std::string(ends.empty() ? "" : ", ") + tr::OutcomeName(r.outcome);
    }
    EXPECT_LE(movers, kMaxMovers);
    EXPECT_LE(particles, kMaxParticles);
    EXPECT_LE(flames, kMaxFlames);
    std::printf("%s level %d: %d frames (%s), at most %d movers, %d particles, %d flame puffs\n", l.file.c_str(),
                l.level, played, ends.c_str(), movers, particles, flames);
}

std::string Name(const ::testing::TestParamInfo<Level>& info) {
    return testing_support::LevelTestName(info.param.file, info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Soak, ::testing::ValuesIn(AllLevels()), Name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Soak);

}  // namespace
