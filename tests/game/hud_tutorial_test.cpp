// The tutorial panel: its gate, its timer and slide, and every stage's lines
// and release cells, with the keys named as they are bound.
#include <map>

#include "hud_fixture.h"

namespace {

using namespace hudtest;
using gametest::ImageDraws;
using gametest::Left;
using gametest::TextDraws;
using gametest::Top;

const char* const kTutorial = "Marvolyn - Tutorial.lev";

struct Cell { int x, y; };

struct StageCase {
    std::string line1, line2;  // with the test fixture's bindings
    std::vector<Cell> release;  // map cells
};

// Fixture bindings: up "Up", down "Down", hold "Z", jump left "X", jump right "C".
const StageCase kStages[] = {
    {"Welcome to Hopvane", "The Two-Button-Jump Platform Puzzler", {{12, 27}}},
    {"To jump Right, hit C", "To jump Left, use X", {{13, 25}}},
    {"Use Up and Down", "to make use of the ladders", {{13, 20}}},
    {"Don't worry about falling..", "In Hopvane, you can't die from a fall.", {{18, 22}}},
    {"The Blue Spheres will give you bonus points.", "You don't need them, but they're nice to collect!", {{14, 11}}},
    {"Hold the Z button, and Ledgekid will grab the vines.", "Keep hold, and carry yourself over to the right.",
     {{32, 12}}},
    {"Ledgekid can also grab onto the bottom of bars.",
     "Hold Z, drop yourself down, and shuffle over to the other side.", {{42, 20}}},
    {"Probably best not to touch these.", "They look a little sharp!", {{35, 19}}},
    {"You'll need to open this door.", "There's a Timed-Plunger over on the right.", {{34, 22}}},
    {"Hold the red block, and you can push it along.", "Drop it into the gap, and you can pass straight through.",
     {{45, 22}}},
    {"Use the hold button to grab onto the smaller vines.", "You can use them to hop up to the top.",
     {{46, 17}, {47, 17}}},
    {"Avoid the darts at all costs.", "They're mean!", {{49, 11}, {50, 11}, {51, 11}}},
    {"Yellow Timed-Plungers will release at a faster rate,", "so you've got to move much quicker!",
     {{40, 8}, {42, 8}, {43, 8}, {44, 8}}},
    {"and the Great Big Swirly thing", "is your home.", {}},
};

// The tutorial level's route: a floor under every release cell, the start in
// the bottom row (file cells are map cells less 3).
std::vector<std::string> TutorialRows() {
    std::vector<std::string> rows(26, std::string(49, '0'));
    rows[25] = std::string(49, '2');
    rows[24][2] = 'S';
    for (const StageCase& s : kStages)
        for (const Cell& c : s.release) rows[static_cast<size_t>(c.y - 2)][static_cast<size_t>(c.x - 3)] = '2';
    return rows;
}

class TutorialTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        MakePlayer();
        tree.Write(std::string("Hopvane10_Levels/") + kTutorial, "");
        playlevel = std::make_shared<ck>();
        playlevel->filename = kTutorial;
        play.CurLevel = 1;
        tute = 1;
        tutetick = 400;
    }
    std::vector<pf::DrawCall> Panel() {
        return Capture([] { TutorialPanel(); });
    }
    void Stand(Cell c) {
        pla->x = c.x;
        pla->y = c.y;
    }
};

TEST_F(TutorialTest, EveryStageShowsItsLinesAndMovesOnOnlyAtItsOwnCells) {
    for (int s = 1; s <= 14; ++s) {
        const StageCase& st = kStages[s - 1];
        tute = s;
        tutetick = 300;
        Stand({3, 3});
        auto texts = Texts(Panel());
        ASSERT_EQ(texts.size(), 2u) << s;
        EXPECT_EQ(texts[0], st.line1);
        EXPECT_EQ(texts[1], st.line2);
        EXPECT_EQ(tute, s);
        // The cells of the other stages do nothing, nor do the neighbours of its own.
        for (int other = 1; other <= 14; ++other) {
            if (other == s) continue;
            for (const Cell& c : kStages[other - 1].release) {
                bool mine = false;
                for (const Cell& m : st.release) mine = mine || (m.x == c.x && m.y == c.y);
                if (mine) continue;
                Stand(c);
                Panel();
                ASSERT_EQ(tute, s) << "stage " << s << " at " << c.x << "," << c.y;
            }
        }
        for (const Cell& c : st.release)
            for (const Cell& n : {Cell{c.x, c.y - 1}, Cell{c.x, c.y + 1}}) {
                Stand(n);
                Panel();
                ASSERT_EQ(tute, s) << "stage " << s << " at " << n.x << "," << n.y;
            }
        // Each of its own cells moves it on by one, with a fresh 600 frames.
        for (const Cell& c : st.release) {
            tute = s;
            tutetick = -400;
            Stand(c);
            texts = Texts(Panel());
            EXPECT_EQ(texts[0], st.line1) << "the old lines in the frame of the release";
            EXPECT_EQ(tute, s + 1) << "stage " << s << " at " << c.x << "," << c.y;
            EXPECT_EQ(tutetick, 600);
        }
        if (st.release.empty()) {
            EXPECT_EQ(tute, 14);
        }
    }
    // Stage 13 skips column 41.
    tute = 13;
    Stand({41, 8});
    Panel();
    EXPECT_EQ(tute, 13);
}

