#include "framework/frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/log.h"
#include "framework/overlay.h"
#include "framework/settings.h"
#include "framework/startup.h"
#include "platform/platform.h"

namespace hv {

int LastFrame = 0;
int Frametook = 0;
int frameavg = 0;
int FramesPerSec = 0;
int DebugMode = 0;
int MouseHitRaw1 = 0;
int MousehitRaw2 = 0;
int CloseRequested = 0;
int QuitChosen = 0;

namespace {

// Bytes the last collection released. Memory is freed at once here, so there is
// no collection step and the figure stays 0.
int64_t collectionFigure = 0;

// Milliseconds from `since` to `now`, correct across a wrap of the 32-bit clock.
int32_t Elapsed(int32_t now, int32_t since) {
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(since));
}

void DrawComments() {
    int y = JScrh - 16;
    SetSize(1);
    pf::SetImageFont(Font[3]);
    for (const auto& c : comments) {
        c->tick += 1;
        bool fresh = c->tick < 60;
        if (fresh) SetCol(255, 255, 0, 0.7f);
        else SetCol(0, 0, 0, 0.7f);
        pf::DrawRect(0, static_cast<float>(y), static_cast<float>(pf::TextWidth(c->txt)),
                     static_cast<float>(pf::TextHeight(c->txt)));
        if (fresh) SetCol(0, 0, 0, 1);
        else SetCol(255, 255, 255, 1);
        Text(0, y, c->txt);
        y -= 14;
        if (c->tick >= 180) comments.Remove(c.get());
    }
}

// The panel lies over whatever the screen drew at its corner (the title's two
// hint lines stand there), so its lines are set on a black box that hides them.
constexpr float kPanelScale = 1.5f;
constexpr float kPanelShade = 1.0f;

void DrawDebugPanel() {
    struct Line {
        int y, font;
        std::string text;
    };
    const Line lines[] = {
        {2, 1, std::to_string(FramesPerSec)},
        {40, 2, "Collection : " + std::to_string(collectionFigure)},
        {60, 2, "Used Memory : " + std::to_string(pf::MemoryInUse())},
        {80, 2, "Drawn Images : " + std::to_string(DrawCount[1]) + "/" + std::to_string(DrawMax[1])},
        {100, 2, "Drawn Glow : " + std::to_string(DrawCount[2]) + "/" + std::to_string(DrawMax[2])},
        {120, 2, "Drawn Particles : " + std::to_string(DrawCount[3]) + "/" + std::to_string(DrawMax[3])},
        {150, 2, "Hit F12 to remove this"},
    };
    float right = 0, bottom = 0;
    for (const Line& l : lines) {
        pf::SetImageFont(Font[l.font]);
        right = std::max(right, 2 + kPanelScale * static_cast<float>(pf::TextWidth(l.text)));
        bottom = std::max(bottom, static_cast<float>(l.y) + kPanelScale * static_cast<float>(pf::TextHeight(l.text)));
    }
    pf::SetScale(1, 1);
    SetCol(0, 0, 0, kPanelShade);
    pf::DrawRect(0, 0, right + 4, bottom + 2);
    SetCol(255, 255, 255, 1);
    pf::SetScale(kPanelScale, kPanelScale);
    for (const Line& l : lines) {
        pf::SetImageFont(Font[l.font]);
        Text(2, l.y, l.text);
    }
}

}  // namespace

int fps(int /*rate*/, int /*unused*/, int pointer) {
    int result = 0;

    DrawScores();

    if (MusicChannel != 0)
        pf::SetChannelVolume(MusicChannel,
                             static_cast<float>(Options[OptMusic] * Options[OptMaster]) / 100 / 100 * ChannelVol[1]);

    if (pf::KeyHit(pf::KEY_TAB)) {
        OptionScreen = 1 - OptionScreen;
        SaveIni();
    }

    if (DrawnFrame()) {
        if (pf::KeyHit(pf::KEY_F11)) SaveScreenshot();
        if (pf::KeyDown(pf::KEY_ESCAPE) && InGame == 1) {
            InGame = 2;
            result = PauseMe();
            InGame = 1;
        }
    }

    Option();

    ResetDraw();
    pf::SetScale(1.5f, 1.5f);
    pf::SetImageFont(Font[1]);

    if (pf::KeyHit(pf::KEY_F12)) DebugMode = 1 - DebugMode;
    if (DebugMode == 1) DrawDebugPanel();

    if (pointer == 1 || OptionScreen == 1) pf::DrawImage(CommonIconsF, pf::MouseX() + 12, pf::MouseY() + 12, 63);

    wx = mx;
    wy = my;
    mx = static_cast<float>(static_cast<int>(pf::MouseX()));
    my = static_cast<float>(static_cast<int>(pf::MouseY()));
    mh1 = pf::MouseHit(1);
    mh2 = pf::MouseHit(2);
    MouseHitRaw1 = mh1;
    MousehitRaw2 = mh2;

    // Sleep at least once, until 1000 / 60 - 2 ms have passed since the last frame
    // ended. A clock that stepped backwards ends the wait instead of stalling it.
    const double target = 1000.0 / 60 - 2;
    int32_t waited;
    do {
        pf::Delay(1);
        waited = Elapsed(MMillisecs(), LastFrame);
    } while (waited >= 0 && waited < target);

    if (hooks.musicPlay) hooks.musicPlay();

    DrawComments();

    if (DrawnFrame()) pf::Flip(0);

    Frametook = Elapsed(MMillisecs(), LastFrame);
    frameavg = (1000 / (Frametook > 0 ? Frametook : 1) + 2 * frameavg) / 3;
    FramesPerSec = frameavg;
    LastFrame = MMillisecs();

    SkipDraw = 1 - SkipDraw;

    if (EditMode == 0) {
        bool altF4 = pf::KeyDown(pf::KEY_F4) && (pf::KeyDown(pf::KEY_LALT) || pf::KeyDown(pf::KEY_RALT));
        const bool closing = !altF4 && pf::AppTerminate();
        if (closing) CloseRequested = 1;
        if (altF4 || closing) Finish();
    }
    if (result == 99) QuitChosen = 0;  // play takes the game's end from here
    return result;
}

}  // namespace hv
