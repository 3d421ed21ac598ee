// The title screen over real pack files: the pack access of the level files, the
// pack panel, progress and starting points, and the pack scan's pruning of scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework/test_frame_support.h"
#include "framework/maps.h"
#include "framework/scores.h"
#include "framework/startup.h"
#include "framework/title.h"
#include "levels/hooks.h"
#include "levels/pack_access.h"
#include "packs.h"
#include "levels/packs.h"
#include "levels/tiles.h"
#include "test_support.h"

using frametest::TextCalls;

namespace {

// A pack file with `playable` packed levels and `plain` levels stored as rows.
std::string PackFile(const std::string& name, const std::string& author, int playable, int plain = 0) {
    // Plain levels come first. With playable 30 and plain 2, positions 1 and 2 are "Rows 1" and
    // "Rows 2" holding the row S040X, and positions 3 to 32 are "Packed 1" to "Packed 30" with one
    // packed line each. The header adds a description and AuthorSubB = Helper, which the panel
    // tests look for.
    testing_support::FixturePack pack;
    pack.name = name;
    pack.author = author;
    pack.header = {"Description = A pack", "AuthorSubB = Helper", ""};
    for (int i = 1; i <= plain + playable; ++i) {
        testing_support::FixtureLevel l;
        l.playable = i > plain;
        l.name = l.playable ? "Packed " + std::to_string(i - plain) : "Rows " + std::to_string(i);
        l.zoom.reset();
        if (l.playable) l.packed = "A1A|A2A6A|ASL0A4L0AX a2";
        else l.rows = {"S040X"};
        pack.levels.push_back(l);
    }
    return testing_support::PackText(pack);
}

// Runs the title screen headlessly over a temporary data root. SetUp clears the shared pack list,
// chosen pack, high scores and hooks, installs the pack access, and replaces playGame with a
// counter. TearDown clears them again so no later test sees this test's records.
class TitlePacks : public ::testing::Test {
protected:
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;
    hv::TitleState t;
    int games = 0;

    void SetUp() override {
        h = &frametest::Fresh();
        frametest::MakeIcons();
        hv::SetDataRoot(tree.Root());
        hv::InitMapTables();
        hv::GetBits();
        hv::MakeTitleAndCredits();
        hv::packs.Clear();
        hv::playlevel.reset();
        hv::Highscores.Clear();
        hv::levelHooks = hv::LevelHooks{};
        hv::InstallPackAccess();
        hv::starterfor10 = 1;
        hv::GameFile.clear();
        hv::hooks.playGame = [this] { return ++games, 0; };
        h->onFrame = [](int f) { return f < 5000; };
    }
    void TearDown() override {
        hv::packAccess = {};
        hv::levelHooks = hv::LevelHooks{};
        hv::hooks = {};
        hv::packs.Clear();
        hv::playlevel.reset();
        hv::Highscores.Clear();
    }

    void Pack(const std::string& file, const std::string& bytes) { tree.Write("Hopvane10_Levels/" + file, bytes); }
    std::shared_ptr<hv::ck> Named(const std::string& name) const {
        for (const auto& p : hv::packs)
            if (p->Name == name) return p;
        return nullptr;
    }
    // Each title frame must return true for the test to go on.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(hv::TitleFrame(t));
    }
    // The key is queued at the frame count reached so far, so the following Frames call delivers
    // it.
    void Press(int key) { h->ScriptKey(h->Frames(), key, 1); }
    bool Shown(const std::string& text) const { return !TextCalls(h->LastFrame(), text).empty(); }
};

