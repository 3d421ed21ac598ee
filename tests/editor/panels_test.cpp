// The palettes and their slots, the tooltip, the Settings tab with its text
// fields, and the random titles.
#include <map>
#include <set>

#include "editor_fixture.h"
#include "levels/tiles.h"
#include "platform/random.h"

namespace {

using edtest::EditorTest;
using namespace hv;

// Slot pictures of the last shown frame: left edge -> tile code.
std::map<int, int> Slots(const std::vector<pf::DrawCall>& frame) {
    std::map<int, int> out;
    for (const auto& c : gametest::ImageDraws(frame, bg[LevelBGUse]))
        if (c.y == static_cast<float>(JScrh - 52) && c.r == 255 && c.scaleX == 0.5f)
            out[static_cast<int>(c.x) - 16] = c.frame + 1;
    return out;
}

// Tab centres on the bottom row.
float TabX(int tab) { return static_cast<float>(2 + 70 * tab + 32); }

TEST_F(EditorTest, FourPalettesOfferEveryPlaceableCodeButEmptyOnceInGroups) {
    std::map<int, int> shown[4];
    each = [&](int f) {
        for (int t = 0; t < 4; ++t)
            if (f == 4 + 4 * t) shown[t] = Slots(h->LastFrame());
    };
    for (int t = 1; t < 4; ++t) Click(4 * t, TabX(t), 950, 1);
    Run(18);
    // First, group-starting and last slots of each palette.
    EXPECT_EQ(shown[0].size(), 20u);
    EXPECT_EQ(shown[0][34], TileStart);
    EXPECT_EQ(shown[0][194], 1);
    EXPECT_EQ(shown[0].rbegin()->first + 32, 846);
    EXPECT_EQ(shown[1].size(), 19u);
    EXPECT_EQ(shown[1].rbegin()->first + 32, 858);
    EXPECT_EQ(shown[2].size(), 13u);
    EXPECT_EQ(shown[2][562], 77);
    EXPECT_EQ(shown[3].size(), 18u);
    EXPECT_EQ(shown[3].rbegin()->first + 32, 774);
    std::multiset<int> codes;
    for (const auto& p : shown)
        for (const auto& [x, code] : p) codes.insert(code);
    for (int code = 0; code <= 255; ++code)
        EXPECT_EQ(codes.count(code), code != 0 && CanDraw(code) ? 1u : 0u) << code;
}

TEST_F(EditorTest, ASlotNamesItsTileUnderThePointerAndAHeldLeftButtonChoosesIt) {
    // "Generic Wall" is the sixth slot of Basic, at x 230.
    struct Case {
        float x, y;
        bool over;
    };
    const Case cases[] = {{231, 893, true}, {261, 923, true}, {230, 900, false}, {262, 900, false},
                          {240, 892, false}, {240, 924, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int use = -1, title = 99;
        bool named = false;
        each = [&](int f) {
            if (f == 1) DrawWith1 = 4;
            if (f == 3) {
                use = usetitle;
                title = showtitle;
                named = TextShown("Generic Wall");
            }
        };
        Move(0, c.x, c.y);
        Click(3, c.x, c.y);
        Run(7);
        EXPECT_EQ(named, c.over);
        EXPECT_EQ(use, c.over ? 2 : 4);
        EXPECT_EQ(title, 0) << "the hover name lasts one frame";
        EXPECT_EQ(DrawWith1, c.over ? 2 : 4);
        showtitle = 0;
    }
}

TEST_F(EditorTest, AStrokeFromTheGridChoosesNoSlot) {
    Move(0, Mid(3), Mid(3));
    Down(1, 1);
    Move(3, 280, 905);  // over the Ladder slot
    Up(6, 1);
    Run(8);
    EXPECT_EQ(DrawWith1, 2);
    EXPECT_EQ(Cell(3, 3), 2);
}

TEST_F(EditorTest, TheTooltipShowsAChosenTileFor119FramesFadingOverTheLast59) {
    std::vector<float> alpha;
    each = [&](int f) {
        float a = -1;
        for (const auto& t : gametest::TextDraws(h->LastFrame(), EditorToName(3)))
            if (t.r == 180) a = t.alpha;
        alpha.push_back(a);
    };
    Press(2, 88);  // X: the next tile, 3 "Ladder"
    Run(130);
    // alpha[f] after frame f; the step comes in frame 2.
    EXPECT_FLOAT_EQ(alpha[2], 1);
    EXPECT_FLOAT_EQ(alpha[61], 1);
    EXPECT_NEAR(alpha[62], 59.0f / 60, 1e-5);
    EXPECT_NEAR(alpha[120], 1.0f / 60, 1e-5);
    EXPECT_EQ(alpha[121], -1);
}

class SettingsTest : public EditorTest {
protected:
    static constexpr float kSettingsX = 2 + 70 * 4 + 32;
    // Opens the Settings tab in frames 1..3.
    void OpenSettings() { Click(1, kSettingsX, 950, 1); }
};

TEST_F(SettingsTest, ZoomClicksStepThroughTheFourNamesAndBack) {
    std::vector<std::string> names;
    each = [&](int f) {
        for (const char* n : {"Far", "Standard", "Close", "Closer"})
            if (TextShown(std::string("Zoom ") + n) && f % 4 == 2 && f > 5) names.push_back(n);
    };
    OpenSettings();
    for (int k = 0; k < 4; ++k) {
        Move(6 + 4 * k, 700, 920);
        Down(7 + 4 * k, 1);
        Up(8 + 4 * k, 1);
    }
    Run(25);
    EXPECT_EQ(names, (std::vector<std::string>{"Standard", "Close", "Closer", "Far", "Standard"}));
}

TEST_F(SettingsTest, TheParShowsInWholeSecondsAndAClickClearsIt) {
    struct Case {
        int clock;
        std::string text;
    };
    const Case cases[] = {{3599, "Timer 59"}, {60, "Timer 1"}, {59, "Timer 0"}, {NoTime, "Timer No Par"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bool shown = false;
        each = [&](int f) {
            if (f == 1) LevelEdClock = c.clock;
            if (f == 5) shown = TextShown(c.text);
        };
        OpenSettings();
        Run(6);
        EXPECT_TRUE(shown);
    }
    each = [&](int f) {
        if (f == 1) {
            LevelEdClock = 900;
            LevelTook = 700;
        }
    };
    OpenSettings();
    Move(5, 800, 920);
    Down(6, 1);
    Up(7, 1);
    Run(9);
    EXPECT_EQ(LevelEdClock, NoTime);
    EXPECT_EQ(LevelTook, NoTime);
}

TEST_F(SettingsTest, TheTitleFieldTakesTypingBackspaceAndReturn) {
    std::vector<std::string> seen;
    int editing = -1;
    each = [&](int f) {
        if (f == 1) LevelEdName = "Cave";
        if (f == 9) editing = StringEdit;
        seen.push_back(LevelEdName);
    };
    OpenSettings();
    Click(5, 100, 897, 1);  // into the title field
    h->ScriptText(base + 9, "ab");
    h->Script(base + 9, {pf::InputKind::Char, 300});  // no place for it in a level file
    Press(13, 8);                                     // Backspace
    Press(15, 13);                                    // Return
    Run(20);
    EXPECT_EQ(editing, 1);
    EXPECT_EQ(seen[9], "Cavea");
    EXPECT_EQ(seen[10], "Caveab");
    EXPECT_EQ(seen[12], "Caveab") << "the code above 255 is dropped";
    EXPECT_EQ(seen[13], "Cavea");
    EXPECT_EQ(StringEdit, 0);
    EXPECT_EQ(LevelEdName, "Cavea");
}

TEST_F(SettingsTest, ShiftBackspaceEmptiesAndAPressOutsideEndsTheEdit) {
    int during = -1;
    each = [&](int f) {
        if (f == 1) LevelEdAuthor = "Someone";
        if (f == 11) during = StringEdit;
    };
    OpenSettings();
    Click(5, 700, 897, 1);  // the author field
    Press(9, 160, 3);       // Shift
    Press(10, 8);
    Click(13, 300, 400, 1);  // on the grid
    Run(17);
    EXPECT_EQ(during, 2);
    EXPECT_EQ(LevelEdAuthor, "");
    EXPECT_EQ(StringEdit, 0);
}

TEST_F(SettingsTest, ARightClickOnTheTitleFieldDrawsANewTitle) {
    std::string before;
    each = [&](int f) {
        if (f == 1) {
            LevelEdName = "Cave";
            pf::SeedRnd(77);
        }
    };
    OpenSettings();
    Move(5, 100, 897);
    Down(7, 2);
    Up(8, 2);
    Run(10);
    pf::SeedRnd(77);
    EXPECT_EQ(LevelEdName, GimmeATitle());
    EXPECT_EQ(StringEdit, 0);
}

TEST(Titles, SameStateSameTitleThreeDrawsAndEveryNounInTime) {
    pf::SeedRnd(4660);
    const std::string a = GimmeATitle();
    const int32_t next = pf::Rand(1, 1000000);
    pf::SeedRnd(4660);
    EXPECT_EQ(GimmeATitle(), a);
    pf::SeedRnd(4660);
    for (int k = 0; k < 3; ++k) pf::Rand(1, 2);
    EXPECT_EQ(pf::Rand(1, 1000000), next) << "exactly three draws";
    std::set<std::string> nouns;
    for (int k = 0; k < 2000; ++k) {
        const std::string t = GimmeATitle();
        ASSERT_EQ(t.rfind("The ", 0), 0u);
        ASSERT_EQ(t.find("  "), std::string::npos);
        ASSERT_NE(t.back(), ' ');
        ASSERT_GE(t.size(), 18u);
        ASSERT_LE(t.size(), 42u);
        nouns.insert(t.substr(4, t.find(' ', 4) - 4));
    }
    EXPECT_EQ(nouns.size(), 21u);
}

}  // namespace
