// Files far larger than any the game writes: a pack of several megabytes whose
// name, description and author, and a level's too, are a megabyte each, the
// pack index that names it, a settings file and a score file with megabyte
// lines. Every reader takes them whole, and play and the title screen draw them
// at the cost of what shows.
#include <algorithm>
#include <iterator>

#include "framework/log.h"
#include "framework/startup.h"
#include "game_fixture.h"
#include "levels/loader.h"
#include "levels/pack_access.h"

namespace {

using namespace hv;

constexpr size_t kMegabyte = 1u << 20;

// A megabyte of one word over and over, without the blank at the end that a
// key = value line would lose.
std::string Megabyte(const std::string& word) {
    std::string s;
    s.reserve(kMegabyte + word.size());
    while (s.size() < kMegabyte) s += word;
    while (s.back() == ' ') s.pop_back();
    return s;
}

class LargeInputs : public gametest::GameTest {
protected:
    const std::string name = Megabyte("Huge Pack "), desc = Megabyte("it goes on "), author = Megabyte("Ana ");

    // Six megabytes: the pack's texts, then a level with texts as long and a
    // plain one after it.
    std::string BigPack() {
        testing_support::FixturePack pack;
        pack.name = name;
        pack.author = author;
        pack.header = {"Description = " + desc};
        gametest::FixtureLevel l;
        l.rows = {"0000000", "0S00000", "2222222"};
        l.name = name;
        l.description = desc;
        l.author = author;
        pack.levels.push_back(l);
        l.name = "Plain";
        l.description = l.author = "";
        pack.levels.push_back(l);
        return testing_support::PackText(pack);
    }

    // No text draw of the last frame builds or records more than a screen holds.
    static std::string Oversized(const std::vector<pf::DrawCall>& frame) {
        for (const auto& c : frame)
            if (c.kind == pf::DrawKind::Text && (c.quads.size() > 400 || c.text.size() > 400))
                return "a text draw of " + std::to_string(c.quads.size()) + " glyphs recording " +
                       std::to_string(c.text.size()) + " bytes";
        return "";
    }
};

TEST_F(LargeInputs, APackOfSeveralMegabytesIsScannedIndexedReadAndPlayed) {
    const std::string bytes = BigPack();
    ASSERT_GT(bytes.size(), 6 * kMegabyte);
    tree.Write("Hopvane10_Levels/big.lev", bytes);
    GetLevs();  // writes the index, which holds the megabyte name
    ASSERT_EQ(packs.Count(), 1);
    packs.First()->TopLev = 1;
    SavePoints();
    GetLevs();  // reads it back
    ASSERT_EQ(packs.Count(), 1);
    const std::shared_ptr<ck> p = packs.First();
    EXPECT_TRUE(p->Name == name);
    EXPECT_TRUE(p->Desc == desc);
    EXPECT_TRUE(p->Author == author);
    EXPECT_TRUE(p->LevNameAt(1) == name);
    EXPECT_EQ(p->LevNameAt(2), "Plain");
    EXPECT_EQ(p->RealLevels, 2);
    EXPECT_EQ(p->TopLev, 1) << "the index matched the pack by its megabyte name";

    // The editor's reader and the thumbnail's take the level too.
    EXPECT_EQ(GetLevel("big.lev", 1), 1);
    EXPECT_TRUE(LevelEdName == name);
    EXPECT_TRUE(LevelEdDesc == desc);
    GetThumb("big.lev", 2);

    // Play: the intro and the status bar over 125 frames.
    ASSERT_TRUE(pf::Graphics(JScrw, JScrh));
    playlevel = p;
    GameFile = "big.lev";
    std::string problem;
    h->onFrame = [&](int f) {
        problem = Oversized(h->LastFrame());
        if (!problem.empty()) problem = "play frame " + std::to_string(f) + ": " + problem;
        return problem.empty() && f < 125;
    };
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    EXPECT_EQ(problem, "");
    EXPECT_TRUE(LevelName == name);
    EXPECT_EQ(h->Frames(), 125);
    pf::EndGraphics();
}

TEST_F(LargeInputs, TheTitleShowsAPackWithMegabyteTexts) {
    tree.Write("Hopvane10_Levels/big.lev", BigPack());
    GetLevs();
    InstallPackAccess();
    ASSERT_TRUE(pf::Graphics(JScrw, JScrh));
    TitleState t;
    TitleEnter(t);
    size_t drawnOfName = 0;
    for (int f = 0; f < 40; ++f) {
        ASSERT_TRUE(TitleFrame(t));
        ASSERT_EQ(Oversized(h->LastFrame()), "") << "title frame " << f;
    }
    for (const auto& c : h->LastFrame())
        if (c.kind == pf::DrawKind::Text && c.text.size() > 20 && name.find(c.text) != std::string::npos)
            drawnOfName = std::max(drawnOfName, c.quads.size());
    EXPECT_GT(drawnOfName, 20u) << "the name fills the panel's line";
    packAccess = {};
    pf::EndGraphics();
}

TEST_F(LargeInputs, ASettingsFileWithMegabyteLinesKeepsItsSettings) {
    const std::string junk = Megabyte("Width Height ");
    tree.Write("Files/Setup.ini", "[Graphics]\r\n" + junk + " = " + junk + "\r\nWidth=800\r\n" + junk +
                                      "\r\nHeight = 600 " + junk + "\r\n[Audio]\r\nMusic = 70\r\n");
    SetDefaults();
    ReadIni();
    EXPECT_EQ(Options[OptWidth], 800);
    EXPECT_EQ(Options[OptHeight], 600);
    EXPECT_EQ(Options[OptMusic], 70);
    int options[100];
    std::copy(std::begin(Options), std::end(Options), options);
    SaveIni();
    SetDefaults();
    ReadIni();
    EXPECT_TRUE(std::equal(std::begin(options), std::end(options), Options));
}

TEST_F(LargeInputs, AScoreFileWithAMegabyteNameReadsItWhole) {
    const std::string player = Megabyte("Wren ");
    tree.Write("Files/117/scores.dat", "350|" + player + "|0|100|0|3|0|0\r\n" + Megabyte("7|") + "\r\n" +
                                           "90|Bo|0|50|0|3|0|0\r\n0\r\n");
    LoadScores();
    ASSERT_EQ(Highscores.Count(), 2);
    EXPECT_TRUE(Highscores.First()->Name == player);
    EXPECT_EQ(Highscores.First()->Best[30], 7);
    EXPECT_TRUE(MyName == player);
    SaveScores();
    Highscores.Clear();
    LoadScores();
    ASSERT_EQ(Highscores.Count(), 2);
    EXPECT_TRUE(Highscores.First()->Name == player);
    EXPECT_EQ(Highscores.First()->Score, 350);
}

}  // namespace
