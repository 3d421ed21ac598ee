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
    // Slot pictures are the sheet draws on the row 52 pixels above the bottom, at half scale and
    // with red 255. The red filter drops the black backdrops drawn on the same row. Sheet frames
    // count from 0, so the code is frame + 1.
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
    // The last slot's left edge plus its 32-pixel width gives the palette's right end: the Basic
    // palette ends at 846.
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
    // Across all four palettes (20 + 19 + 13 + 18 slots), every code that CanDraw allows, except
    // empty, appears exactly once.
    for (int code = 0; code <= 255; ++code)
        EXPECT_EQ(codes.count(code), code != 0 && CanDraw(code) ? 1u : 0u) << code;
}

// Every slot of every palette: its left edge, its tile, and the name the tooltip
// gives it while the pointer rests on it.
TEST_F(EditorTest, EverySlotShowsItsTileAtItsPlaceAndIsNamedWhenHovered) {
    struct Slot {
        int x, code;
        const char* name;
    };
    const std::vector<Slot> palettes[4] = {
        {{34, 255, "Ledgekid Starts Here"}, {70, 4, "Sphere"}, {106, 63, "Sphere, Must be collected"},
         {142, 254, "Exit"}, {194, 1, "FloorBar"}, {230, 2, "Generic Wall"}, {266, 3, "Ladder"},
         {318, 12, "/ Zipline, Left"}, {354, 13, "\\ Zipline, Right"}, {406, 16, "Vines"},
         {442, 21, "Small Vine, Left"}, {478, 24, "Small Vine, Right"}, {530, 9, "Solid Block"},
         {566, 10, "Passable Block"}, {602, 33, "Long Plunger"}, {638, 37, "Short Plunger"},
         {690, 11, "Movable Block"}, {726, 22, "Switch"}, {778, 25, "Big Spring"}, {814, 29, "Small Spring"}},
        {{34, 65, "Travelator, Right"}, {70, 69, "Travelator, Left"}, {122, 17, "Crumbling Platform"},
         {158, 56, "Passable Wall"}, {210, 61, "Icey Bar"}, {246, 62, "Icey Wall"}, {298, 41, "Walkway, Left"},
         {334, 44, "Walkway, Right"}, {386, 73, "Pop-up Wall"}, {438, 82, "Teleporter"},
         {490, 90, "One Way, Right"}, {526, 91, "One Way, Left"}, {578, 78, "SeeSaw /"},
         {614, 79, "SeeSaw Flattened"}, {650, 80, "SeeSaw \\"}, {702, 97, "Ladder Plunger"},
         {738, 101, "Pushup Ladder"}, {790, 94, "Flip Up"}, {826, 95, "Flip Down"}},
        {{34, 241, "Key, Red"}, {70, 242, "Door, Red"}, {122, 243, "Key, Orange"}, {158, 244, "Door, Orange"},
         {210, 245, "Key, Green"}, {246, 246, "Door, Green"}, {298, 247, "Key, Cyan"}, {334, 248, "Door, Cyan"},
         {386, 249, "Key, Blue"}, {422, 250, "Door, Blue"}, {474, 251, "Key, Purple"},
         {510, 252, "Door, Purple"}, {562, 77, "Jetpack"}},
        {{34, 5, "Spikes, Up"}, {70, 6, "Spikes, Down"}, {106, 7, "Spikes, Right"}, {142, 8, "Spikes, Left"},
         {178, 107, "Sprung Spike"}, {230, 14, "Dart Thrower, Right"}, {266, 15, "Dart Thrower, Left"},
         {318, 239, "Fast Darts, Right"}, {354, 240, "Fast Darts, Left"}, {406, 45, "Flame Thrower, Right"},
         {442, 46, "Flame Thrower, Down"}, {478, 47, "Flame Thrower, Left"}, {514, 48, "Flame Thrower, Up"},
         {566, 52, "Mine"}, {602, 57, "Movable TNT"}, {654, 51, "DropBlock"}, {706, 92, "Bat"}, {742, 93, "Jack"}},
    };
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const auto& slots = palettes[t];
        std::map<int, int> shown;
        // Keyed by the pointer x recorded in the call before, because a frame's hover name belongs
        // to where the pointer rested when that frame was built.
        std::map<int, std::string> hoverName;  // pointer x the frame used -> the pale cyan name
        float usedX = 0;
        each = [&](int f) {
            if (f == 5) shown = Slots(h->LastFrame());
            for (const auto& c : h->LastFrame())
                if (c.kind == pf::DrawKind::Text && c.r == 180 && c.b == 255 && c.y == 908 - 40)
                    hoverName[static_cast<int>(usedX)] = c.text;
            // Stored only after the scan, so the next frame's name is paired with this pointer
            // position.
            usedX = mx;
        };
        if (t != 0) Click(1, TabX(t), 950, 1);
        // The pointer rests on one slot per frame from frame 6 on, at the middle of each slot.
        for (size_t i = 0; i < slots.size(); ++i) Move(6 + static_cast<int>(i), slots[i].x + 16.0f, 908);
        Run(10 + static_cast<int>(slots.size()));
        ASSERT_EQ(shown.size(), slots.size());
        for (const auto& s : slots) {
            EXPECT_EQ(shown[s.x], s.code) << s.name;
            EXPECT_EQ(hoverName[s.x + 16], s.name);
        }
        // Resting on every slot without a button leaves the drawing tile at its opening value.
        EXPECT_EQ(DrawWith1, TileWall) << "hovering chooses nothing";
    }
}

