/*
 * Draws the options overlay, which slides down from the top while OptionScreen is 1 and back up
 * while it is 0. Option runs each frame from fps. It restores the frame's mouse clicks, draws the
 * backdrop and zeroes image budgets 1 and 2. Then it draws the graphics, controls and audio
 * columns. OptionButton cycles an Options slot through its labels on a click. ControlButton
 * rebinds a KeyV slot to whatever GetKey reports while the mouse is over it. OptionSlider returns
 * a value taken from the mouse position. Widgets zero mh1 after acting so that one click acts only
 * once.
 */
#include "framework/overlay.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/settings.h"
#include "framework/text.h"
#include "platform/platform.h"

namespace hv {

// Opening from -300 takes ten steps of 32 and stops at 20; closing, ten steps bring it back to
// exactly -300.
int optin = -300;

namespace {

// Fields 1..3 of a label cut at "|", after trimming the label as a whole.
struct LabelLines {
    std::string first, second, third;
    bool split = false, hasThird = false;
};

// "A|B" gives first A and second B; "A|B|C|D" also sets third to C, and D is dropped.
LabelLines SplitLabel(const std::string& label) {
    LabelLines out;
    std::string t = Trim(label);
    size_t p1 = t.find('|');
    if (p1 == std::string::npos) {
        out.first = t;
        return out;
    }
    out.split = true;
    out.first = t.substr(0, p1);
    size_t p2 = t.find('|', p1 + 1);
    if (p2 == std::string::npos) {
        out.second = t.substr(p1 + 1);
        return out;
    }
    out.second = t.substr(p1 + 1, p2 - p1 - 1);
    size_t p3 = t.find('|', p2 + 1);
    out.third = p3 == std::string::npos ? t.substr(p2 + 1) : t.substr(p2 + 1, p3 - p2 - 1);
    out.hasThird = true;
    return out;
}

// Volumes snap to the ends: the slider itself yields 1..99 only.
int Snap(int v) {
    // For example, 3 becomes 0, 97 becomes 100 and 50 stays 50.
    if (v < 6) return 0;
    if (v > 94) return 100;
    return v;
}

void GraphicsColumn(int o) {
    SetCol(80, 255, 80, 1);
    Text(20, o + 4, "Graphics");
    OptionButton(1, 20, 30, 13, "Windowed", "Fullscreen");
    int overRes = OptionButton(2, 20, 70, 11, "Resolution");
    // Keys and clicks act while the mouse is over the resolution button or the area below it.
    if (overRes == 1 || Mousein(20, o + 70, 200, 70)) {
        bool changed = false;
        bool next = pf::KeyHit(pf::KEY_RIGHT) != 0;
        // Both keys are read every time, so a hit on Up is used up even when Right was hit too.
        next = (pf::KeyHit(pf::KEY_UP) != 0) || next;
        if (next || mh1) {
            Options[OptMode] += 1;
            if (Options[OptMode] > MostResses) Options[OptMode] = 1;
            changed = true;
        }
        bool prev = pf::KeyHit(pf::KEY_LEFT) != 0;
        prev = (pf::KeyHit(pf::KEY_DOWN) != 0) || prev;
        if (prev || mh2) {
            Options[OptMode] -= 1;
            if (Options[OptMode] < 1) Options[OptMode] = MostResses;
            changed = true;
        }
        int i = Options[OptMode];
        // Width and height are copied only after a change and only for an index inside the table.
        if (changed && i >= 0 && i < static_cast<int>(std::size(ResolutionW))) {
            Options[OptWidth] = ResolutionW[i];
            Options[OptHeight] = ResolutionH[i];
        }
    }
    SetSize(1);
    Text(20, o + 108, std::to_string(Options[OptWidth]) + "x" + std::to_string(Options[OptHeight]));
    // Heights below 900 read as small, 900..960 as native, and anything larger as bigger.
    if (Options[OptHeight] < 900) {
        SetCol(255, 180, 80, 1);
        Text(80, o + 128, "Small (Bit blurry)");
    } else if (Options[OptHeight] <= 960) {
        SetCol(255, 255, 80, 1);
        Text(80, o + 128, "Native (Crisp, Clear)");
    } else {
        SetCol(180, 255, 80, 1);
        Text(80, o + 128, "Bigger! (High-Definition!)");
    }
    SetCol(80, 255, 80, 1);
    OptionButton(7, 20, 146, 18, "Draw all Frames|Decent System", "Frameskip|Slow System");

    SetSize(1);
    SetCol(0, 120, 0, 0.5f);
    int w = pf::TextWidth("Apply") + 4, h = pf::TextHeight("Apply") + 4;
    // The click is zeroed, the overlay closed and the settings saved before ChangeRes sets up the
    // display.
    if (Mousein(18, o + 258, w, h)) {
        pf::DrawRect(18, static_cast<float>(o + 258), static_cast<float>(w), static_cast<float>(h));
        if (mh1) {
            mh1 = 0;
            OptionScreen = 0;
            SaveIni();
            ChangeRes();
            // The display set-up reloaded the fonts and ran frames of its own.
            pf::SetImageFont(Font[2]);
        }
    }
    SetCol(80, 255, 80, 1);
    Text(20, o + 260, "Apply");
}

void ControlsColumn(int o) {
    // Control positions include the slide offset, because ControlButton does not add optin itself.
    int r = o + 10;
    SetCol(80, 255, 80);
    ControlButton(0, 300, r);
    ControlButton(3, 250, r + 50);
    ControlButton(5, 350, r + 50);
    ControlButton(8, 300, r + 50);
    SetCol(255, 255, 80);
    ControlButton(13, 540, r);
    Text(564, r - 16, "Use", 1, 0);
    SetCol(255, 80, 80);
    ControlButton(12, 575, r + 30);
    Text(628, r + 30, "Jump");
    Text(628, r + 50, "Right");
    SetCol(80, 180, 255);
    ControlButton(11, 505, r + 30);
    Text(500, r + 30, "Jump", 2, 0);
    Text(500, r + 50, "Left", 2, 0);
    SetCol(80, 255, 80);
    ControlButton(10, 540, r + 60);
    Text(564, r + 100, "Hold", 1, 0);
    SetCol(80, 255, 80);
    ControlButton(50, 690, r);
    Text(743, r, "Restart Level");

    // The y given already holds the slide offset and the button adds it again.
    SetCol(80, 255, 80);
    OptionButton(21, 690, r + 40, 18, "Two Button Jump|One Jump per Direction|Much easier when things get fast.",
                 "One Button Jump|Turn then jump|Deadly when hectic!");

    // The editor's bindings share the layout of the play bindings above them.
    int e = o + 160;
    SetCol(80, 255, 80);
    ControlButton(20, 350, e);
    ControlButton(23, 300, e + 50);
    ControlButton(25, 400, e + 50);
    ControlButton(28, 350, e + 50);
    Text(250, e + 50, "Editor", 0, 1);
    SetCol(255, 80, 80);
    ControlButton(33, 625, e + 30);
    Text(678, e + 30, "Copy");
    Text(678, e + 50, "Tile");
    SetCol(80, 180, 255);
    ControlButton(32, 555, e + 30);
    Text(550, e + 30, "Draw", 2, 0);
    Text(550, e + 50, "Box", 2, 0);
}

void AudioColumn(int o) {
    // The column is placed 280 pixels from the right of the layout width.
    int a = JScrw - 280;
    // The "AUDIO" label makes OptionButton show driver names instead.
    OptionButton(14, a, 20, 24, "AUDIO");
    SetSize(1);
    SetCol(255, 180, 180, 1);
    Text(a, o + 50, "Changes require a Restart");
    // Each slider value is snapped before being stored, so the ends of the track give 0 and 100.
    Options[OptMaster] = Snap(OptionSlider(Options[OptMaster], a, o + 70, "Master Volume"));
    Options[OptSound] = Snap(OptionSlider(Options[OptSound], a, o + 120, "Sounds"));
    Options[OptMusic] = Snap(OptionSlider(Options[OptMusic], a, o + 170, "Music"));

    int sticks = std::min(StickCount, 4);
    for (int j = 1; j <= sticks; ++j) {
        int y = o + 230 + 15 * (j - 1);
        // A stick shows yellow while its button 0 is held.
        if (pf::JoyDown(0, j - 1)) SetCol(255, 255, 80, 1);
        else SetCol(80, 255, 80, 1);
        // Clicking a name toggles StickOn, which key and GetKey check; a switched-off stick is
        // drawn at alpha 0.2.
        if (StickOn[j] == 0) pf::SetAlpha(0.2f);
        if (Mousein(a, y, pf::TextWidth(Stick[j]), 14) && mh1) {
            mh1 = 0;
            StickOn[j] = 1 - StickOn[j];
        }
        Text(a, y, Stick[j]);
    }
}

}  // namespace

int Option() {
    // The clicks come back from the copies fps took at its last mouse read, so a click the screen
    // beneath already used still reaches the overlay.
    mh1 = MouseHitRaw1;
    mh2 = MousehitRaw2;

    if (OptionScreen == 1 && optin < 0) optin += 32;
    if (OptionScreen == 0 && optin > -300) optin -= 32;
    // Once fully hidden, nothing is drawn and no input is taken.
    if (optin <= -300) return 0;

    pf::SetImageFont(Font[2]);
    ResetDraw();
    Blend(2);
    SetCol(40, 40, 40, 0.8f);
    // The shaded backdrop and the alpha layer over it grow with optin, and a 2-pixel line marks
    // the bottom edge.
    pf::DrawRect(0, 0, static_cast<float>(JScrw), static_cast<float>(optin + 300));
    Blend(1);
    SetCol(80, 80, 80, 0.4f);
    pf::DrawRect(0, 0, static_cast<float>(JScrw), static_cast<float>(optin + 298));
    SetCol(180, 255, 180, 1);
    pf::DrawRect(0, static_cast<float>(optin + 298), static_cast<float>(JScrw), 2);
    // The widgets' icons always fit, whatever the screen beneath used.
    DrawCount[1] = 0;
    DrawCount[2] = 0;

    int o = optin;
    GraphicsColumn(o);
    ControlsColumn(o);
    AudioColumn(o);
    return 0;
}

// The track is two stretched icons and the knob is drawn value pixels along it.
int OptionSlider(int value, int x, int y, const std::string& label) {
    SetCol(80, 255, 80);
    SetSize(3.1f, 1.5f);
    drawimg(CommonIcons, x - 2, y, 21, 1);
    drawimg(CommonIcons, x + 48, y, 22, 1);
    SetCol(255, 80, 80);
    SetSize(1, 1.5f);
    drawimg(CommonIcons, x + value - 9, y, 23, 1);
    SetCol(80, 180, 255);
    int result = value;
    // Because MouseDown is used rather than a hit, holding the button drags the knob every frame.
    if (x - 2 < mx && mx < x + 98 && y - 4 < my && my < y + 20 && pf::MouseDown(1))
        result = static_cast<int>(mx) - (x - 2);
    SetSize(1);
    Text(x, y + 20, label + " : " + std::to_string(result));
    return result;
}

namespace {

// Room across a binding square for the name in it: the key cap drawn in the
// square is 12 of its icon's 16 pixels wide, three times over, less its rim.
constexpr int kSquareRoom = 34;

// A name centred on (cx, cy); one wider than its square is drawn smaller, so that
// it stays on its own square and clear of its neighbours'.
void SquareName(const std::string& text, int cx, int cy) {
    // A name 68 pixels wide is drawn at scale 0.5 and centred.
    const int w = pf::TextWidth(text);
    if (w <= kSquareRoom) {
        Text(cx, cy, text, 1, 1);
        return;
    }
    const float s = static_cast<float>(kSquareRoom) / static_cast<float>(w);
    SetSize(s);
    pf::DrawText(text, static_cast<float>(cx) - s * static_cast<float>(w) / 2,
                 static_cast<float>(cy) - s * static_cast<float>(pf::TextHeight(text)) / 2);
    SetSize(1);
}

}  // namespace

int ControlButton(int slot, int x, int y) {
    int& binding = KeyV[slot];
    int lit = 0;
    // Rebinding waits until the overlay is fully open.
    if (Mousein(x, y, 48, 48) && optin >= 0) {
        lit = 1;
        // Backspace (8) clears the binding to 0, and codes 0..7 leave it unchanged.
        int g = GetKey();
        // Tab opens and closes this overlay and never counts as active, so it keeps
        // the old binding.
        if (g > 8 && g != 9) binding = g;
        else if (g == 8) binding = 0;
    }
    // The button also lights while its bound input is active.
    if (key(binding)) lit = 1;

    int c = binding;
    int frame = -1;
    bool onCorner = false;
    std::string text;
    // 0 shows "?!"; keys 9..254 use frame 3; joystick axes use frame 9, hats frame 8 and buttons
    // frame 10. Codes 1..8, 255..299 and joystick offsets 12..19 get no frame and draw nothing.
    if (c == 0) {
        frame = 3;
        text = "?!";
    } else if (c >= 9 && c <= 254) {
        frame = 3;
        text = KeyName(c);
    } else if (c >= 300) {
        int o = c % 50;
        if (o <= 11) {
            frame = 9;
            onCorner = true;
        } else if (o >= 20 && o <= 29) {
            frame = 8;
            onCorner = true;
        } else if (o >= 30) {
            frame = 10;
        }
        text = KeyName(c);
    }
    if (frame < 0) return 0;
    SetSize(3);
    // The glow's alpha is lit, so the glow is seen only on a lit button.
    GlowImg(CommonIcons, x, y, frame, CommonIconsF, 1.1f, static_cast<float>(lit));
    SetSize(1);
    // Axis and hat names are centred on the button's corner, and other names on its middle.
    if (onCorner) Text(x, y, text, 1, 1);
    else SquareName(text, x + 24, y + 24);
    return 0;
}

int OptionButton(int slot, int x, int y, int firstFrame, const std::string& l1, const std::string& l2,
                 const std::string& l3, const std::string& l4, const std::string& l5, const std::string& l6) {
    std::string labels[6] = {l1, l2, l3, l4, l5, l6};
    // Up to six driver names take the place of the given labels.
    if (l1 == "AUDIO") {
        int drivers = std::min(static_cast<int>(AuxDrivers.size()), 6);
        for (int k = 0; k < drivers; ++k) labels[k] = "Audio Driver|" + AuxDrivers[static_cast<size_t>(k)];
    }
    int v = Options[slot];
    int count = 1;
    std::string shown = labels[0];
    // count is the highest filled index plus one; the label for v is shown only if it is filled,
    // otherwise the first, e.g. two labels give count 2.
    for (int k = 1; k <= 5; ++k) {
        if (!labels[k].empty()) {
            count = k + 1;
            if (v == k) shown = labels[k];
        }
    }

    SetSize(1);
    pf::SetImageFont(Font[2]);
    // Unlike ControlButton, this adds the slide offset to y itself.
    int top = y + optin;
    LabelLines lines = SplitLabel(shown);
    if (!lines.split) {
        Text(x + 38, top + 16, shown, 0, 1);
    } else {
        Text(x + 38, top + 8, lines.first, 0, 1);
        Text(x + 38, top + 24, lines.second, 0, 1);
        if (lines.hasThird) Text(x + 38, top + 48, lines.third, 0, 1);
    }

    SetSize(2);
    std::string firstLine = lines.split ? lines.first : shown;
    // The hover area is the 38-pixel icon plus the first line's width, and 32 pixels tall.
    int over = Mousein(x, top, pf::TextWidth(firstLine) + 38, 32);
    if (!over) {
        drawimg(CommonIcons, x, top, firstFrame + v, 1);
    } else {
        GlowImage(CommonIcons, x, top, firstFrame + v, CommonIconsF, 1.1f, 0.8f);
        // A click advances and wraps, e.g. v 1 with count 2 becomes 0.
        if (mh1) Options[slot] = (v + 1) % count;
    }
    return over;
}

}  // namespace hv
