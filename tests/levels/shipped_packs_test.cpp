// The level packs that ship in data/levels/: each is a built-in pack under its
// slot's name, loads cleanly in the scan, the index and the editor's reader,
// saves back unchanged, and has a recorded solution for every playable level.
#include <algorithm>
#include <filesystem>
#include <set>

#include "framework/startup.h"
#include "levels/loader.h"
#include "levels/writer.h"
#include "levels_fixture.h"

using namespace levels_test;
namespace fs = std::filesystem;

namespace {

const fs::path kShipped = fs::path(HOPVANE_SOURCE_DIR) / "data" / "levels";
const fs::path kSolutions = fs::path(HOPVANE_SOURCE_DIR) / "data" / "solutions";

std::vector<std::string> ShippedFiles() { return testing_support::ShippedPacks(HOPVANE_SOURCE_DIR); }
std::string Bytes(const fs::path& p) { return testing_support::FileBytes(p.string()); }

class ShippedPacks : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        hv::MakeTitleAndCredits();
        for (const std::string& f : ShippedFiles()) Pack(f, Bytes(kShipped / f));
    }
    // The slot whose built-in name the pack carries, 0 for none.
    static int Slot(const hv::ck& p) {
        for (int n = 1; n <= 18; ++n)
            if (p.Name == hv::PreLevel[n]) return n;
        return 0;
    }
};


TEST_F(ShippedPacks, EachTakesItsBuiltInSlotAndListsItsLevels) {
    hv::GetLevs();
    hv::GetLevs();  // as at start-up: the second scan reads the index the first wrote
    const auto files = ShippedFiles();
    ASSERT_EQ(static_cast<size_t>(hv::packs.Count()), files.size());
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        auto p = PackNamed(f);
        ASSERT_TRUE(p);
        const int slot = Slot(*p);
        ASSERT_NE(slot, 0) << "header name \"" << p->Name << "\" is no built-in pack's";
        EXPECT_EQ(p->Author, hv::PreAuth[slot]);
        if (slot <= hv::PreMany) {
            EXPECT_EQ(p->GameMode, slot);
        }
        // Every level is stored packed, so every one is playable. A pack of the numbered
        // series (slots 7 to 11) has five levels or more, every other pack eight or more.
        EXPECT_GE(p->Levels, slot >= 7 && slot <= 11 ? 5 : 8);
        EXPECT_EQ(p->RealLevels, p->Levels);
        for (int k = 1; k <= p->Levels; ++k) {
            EXPECT_FALSE(p->LevName[k].empty()) << "level " << k;
            EXPECT_GT(p->LevClock[k], 0) << "level " << k << " has no par";
            EXPECT_LT(p->LevClock[k], hv::NoTime) << "level " << k << " has no par";
        }
    }
    if (PackNamed("Marvolyn - Tutorial.lev")) {
        EXPECT_EQ(hv::packs.First()->filename, "Marvolyn - Tutorial.lev");  // slot 1 leads the list
    }
}

// The title lists every built-in slot, so each one needs exactly one pack that ships.
TEST_F(ShippedPacks, EveryBuiltInSlotHasExactlyOneShippedPack) {
    hv::GetLevs();
    int slots = 0;
    for (int n = 1; n < 30; ++n) {
        if (hv::PreLevel[n].empty()) continue;
        ++slots;
        int carriers = 0;
        for (const std::string& f : ShippedFiles()) {
            auto p = PackNamed(f);
            ASSERT_TRUE(p) << f;
            carriers += p->Name == hv::PreLevel[n];
        }
        EXPECT_EQ(carriers, 1) << "slot " << n << " \"" << hv::PreLevel[n] << "\"";
    }
    EXPECT_EQ(slots, 18);
}

TEST_F(ShippedPacks, EveryLevelLoadsInTheEditorAndSavesBackUnchanged) {
    for (const std::string& f : ShippedFiles()) {
        SCOPED_TRACE(f);
        const std::string before = ReadPack(f);
        hv::GetLevs();
        auto p = PackNamed(f);
        ASSERT_TRUE(p);
        for (int k = 1; k <= p->Levels; ++k) {
            SCOPED_TRACE("level " + std::to_string(k));
            ASSERT_EQ(hv::GetLevel(f, k), 1);
            int starts = 0, exits = 0;
            for (int y = 0; y <= 250; ++y)
                for (int x = 0; x <= 250; ++x) {
                    starts += EdAt(x, y) == hv::TileStart;
                    exits += EdAt(x, y) == hv::TileExit;
                }
            EXPECT_EQ(starts, 1);
            EXPECT_GE(exits, 1);
            ASSERT_EQ(hv::WriteLevel(f, k, 1), 0);
        }
        EXPECT_EQ(ReadPack(f), before);
        EXPECT_EQ(hv::comments.Count(), 0);
    }
}

TEST_F(ShippedPacks, EveryPlayableLevelHasASolutionAndEverySolutionALevel) {
    hv::GetLevs();
    for (const std::string& f : ShippedFiles()) {
        SCOPED_TRACE(f);
        auto p = PackNamed(f);
        ASSERT_TRUE(p);
        const fs::path dir = kSolutions / fs::path(f).stem();
        std::set<std::string> want, have;
        for (int k = 1; k <= p->RealLevels; ++k) want.insert((k < 10 ? "0" : "") + std::to_string(k) + ".txt");
        if (fs::is_directory(dir))
            for (const auto& e : fs::directory_iterator(dir)) have.insert(e.path().filename().string());
        EXPECT_EQ(have, want);
    }
}

}  // namespace