// Two scans, as at start-up. Of the 32 levels only the 30 packed ones count, so the panel shows 11
// of 30 done and 30 in total. Entering the title picks this pack, setting GameFile and playlevel
// to it.
TEST_F(TitlePacks, ThirtyPlayableLevelsWithElevenDone) {
    Pack("Thirty.lev", PackFile("Thirty Levels", "Maker", 30, 2));
    hv::GetLevs();
    hv::GetLevs();
    ASSERT_EQ(hv::packs.Count(), 1);
    hv::packs.First()->TopLev = 11;
    hv::TitleEnter(t);
    Frames(32);
    EXPECT_TRUE(Shown("Levels Complete 11/30"));
    EXPECT_TRUE(Shown("Total Levels : 30"));
    EXPECT_TRUE(Shown("Thirty Levels"));
    EXPECT_TRUE(Shown("Maker"));
    EXPECT_TRUE(Shown("Helper"));
    EXPECT_EQ(t.pointsShown, 8);
    EXPECT_EQ(t.pointsUnlocked, 4);
    EXPECT_EQ(hv::GameFile, "Thirty.lev");
    EXPECT_EQ(hv::playlevel.get(), hv::packs.First().get());
}

// Alpha and Gamma hold only row levels, so the title starts on Beta or Delta. A first Down moves
// to the other, and a second Down wraps past both empty packs back to the first. Up likewise lands
// on the other playable pack.
TEST_F(TitlePacks, UpAndDownStepOverPacksWithoutPlayableLevels) {
    Pack("a.lev", PackFile("Alpha", "M", 0, 3));
    Pack("b.lev", PackFile("Beta", "M", 4));
    Pack("c.lev", PackFile("Gamma", "M", 0, 1));
    Pack("d.lev", PackFile("Delta", "M", 8));
    hv::GetLevs();
    hv::GetLevs();
    ASSERT_EQ(hv::packs.Count(), 4);
    std::vector<std::string> order;
    for (const auto& p : hv::packs) order.push_back(p->Name);

    hv::TitleEnter(t);
    Frames(1);
    ASSERT_TRUE(hv::playlevel);
    EXPECT_GT(hv::playlevel->RealLevels, 0);
    const std::string first = hv::playlevel->Name;
    Press(pf::KEY_DOWN);
    Frames(3);
    ASSERT_TRUE(hv::playlevel);
    EXPECT_GT(hv::playlevel->RealLevels, 0);
    EXPECT_NE(hv::playlevel->Name, first);
    Press(pf::KEY_DOWN);
    Frames(3);
    EXPECT_EQ(hv::playlevel->Name, first);  // round the list past the two empty packs
    Press(pf::KEY_UP);
    Frames(3);
    EXPECT_NE(hv::playlevel->Name, first);
    EXPECT_GT(hv::playlevel->RealLevels, 0);
    EXPECT_EQ(hv::GameFile, hv::playlevel->filename);
}

// With no pack files the panel shows 0/0, and Z starts no game.
TEST_F(TitlePacks, NoPackFilesAtAll) {
    hv::GetLevs();
    hv::TitleEnter(t);
    Frames(3);
    EXPECT_TRUE(Shown("Levels Complete 0/0"));
    Press(pf::KEY_Z);
    Frames(3);
    EXPECT_EQ(games, 0);
}

TEST_F(TitlePacks, ThePackScanPrunesScoresThroughTheFramework) {
    // Built-in pack names keep fixed ids from scan to scan.
    const std::string alphaName = hv::PreLevel[15], betaName = hv::PreLevel[16];
    Pack("a.lev", PackFile(alphaName, "M", 2));
    Pack("b.lev", PackFile(betaName, "M", 2));
    hv::GetLevs();
    hv::GetLevs();
    const int alpha = Named(alphaName)->GameMode;
    const int beta = Named(betaName)->GameMode;
    ASSERT_EQ(alpha, 15);
    ASSERT_EQ(beta, 16);
    // Four records: one for Alpha, two for Beta and one for id 999. The first rescan keeps the
    // three whose ids belong to packs and drops 999; rewriting Beta with three levels then drops
    // both of Beta's, leaving Alpha's.
    auto add = [](int id) {
        auto r = std::make_shared<hv::Scores>();
        r->GameMode = id;
        hv::Highscores.AddLast(r);
    };
    add(alpha);
    add(beta);
    add(beta);
    add(999);  // no pack holds this id
    hv::GetLevs();
    EXPECT_EQ(hv::Highscores.Count(), 3);
    // Changing Beta's file changes its checksum: its records go.
    Pack("b.lev", PackFile(betaName, "M", 3));
    hv::GetLevs();
    ASSERT_EQ(hv::Highscores.Count(), 1);
    EXPECT_EQ(hv::Highscores.First()->GameMode, alpha);
}