TEST_F(EditorTest, SlotPicturesComeFromTheTileSetInUseOverABackdropFromTheFirst) {
    std::vector<pf::DrawCall> frame;
    each = [&](int f) {
        if (f == 3) frame = h->LastFrame();
    };
    // While F3 is held, the pictures come from sheet 3. The backdrop row still comes from sheet 1,
    // which is why both rows have 20 entries.
    Press(1, pf::KEY_F3, 3);  // tile set 3 while held
    Run(5);
    // The slots' row; the grid's border and the pointer's tile lie elsewhere.
    auto row = [&](int sheet) {
        std::vector<pf::DrawCall> out;
        for (const auto& c : gametest::ImageDraws(frame, bg[sheet]))
            if (c.y == 908 && c.scaleX == 0.5f) out.push_back(c);
        return out;
    };
    ASSERT_NE(bg[1], bg[3]);
    const auto backdrops = row(1);
    const auto pictures = row(3);
    ASSERT_EQ(backdrops.size(), 20u);
    ASSERT_EQ(pictures.size(), 20u);
    EXPECT_EQ(backdrops[0].frame, TileWall - 1);
    // Each backdrop is the wall tile tinted black at alpha 0.3, under the picture at the same
    // place.
    EXPECT_EQ(backdrops[0].r, 0);
    EXPECT_FLOAT_EQ(backdrops[0].alpha, 0.3f);
    EXPECT_FLOAT_EQ(backdrops[0].scaleX, 0.5f);
    EXPECT_EQ(pictures[0].frame, TileStart - 1);
    EXPECT_FLOAT_EQ(pictures[0].x, 34 + 16);
    EXPECT_FLOAT_EQ(pictures[0].y, 960 - 52);
}

TEST_F(EditorTest, ASlotNamesItsTileUnderThePointerAndAHeldLeftButtonChoosesIt) {
    // "Generic Wall" is the sixth slot of Basic, at x 230.
    struct Case {
        float x, y;
        bool over;
    };
    // The slot image spans x 230 to 262 and y 892 to 924. Only points strictly inside count, so
    // all four edges miss.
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
        // Hovering sets usetitle to the slot's code. A held left button then makes that code the
        // drawing tile; off the slot, the tile 4 set in frame 1 stays.
        EXPECT_EQ(use, c.over ? 2 : 4);
        EXPECT_EQ(title, 0) << "the hover name lasts one frame";
        EXPECT_EQ(DrawWith1, c.over ? 2 : 4);
        showtitle = 0;
    }
}

