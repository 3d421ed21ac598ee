/*
 * Wraps the platform's drawing calls in the game's conventions: degree-based trigonometry, clamped
 * colours, text aligned by codes 0/1/2, and scale, rotation and blend set-up. Image drawing
 * honours frame skipping and a per-category budget. Spend raises DrawCount[c] until it reaches
 * DrawMax[c], and CLS3d zeroes categories 1..10 for the next frame. drawimg and GlowImg take a
 * top-left corner and move it half the scaled image size inward. GlowImg then draws a
 * light-blended copy over the image and restores the scale, alpha and blend it found.
 */
#include "framework/draw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

#include "framework/globals.h"
#include "platform/platform.h"

namespace hv {

// Converts to radians first, e.g. 90 degrees becomes pi/2, giving 1.
double SinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double CosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

// Clamps into [low, high], e.g. 300 with 0..255 gives 255 and -4 gives 0; if low exceeds high the
// result is low.
float LimitF(float value, float low, float high) {
    if (value > high) value = high;
    if (!(value >= low)) value = low;  // NaN ends up low as well
    return value;
}

int MMillisecs() { return pf::MilliSecs(); }

// The bounds are strict, so the edge pixels count as outside: with x 20 and width 200, mx 20 and
// 220 give 0 while 21..219 give 1.
int Mousein(int x, int y, int width, int height) {
    return (x < mx && mx < x + width && y < my && my < y + height) ? 1 : 0;
}

namespace {

// The text's top-left corner for its alignment on (x, y), given its width; held
// in range for a text wider than any screen.
void Align(int& x, int& y, int width, const std::string& text, int alignX, int alignY) {
    // alignX 1 centres and 2 right-aligns, e.g. x 100 with width 50 and alignX 1 gives 75; alignY
    // does the same with the text's height.
    int64_t left = x;
    if (alignX == 1) left -= width / 2;
    else if (alignX == 2) left -= width;
    x = static_cast<int>(std::max<int64_t>(left, INT_MIN));
    if (alignY == 1) y -= pf::TextHeight(text) / 2;
    else if (alignY == 2) y -= pf::TextHeight(text);
}

}  // namespace

void Text(int x, int y, const std::string& text, int alignX, int alignY) {
    // Only centring and right alignment need the width, so other codes skip measuring and pass 0.
    const bool measured = alignX == 1 || alignX == 2;
    Align(x, y, measured ? pf::TextWidth(text) : 0, text, alignX, alignY);
    pf::DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

// `kept` belongs to the caller and carries the measurement from frame to frame, so an unchanged
// long text is not measured again.
void Text(int x, int y, const std::string& text, int alignX, int alignY, pf::TextMeasure& kept) {
    const pf::TextMeasure& m = pf::MeasureText(text, kept);
    Align(x, y, m.width, text, alignX, alignY);
    pf::DrawText(text, static_cast<float>(x), static_cast<float>(y), m);
}

// Texts up to kLongText bytes are joined whole; longer ones are cut to the byte count
// TextShownBytes gives from (x, y) after the label's width.
std::string ShownLine(const std::string& label, const std::string& text, int x, int y) {
    if (text.size() <= pf::kLongText) return label + text;
    const size_t shown =
        pf::TextShownBytes(text, static_cast<float>(x), static_cast<float>(y), pf::TextWidth(label));
    return label + text.substr(0, shown);
}

void SetSize(float sx, float sy) {
    // kNoSecondScale asks for a uniform scale, so SetSize(2) sets 2 by 2.
    if (sy != kNoSecondScale) pf::SetScale(sx, sy);
    else pf::SetScale(sx, sx);
}

void SetRot(float angle) { pf::SetRotation(angle); }

// Codes 0..3 pick solid, alpha, shade and light blending; any other code leaves the blend as it
// was.
void Blend(int mode) {
    switch (mode) {
        case 0: pf::SetBlend(pf::SOLIDBLEND); break;
        case 1: pf::SetBlend(pf::ALPHABLEND); break;
        case 2: pf::SetBlend(pf::SHADEBLEND); break;
        case 3: pf::SetBlend(pf::LIGHTBLEND); break;
        default: break;
    }
}

// Back to no rotation, scale 1, white, opaque, alpha blending.
void ResetDraw() {
    pf::SetRotation(0);
    pf::SetScale(1, 1);
    pf::SetColor(255, 255, 255);
    pf::SetAlpha(1);
    Blend(1);
}

// Channels are clamped to 0..255 and truncated to int; alpha is clamped to 0..1 and set only when
// given, so a colour-only call keeps the current alpha.
void SetCol(float r, float g, float b, float alpha) {
    pf::SetColor(static_cast<int>(LimitF(r, 0, 255)), static_cast<int>(LimitF(g, 0, 255)),
                 static_cast<int>(LimitF(b, 0, 255)));
    if (alpha != kNoAlpha) pf::SetAlpha(LimitF(alpha, 0, 1));
}

// With frame skip off every frame draws; with it on, only frames where SkipDraw is 0, and fps
// flips SkipDraw each frame, so every other one.
bool DrawnFrame() { return Options[OptFrameSkip] == 0 || SkipDraw == 0; }

namespace {

bool ValidCategory(int c) { return c >= 0 && c < static_cast<int>(std::size(DrawCount)); }

// Takes one image from the category's budget; false when it is spent.
bool Spend(int c) {
    // A category whose DrawMax is 0 draws nothing, and an index outside 0..19 is refused.
    if (!ValidCategory(c) || DrawCount[c] >= DrawMax[c]) return false;
    ++DrawCount[c];
    return true;
}

}  // namespace

void drawimg(int image, int x, int y, int frame, int category) {
    // Skipped frames return before Spend, so they use none of the budget.
    if (!DrawnFrame()) return;
    float sx, sy;
    // The current scale decides the offset, e.g. a 16-pixel image at scale 3 placed at x 20 gets
    // its handle at 44.
    pf::GetScale(sx, sy);
    if (!Spend(category)) return;
    // Images carry mid handles, so the handle goes half the scaled size in.
    float X = x + pf::ImageWidth(image) * (sx / 2);
    float Y = y + pf::ImageHeight(image) * (sy / 2);
    pf::DrawImage(image, X, Y, frame);
}

void GlowImg(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha) {
    if (!DrawnFrame()) return;
    float sx, sy;
    pf::GetScale(sx, sy);
    float a = pf::GetAlpha();
    int blend = pf::GetBlend();
    float X = x + pf::ImageWidth(image) * (sx / 2);
    float Y = y + pf::ImageHeight(image) * (sy / 2);
    // The image spends from category 1 and the glow from category 2, so the glow can run out while
    // images still draw.
    if (Spend(1)) pf::DrawImage(image, X, Y, frame);
    // Glow scale and alpha are relative to the current ones; a glowAlpha of 0 draws the copy at
    // alpha 0 but still spends from category 2.
    pf::SetScale(sx * glowScale, sy * glowScale);
    pf::SetAlpha(a * glowAlpha);
    Blend(3);
    // A glowImage of 0 reuses the main image.
    if (Spend(2)) pf::DrawImage(glowImage != 0 ? glowImage : image, X, Y, frame);
    // Restoring the saved state keeps the caller's scale, alpha and blend for its next draws.
    pf::SetScale(sx, sy);
    pf::SetAlpha(a);
    pf::SetBlend(blend);
}

void GlowImage(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha) {
    GlowImg(image, x, y, frame, glowImage, glowScale, glowAlpha);
}

// The screen is cleared only for 1, and only budgets 1..10 are zeroed, leaving 0 and 11..19 as
// they are.
void CLS3d(int clear) {
    if (clear == 1) pf::Cls();
    for (int c = 1; c <= 10; ++c) DrawCount[c] = 0;
}

}  // namespace hv
