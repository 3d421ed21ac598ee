// The pack and level chooser: its list, the thumbnail, moving levels, and the
// save confirmation with the level it will use.
#include "editor_fixture.h"
#include "platform/graphics.h"

namespace {

using edtest::EditorTest;
using namespace hv;

class ChooserTest : public EditorTest {
protected:
    testing_support::EscReleasingBackend* esc = nullptr;
    void SetUp() override {
        EditorTest::SetUp();
        esc = &UseBackend<testing_support::EscReleasingBackend>();
        Begin();
        button = pf::CreateImage(64, 32, 2);
        recters = pf::CreateImage(640, 64, 4);
        LevelThumb = pf::CreateImage(256, 256, 1);
        testing_support::FixturePack three;
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            testing_support::FixtureLevel l;
            l.rows = {"0123", "4^v<"};
            l.name = name;
            three.levels.push_back(l);
        }
        tree.Write("Hopvane10_Levels/a.lev", testing_support::PackText(three));
        GetLevs();
        ThumbFile.clear();
        ThumbLevel = 0;
    }
    // Runs the chooser until Esc in frame `escAt`, or until it ends itself.
    int Choose(const std::string& label, int escAt) {
        Press(escAt, 27, 2);
        esc->escReleases = 1;  // the chooser waits for Esc to come up without showing frames
        const int from = base;
        h->onFrame = [this, from](int shown) {
            if (each) each(shown - from);
            return shown - from < 2000;
        };
        const int r = LevelPick(label);
        h->onFrame = nullptr;
        Begin();
        return r;
    }
    std::string Names() const {
        std::string out;
        const std::string s = tree.Read("Hopvane10_Levels/a.lev");
        for (const char* n : {"Alpha", "Beta", "Gamma"}) out += std::to_string(s.find(std::string("Name = ") + n)) + " ";
        return out;
    }
};

TEST_F(ChooserTest, FirstOpeningChoosesTheFirstPackAndItsFirstLevelAndEscGives99) {
    LastFile.clear();
    LastLevel = 0;
    EXPECT_EQ(Choose("Load", 3), 99);
    EXPECT_EQ(LastFile, "a.lev");
    EXPECT_EQ(LastLevel, 1);
}

TEST_F(ChooserTest, UpAndDownMoveTheChosenLevelWithinItsPack) {
    LastFile = "a.lev";
    LastLevel = 3;
    const std::string before = Names();
    Press(3, pf::KEY_UP);
    EXPECT_EQ(Choose("Load", 6), 99);
    EXPECT_EQ(LastLevel, 2);
    const std::string s = tree.Read("Hopvane10_Levels/a.lev");
    EXPECT_LT(s.find("Name = Gamma"), s.find("Name = Beta"));
    EXPECT_LT(s.find("Name = Alpha"), s.find("Name = Gamma"));
    Press(3, pf::KEY_DOWN);
    Choose("Load", 6);
    EXPECT_EQ(Names(), before) << "down undoes up";
    EXPECT_EQ(LastLevel, 3);
}

TEST_F(ChooserTest, AfterAWipeItOpensOnNewLevelAndSavingAsksWithThatNumber) {
    LastFile = "a.lev";
    LastLevel = PastEveryLevel;
    bool asked = false;
    each = [&](int f) {
        if (TextShown("Level 4") && TextShown("Really Save?")) asked = true;
    };
    Click(3, 640, 905, 1);  // the bottom button
    Click(7, 320, 720, 1);  // YES
    EXPECT_EQ(Choose("Save", 30), 1);
    EXPECT_TRUE(asked);
    EXPECT_EQ(LastLevel, 4);
}

TEST_F(ChooserTest, NoAtTheConfirmationReturnsToTheChooser) {
    LastFile = "a.lev";
    LastLevel = 1;
    Click(3, 640, 905, 1);
    Click(7, 960, 720, 1);  // NO
    EXPECT_EQ(Choose("Save", 14), 99);
}

TEST_F(ChooserTest, TheThumbnailColoursFloorsWallsLaddersSpheresAndSpikes) {
    LastFile = "a.lev";
    LastLevel = 2;
    Choose("Load", 40);  // 32 frames build the whole picture
    struct Case {
        int c, r;
        uint32_t argb;
    };
    const Case cases[] = {{0, 0, 0},           {1, 0, 0xffff0000u}, {2, 0, 0xffff8800u}, {3, 0, 0xffffff00u},
                          {0, 1, 0xff0000ffu}, {1, 1, 0xff888888u}, {3, 1, 0xff888888u}, {4, 0, 0},           {0, 200, 0}};
    for (const auto& k : cases)
        EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, k.c, k.r), k.argb) << k.c << "," << k.r;
}

}  // namespace