TEST_F(EditorTest, AStrokeFromTheGridChoosesNoSlot) {
    Move(0, Mid(3), Mid(3));
    Down(1, 1);
    // The button went down on the grid, so releasing it over a slot chooses nothing. The stroke
    // painted cell (3, 3) with the unchanged tile 2.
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
    // After 60 frames at full alpha, the name fades as (121 - f) / 60: frame 62 gives 59/60, frame
    // 120 gives 1/60, and frame 121 shows nothing.
    EXPECT_NEAR(alpha[62], 59.0f / 60, 1e-5);
    EXPECT_NEAR(alpha[120], 1.0f / 60, 1e-5);
    EXPECT_EQ(alpha[121], -1);
}

TEST_F(EditorTest, TheHoverNameIsPaleCyanOverANineFoldOutlineAboveThePointer) {
    std::vector<pf::DrawCall> frame;
    each = [&](int f) {
        if (f == 5) frame = h->LastFrame();
    };
    Move(1, 250, 910);  // the Generic Wall slot
    Run(7);
    const auto name = gametest::TextDraws(frame, "Generic Wall");
    ASSERT_EQ(name.size(), 10u);
    int k = 0;
    // The first nine draws are black copies at every offset of -2, 0 and 2 on both axes, including
    // the centre, with dy changing fastest. All sit 40 pixels above the pointer at y 910.
    for (int dx = -2; dx <= 2; dx += 2)
        for (int dy = -2; dy <= 2; dy += 2, ++k) {
            SCOPED_TRACE(k);
            EXPECT_FLOAT_EQ(name[k].x, 250 + dx);
            EXPECT_FLOAT_EQ(name[k].y, 870 + dy);
            EXPECT_EQ(name[k].r + name[k].g + name[k].b, 0);
            EXPECT_FLOAT_EQ(name[k].alpha, 0.4f);
            EXPECT_FLOAT_EQ(name[k].scaleX, 1.5f);
        }
    EXPECT_FLOAT_EQ(name[9].x, 250);
    EXPECT_FLOAT_EQ(name[9].y, 870);
    EXPECT_EQ(name[9].r, 180);
    EXPECT_EQ(name[9].g, 255);
    EXPECT_EQ(name[9].b, 255);
    EXPECT_FLOAT_EQ(name[9].alpha, 0.6f);
    EXPECT_EQ(showtitle, 0);
}

TEST_F(EditorTest, AHeldButtonSlidingAlongTheTabsSelectsEachItPassesButAStrokeSelectsNone) {
    std::vector<int> tabs;
    each = [&](int f) {
        if (tabs.empty() || tabs.back() != ed.EditTab) tabs.push_back(ed.EditTab);
    };
    Move(1, TabX(0), 950);
    Down(2, 1);
    // Between two buttons (x 67 to 72) nothing changes.
    const float xs[] = {69, TabX(1), 139, TabX(2), TabX(3), TabX(4)};
    for (int k = 0; k < 6; ++k) Move(4 + 2 * k, xs[k], 950);
    Up(18, 1);
    Run(20);
    // Tabs are recorded only when they change, so each tab the held button crosses appears once,
    // in order.
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(DrawWith1, TileWall);

    // A press that began as a stroke on the grid selects no tab.
    int tab = -1;
    each = [&](int f) { tab = ed.EditTab; };
    Move(1, Mid(3), Mid(3));
    Down(2, 1);
    Move(4, TabX(4), 950);
    Up(9, 1);
    Run(11);
    EXPECT_EQ(tab, TabBasic);
    // The stroke painted cell (3, 3) with the opening wall tile instead of opening tab 4.
    EXPECT_EQ(Cell(3, 3), TileWall);
}

