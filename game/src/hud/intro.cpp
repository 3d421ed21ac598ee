// The level intro: 120 frames after every level load in which light stripes
// sweep the screen, a newly reached starting point is announced, and the
// level's name and description slide in and out.
#include <string>

#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/state.h"
#include "hud.h"
#include "levels/packs.h"
#include "platform/graphics.h"

namespace hv {

namespace {

// How far an intro layer stands from its resting place, in steps of the intro
// counter s: s + hold while s is below -hold, 0 from -hold to hold, s - hold
// above. The stripes hold 30, the unlock banner 70, the level title 100.
int IntroSlide(int s, int hold) {
    if (s < -hold) return s + hold;
    if (s > hold) return s - hold;
    return 0;
}

// 49 bands on the diagonal, even ones sliding one way along their length and
// odd ones the other; d = 0 is at rest across the whole screen. The bands
// bypass drawimg: they are drawn on every intro frame whatever the budgets.
void Stripes(int d) {
    SetSize(4, 1);
    SetRot(-45);
    pf::SetAlpha(0.4f);
    Blend(3);
    const int cx = JScrw / 2, cy = JScrh / 2, gap = JScrw / 24;
    for (int k = -24; k <= 24; ++k) {
        const int x = cx + k * gap;
        if (k % 2 == 0) pf::DrawImage(strip, static_cast<float>(x - 16 * d), static_cast<float>(cy + 16 * d), 0);
        else pf::DrawImage(strip, static_cast<float>(x + 16 * d), static_cast<float>(cy - 16 * d), 2);
    }
    SetRot(0);
    SetSize(1);
    Blend(1);
}

// The first level of a starting point the pack has not opened yet. Test play
// from the editor never announces one, and without a pack there is nothing to open.
bool UnlockCase() {
    if (play.CurLevel % 4 != 0 || EditMode != 0 || !playlevel) return false;
    return playlevel->TopLev < play.CurLevel - 1;
}

struct Burst {
    int spin;  // degrees per levang
    float scale;
    int r, g, b;
    int dx, dy;  // direction the burst slides in, 24 pixels a step of the slide
};

const Burst kBursts[] = {
    {1, 0.8f, 255, 255, 0, 1, 0},
    {-2, 0.7f, 255, 125, 0, -1, 0},
    {3, 0.5f, 0, 255, 255, 0, -1},
};

void UnlockBanner(int o) {
    if (stripes == -110) PlaySFX(SfxUnlocked, 1, 1, 0);
    if (stripes == 110) playlevel->TopLev = play.CurLevel - 1;
    for (const Burst& b : kBursts) {
        SetRot(static_cast<float>(b.spin * levang));
        SetSize(b.scale, b.scale);
        SetCol(b.r, b.g, b.b, 1);
        // 128 x the scale centres a 256-pixel picture on the point.
        const double half = 128.0 * b.scale;
        const int x = static_cast<int>(JScrw / 2 + b.dx * 24 * o - half);
        const int y = static_cast<int>(JScrh * 0.25 + b.dy * 24 * o - half);
        drawimg(starburst, x, y, 0, 1);
    }
    pf::SetImageFont(Font[12]);
    SetSize(1);
    SetRot(0);
    SetCol(0, 0, 0, 1);
    const std::string part = "Part " + std::to_string(play.CurLevel / 4 + 1);
    const int X = JScrw / 2;
    const double Y = JScrh * 0.25;
    const int D = 16 * o;
    // The black copy comes down from above, the white one up from below; at
    // rest the black lies a pixel right of and below the white.
    Text(X, static_cast<int>(Y + D - 12), "Unlocked", 1, 1);
    Text(X, static_cast<int>(Y + D + 12), part, 1, 1);
    SetCol(255, 255, 255, 1);
    Text(X - 1, static_cast<int>(Y - D - 13), "Unlocked", 1, 1);
    Text(X - 1, static_cast<int>(Y - D + 11), part, 1, 1);
}

// The first of the font slots first..13 in which the text is at most the
// screen less 40 pixels wide, else 13; that font is left current. A text is
// read only as far as the limit.
int FittingFont(const std::string& text, int first) {
    int slot = first;
    pf::SetImageFont(Font[slot]);
    while (slot < 13 && pf::TextWiderThan(text, JScrw - 40)) pf::SetImageFont(Font[++slot]);
    return slot;
}

// The name comes in from the left and the description from the right, each
// over a black shadow 2 pixels right and down.
void LevelTitle(int t) {
    SetCol(0, 0, 0, 1);
    const int nameFont = FittingFont(LevelName, 10);
    const int descFont = FittingFont(LevelDesc, 11);
    const int cx = JScrw / 2, cy = JScrh / 2, d = 80 * t;
    pf::TextMeasure& name = levelTexts.introName;
    pf::TextMeasure& desc = levelTexts.introDesc;
    pf::SetImageFont(Font[nameFont]);
    Text(cx + 2 + d, cy - 28, LevelName, 1, 1, name);
    pf::SetImageFont(Font[descFont]);
    Text(cx + 2 - d, cy + 32, LevelDesc, 1, 1, desc);
    SetCol(255, 255, 255, 1);
    pf::SetImageFont(Font[nameFont]);
    Text(cx + d, cy - 30, LevelName, 1, 1, name);
    pf::SetImageFont(Font[descFont]);
    Text(cx - d, cy + 30, LevelDesc, 1, 1, desc);
}

}  // namespace

LevelTextMeasures levelTexts;

void ResetHudForLevel() { levelTexts = LevelTextMeasures{}; }

void LevelIntro() {
    ResetDraw();  // whatever the clouds left
    if (stripes >= 120) return;
    if (stripes == -112) PlaySFX(SfxIntroIn, 1, 1, 0);
    if (stripes == 90) PlaySFX(SfxIntroOut, 1, 1, 0);
    stripes += 2;
    Stripes(IntroSlide(stripes, 30));
    if (UnlockCase()) UnlockBanner(IntroSlide(stripes, 70));
    LevelTitle(IntroSlide(stripes, 100));
    ResetDraw();
}

}  // namespace hv