TEST_F(TutorialTest, TheLinesNameTheKeysAsTheyAreBoundNow) {
    struct Case { int stage, slot, code; std::string line1, line2; };
    const Case cases[] = {
        {2, 12, 32, "To jump Right, hit Space", "To jump Left, use X"},
        {2, 11, 0, "To jump Right, hit C", "To jump Left, use Y-"},  // unbound
        {3, 0, 87, "Use W and Down", "to make use of the ladders"},
        {3, 8, 38, "Use Up and Up", "to make use of the ladders"},
        {6, 10, 332, "Hold the 2 button, and Ledgekid will grab the vines.", "Keep hold, and carry yourself over to the right."},
        {7, 10, 65, "Ledgekid can also grab onto the bottom of bars.",
         "Hold A, drop yourself down, and shuffle over to the other side."},
        {11, 10, 65, "Use the hold button to grab onto the smaller vines.", "You can use them to hop up to the top."},
    };
    const std::vector<int> bound(std::begin(KeyV), std::end(KeyV));
    for (const Case& c : cases) {
        std::copy(bound.begin(), bound.end(), KeyV);
        KeyV[c.slot] = c.code;
        tute = c.stage;
        const auto texts = Texts(Panel());
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], c.line1);
        EXPECT_EQ(texts[1], c.line2);
    }
}

// At rest the panel's picture covers x 224..1056 from y 660 on the 1280 x 960
// screen, the lines centred on 640 with their tops at 666 and 696.
TEST_F(TutorialTest, ThePanelRisesInAfterAReleaseRestsAndSinksAway) {
    auto at = [&](const std::vector<pf::DrawCall>& d) {
        const auto pics = ImageDraws(d, recters);
        EXPECT_EQ(pics.size(), 1u);
        return pics.empty() ? -1 : static_cast<int>(Top(pics[0]));
    };
    Stand({3, 3});
    auto d = Panel();
    EXPECT_EQ(tutetick, 399);
    ASSERT_EQ(ImageDraws(d, recters).size(), 1u);
    const pf::DrawCall pic = ImageDraws(d, recters)[0];
    EXPECT_FLOAT_EQ(Left(pic), 224);
    EXPECT_FLOAT_EQ(Top(pic), 660);
    EXPECT_EQ(pic.frame, 2);
    EXPECT_FLOAT_EQ(pic.scaleX, 1.3f);
    EXPECT_FLOAT_EQ(pic.scaleY, 1.1f);
    const auto lines = Kind(d, pf::DrawKind::Text);
    EXPECT_EQ(CentreX(lines[0]), 640);
    EXPECT_FLOAT_EQ(lines[0].y, 666);
    EXPECT_FLOAT_EQ(lines[1].y, 696);
    EXPECT_FLOAT_EQ(lines[0].scaleX, 1);
    // The timer after this frame's step gives the drop below the resting place.
    struct Case { int before, drop; };
    for (const Case& c : {Case{600, 1792}, Case{587, 128}, Case{586, 0}, Case{1, 0}, Case{0, 64}, Case{-1, 128},
                          Case{-399, 25600}, Case{-400, 25600}}) {
        tutetick = c.before;
        d = Panel();
        EXPECT_EQ(at(d), 660 + c.drop) << c.before;
        EXPECT_FLOAT_EQ(Kind(d, pf::DrawKind::Text)[0].y, 666 + c.drop) << c.before;
    }
    EXPECT_EQ(tutetick, -400);  // the floor
}

