// The tree step copies the shipped level packs into the levels folder, never over
// a pack of the same name that the player already has (an edited copy survives
// every rebuild), and never the pack sources beside them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = HOPVANE_SOURCE_DIR;

std::string Bytes(const fs::path& p) { return testing_support::FileBytes(p.string()); }

// Runs the tree step for a build folder holding only a stand-in program, so no
// assets are generated.
int MakeTree(const testing_support::TempTree& t) {
    const std::string cmd = "'" + (kSource / "scripts" / "make-tree.sh").string() + "' '" + t.Path("build") + "' '" +
                            t.Path("tree") + "' > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

TEST(LevelsCopy, ShippedPacksArriveButAPlayersOwnPackOfThatNameStays) {
    const auto packs = testing_support::ShippedPacks(HOPVANE_SOURCE_DIR);
    if (packs.empty()) GTEST_SKIP() << "no shipped packs";
    testing_support::TempTree t;
    t.Write("build/app/hopvane", "program");
    const std::string mine = "Name = My own edit\r\n";
    t.Write("tree/Hopvane10_Levels/" + packs.front(), mine);
    ASSERT_EQ(MakeTree(t), 0);

    const fs::path levels = t.Path("tree/Hopvane10_Levels");
    EXPECT_EQ(Bytes(levels / packs.front()), mine);
    for (size_t i = 1; i < packs.size(); ++i)
        EXPECT_EQ(Bytes(levels / packs[i]), Bytes(kSource / "data" / "levels" / packs[i])) << packs[i];
    // Only pack files arrive: the sources they are made from stay behind.
    for (const auto& e : fs::directory_iterator(levels))
        EXPECT_EQ(e.path().extension(), ".lev") << e.path();

    // Once the player's pack is gone the shipped one arrives; edited, it is kept again.
    fs::remove(levels / packs.front());
    ASSERT_EQ(MakeTree(t), 0);
    EXPECT_EQ(Bytes(levels / packs.front()), Bytes(kSource / "data" / "levels" / packs.front()));
    t.Write("tree/Hopvane10_Levels/" + packs.front(), mine + "more\r\n");
    ASSERT_EQ(MakeTree(t), 0);
    EXPECT_EQ(Bytes(levels / packs.front()), mine + "more\r\n");
}

}  // namespace