TEST_F(EditorTest, APushButtonAnswersALeftButtonStrictlyInsideItsImageAboveItsLastTwoRows) {
    // "Wipe": image from (1046, 926), 64 x 32; its hit box x 1047..1109, y 927..955.
    struct Case {
        float x, y;
        int button;
        bool wipes;
    };
    // The image covers y 926 to 958. Its top row and its last two rows (956 and 957) are outside
    // the hit box. Only button 1 wipes.
    const Case cases[] = {{1047, 927, 1, true},   {1109, 955, 1, true},  {1046, 940, 1, false}, {1110, 940, 1, false},
                          {1047, 926, 1, false},  {1080, 956, 1, false}, {1080, 957, 1, false}, {1080, 940, 2, false},
                          {1080, 940, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " button " << c.button);
        LastLevel = 0;
        int pressedLook = 0;  // frames showing Wipe pressed
        each = [&](int f) {
            if (f == 1) Cell(0, 0) = 2;
            for (const auto& d : gametest::ImageDraws(h->LastFrame(), button))
                if (d.frame == 1 && d.x == 1046 + 32) ++pressedLook;
        };
        Move(1, c.x, c.y);
        Down(4, c.button);
        Up(8, c.button);
        Run(10);
        // A wipe sets LastLevel to PastEveryLevel and empties the grid, so cell (0, 0) goes from 2
        // to 0.
        EXPECT_EQ(LastLevel, c.wipes ? PastEveryLevel : 0);
        EXPECT_EQ(Cell(0, 0), c.wipes ? 0 : 2);
        // Wiping locks the mouse, so the press shows for its first frame only.
        EXPECT_EQ(pressedLook, c.wipes ? 1 : 0);
    }
}

TEST_F(EditorTest, ButtonLabelsAreWhiteOverAShadowAndRiseWhenTheImageReachesBelowTheScreen) {
    struct Case {
        std::string label;
        int x, labelY;
    };
    // "Wipe" ends at 958, inside the screen; the unselected "Extra" at 976 and the
    // selected "Basic" at 968, so their labels stand 8 pixels higher.
    const Case cases[] = {{"Wipe", 1046, 926}, {"Extra", 72, 936}, {"Basic", 2, 928}};
    std::vector<pf::DrawCall> frame;
    each = [&](int f) {
        if (f == 2) frame = h->LastFrame();
    };
    Run(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto t = gametest::TextDraws(frame, c.label);
        ASSERT_EQ(t.size(), 3u);
        const int w = pf::TextWidth(c.label) / 2, ht = pf::TextHeight(c.label) / 2;
        // Three copies, centred by half the text's width and height: a black one at (+34, +17)
        // from the image corner, then two white-red ones at (+32, +16) and (+33, +16). All three
        // are at alpha 0.5.
        const int xs[] = {c.x + 34, c.x + 32, c.x + 33}, ys[] = {c.labelY + 17, c.labelY + 16, c.labelY + 16};
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(t[k].x, xs[k] - w);
            EXPECT_FLOAT_EQ(t[k].y, ys[k] - ht);
            EXPECT_EQ(t[k].r, k == 0 ? 0 : 255);
            EXPECT_FLOAT_EQ(t[k].alpha, 0.5f);
        }
    }
}

TEST_F(EditorTest, TheEditorAlwaysOpensOnTheBasicPaletteWithBasicRaised) {
    Click(1, TabX(3), 950, 1);  // leave the editor on "Death"
    Run(6);
    float basicY = 0, deathY = 0;
    size_t slots = 0;
    each = [&](int f) {
        if (f != 2) return;
        for (const auto& d : gametest::ImageDraws(h->LastFrame(), button)) {
            // Basic's image top at 936 is 8 pixels above Death's at 944, which is the raised look
            // of the selected tab.
            if (d.x == 2 + 32) basicY = d.y;
            if (d.x == 212 + 32) deathY = d.y;
        }
        slots = Slots(h->LastFrame()).size();
    };
    Run(4);
    EXPECT_FLOAT_EQ(basicY, 960 - 24 + 16);
    EXPECT_FLOAT_EQ(deathY, 960 - 16 + 16);
    EXPECT_EQ(slots, 20u);
}

