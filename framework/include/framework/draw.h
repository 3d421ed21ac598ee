// Drawing helpers every screen draws through: aligned text, the draw state by the
// game's own numbers, budgeted image draws and the frame start.
#pragma once
#include <string>

namespace pf {
struct TextMeasure;
}

namespace hv {

// Marker values for arguments a caller leaves out.
constexpr float kNoSecondScale = -37171648.0f;  // SetSize's second factor
constexpr float kNoAlpha = 37171648.0f;         // SetCol's alpha

// alignX: 0 left, 1 centre, 2 right; alignY: 0 top, 1 centre, 2 bottom.
void Text(int x, int y, const std::string& text, int alignX = 0, int alignY = 0);
// The same for a text that may be long (read from a file) and is drawn every
// frame: `kept` keeps its measure from one frame to the next (see TextMeasure).
void Text(int x, int y, const std::string& text, int alignX, int alignY, pf::TextMeasure& kept);
// label + text, of a long text only as much as can show on a line drawn from
// (x, y) in the current font and state: what a screen draws shows the same.
std::string ShownLine(const std::string& label, const std::string& text, int x, int y);
void SetSize(float sx, float sy = kNoSecondScale);
void SetRot(float angle);
// Rotation 0, scale 1, white, alpha 1, alpha blending.
void ResetDraw();
// 0 solid, 1 alpha, 2 multiply, 3 additive; other numbers change nothing.
void Blend(int mode);
// Colour clamped to 0..255; alpha clamped to 0..1 when given.
void SetCol(float r, float g, float b, float alpha = kNoAlpha);

// Sine and cosine of an angle in degrees, the unit every turning thing of the
// game counts in.
double SinDeg(double degrees);
double CosDeg(double degrees);

// True unless frame skipping is on and this is a skipped frame.
bool DrawnFrame();
// One frame of an image by its top-left corner, counted against DrawMax[category].
void drawimg(int image, int x, int y, int frame = 0, int category = 1);
// The image in category 1, then an additive glow copy (of glowImage, or the image
// itself when 0) scaled by glowScale in category 2. GlowImage is the same call.
void GlowImg(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha);
void GlowImage(int image, int x, int y, int frame, int glowImage, float glowScale, float glowAlpha);
// Clears the screen when clear is 1; always resets DrawCount slots 1..10.
void CLS3d(int clear);

// Pointer strictly inside the rectangle (mx, my as fps sampled them).
int Mousein(int x, int y, int width, int height);
// At most high, then at least low (NaN gives low).
float LimitF(float value, float low, float high);
// The platform's millisecond clock.
int MMillisecs();

}  // namespace hv
