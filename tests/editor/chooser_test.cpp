// The pack and level chooser: its list, the thumbnail, moving levels, and the
// save confirmation with the level it will use.
#include "editor_fixture.h"
#include "platform/graphics.h"

namespace {

using edtest::EditorTest;
using namespace hv;

// Each test starts with one pack, a.lev, holding three levels named Alpha, Beta and Gamma. All
// three have the same two rows. The button, row and thumbnail images are created at the sizes the
// chooser draws them.
class ChooserTest : public EditorTest {
protected:
    // The backend that reports Esc releases; Choose sets how many releases it reports for each
    // run.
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
        // The packs are scanned again after the pack file is written, so packs holds a.lev.
        GetLevs();
        // Clearing the thumbnail's remembered file and level makes the first MakeThumbnail read
        // the pack. A choice equal to the remembered one reads nothing (see the thumbnail test
        // below).
        ThumbFile.clear();
        ThumbLevel = 0;
    }
    // Runs the chooser until Esc in frame `escAt`, or until it ends itself.
    int Choose(const std::string& label, int escAt) {
        Press(escAt, 27, 2);
        esc->escReleases = 1;  // the chooser waits for Esc to come up without showing frames
        // onFrame receives absolute frame counts. Subtracting `from` makes `each` and the
        // 2000-frame limit count from the start of this run.
        const int from = base;
        h->onFrame = [this, from](int shown) {
            if (each) each(shown - from);
            // The callback answers false once 2000 frames of this run have been shown.
            return shown - from < 2000;
        };
        const int r = LevelPick(label);
        // The hook captures this run's `from`, so it is removed before another Choose in the same
        // test installs its own.
        h->onFrame = nullptr;
        Begin();
        return r;
    }
    // Gives each name's offset in the pack text, separated by spaces. Two equal results mean the
    // order of the levels, and the text before each name, did not change. A missing name prints as
    // npos.
    std::string Names() const {
        std::string out;
        const std::string s = tree.Read("Hopvane10_Levels/a.lev");
        for (const char* n : {"Alpha", "Beta", "Gamma"}) out += std::to_string(s.find(std::string("Name = ") + n)) + " ";
        return out;
    }
};

// With no file remembered, the chooser takes the first pack and its level 1; Esc then ends it with
// 99.
TEST_F(ChooserTest, FirstOpeningChoosesTheFirstPackAndItsFirstLevelAndEscGives99) {
    LastFile.clear();
    LastLevel = 0;
    EXPECT_EQ(Choose("Load", 3), 99);
    EXPECT_EQ(LastFile, "a.lev");
    EXPECT_EQ(LastLevel, 1);
}

// Level 3 is Gamma. Up swaps it with Beta, giving Alpha, Gamma, Beta, and the choice follows it to
// level 2. The second run's Down swaps the two back, and the choice returns to 3.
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

// The choice lies past the pack's last level. With three levels this is shown as "Level 4". The
// bottom button opens the confirmation, YES answers it, and LevelPick returns 1.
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

// NO at frame 7 returns to the chooser, which then ends on the Esc at frame 14 with 99.
TEST_F(ChooserTest, NoAtTheConfirmationReturnsToTheChooser) {
    LastFile = "a.lev";
    LastLevel = 1;
    Click(3, 640, 905, 1);
    Click(7, 960, 720, 1);  // NO
    EXPECT_EQ(Choose("Save", 14), 99);
}