TEST_F(TutorialTest, TheGateOpensOnlyOnTheTutorialPacksFirstLevelOutsideTheEditorWhileAlive) {
    struct Case { std::string file; int level, editMode, deadfor; bool open; };
    const Case cases[] = {
        {kTutorial, 1, 0, 0, true},
        {"marvolyn - tutorial.lev", 1, 0, 0, false},
        {std::string(" ") + kTutorial, 1, 0, 0, false},
        {"Other.lev", 1, 0, 0, false},
        {kTutorial, 4, 0, 0, false},
        {kTutorial, 2, 0, 0, false},
        {kTutorial, 1, 1, 0, false},
        {kTutorial, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        playlevel->filename = c.file;
        play.CurLevel = c.level;
        EditMode = c.editMode;
        deadfor = c.deadfor;
        tute = 2;
        tutetick = 50;
        Stand({13, 25});
        const auto d = Panel();
        EXPECT_EQ(ImageDraws(d, recters).size(), c.open ? 1u : 0u) << c.file << c.level;
        EXPECT_EQ(Texts(d).size(), c.open ? 2u : 0u);
        EXPECT_EQ(tute, c.open ? 3 : 2);
        EXPECT_EQ(tutetick, c.open ? 600 : 50);
    }
    EditMode = 0;
    deadfor = 0;
    playlevel.reset();  // no pack chosen: closed, nothing read
    EXPECT_TRUE(Panel().empty());
}

// Through whole frames of play on a tutorial level laid out on the release
// cells: the player is put on each stage's first cell once its panel shows.
TEST_F(TutorialTest, TheFourteenPanelsAppearAtTheirCellsAndADeathStartsThemOver) {
    playlevel.reset();
    UseHudPack(kTutorial, {{TutorialRows(), "Tutorial", "Learn", "Tests"}});
    std::vector<std::string> shown;  // first lines, in the order they appeared
    std::map<int, int> tuteAt, tickAt, panelsAt;
    int died = 0, reloadFirst = 0;
    h->onFrame = [&](int f) {
        tuteAt[f] = tute;
        tickAt[f] = tutetick;
        panelsAt[f] = static_cast<int>(ImageDraws(h->LastFrame(), recters).size());
        const auto texts = Texts(h->LastFrame());
        for (const auto& t : texts)
            for (const StageCase& s : kStages)
                if (t == s.line1 && (shown.empty() || shown.back() != t)) shown.push_back(t);
        if (!died && tute <= 13 && f % 5 == 0) {
            const Cell c = kStages[tute - 1].release[0];
            pla->x = c.x;
            pla->y = c.y;
            pla->ox = pla->oy = 0;
        }
        if (!died && tute == 14 && f > 200) {
            died = f;
            pla->dead = DeadHurt;
        }
        if (died && f > died && !reloadFirst && deadfor == 0) reloadFirst = f;
        return f < 600;
    };
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    ASSERT_GE(shown.size(), 15u);
    for (int s = 0; s < 14; ++s) EXPECT_EQ(shown[static_cast<size_t>(s)], kStages[s].line1);
    EXPECT_EQ(shown[14], kStages[0].line1);  // after the reload, from the start
    ASSERT_GT(died, 0);
    // While the death plays out the panel neither shows nor counts.
    ASSERT_GT(reloadFirst, died + 100);
    EXPECT_EQ(tickAt[reloadFirst - 1], tickAt[died + 1]);
    for (int f = died + 1; f < reloadFirst; ++f) EXPECT_EQ(panelsAt[f], 0) << f;
    EXPECT_EQ(tuteAt[reloadFirst], 1);
    EXPECT_EQ(tickAt[reloadFirst], 399);  // in place at once in the frame of the reload
}

TEST_F(TutorialTest, NoPanelFromALaterStartingPointOrInAnotherPack) {
    playlevel.reset();
    std::vector<HudLevel> levels(5, HudLevel{TutorialRows(), "Tutorial", "", ""});
    UseHudPack(kTutorial, levels);
    starterfor10 = 2;
    int panels = 0;
    h->onFrame = [&](int f) {
        panels += static_cast<int>(ImageDraws(h->LastFrame(), recters).size());
        return f < 50;
    };
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    EXPECT_EQ(panels, 0);
    EXPECT_EQ(tutetick, 400);
}

}  // namespace