class SettingsTest : public EditorTest {
protected:
    // The centre of tab 4, Settings.
    static constexpr float kSettingsX = 2 + 70 * 4 + 32;
    // Opens the Settings tab in frames 1..3.
    void OpenSettings() { Click(1, kSettingsX, 950, 1); }
};

TEST_F(SettingsTest, ZoomClicksStepThroughTheFourNamesAndBack) {
    std::vector<std::string> names;
    each = [&](int f) {
        // Names are read in frames 6, 10, 14, 18 and 22: once before the first click, then after
        // each of the four clicks. The names cycle from Closer back to Far.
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
    // The par is in frames and shows in whole seconds, rounded down: 3599 gives 59 and 59 gives 0.
    // NoTime shows No Par.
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
    // One click on the timer text clears both the par and LevelTook.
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
    // Both characters are queued for frame 9, but they land one per frame: "Cavea" after frame 9
    // and "Caveab" after frame 10.
    h->ScriptText(base + 9, "ab");
    h->Script(base + 9, {pf::InputKind::Char, 300});  // no place for it in a level file
    Press(13, 8);                                     // Backspace
    // Return ends the edit but keeps the text as typed.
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
    // Key 160 is Shift, held across the Backspace in frame 10. Together they empty the author
    // field in one press.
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
            // The seed is set again in frame 1, so the expected title is the first draw after this
            // seed. Any other random draw before the right click would break the match.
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
    // A right click replaces the title without opening the field for typing.
    EXPECT_EQ(StringEdit, 0);
}

TEST_F(SettingsTest, EachTextHasItsPlaceAndABlackShadowOnePixelRightAndDown) {
    struct Case {
        std::string text;
        float x, y;
    };
    // Zoom 2 reads Close, and a par of 150 frames shows as 2 whole seconds.
    const Case cases[] = {{"Title : Cave", 8, 890},
                          {"Author : Someone", 640, 890},
                          {"Desc : Deep", 8, 910},
                          {"Zoom Close", 640, 910},
                          {"Timer 2", 790, 910}};
    std::vector<pf::DrawCall> frame;
    each = [&](int f) {
        if (f == 1) {
            LevelEdName = "Cave";
            LevelEdAuthor = "Someone";
            LevelEdDesc = "Deep";
            LevelEdZoom = 2;
            LevelEdClock = 150;
        }
        if (f == 5) frame = h->LastFrame();
    };
    OpenSettings();
    Run(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto draws = gametest::TextDraws(frame, c.text);
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].r + draws[0].g + draws[0].b, 0);
        EXPECT_FLOAT_EQ(draws[0].x, c.x + 1);
        EXPECT_FLOAT_EQ(draws[0].y, c.y + 1);
        // The white copy is drawn second, over its shadow.
        EXPECT_EQ(draws[1].r + draws[1].g + draws[1].b, 3 * 255);
        EXPECT_FLOAT_EQ(draws[1].x, c.x);
        EXPECT_FLOAT_EQ(draws[1].y, c.y);
    }
}

