/*
 * Drives the settings overlay through its globals: optin is the panel's vertical offset, which
 * moves 32 pixels per frame between -300 (shut) and 20 (open), and OptionScreen says which end it
 * heads for. Option() runs one frame of the panel: it copies the raw clicks
 * MouseHitRaw1/MousehitRaw2 into mh1/mh2, draws into the headless queue and acts on the pointer at
 * mx, my. Tests set those globals directly, then read back Options and KeyV slots, the queued draw
 * calls and the settings file. fps() calls are what answer Tab, and two case loops call
 * ResetFramework so one case's slot changes cannot reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/settings.h"
#include "test_frame_support.h"
#include "test_support.h"

namespace {

using frametest::Event;
using frametest::Fresh;
using frametest::TextCalls;
using pf::DrawKind;
using pf::InputKind;

// The overlay fully open, pointer at (x, y), no clicks.
void OpenAt(float x, float y) {
    // OptionScreen 1 with optin already at 20 is fully open and not sliding, so controls answer at
    // their open positions.
    hv::OptionScreen = 1;
    hv::optin = 20;
    hv::mx = x;
    hv::my = y;
    // With both raw clicks cleared, only hover and a held mouse button act unless a test sets a
    // click afterwards.
    hv::MouseHitRaw1 = hv::MousehitRaw2 = 0;
}

// Keeps image draws of one image handle in queue order, so tests can index the icons they expect.
std::vector<pf::DrawCall> IconDraws(const std::vector<pf::DrawCall>& calls, int image) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == DrawKind::Image && c.image == image) out.push_back(c);
    return out;
}

TEST(Overlay, TabSlidesOpenAndShutInStepsOf32) {
    pf::Headless& h = Fresh();
    h.ScriptKey(0, 9);
    std::vector<int> seen;
    for (int i = 0; i < 11; ++i) {
        hv::fps(60, 0, 0);
        seen.push_back(hv::optin);
    }
    // Each frame adds 32 from -300: -268 after the first, and 20 after (20 + 300) / 32 = 10 steps,
    // where it holds; shutting walks the same steps back to -300.
    EXPECT_EQ(seen, (std::vector<int>{-268, -236, -204, -172, -140, -108, -76, -44, -12, 20, 20}));
    h.ScriptKey(h.Frames(), 9);
    seen.clear();
    for (int i = 0; i < 11; ++i) {
        hv::fps(60, 0, 0);
        seen.push_back(hv::optin);
    }
    EXPECT_EQ(seen, (std::vector<int>{-12, -44, -76, -108, -140, -172, -204, -236, -268, -300, -300}));
}

TEST(Overlay, TabInMidSlideReverses) {
    pf::Headless& h = Fresh();
    h.ScriptKey(0, 9);
    for (int i = 0; i < 4; ++i) hv::fps(60, 0, 0);
    // -172 is four steps up; the second Tab turns the slide at once, so the next frame already
    // reads -204.
    ASSERT_EQ(hv::optin, -172);
    h.ScriptKey(h.Frames(), 9);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        hv::fps(60, 0, 0);
        seen.push_back(hv::optin);
    }
    EXPECT_EQ(seen, (std::vector<int>{-204, -236, -268, -300, -300}));
}

TEST(Overlay, HiddenDrawsNothingButRestoresTheFramesClicks) {
    pf::Headless& h = Fresh();
    pf::Flip(0);
    hv::mh1 = 0;
    hv::mh2 = 0;
    hv::MouseHitRaw1 = 1;
    hv::MousehitRaw2 = 2;
    hv::Options[1] = 0;
    hv::mx = 30;  // over the window mode button, were it open
    hv::my = 60;
    hv::Option();
    // Even hidden, mh1 and mh2 take the raw values 1 and 2, and Options[1] stays 0 although the
    // pointer and a click sit on the window mode button.
    EXPECT_EQ(hv::mh1, 1);
    EXPECT_EQ(hv::mh2, 2);
    EXPECT_TRUE(h.Pending().empty());
    EXPECT_EQ(hv::Options[1], 0);
}

TEST(Overlay, TabWritesTheSettingsFileOnOpenAndOnClose) {
    testing_support::TempTree tree;
    pf::Headless& h = Fresh();
    tree.Write("Files/117/readme.txt", "");
    hv::SetDataRoot(tree.Root());
    h.ScriptKey(0, 9);
    hv::fps(60, 0, 0);
    ASSERT_TRUE(tree.Exists("Files/Setup.ini"));
    std::string opened = tree.Read("Files/Setup.ini");
    EXPECT_NE(opened.find("Sound = 50"), std::string::npos);
    // Options[12] is the value saved as Sound; changing it writes nothing until the next Tab.
    hv::Options[12] = 77;
    hv::fps(60, 0, 0);
    EXPECT_EQ(tree.Read("Files/Setup.ini"), opened);  // no Tab, no write
    h.ScriptKey(h.Frames(), 9);
    hv::fps(60, 0, 0);
    // The closing Tab sets OptionScreen to 0 and writes Sound = 77 in the same frame, before the
    // panel has slid shut.
    EXPECT_EQ(hv::OptionScreen, 0);
    EXPECT_NE(tree.Read("Files/Setup.ini").find("Sound = 77"), std::string::npos);
}

TEST(OverlaySlider, EdgesSnapToZeroAndHundred) {
    pf::Headless& h = Fresh();
    // The button is held down for every case, so the slider follows the pointer without a click.
    Event(h, 0, InputKind::MouseDown, 1);
    const int a = hv::JScrw - 280;  // the audio column
    const int y = 20 + 70;          // the master slider's track top
    struct Case {
        int mouseX, mouseY, start, stored;
    };
    // The track takes the pointer from a - 1 to a + 97 and y + 5 but not y - 4 or y + 20; inside,
    // the stored value is the horizontal offset plus 2 (a + 4 gives 6, a + 92 gives 94), with
    // anything under 6 snapping to 0 and anything over 94 to 100.
    const Case cases[] = {
        {a - 1, y + 5, 50, 0},  {a + 3, y + 5, 50, 0},   {a + 4, y + 5, 50, 6},  {a + 5, y + 5, 50, 7},
        {a + 92, y + 5, 50, 94}, {a + 93, y + 5, 50, 100}, {a + 97, y + 5, 50, 100},
        // Outside the track the value stays.
        {a - 2, y + 5, 50, 50}, {a + 98, y + 5, 50, 50}, {a + 40, y - 4, 50, 50}, {a + 40, y + 20, 50, 50},
    };
    for (const Case& c : cases) {
        OpenAt(static_cast<float>(c.mouseX), static_cast<float>(c.mouseY));
        hv::Options[11] = c.start;
        hv::Option();
        EXPECT_EQ(hv::Options[11], c.stored) << "pointer at " << c.mouseX - a << "," << c.mouseY - y;
    }
    // With the button up nothing moves.
    Event(h, 0, InputKind::MouseUp, 1);
    OpenAt(static_cast<float>(a + 40), static_cast<float>(y + 5));
    hv::Options[11] = 33;
    hv::Option();
    EXPECT_EQ(hv::Options[11], 33);
}

TEST(OverlaySlider, UntouchedSliderShowsItsValueAndKnob) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    pf::Flip(0);
    hv::mx = hv::my = 0;
    // With the pointer at the origin, far from the track, the slider answers 0 and draws three
    // icons, the third being the knob.
    EXPECT_EQ(hv::OptionSlider(0, 500, 100, "Music"), 0);
    auto icons = IconDraws(h.Pending(), hv::CommonIcons);
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[2].frame, 23);
    EXPECT_FLOAT_EQ(icons[2].x, 500 - 9 + 8);  // knob's left edge at x - 9
    EXPECT_EQ(icons[2].r, 255);
    EXPECT_EQ(TextCalls(h.Pending(), "Music : 0").size(), 1u);
    // The slider leaves the current colour at 80, 180, 255, so whatever is drawn after it without
    // setting a colour takes that blue.
    int r, g, b;
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 80);
    EXPECT_EQ(g, 180);
    EXPECT_EQ(b, 255);
}

TEST(OverlayBinding, CaptureFollowsTheHeldInput) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    // The play "up" button sits at (300, optin + 10).
    OpenAt(320, 50);
    Event(h, 0, InputKind::KeyDown, 65);
    hv::Option();
    EXPECT_EQ(hv::KeyV[0], 65);

    Event(h, 0, InputKind::KeyDown, 8);  // Backspace (the lower code) unbinds
    hv::Option();
    EXPECT_EQ(hv::KeyV[0], 0);
    pf::Flip(0);
    hv::Option();
    // An unbound control shows "?!" as its label.
    auto unbound = TextCalls(h.Pending(), "?!");
    ASSERT_GE(unbound.size(), 1u);

    Event(h, 0, InputKind::KeyUp, 8);
    Event(h, 0, InputKind::KeyUp, 65);
    Event(h, 0, InputKind::KeyDown, 27);
    hv::Option();
    EXPECT_EQ(hv::KeyV[0], 27);  // Escape binds like any key

    // Tab never counts as active, so it keeps the old binding.
    Event(h, 0, InputKind::KeyUp, 27);
    Event(h, 0, InputKind::KeyDown, 9);
    hv::Option();
    EXPECT_EQ(hv::KeyV[0], 27);
    Event(h, 0, InputKind::KeyUp, 9);

    // F11 or F12 held hides everything else.
    Event(h, 0, InputKind::KeyDown, 122);
    Event(h, 0, InputKind::KeyDown, 66);
    hv::Option();
    EXPECT_EQ(hv::KeyV[0], 27);
    // Once F11 is up, the still-held 66 binds on that same call.
    Event(h, 0, InputKind::KeyUp, 122);
    hv::Option();
    EXPECT_EQ(hv::KeyV[0], 66);

    // Nothing binds while the panel slides.
    Event(h, 0, InputKind::KeyUp, 66);
    Event(h, 0, InputKind::KeyDown, 67);
    // OptionScreen 0 with optin 20 makes this call take one 32-pixel step to -12; 67 stays unbound
    // although the pointer follows the button up.
    hv::OptionScreen = 0;
    hv::optin = 20;
    hv::my = 50 - 32;  // the button moved up with the panel
    hv::Option();
    EXPECT_EQ(hv::optin, -12);
    EXPECT_EQ(hv::KeyV[0], 66);
}

TEST(OverlayBinding, AppearanceByBinding) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    hv::mx = hv::my = 0;
    hv::optin = 20;
    struct Case {
        int binding;
        int frame;  // -1: nothing drawn
        const char* text;
        float tx, ty;  // centre of the text
    };
    // Keyboard codes and 0 use frame 3 with the label centred at (124, 224), the button's middle;
    // the axis code uses frame 9 and the hat code frame 8, centred on the corner (100, 200);
    // joystick buttons use frame 10 centred like keys. Tab draws although key never counts it,
    // while 5, 255, 270, 315 and -4 leave the queue empty.
    const Case cases[] = {
        {0, 3, "?!", 124, 224},   {9, 3, "Tab", 124, 224},   {65, 3, "A", 124, 224},  {305, 9, "Z+", 100, 200},
        {320, 8, "Up", 100, 200}, {330, 10, "0", 124, 224}, {499, 10, "19", 124, 224}, {5, -1, "", 0, 0},
        {255, -1, "", 0, 0},      {270, -1, "", 0, 0},      {315, -1, "", 0, 0},      {-4, -1, "", 0, 0},
    };
    for (const Case& c : cases) {
        hv::KeyV[40] = c.binding;
        pf::Flip(0);
        hv::ControlButton(40, 100, 200);
        auto icons = IconDraws(h.Pending(), hv::CommonIcons);
        if (c.frame < 0) {
            EXPECT_TRUE(h.Pending().empty()) << c.binding;
            continue;
        }
        ASSERT_EQ(icons.size(), 1u) << c.binding;
        EXPECT_EQ(icons[0].frame, c.frame) << c.binding;
        EXPECT_FLOAT_EQ(icons[0].x, 124);  // 48 by 48 from (100, 200)
        EXPECT_FLOAT_EQ(icons[0].scaleX, 3);
        auto glow = IconDraws(h.Pending(), hv::CommonIconsF);
        ASSERT_EQ(glow.size(), 1u);
        EXPECT_FLOAT_EQ(glow[0].alpha, 0);  // not lit
        auto texts = TextCalls(h.Pending(), c.text);
        ASSERT_EQ(texts.size(), 1u) << c.binding;
        // Labels are placed by integer halves of their measured width and height, so odd sizes
        // round toward the left and top.
        EXPECT_FLOAT_EQ(texts[0].x, c.tx - static_cast<int>(texts[0].w) / 2) << c.binding;
        EXPECT_FLOAT_EQ(texts[0].y, c.ty - static_cast<int>(texts[0].h) / 2) << c.binding;
    }
    // A bound key held anywhere lights its button.
    hv::KeyV[40] = 65;
    Event(h, 0, InputKind::KeyDown, 65);
    pf::Flip(0);
    hv::ControlButton(40, 100, 200);
    auto glow = IconDraws(h.Pending(), hv::CommonIconsF);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_FLOAT_EQ(glow[0].alpha, 1);
}

TEST(OverlayButton, CyclesItsSlotAndShowsTheLabelOfTheValue) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    hv::optin = 20;
    hv::Options[1] = 1;
    hv::mx = 0;
    hv::my = 0;
    pf::Flip(0);
    EXPECT_EQ(hv::OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen"), 0);
    EXPECT_EQ(TextCalls(h.Pending(), "Fullscreen").size(), 1u);
    auto icons = IconDraws(h.Pending(), hv::CommonIcons);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].frame, 14);
    EXPECT_FLOAT_EQ(icons[0].y, 50 + 16);  // y + optin, 32 pixels high

    // Hovering answers 1 even without a click.
    hv::mx = 30;
    hv::my = 60;
    hv::mh1 = 0;
    // (30, 60) lies inside the button drawn at (20, 30 + 20); hovering answers 1 but leaves the
    // slot at 1.
    EXPECT_EQ(hv::OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen"), 1);
    EXPECT_EQ(hv::Options[1], 1);
    hv::mh1 = 1;
    // With two labels a click wraps the value from 1 to 0.
    hv::OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen");
    EXPECT_EQ(hv::Options[1], 0);
    EXPECT_EQ(hv::mh1, 1);  // the click stays for later elements
    pf::Flip(0);
    hv::mh1 = 0;
    hv::OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen");
    EXPECT_EQ(TextCalls(h.Pending(), "Windowed").size(), 1u);

    // A single label: a click sets 0. An out-of-range value shows the first label.
    hv::Options[2] = 1;
    hv::mh1 = 1;
    hv::mx = 30;
    hv::my = 100;
    hv::OptionButton(2, 20, 70, 11, "Resolution");
    EXPECT_EQ(hv::Options[2], 0);
    hv::Options[7] = 5;
    pf::Flip(0);
    hv::mh1 = 0;
    // "|" splits a label into lines; value 5 lies past both labels, so both lines of the first
    // label are drawn.
    hv::OptionButton(7, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System");
    EXPECT_EQ(TextCalls(h.Pending(), "Draw all Frames").size(), 1u);
    EXPECT_EQ(TextCalls(h.Pending(), "Decent System").size(), 1u);
}

TEST(OverlayButton, HoverCoversOnlyTheFirstLine) {
    Fresh();
    hv::optin = 20;
    hv::Options[21] = 0;
    const std::string label = "Two Button Jump|One Jump per Direction|Much easier when things get fast.";
    pf::SetImageFont(0);
    int w = pf::TextWidth("Two Button Jump");
    hv::mh1 = 0;
    // y + 20 + 10 falls within the first line's band once the panel offset is added.
    hv::my = 100 + 20 + 10;
    // The hover area ends 38 pixels plus the first line's width to the right of x, so one pixel
    // inside answers 1 and one pixel outside answers 0.
    hv::mx = 100 + 38 + w - 1;
    EXPECT_EQ(hv::OptionButton(21, 100, 100, 18, label, "x"), 1);
    hv::mx = 100 + 38 + w + 1;
    EXPECT_EQ(hv::OptionButton(21, 100, 100, 18, label, "x"), 0);
    hv::mx = 110;
    hv::my = 100 + 20 + 48;  // the third line
    EXPECT_EQ(hv::OptionButton(21, 100, 100, 18, label, "x"), 0);
}

TEST(OverlayButton, AudioVariantListsTheDrivers) {
    pf::Headless& h = Fresh();
    hv::optin = 20;
    hv::mx = 1010;
    hv::my = 50;
    hv::AuxDrivers = {"OpenAL", "Mixer", "Null"};
    hv::Options[14] = 1;
    pf::Flip(0);
    hv::mh1 = 0;
    // With drivers listed, the button is titled Audio Driver and shows the driver at index
    // Options[14], here Mixer at 1.
    hv::OptionButton(14, 1000, 20, 24, "AUDIO");
    EXPECT_EQ(TextCalls(h.Pending(), "Audio Driver").size(), 1u);
    EXPECT_EQ(TextCalls(h.Pending(), "Mixer").size(), 1u);
    hv::mh1 = 1;
    hv::OptionButton(14, 1000, 20, 24, "AUDIO");
    EXPECT_EQ(hv::Options[14], 2);
    // Three drivers give three values, so a click from 2 wraps to 0.
    hv::OptionButton(14, 1000, 20, 24, "AUDIO");
    EXPECT_EQ(hv::Options[14], 0);

    // With no drivers the passed label AUDIO is shown, and a click from 2 still gives 0.
    hv::AuxDrivers.clear();
    hv::Options[14] = 2;
    pf::Flip(0);
    hv::mh1 = 0;
    hv::OptionButton(14, 1000, 20, 24, "AUDIO");
    EXPECT_EQ(TextCalls(h.Pending(), "AUDIO").size(), 1u);
    hv::mh1 = 1;
    hv::OptionButton(14, 1000, 20, 24, "AUDIO");
    EXPECT_EQ(hv::Options[14], 0);
}

TEST(Overlay, QualityNoteFollowsTheChosenHeight) {
    pf::Headless& h = Fresh();
    // Options[6] is the chosen height: under 900 gives the Small note, 900 to 960 Native, above
    // 960 Bigger; the resolution text pairs it with the width 1024.
    const std::pair<int, const char*> cases[] = {
        {899, "Small (Bit blurry)"}, {900, "Native (Crisp, Clear)"}, {960, "Native (Crisp, Clear)"},
        {961, "Bigger! (High-Definition!)"}};
    for (auto [height, note] : cases) {
        OpenAt(0, 0);
        hv::Options[6] = height;
        pf::Flip(0);
        hv::Option();
        EXPECT_EQ(TextCalls(h.Pending(), note).size(), 1u) << height;
        EXPECT_EQ(TextCalls(h.Pending(), "1024x" + std::to_string(height)).size(), 1u);
        EXPECT_EQ(TextCalls(h.Pending(), "Changes require a Restart").size(), 1u);
    }
}

TEST(Overlay, ResolutionControlStepsAndWraps) {
    pf::Headless& h = Fresh();
    hv::MostResses = 3;
    // Index 0 is left empty; the stepped index runs 1..MostResses.
    const int w[] = {0, 800, 1024, 1920}, ht[] = {0, 600, 768, 1080};
    for (int i = 1; i <= 3; ++i) {
        hv::ResolutionW[i] = w[i];
        hv::ResolutionH[i] = ht[i];
    }
    hv::Options[4] = 3;
    OpenAt(150, 20 + 120);  // inside the area, away from the button
    // Right (39) steps forward, so 3 wraps to 1 and slots 5 and 6 take that entry's 800 and 600.
    h.ScriptKey(0, 39);
    hv::Option();
    EXPECT_EQ(hv::Options[4], 1);
    EXPECT_EQ(hv::Options[5], 800);
    EXPECT_EQ(hv::Options[6], 600);
    // Down (40) steps back, wrapping 1 to 3 and setting the height to 1080.
    h.ScriptKey(1, 40);
    pf::Flip(0);
    hv::Option();
    EXPECT_EQ(hv::Options[4], 3);
    EXPECT_EQ(hv::Options[6], 1080);
    // A left click steps forward like Right (3 to 1); a right click steps back (1 to 3).
    hv::MouseHitRaw1 = 1;
    hv::Option();
    EXPECT_EQ(hv::Options[4], 1);
    hv::MouseHitRaw1 = 0;
    hv::MousehitRaw2 = 1;
    hv::Option();
    EXPECT_EQ(hv::Options[4], 3);
    // Elsewhere the arrows change nothing here.
    hv::MousehitRaw2 = 0;
    hv::mx = 600;
    hv::my = 600;
    h.ScriptKey(2, 38);
    pf::Flip(0);
    hv::Option();
    EXPECT_EQ(hv::Options[4], 3);
}

TEST(Overlay, ClickOnAJoystickNameSwitchesIt) {
    pf::Headless& h = Fresh();
    h.AddJoystick("Pad One", 4, 3, false);
    hv::ReadJoysticks();
    const int a = hv::JScrw - 280;
    // The first pad's name line starts at a, 230 below the panel top.
    OpenAt(static_cast<float>(a + 3), 20 + 230 + 5);
    hv::MouseHitRaw1 = 1;
    hv::Option();
    EXPECT_EQ(hv::StickOn[1], 0);
    EXPECT_EQ(hv::mh1, 0);  // the click was taken
    hv::MouseHitRaw1 = 0;
    pf::Flip(0);
    hv::Option();
    auto name = TextCalls(h.Pending(), "Pad One");
    ASSERT_EQ(name.size(), 1u);
    // A switched-off pad's name is drawn at alpha 0.2, and the next click turns the pad back on.
    EXPECT_FLOAT_EQ(name[0].alpha, 0.2f);
    hv::MouseHitRaw1 = 1;
    hv::Option();
    EXPECT_EQ(hv::StickOn[1], 1);
}

TEST(Overlay, ApplyWritesSettingsReopensTheDisplayAndPlayGoesOn) {
    pf::Headless& h = Fresh();
    pf::Graphics(1024, 768, 0);
    hv::FirstRun = 1;  // in play: the display was set up once already
    hv::Options[hv::OptWidth] = 1280;  // the size chosen in the panel
    hv::Options[hv::OptHeight] = 960;
    int opensBefore = h.OpenCount();
    std::vector<std::string> order;
    testing_support::FileWrites writes({hv::Paths.files});
    // noteWrites runs inside the hook and once more at the end, so each save lands in order before
    // or after the reopen.
    auto noteWrites = [&] {
        for (const std::string& name : writes.Take())
            if (name == "Setup.ini") order.push_back("save");
    };
    // The game's assets load once the display is open again.
    hv::hooks.loadGame = [&] {
        noteWrites();
        order.push_back("reopen");
        // The hook sees the panel already marked shut and the display already 1280 wide, so the
        // reopen precedes the asset load.
        EXPECT_EQ(hv::OptionScreen, 0);
        EXPECT_EQ(h.width, 1280);
        // Display set-up runs frames of its own through the service.
        for (int i = 0; i < 3; ++i) hv::fps(250, 0, 0);
    };
    hv::InGame = 1;
    h.ScriptKey(0, 9);                          // open
    // By frame 12 the panel opened at frame 0 has taken its ten steps, so (25, 285) is on Apply at
    // its open place.
    frametest::MoveMouseTo(h, 12, 25, 20 + 265);  // over Apply
    Event(h, 12, InputKind::MouseDown, 1);
    Event(h, 13, InputKind::MouseUp, 1);
    int playFrames = 0;
    for (int i = 0; i < 40; ++i) {
        hv::CLS3d(1);
        ++playFrames;  // the play loop's own work
        // fps answers 0 on all 40 frames, including the one where Apply reopens the display and
        // the hook runs three nested fps frames.
        EXPECT_EQ(hv::fps(60, 0, 0), 0);
    }
    EXPECT_EQ(playFrames, 40);
    noteWrites();
    EXPECT_EQ(order, (std::vector<std::string>{"save", "save", "reopen"}));  // Tab, then Apply
    EXPECT_EQ(h.OpenCount(), opensBefore + 1);
    EXPECT_EQ(h.width, 1280);
    EXPECT_EQ(hv::OptionScreen, 0);
    // The panel ends fully shut at -300, and InGame stays 1.
    EXPECT_EQ(hv::optin, -300);
    EXPECT_EQ(hv::InGame, 1);
}

TEST(Overlay, BindingButtonsStandInTheirCrossAndDiamond) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    // Top-left corners with the panel open (offset 20): play row 30, editor row 180.
    struct Case {
        int slot, x, y;
    };
    // Play slots 0, 3, 5 and 8 form the cross near x 300 and slots 10 to 13 the diamond near x
    // 540; editor slots 20, 23, 25 and 28 repeat the cross 50 right and 150 down.
    const Case cases[] = {
        {0, 300, 30},  {3, 250, 80},   {5, 350, 80},   {8, 300, 80},   {13, 540, 30},
        {12, 575, 60}, {11, 505, 60},  {10, 540, 90},  {50, 690, 30},  {20, 350, 180},
        {23, 300, 230}, {25, 400, 230}, {28, 350, 230}, {33, 625, 210}, {32, 555, 210},
    };
    // The press is scripted once; the held M still binds after each reset, so one press serves
    // every case.
    Event(h, 0, InputKind::KeyDown, 77);  // M, bound nowhere by default
    for (const Case& c : cases) {
        frametest::ResetFramework();
        // Aims at the middle of the 48 by 48 button, so only that button's box holds the pointer.
        OpenAt(static_cast<float>(c.x + 24), static_cast<float>(c.y + 24));
        int before[101];
        // Snapshots every slot so any slot other than the aimed one that changes is reported.
        std::copy(std::begin(hv::KeyV), std::end(hv::KeyV), before);
        hv::Option();
        for (int s = 0; s <= 100; ++s) {
            if (s == c.slot) EXPECT_EQ(hv::KeyV[s], 77) << "slot " << c.slot;
            else EXPECT_EQ(hv::KeyV[s], before[s]) << "pointer on slot " << c.slot << " changed slot " << s;
        }
    }
}

TEST(Overlay, ControlLabelsInTheirButtonsColours) {
    pf::Headless& h = Fresh();
    frametest::MakeIcons();
    OpenAt(0, 0);
    pf::Flip(0);
    hv::Option();
    pf::SetImageFont(0);
    struct Case {
        const char* text;
        int x, y;          // the point the label is aligned on
        // 0 puts the label's left or top edge on the point, 1 centres it, and 2 (x only) puts its
        // right edge there, as the position computation below applies.
        int alignX, alignY;
        int r, g, b;
    };
    // Labels right of a cluster are red (255, 80, 80) and labels right-aligned on its left are
    // blue (80, 180, 255); Use is yellow and the rest green.
    const Case cases[] = {
        {"Use", 564, 14, 1, 0, 255, 255, 80},       {"Jump", 628, 60, 0, 0, 255, 80, 80},
        {"Right", 628, 80, 0, 0, 255, 80, 80},      {"Jump", 500, 60, 2, 0, 80, 180, 255},
        {"Left", 500, 80, 2, 0, 80, 180, 255},      {"Hold", 564, 130, 1, 0, 80, 255, 80},
        {"Restart Level", 743, 30, 0, 0, 80, 255, 80}, {"Editor", 250, 230, 0, 1, 80, 255, 80},
        {"Copy", 678, 210, 0, 0, 255, 80, 80},      {"Tile", 678, 230, 0, 0, 255, 80, 80},
        {"Draw", 550, 210, 2, 0, 80, 180, 255},     {"Box", 550, 230, 2, 0, 80, 180, 255},
    };
    for (const Case& c : cases) {
        int w = pf::TextWidth(c.text), th = pf::TextHeight(c.text);
        float x = static_cast<float>(c.alignX == 1 ? c.x - w / 2 : c.alignX == 2 ? c.x - w : c.x);
        float y = static_cast<float>(c.alignY == 1 ? c.y - th / 2 : c.y);
        // Matching the exact position picks out one draw per anchor, since "Jump" is drawn twice.
        int found = 0;
        for (const auto& t : TextCalls(h.Pending(), c.text))
            if (t.x == x && t.y == y) {
                ++found;
                EXPECT_EQ(t.r, c.r) << c.text;
                EXPECT_EQ(t.g, c.g) << c.text;
                EXPECT_EQ(t.b, c.b) << c.text;
                EXPECT_FLOAT_EQ(t.alpha, 1) << c.text;
            }
        EXPECT_EQ(found, 1) << c.text << " at " << c.x << "," << c.y;
    }
}

TEST(OverlaySlider, EachVolumeHasItsOwnTrack) {
    pf::Headless& h = Fresh();
    Event(h, 0, InputKind::MouseDown, 1);
    const int a = hv::JScrw - 280;
    // The three volume tracks stand 50 pixels apart below the panel top.
    const std::pair<int, int> tracks[] = {{11, 20 + 70}, {12, 20 + 120}, {13, 20 + 170}};
    for (const auto& [slot, y] : tracks) {
        hv::Options[11] = hv::Options[12] = hv::Options[13] = 50;
        OpenAt(static_cast<float>(a + 40), static_cast<float>(y + 5));
        hv::Option();
        // a + 40 stores 42 on the hit track, matching the offset-plus-2 rule of the edge test,
        // while the other two keep 50.
        for (int s = 11; s <= 13; ++s) EXPECT_EQ(hv::Options[s], s == slot ? 42 : 50) << "track of slot " << slot;
    }
}

TEST(OverlayButton, EachCyclingButtonAnswersAtItsPlace) {
    Fresh();
    const int a = hv::JScrw - 280;
    struct Case {
        int slot, x, y;  // a point on the button with the panel open
        int start, after;
    };
    const Case cases[] = {
        {1, 30, 60, 0, 1},    // window mode at (20, 30)
        {7, 30, 176, 1, 0},   // frame skipping at (20, 146)
        {21, 700, 100, 0, 1}, // jump style: its y holds the offset twice, 2 x 20 + 50
        {14, a + 10, 50, 0, 1},  // audio driver at (a, 20)
    };
    for (const Case& c : cases) {
        frametest::ResetFramework();
        // Two drivers give slot 14 a second value to cycle to.
        hv::AuxDrivers = {"Mixer", "Null"};
        hv::Options[c.slot] = c.start;
        OpenAt(static_cast<float>(c.x), static_cast<float>(c.y));
        hv::MouseHitRaw1 = 1;
        pf::Flip(0);
        hv::Option();
        EXPECT_EQ(hv::Options[c.slot], c.after) << "slot " << c.slot;
        // The other three slots are expected at 0 after the reset, so a click that reached a
        // second button shows up as a change.
        for (int s : {1, 7, 14, 21})
            if (s != c.slot) EXPECT_EQ(hv::Options[s], 0) << "click for slot " << c.slot << " reached slot " << s;
    }
}

}  // namespace