// Name and author are padded with blanks, yet the test expects the text "100" drawn twice, so the
// title matches them to slot 13 after trimming.
TEST_F(TitlePacks, TheBadgeFollowsTheTrimmedHeaderOfPackThirteen) {
    Pack("x.lev", PackFile("  " + hv::PreLevel[13] + "  ", " " + hv::PreAuth[13] + " ", 4));
    hv::GetLevs();
    hv::TitleEnter(t);
    Frames(1);
    EXPECT_EQ(TextCalls(h->LastFrame(), "100").size(), 2u);
}

// The editor hook acts as a save: it rewrites a.lev with eight levels, adds b.lev and rescans. Key
// 69 runs it. Afterwards the panel must show the rescanned record (0/8), playlevel must point into
// the new list, and Down must reach the new pack.
TEST_F(TitlePacks, AfterTheEditorSavedThePanelShowsTheRescannedRecord) {
    Pack("a.lev", PackFile("Alpha", "M", 4));
    hv::GetLevs();
    hv::TitleEnter(t);
    Frames(1);
    hv::hooks.editor = [this] {
        Pack("a.lev", PackFile("Alpha", "M", 8));
        Pack("b.lev", PackFile("Brand New", "M", 4));
        hv::GetLevs();
        return 0;
    };
    Press(69);
    Frames(1);
    EXPECT_TRUE(Shown("Levels Complete 0/8"));
    EXPECT_EQ(hv::playlevel.get(), hv::packs.First().get());
    EXPECT_EQ(t.packCount, 2);
    hv::hooks.editor = nullptr;
    Frames(1);
    Press(pf::KEY_DOWN);
    Frames(2);
    EXPECT_EQ(hv::playlevel->Name, "Brand New");
}

// A summary copies a record's texts, which can be megabytes long, once: asked
// again of the same record it takes only the numbers, which play changes; a
// rescan makes new records, whose texts it copies again.
TEST_F(TitlePacks, ASummaryCopiesARecordsTextsOnceAndItsNumbersEveryTime) {
    // Changing s.Name shows that a second chosen call on the same record leaves the texts alone,
    // while TopLev 5 set on the record still arrives. After the rescan choose(1) selects a new
    // record, so Name is copied again and s.record matches playlevel.
    Pack("a.lev", PackFile("Alpha", "Ann", 8));
    hv::GetLevs();
    ASSERT_TRUE(hv::packAccess.choose(1));
    hv::PackSummary s;
    ASSERT_TRUE(hv::packAccess.chosen(s));
    EXPECT_EQ(s.Name, "Alpha");
    EXPECT_EQ(s.Author, "Ann");
    EXPECT_EQ(s.Desc, "A pack");
    s.Name = "kept";  // stands for texts the caller measured
    hv::playlevel->TopLev = 5;
    ASSERT_TRUE(hv::packAccess.chosen(s));
    EXPECT_EQ(s.Name, "kept");
    EXPECT_EQ(s.TopLev, 5);
    EXPECT_EQ(s.RealLevels, 8);
    hv::GetLevs();
    ASSERT_TRUE(hv::packAccess.choose(1));
    ASSERT_TRUE(hv::packAccess.chosen(s));
    EXPECT_EQ(s.Name, "Alpha");
    EXPECT_EQ(s.record.get(), hv::playlevel.get());
}

}  // namespace