TEST_F(SettingsTest, TheZoomAndTimerTextsTakeClicksStrictlyInsideTheirBoxes) {
    enum { None, Zoom, Timer };
    struct Case {
        float x, y;
        int control;
    };
    // At 1280 x 960: zoom x 641..789, timer x 791..939, both y 911..929.
    const Case cases[] = {{641, 911, Zoom},  {789, 929, Zoom},  {640, 920, None}, {790, 920, None},
                          {791, 911, Timer}, {939, 929, Timer}, {940, 920, None}, {700, 910, None},
                          {700, 930, None},  {850, 910, None},  {850, 930, None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        bool zoomYellow = false, timerYellow = false;
        each = [&](int f) {
            if (f == 1) {
                LevelEdZoom = 1;
                LevelEdClock = 600;
                LevelTook = 500;
            }
            if (f == 6) {
                for (const auto& d : gametest::TextDraws(h->LastFrame(), "Zoom Standard"))
                    zoomYellow = zoomYellow || (d.b == 0 && d.g == 255);
                for (const auto& d : gametest::TextDraws(h->LastFrame(), "Timer 10"))
                    timerYellow = timerYellow || (d.b == 0 && d.g == 255);
            }
        };
        OpenSettings();
        Move(4, c.x, c.y);
        Down(7, 1);
        Up(8, 1);
        Run(10);
        EXPECT_EQ(zoomYellow, c.control == Zoom);
        EXPECT_EQ(timerYellow, c.control == Timer);
        // A zoom click moves Standard (1) on to 2, and a timer click clears both times. A click
        // outside either box changes nothing.
        EXPECT_EQ(LevelEdZoom, c.control == Zoom ? 2 : 1);
        EXPECT_EQ(LevelEdClock, c.control == Timer ? NoTime : 600);
        EXPECT_EQ(LevelTook, c.control == Timer ? NoTime : 500);
    }
}

TEST_F(SettingsTest, AZoomOutOfRangeWaitsForTheSettingsTabToShowFarAndStoreIt) {
    int zoomOnBasic = -1;
    bool far = false;
    each = [&](int f) {
        if (f == 1) LevelEdZoom = 7;
        if (f == 2) zoomOnBasic = LevelEdZoom;
        if (f == 5) far = TextShown("Zoom Far");
    };
    Click(3, kSettingsX, 950, 1);
    Run(7);
    // While the Basic tab is showing, the out-of-range value 7 is left as it is.
    EXPECT_EQ(zoomOnBasic, 7);
    EXPECT_TRUE(far);
    // Opening Settings shows Far for value 7 and stores 0, the index of Far.
    EXPECT_EQ(LevelEdZoom, 0);
}

TEST(Titles, AKnownGeneratorStateGivesAKnownTitle) {
    // Worked out by hand from the generator: draws (noun, link, object).
    struct Case {
        int32_t seed;
        const char* title;
    };
    const Case cases[] = {
        {4660, "The Hunt Beside the Bricks"},                     // 9, 5, 13
        {148, "The Vines in the Wall"},                           // 1, 1, 1
        {21837, "The Mine That Made Your Adventure"},             // 21, 19, 18
        {8539, "The Challenge That Found the Inevitability"},     // 17, 16, 9: the longest
        {9683, "The Dash Through the Maze"},                      // 19, 12, 16
        {123456789, "The Wall That Found Your Mind"},             // 5, 16, 8
    };
    for (const auto& c : cases) {
        // The seed fixes the generator, so each title must match exactly. Any change to how
        // GimmeATitle draws or builds its parts changes these strings.
        pf::SeedRnd(c.seed);
        EXPECT_EQ(GimmeATitle(), c.title) << c.seed;
    }
}

TEST(Titles, SameStateSameTitleThreeDrawsAndEveryNounInTime) {
    pf::SeedRnd(4660);
    const std::string a = GimmeATitle();
    // The value the generator gives right after one title is drawn.
    const int32_t next = pf::Rand(1, 1000000);
    pf::SeedRnd(4660);
    EXPECT_EQ(GimmeATitle(), a);
    pf::SeedRnd(4660);
    for (int k = 0; k < 3; ++k) pf::Rand(1, 2);
    // After reseeding, three plain draws reach the same next value, which shows that a title uses
    // exactly three draws.
    EXPECT_EQ(pf::Rand(1, 1000000), next) << "exactly three draws";
    std::set<std::string> nouns;
    for (int k = 0; k < 2000; ++k) {
        const std::string t = GimmeATitle();
        ASSERT_EQ(t.rfind("The ", 0), 0u);
        ASSERT_EQ(t.find("  "), std::string::npos);
        ASSERT_NE(t.back(), ' ');
        ASSERT_GE(t.size(), 18u);
        ASSERT_LE(t.size(), 42u);
        // The noun is the word after "The ", up to the next space. Over 2000 titles, 21 different
        // nouns must turn up.
        nouns.insert(t.substr(4, t.find(' ', 4) - 4));
    }
    EXPECT_EQ(nouns.size(), 21u);
}

}  // namespace
