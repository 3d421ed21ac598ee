// Every shipped level's description, in the main face at the size the screens
// set it in, fits where the editor's chooser and the status bar in play show it,
// at 1024x768, at 1600x900 and at 800x600, where the fonts grow and the narrowed
// face takes their place. The screen walk of the layout test shows one level; this goes through
// them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/globals.h"
#include "levels/packs.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// The main face's slot for both lines: 20 pixels, 24 on displays narrower than 900.
constexpr int kDescriptionSize = 20, kGrownDescriptionSize = 24, kFontsGrowBelow = 900;

// Where a screen writes a level's description, and the stretch of the line it
// must keep to, on the virtual screen a window shows.
struct Room {
    const char* where;
    int window;        // the window's width: 1024 and 800 show a 1280-wide screen (4:3)
    int screen;        // the virtual screen's width
    bool speedBonus;   // the status bar: up to the speed bonus, right-aligned at screen - 288
};
const Room kRooms[] = {
    // The chooser's level rows: a 640-pixel picture from the middle + 20, the text
    // centred on the middle + 340, and the window's right edge.
    {"chooser", 1024, 1280, false},
    {"chooser", 1600, 1600, false},
    // The status bar's second line, from x = 4, beside the speed bonus, which at
    // the start reads the whole par.
    {"status bar", 1024, 1280, true},
    {"status bar", 1600, 1600, true},
    {"chooser", 800, 1280, false},
    {"status bar", 800, 1280, true},
};
constexpr int kBarLeft = 4, kBonusRight = 288;
constexpr int kRowLeft = 20, kRowCentre = 340, kRowRight = 660;

struct Span {
    int x0, x1;
};

// The ink of the description as the screen places it, and the stretch allowed.
std::pair<Span, Span> Place(const Room& r, int font, const std::string& desc, int par) {
    pf::SetImageFont(font);
    const pf::InkBox ink = pf::TextInk(font, desc);
    if (!r.speedBonus) {
        const int middle = r.screen / 2;
        const int x = middle + kRowCentre - pf::TextWidth(desc) / 2;
        return {{x + ink.left, x + ink.right}, {middle + kRowLeft, std::min(middle + kRowRight, r.screen)}};
    }
    const std::string bonus = "Speed Bonus " + std::to_string(par);
    const int bonusAt = r.screen - kBonusRight - pf::TextWidth(bonus);
    return {{kBarLeft + ink.left, kBarLeft + ink.right}, {0, bonusAt + pf::TextInk(font, bonus).left}};
}

class ShippedDescriptions : public ::testing::Test {
protected:
    testing_support::TempTree tree;
    int font = 0, grownFont = 0;
    int FontFor(const Room& r) const { return r.window < kFontsGrowBelow ? grownFont : font; }

    void SetUp() override {
        pf::SetBackend(std::make_unique<pf::Headless>());
        pf::ResetPlatform();
        const std::string common = std::string(HOPVANE_TREE_DIR) + "/Files/Common/";
        font = pf::LoadImageFont(common + hv::MainFont + ".ttf", kDescriptionSize, pf::SMOOTHFONT);
        grownFont = pf::LoadImageFont(common + hv::MainFontNarrow + ".ttf", kGrownDescriptionSize, pf::SMOOTHFONT);
        ASSERT_NE(font, 0) << "no main face in the test tree";
        ASSERT_NE(grownFont, 0) << "no narrowed main face in the test tree";
        const fs::path shipped = fs::path(HOPVANE_SOURCE_DIR) / "data" / "levels";
        for (const std::string& f : testing_support::ShippedPacks(HOPVANE_SOURCE_DIR))
            tree.Write("Hopvane10_Levels/" + f, testing_support::FileBytes((shipped / f).string()));
        hv::SetDataRoot(tree.Root());
        hv::packs.Clear();
        hv::GetLevs();
    }
    void TearDown() override {
        hv::packs.Clear();
        pf::FreeImageFont(font);
        pf::FreeImageFont(grownFont);
    }

    // Every shipped description against the rooms whose fonts grow (or do not).
    void CheckRooms(bool grown) {
        const auto list = hv::packs.ToVector();
        ASSERT_EQ(list.size(), testing_support::ShippedPacks(HOPVANE_SOURCE_DIR).size());
        for (const auto& p : list)
            for (int k = 1; k <= p->Levels; ++k) {
                const std::string& desc = p->LevDescAt(k);
                for (const Room& r : kRooms) {
                    if ((r.window < kFontsGrowBelow) != grown) continue;
                    const auto [ink, room] = Place(r, FontFor(r), desc, p->LevClock[k]);
                    if (ink.x0 >= room.x0 && ink.x1 <= room.x1) continue;
                    ADD_FAILURE() << p->filename << " level " << k << " \"" << desc << "\": " << r.where << " at "
                                  << r.window << " wide leaves " << room.x0 << " to " << room.x1 << ", the text runs "
                                  << ink.x0 << " to " << ink.x1;
                }
            }
    }
};

TEST_F(ShippedDescriptions, FitTheChooserAndTheStatusBarAtBothSizes) { CheckRooms(false); }

TEST_F(ShippedDescriptions, FitTheChooserAndTheStatusBarWhereTheFontsGrow) { CheckRooms(true); }

// Texts of known fate: descriptions that once shipped too wide for one room but
// not for another, and one short enough for all.
TEST_F(ShippedDescriptions, RoomsTellShortFromLong) {
    const std::string tutorial13 = "A switch silences the throwers for a while; a pop-up wall shuts behind you";
    const std::string fables8 =
        "Up the vines, through the red door and the mirror to the dragon's tower. Bring the princess home the same way";
    const std::string summit2 = "The vents throw you up and one step the way you walked on. Come at each from the far side.";
    struct Case {
        const std::string* text;
        int room;  // in kRooms
        bool fits;
    };
    const std::string ladder = "Up the ladder";
    const Case cases[] = {
        {&ladder, 0, true},      {&ladder, 1, true},      {&ladder, 2, true},     {&ladder, 3, true},
        {&tutorial13, 0, false}, {&tutorial13, 1, true},  {&summit2, 1, false},  {&summit2, 2, true},
        {&fables8, 2, false},    {&fables8, 3, true},
    };
    for (const Case& c : cases) {
        const Room& r = kRooms[c.room];
        const auto [ink, room] = Place(r, FontFor(r), *c.text, 3600);
        EXPECT_EQ(ink.x0 >= room.x0 && ink.x1 <= room.x1, c.fits)
            << "\"" << *c.text << "\" in the " << r.where << " at " << r.window << ": " << ink.x0 << " to " << ink.x1
            << " in " << room.x0 << " to " << room.x1;
    }
}

}  // namespace
