// The tile passes visit only the cells that can matter; play must not notice.
// Seeded random controls on every shipped level give the same trace byte for
// byte with the plain sweeps over all 258 x 258 cells: positions, states,
// sounds, movers and a digest of every draw of every frame. (Each level's
// recorded solution is checked the same way by its replay test.) A play that
// keeps no draws, whose draw calls build nothing, traces the same again. One
// test per pack, each with a single start-up.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plays.h"
#include "test_support.h"
#include "trace/trace.h"

namespace {

namespace fs = std::filesystem;
namespace tr = hv::trace;

const fs::path kShipped = fs::path(HOPVANE_SOURCE_DIR) / "data" / "levels";

// Random plays per level and their length: the drop-in takes some 90 frames.
constexpr int kRandomPlays = 2;
constexpr int kRandomFrames = 160;

class SweepIdentity : public ::testing::TestWithParam<std::string> {};

TEST_P(SweepIdentity, RandomPlaysTraceTheSameAsWithThePlainSweeps) {
    const std::string file = GetParam();
    const int levels = testing_support::PlayableLevels(testing_support::FileBytes((kShipped / file).string()));
    ASSERT_GT(levels, 0);
    const unsigned base = static_cast<unsigned>(std::hash<std::string>{}(file));

    std::vector<tr::Options> plays;
    for (int level = 1; level <= levels; ++level)
        for (int k = 0; k < kRandomPlays; ++k) {
            const unsigned seed = base + static_cast<unsigned>(level * kRandomPlays + k);
            tr::Options o;
            o.tree = HOPVANE_TREE_DIR;
            o.packFile = (kShipped / file).string();
            o.movers = true;
            o.draws = true;
            o.level = level;
            o.input = tracetest::RandomControls(seed, kRandomFrames);
            o.frames = kRandomFrames;
            o.seed = static_cast<int32_t>(seed & 0x7fffffff);
            for (bool plain : {true, false}) {
                plays.push_back(o);
                plays.back().plainSweeps = plain;
            }
            plays.push_back(o);
            plays.back().draws = false;
        }

    const std::vector<tr::Result> results = tr::RunEach(plays);
    ASSERT_EQ(results.size(), plays.size());
    for (size_t i = 0; i < plays.size(); i += 3) {
        const std::string plain = tr::Format(results[i], plays[i]);
        const std::string passes = tr::Format(results[i + 1], plays[i + 1]);
        EXPECT_TRUE(plain == passes) << "level " << plays[i].level << ", seed " << *plays[i].seed
                                     << ": the traces part at "
                                     << tracetest::FirstDifference(plain, passes, "plain", "passes");
        const std::string drawn = tr::Format(results[i + 1], plays[i + 2]);
        const std::string undrawn = tr::Format(results[i + 2], plays[i + 2]);
        EXPECT_TRUE(drawn == undrawn) << "level " << plays[i].level << ", seed " << *plays[i].seed
                                      << ": without draws the trace parts at "
                                      << tracetest::FirstDifference(drawn, undrawn, "drawn", "undrawn");
        EXPECT_GT(results[i].frames.size(), 90u) << "level " << plays[i].level << " ends within the drop-in";
    }
    std::printf("%s: %zu random plays of %d frames, each three ways\n", file.c_str(), plays.size() / 3,
                kRandomFrames);
}

std::string Name(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = fs::path(info.param).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Shipped, SweepIdentity,
                         ::testing::ValuesIn(testing_support::ShippedPacks(HOPVANE_SOURCE_DIR)), Name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SweepIdentity);

}  // namespace