// Level 2 is Beta, whose rows are "0123" and "4^v<". Each tile becomes one thumbnail pixel at
// (column, row), with the colour fixed by the tile's character. (4, 0) lies past the end of the
// row and (0, 200) below the level, so both stay 0.
TEST_F(ChooserTest, TheThumbnailColoursFloorsWallsLaddersSpheresAndSpikes) {
    LastFile = "a.lev";
    LastLevel = 2;
    // Each frame builds 8 rows, so 32 frames cover all 256.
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

// At rest the rows stand 11 pixels short of the middle on the side they came
// from: packs rise from below, levels come down from above.
TEST_F(ChooserTest, TheListsShowPacksAndLevelsWithNamesAndComeToRestBesideTheMiddle) {
    testing_support::FixturePack other;
    other.name = "Second";
    testing_support::FixtureLevel one;
    one.rows = {"1"};
    other.levels = {one};
    tree.Write("Hopvane10_Levels/b.lev", testing_support::PackText(other));
    std::string described = tree.Read("Hopvane10_Levels/a.lev");
    // 14 is the length of "Name = Alpha\r\n" (7 + 5 + 2), so the description line goes in right
    // after Alpha's name.
    const size_t at = described.find("Name = Alpha\r\n") + 14;
    described.insert(at, "Description = First one\r\n");
    tree.Write("Hopvane10_Levels/a.lev", described);
    GetLevs();
    const auto list = packs.ToVector();
    ASSERT_EQ(list.size(), 2u);
    // The scan's order of the two packs is not assumed; aFirst picks which pack's row should be at
    // which top.
    const bool aFirst = list[0]->filename == "a.lev";
    LastFile = "a.lev";
    LastLevel = 1;
    std::vector<pf::DrawCall> frame;
    each = [&](int f) {
        // Frame 150 is taken once the lists have come to rest, two frames before the Esc at 152.
        if (f == 150) frame = h->LastFrame();
    };
    EXPECT_EQ(Choose("Load", 152), 99);
    // Pack rows: the chosen one's top at 480 + 11, the other a pitch away.
    const float aTop = aFirst ? 491 : 563, bTop = aFirst ? 563 : 491;
    struct Row {
        float left, top;
        int frame;
    };
    std::vector<Row> rows;
    for (const auto& c : gametest::ImageDraws(frame, recters))
        if (c.scaleX == 1) rows.push_back({gametest::Left(c), gametest::Top(c), c.frame});
    auto has = [&](float left, float top, int fr) {
        for (const auto& r : rows)
            if (r.left == left && r.top == top && r.frame == fr) return true;
        return false;
    };
    // Two pack rows, plus three level rows and "New Level".
    EXPECT_EQ(rows.size(), 2u + 4u);
    EXPECT_TRUE(has(-20, aTop, 0)) << "the chosen pack";
    EXPECT_TRUE(has(-20, bTop, 1));
    EXPECT_TRUE(has(660, 469, 0)) << "the chosen level, 11 short of the middle";
    EXPECT_TRUE(has(660, 541, 1));
    EXPECT_TRUE(has(660, 613, 1));
    EXPECT_TRUE(has(660, 685, 1)) << "New Level";
    // Reference points and alignments (0 left or top, 1 centred, 2 right).
    struct Label {
        std::string text;
        int x, y, alignX, alignY;
        bool black;
    };
    // A row's first line sits at its top + 6 and its second at top + 36. For Alpha, 469 + 6 = 475
    // and 469 + 36 = 505.
    const int aT = static_cast<int>(aTop), bT = static_cast<int>(bTop);
    const Label labels[] = {{"a.lev", 300, aT + 6, 1, 0, true},  {"Fixture", 300, aT + 36, 1, 0, true},
                            {"b.lev", 300, bT + 6, 1, 0, false}, {"Second", 300, bT + 36, 1, 0, false},
                            {"Alpha", 980, 475, 1, 0, true},     {"First one", 980, 505, 1, 0, true},
                            {"Beta", 980, 547, 1, 0, false},     {"Gamma", 980, 619, 1, 0, false},
                            {"New Level", 980, 691, 1, 0, false}, {"File", 2, 2, 0, 0, false},
                            {"Level", 1278, 2, 2, 0, false},     {"Load", 640, 912, 1, 1, false}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text);
        const auto t = gametest::TextDraws(frame, l.text);
        ASSERT_EQ(t.size(), 1u);
        const int w = pf::TextWidth(l.text), ht = pf::TextHeight(l.text);
        // alignX 1 takes off half the text width and 2 the whole width. So "Level" at 1278 with
        // alignX 2 ends at x 1278. alignY 1 centres the text on y, as for "Load" at 912.
        EXPECT_FLOAT_EQ(t[0].x, l.x - (l.alignX == 1 ? w / 2 : l.alignX == 2 ? w : 0));
        EXPECT_FLOAT_EQ(t[0].y, l.y - (l.alignY == 1 ? ht / 2 : 0));
        // The chosen pack and level are drawn in black (r 0); all other text has r 255.
        EXPECT_EQ(t[0].r, l.black ? 0 : 255);
    }
    // The bottom button: the entry sheet squeezed to 256 x 64 over its shadow.
    std::vector<pf::DrawCall> button;
    for (const auto& c : gametest::ImageDraws(frame, recters))
        if (c.scaleX != 1) button.push_back(c);
    // The shadow comes first: black, half transparent, and 4 pixels right of and below the sheet
    // at (512, 880). The sheet is 256 x 64, so its centre is (640, 912), where "Load" is centred
    // and where the tests click.
    ASSERT_EQ(button.size(), 2u);
    EXPECT_FLOAT_EQ(gametest::Left(button[0]), 516);
    EXPECT_FLOAT_EQ(gametest::Top(button[0]), 884);
    EXPECT_EQ(button[0].r, 0);
    EXPECT_FLOAT_EQ(button[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(gametest::Left(button[1]), 512);
    EXPECT_FLOAT_EQ(gametest::Top(button[1]), 880);
    EXPECT_EQ(button[1].frame, 2);
    const auto thumb = gametest::ImageDraws(frame, LevelThumb);
    ASSERT_EQ(thumb.size(), 1u);
    EXPECT_FLOAT_EQ(gametest::Left(thumb[0]), 510);
    EXPECT_FLOAT_EQ(gametest::Top(thumb[0]), 2);
}

TEST_F(ChooserTest, TheWheelStepsOneEntryAFrameOnTheSideOfThePointer) {
    // b.lev is a copy of a.lev, so both packs hold three levels. The pointer's x chooses the side:
    // 900 is the levels, 300 the packs, and 640 the middle line.
    tree.Write("Hopvane10_Levels/b.lev", tree.Read("Hopvane10_Levels/a.lev"));
    GetLevs();
    const auto list = packs.ToVector();
    ASSERT_EQ(list.size(), 2u);
    const std::string first = list[0]->filename, second = list[1]->filename;
    struct Case {
        float x, notches;
        std::string file;
        int level;
    };
    const Case cases[] = {
        {900, -3, first, 3},  // down, several notches: the next level only
        {900, 2, first, 1},   // up: the level before
        {300, -1, second, 2},  // the packs' side: the next pack, the level kept
        {300, 1, first, 2},    // the first pack has none before it
        {640, -1, first, 2},   // right on the middle line: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.notches);
        // Each case starts again from a.lev level 2, so no case depends on the one before it.
        LastFile = first;
        LastLevel = 2;
        Move(2, c.x, 300);
        Wheel(5, c.notches);
        Choose("Load", 12);
        EXPECT_EQ(LastFile, c.file);
        EXPECT_EQ(LastLevel, c.level);
    }
}

TEST_F(ChooserTest, MovesActOnlyWithANeighbourAndWaitWhileNoLevelIsChosen) {
    const std::string before = Names();
    struct Case {
        int from, key;
        int after;
    };
    // Up from the first and Down from the last are taken and do nothing.
    const Case cases[] = {{1, pf::KEY_UP, 1}, {3, pf::KEY_DOWN, 3}};
    for (const auto& c : cases) {
        LastFile = "a.lev";
        LastLevel = c.from;
        Press(3, c.key);
        Choose("Load", 6);
        EXPECT_EQ(LastLevel, c.after);
        EXPECT_EQ(Names(), before);
    }
    // Up pressed while "New Level" is chosen acts once the wheel reaches a level.
    LastFile = "a.lev";
    LastLevel = 4;
    Move(1, 900, 300);
    Press(3, pf::KEY_UP);
    Wheel(8, 1);
    Choose("Load", 14);
    EXPECT_EQ(LastLevel, 2);
    const std::string s = tree.Read("Hopvane10_Levels/a.lev");
    EXPECT_LT(s.find("Name = Gamma"), s.find("Name = Beta"));
}

TEST_F(ChooserTest, AMoveThatCannotBeWrittenLosesNothing) {
    // Writing a file inside tmp.tmp makes that path a folder, so the pack's rewrite cannot use it.
    tree.Write("Hopvane10_Levels/tmp.tmp/blocker", "");  // the rewrite has nowhere to go
    const std::string before = tree.Read("Hopvane10_Levels/a.lev");
    LastFile = "a.lev";
    LastLevel = 3;
    Press(3, pf::KEY_UP);
    EXPECT_EQ(Choose("Load", 6), 99);
    // The pack's bytes, the chosen level and the chosen file all stay as they were.
    EXPECT_EQ(tree.Read("Hopvane10_Levels/a.lev"), before);
    EXPECT_EQ(LastLevel, 3);
    EXPECT_EQ(LastFile, "a.lev");
}

TEST_F(ChooserTest, AMoveThatCannotBeWrittenIsToldAboveTheButton) {
    tree.Write("Hopvane10_Levels/tmp.tmp/blocker", "");
    LastFile = "a.lev";
    LastLevel = 3;
    Press(3, pf::KEY_UP);
    std::vector<pf::DrawCall> told;
    each = [&](int f) {
        for (const auto& c : gametest::TextDraws(h->LastFrame(), "Level not moved: can't write the pack a.lev"))
            told.push_back(c);
    };
    EXPECT_EQ(Choose("Load", 30), 99);
    // The message must show in at least 20 of the 30 frames, and every draw of it must stay within
    // the screen's width and above the bottom 80 pixels.
    ASSERT_GE(told.size(), 20u);
    for (const pf::DrawCall& c : told) {
        EXPECT_LE(c.y + c.h, JScrh - 80) << "above the bottom button";
        EXPECT_GE(c.x, 0);
        EXPECT_LE(c.x + c.w, JScrw);
    }
    // The failure is drawn directly and is not added to the comment lines.
    EXPECT_EQ(comments.Count(), 0);
}

// Load with "New Level" chosen returns 1, and the level number becomes the pack's count plus one:
// 3 + 1 = 4.
TEST_F(ChooserTest, LoadTakesNewLevelAsTheNumberPastTheLast) {
    LastFile = "a.lev";
    LastLevel = PastEveryLevel;
    Click(3, 640, 905, 1);
    EXPECT_EQ(Choose("Load", 30), 1);
    EXPECT_EQ(LastLevel, 4);
}

TEST_F(ChooserTest, TheThumbnailBuildsEightRowsACallAndReadsThePackOnlyWhenTheChoiceChanges) {
    // Any pixel still holding kUntouched after a call was never written by the thumbnail.
    constexpr uint32_t kUntouched = 0x12345678u;
    uint32_t* px = pf::LockImage(LevelThumb, 0);
    std::fill(px, px + 256 * 256, kUntouched);
    pf::UnlockImage(LevelThumb, 0);
    LastFile = "a.lev";
    LastLevel = 2;
    MakeThumbnail();
    EXPECT_EQ(ThumbLine, 8);
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 1, 0), 0xffff0000u) << "file row 0 is the top row";
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 255, 7), 0u) << "whole rows are written";
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 1, 8), kUntouched);
    // Calls 2 to 32 add 8 rows each, so ThumbLine reaches 256. The extra call after that keeps it
    // at 256.
    for (int k = 2; k <= 32; ++k) MakeThumbnail();
    EXPECT_EQ(ThumbLine, 256);
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 9, 254), 0u);
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 9, 255), kUntouched) << "the last row lies below every level";
    MakeThumbnail();
    EXPECT_EQ(ThumbLine, 256);
    // The same choice again reads nothing, even with the pack gone.
    std::filesystem::remove(tree.Path("Hopvane10_Levels/a.lev"));
    MakeThumbnail();
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 1, 0), 0xffff0000u);
    // A name that differs only in case is another source: reread, now empty.
    LastFile = "A.lev";
    MakeThumbnail();
    EXPECT_EQ(ThumbLine, 8);
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 1, 0), 0u);
}

TEST_F(ChooserTest, ANewThumbnailImageIsDrawnAgainFromTheLevelAlreadyRead) {
    LastFile = "a.lev";
    LastLevel = 2;
    for (int k = 1; k <= 32; ++k) MakeThumbnail();
    std::filesystem::remove(tree.Path("Hopvane10_Levels/a.lev"));
    // A fresh image with the same choice starts again at row 0. It is drawn from the level read
    // before, even though the file is gone.
    LevelThumb = pf::CreateImage(256, 256, 1);  // the display was opened again
    MakeThumbnail();
    EXPECT_EQ(ThumbLine, 8);
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 1, 0), 0xffff0000u);
}

TEST_F(ChooserTest, AnotherPackKeepsTheLevelPositionWithinItsOwnNewLevel) {
    struct Case {
        int levels, from, chosen;
        bool thumbnail;
    };
    // The other pack holds `levels` levels; the choice starts at `from` in a.lev.
    const Case cases[] = {{0, 3, 1, false}, {1, 3, 2, false}, {5, 3, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        testing_support::FixturePack other;
        for (int k = 0; k < c.levels; ++k) {
            testing_support::FixtureLevel l;
            l.rows = {"1"};
            other.levels.push_back(l);
        }
        tree.Write("Hopvane10_Levels/b.lev", testing_support::PackText(other));
        GetLevs();
        const auto list = packs.ToVector();
        ASSERT_EQ(list.size(), 2u);
        const bool aFirst = list[0]->filename == "a.lev";
        LastFile = "a.lev";
        LastLevel = c.from;
        bool drawn = false;
        each = [&](int f) {
            // Frame 20 comes well after the wheel step at frame 5, so the other pack is chosen by
            // then.
            if (f == 20) drawn = !gametest::ImageDraws(h->LastFrame(), LevelThumb).empty();
        };
        Move(2, 300, 300);
        // Which wheel direction reaches b.lev depends on whether the scan put it after or before
        // a.lev.
        Wheel(5, aFirst ? -1 : 1);  // the other pack
        Choose("Load", 22);
        EXPECT_EQ(LastFile, "b.lev");
        EXPECT_EQ(LastLevel, c.chosen);
        EXPECT_EQ(drawn, c.thumbnail);
    }
}

TEST_F(ChooserTest, TheConfirmationTakesALeftClickStrictlyInsideYesOrNo) {
    struct Case {
        float x, y;
        int answer;
        bool byClick;
    };
    // YES stands at (320, 720) and NO at (960, 720) on a 1280 x 960 screen.
    const Case cases[] = {{320, 720, 1, true},  {193, 720, 1, true},  {447, 751, 1, true},  {192, 720, 0, false},
                          {448, 720, 0, false}, {320, 688, 0, false}, {320, 752, 0, false}, {640, 720, 0, false},
                          {960, 720, 0, true},  {833, 689, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        LastFile = "a.lev";
        LastLevel = 2;
        std::vector<pf::DrawCall> frame;
        // frames counts this run's frames. A click answers by frame 7; cases the click does not
        // settle are ended by the Esc at 12 with 0.
        int frames = 0;
        Move(1, c.x, c.y);
        Down(6, 1);
        Up(7, 1);
        Press(12, 27, 2);
        esc->escReleases = 1;
        const int from = base;
        h->onFrame = [&, from](int shown) {
            frames = shown - from;
            if (frames == 5) frame = h->LastFrame();
            return frames < 100;
        };
        EXPECT_EQ(YesNo(), c.answer);
        h->onFrame = nullptr;
        // Lets the scripted Esc of a case answered by a click go by.
        while (h->Frames() < from + 16) fps(UseFPS, 0, 0);
        pf::FlushKeys();
        Begin();
        EXPECT_EQ(frames < 12, c.byClick);
        const auto title = gametest::TextDraws(frame, "Really Save?");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_FLOAT_EQ(title[0].x, 640 - pf::TextWidth("Really Save?") / 2);
        EXPECT_FLOAT_EQ(title[0].y, 100 - pf::TextHeight("Really Save?") / 2);
        ASSERT_EQ(gametest::TextDraws(frame, "To a.lev").size(), 1u);
        // The chosen level's line is drawn at y 300.
        EXPECT_FLOAT_EQ(gametest::TextDraws(frame, "Level 2")[0].y, 300);
        // The choice under the pointer is drawn in blue.
        const auto yes = gametest::TextDraws(frame, "YES");
        ASSERT_EQ(yes.size(), 1u);
        // An r of 80 marks the blue highlight. It is on YES exactly in the cases answered YES.
        EXPECT_EQ(yes[0].r == 80, c.answer == 1);
    }
}

TEST_F(ChooserTest, EscInTheConfirmationClosesOnlyTheConfirmation) {
    LastFile = "a.lev";
    LastLevel = 1;
    Click(3, 640, 905, 1);  // the bottom button: "Really Save?"
    bool asked = false, backInTheChooser = false;
    each = [&](int f) {
        if (TextShown("Really Save?")) asked = true;
        // The "New Level" row shows only in the chooser, so seeing it after frame 14, once the
        // confirmation was up, means the first Esc closed only the confirmation.
        if (asked && f > 14 && TextShown("New Level")) backInTheChooser = true;
    };
    Press(10, 27, 2);  // Esc while the confirmation is up
    // Two Esc presses in this run, so the backend reports two releases.
    esc->escReleases = 2;
    Press(30, 27, 2);  // and again in the chooser
    const int from = base;
    h->onFrame = [this, from](int shown) {
        if (each) each(shown - from);
        return shown - from < 200;
    };
    EXPECT_EQ(LevelPick("Save"), 99);
    h->onFrame = nullptr;
    EXPECT_TRUE(asked);
    EXPECT_TRUE(backInTheChooser);
}

}  // namespace
