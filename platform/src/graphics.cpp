// Display calls and the persistent drawing state; every draw becomes a DrawCall
// with its quads already placed on the virtual screen.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>

#include "internal.h"

namespace pf {

namespace {
struct Display {
    std::string title;
    bool open = false;
    int width = 0, height = 0;
    float vw = 0, vh = 0;
    int clsR = 0, clsG = 0, clsB = 0;
    bool fullscreen = false;
    // Paced shows in a window: the next due time, and where in the 16, 17, 17 cycle.
    bool pacing = false;
    int32_t due = 0;
    int step = 0;
};
Display& D() {
    static Display d;
    return d;
}
detail::DrawState& St() {
    static detail::DrawState s;
    return s;
}
}  // namespace

namespace detail {

const DrawState& CurrentDrawState() { return St(); }

void PlaceQuad(Quad& q, float x0, float y0, float x1, float y1, float px, float py) {
    const DrawState& s = St();
    const float lx[4] = {x0, x1, x1, x0};
    const float ly[4] = {y0, y0, y1, y1};
    const float tx = px + s.originX, ty = py + s.originY;
    for (int i = 0; i < 4; ++i) {
        float X = lx[i] * s.scaleX, Y = ly[i] * s.scaleY;
        q.x[i] = X * s.cosR - Y * s.sinR + tx;
        q.y[i] = X * s.sinR + Y * s.cosR + ty;
    }
}

void StampState(DrawCall& c) {
    const DrawState& s = St();
    c.scaleX = s.scaleX;
    c.scaleY = s.scaleY;
    c.rotation = s.rotation;
    c.r = s.r;
    c.g = s.g;
    c.b = s.b;
    c.alpha = s.alpha;
    c.blend = s.blend;
}

void ResetGraphicsState() {
    St() = DrawState();
    Display& d = D();
    d.open = false;
    d.width = d.height = 0;
    d.vw = d.vh = 0;
    d.clsR = d.clsG = d.clsB = 0;
    d.fullscreen = false;
    d.pacing = false;
    d.due = 0;
    d.step = 0;
}

}  // namespace detail

// Display ------------------------------------------------------------------

void AppTitle(const std::string& title) { D().title = title; }
const std::string& GetAppTitle() { return D().title; }

std::vector<DisplayMode> GraphicsModes() { return CurrentBackend().Modes(); }
int CountGraphicsModes() { return static_cast<int>(GraphicsModes().size()); }

bool GraphicsModeExists(int width, int height, int depth, int hertz) {
    for (const DisplayMode& m : GraphicsModes()) {
        if ((width == 0 || m.width == width) && (height == 0 || m.height == height) &&
            (depth == 0 || m.depth == depth) && (hertz == 0 || m.hertz == hertz))
            return true;
    }
    return false;
}

bool Graphics(int width, int height, int depth, int hertz) {
    Backend& be = CurrentBackend();
    Display& d = D();
    if (d.open || be.IsOpen()) be.Close();
    d.open = false;
    detail::OnDisplayReset();
    if (width <= 0 || height <= 0) return false;
    if (!be.Open(width, height, depth, hertz, d.title)) return false;
    d.open = true;
    d.fullscreen = depth != 0;
    d.width = width;
    d.height = height;
    d.vw = static_cast<float>(width);
    d.vh = static_cast<float>(height);
    be.SetProjection(d.vw, d.vh);
    return true;
}

void EndGraphics() {
    Display& d = D();
    if (d.open) CurrentBackend().Close();
    d.open = false;
    detail::OnDisplayReset();
}

bool GraphicsOpen() { return D().open; }
int GraphicsWidth() { return D().width; }
int GraphicsHeight() { return D().height; }

void SetVirtualResolution(float width, float height) {
    if (!(width > 0) || !(height > 0)) return;
    Display& d = D();
    d.vw = width;
    d.vh = height;
    if (d.open) CurrentBackend().SetProjection(width, height);
}

float VirtualResolutionWidth() { return D().vw; }
float VirtualResolutionHeight() { return D().vh; }

// sync 0 shows at once. Otherwise the show is paced to 60 per second: in full
// screen the swap waits for the vertical refresh; in a window it sleeps until a due
// time that moves on by 16, 17, 17 ms in turn (60 shows span exactly one second),
// and a show that comes after its due time goes at once and restarts the series.
void Flip(int sync) {
    Backend& be = CurrentBackend();
    Display& d = D();
    // Shown even with no display open: the headless clock and frame hook run on it.
    if (sync == 0 || !d.open) {
        be.Show(sync);
        return;
    }
    if (d.fullscreen) {
        be.Show(1);
        return;
    }
    static constexpr int kSteps[3] = {16, 17, 17};
    const int32_t now = be.Millis();
    // Compared as a difference, so the counter's wrap does not matter.
    const int32_t wait = static_cast<int32_t>(static_cast<uint32_t>(d.due) - static_cast<uint32_t>(now));
    if (d.pacing && wait > 0) {
        be.Sleep(wait);
    } else {
        d.due = now;
        d.step = 0;
    }
    d.pacing = true;
    d.due = static_cast<int32_t>(static_cast<uint32_t>(d.due) + static_cast<uint32_t>(kSteps[d.step]));
    d.step = (d.step + 1) % 3;
    be.Show(0);
}

void SetClsColor(int r, int g, int b) {
    Display& d = D();
    d.clsR = std::clamp(r, 0, 255);
    d.clsG = std::clamp(g, 0, 255);
    d.clsB = std::clamp(b, 0, 255);
}

void Cls() {
    Display& d = D();
    CurrentBackend().Clear(d.clsR, d.clsG, d.clsB);
}

void HideMouse() { CurrentBackend().ShowPointer(false); }
void ShowMouse() { CurrentBackend().ShowPointer(true); }

// Drawing state --------------------------------------------------------------

void SetBlend(int mode) {
    if (mode >= MASKBLEND && mode <= SHADEBLEND) St().blend = mode;
}
int GetBlend() { return St().blend; }

void SetColor(int r, int g, int b) {
    St().r = std::clamp(r, 0, 255);
    St().g = std::clamp(g, 0, 255);
    St().b = std::clamp(b, 0, 255);
}
void GetColor(int& r, int& g, int& b) {
    r = St().r;
    g = St().g;
    b = St().b;
}

void SetAlpha(float alpha) {
    // Written so that NaN ends up at 0.
    St().alpha = alpha >= 0 ? (alpha > 1 ? 1.0f : alpha) : 0.0f;
}
float GetAlpha() { return St().alpha; }

void SetScale(float sx, float sy) {
    St().scaleX = sx;
    St().scaleY = sy;
}
void GetScale(float& sx, float& sy) {
    sx = St().scaleX;
    sy = St().scaleY;
}

void SetRotation(float degrees) {
    detail::DrawState& s = St();
    s.rotation = degrees;
    double rad = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    s.cosR = static_cast<float>(std::cos(rad));
    s.sinR = static_cast<float>(std::sin(rad));
}
float GetRotation() { return St().rotation; }

void SetHandle(float x, float y) {
    St().handleX = x;
    St().handleY = y;
}
void SetOrigin(float x, float y) {
    St().originX = x;
    St().originY = y;
}
void SetViewport(int x, int y, int w, int h) {
    St().viewX = x;
    St().viewY = y;
    St().viewW = w;
    St().viewH = h;
}

// Drawing --------------------------------------------------------------------

namespace {

void Submit(DrawCall& c) {
    CurrentBackend().Draw(c);
}

DrawCall ShapeCall(DrawKind kind, float x, float y, float w, float h) {
    DrawCall c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    detail::StampState(c);
    return c;
}

}  // namespace

void DrawImage(int image, float x, float y, int frame) {
    detail::ImageData* img = detail::GetImage(image);
    if (!img || frame < 0 || frame >= img->frames || !CurrentBackend().TakesDraws()) return;
    DrawCall c = ShapeCall(DrawKind::Image, x, y, static_cast<float>(img->width), static_cast<float>(img->height));
    c.image = image;
    c.frame = frame;
    Quad q;
    detail::PlaceQuad(q, -img->handleX, -img->handleY, img->width - img->handleX, img->height - img->handleY, x, y);
    q.u0 = static_cast<float>(img->FrameX(frame));
    q.v0 = static_cast<float>(img->FrameY(frame));
    q.u1 = q.u0 + img->width;
    q.v1 = q.v0 + img->height;
    c.quads.push_back(q);
    Submit(c);
}

void DrawImageRect(int image, float x, float y, float w, float h, int frame) {
    detail::ImageData* img = detail::GetImage(image);
    if (!img || frame < 0 || frame >= img->frames || !CurrentBackend().TakesDraws()) return;
    DrawCall c = ShapeCall(DrawKind::Image, x, y, w, h);
    c.image = image;
    c.frame = frame;
    // The handle stretches with the picture.
    float hx = img->handleX * w / img->width, hy = img->handleY * h / img->height;
    Quad q;
    detail::PlaceQuad(q, -hx, -hy, w - hx, h - hy, x, y);
    q.u0 = static_cast<float>(img->FrameX(frame));
    q.v0 = static_cast<float>(img->FrameY(frame));
    q.u1 = q.u0 + img->width;
    q.v1 = q.v0 + img->height;
    c.quads.push_back(q);
    Submit(c);
}

namespace {
// A box placed like an image frame: handle, scale and rotation about (x, y).
void DrawBox(DrawKind kind, float x, float y, float w, float h) {
    if (!CurrentBackend().TakesDraws()) return;
    DrawCall c = ShapeCall(kind, x, y, w, h);
    const detail::DrawState& s = St();
    Quad q{};
    detail::PlaceQuad(q, -s.handleX, -s.handleY, w - s.handleX, h - s.handleY, x, y);
    c.quads.push_back(q);
    Submit(c);
}
}  // namespace

void DrawRect(float x, float y, float w, float h) { DrawBox(DrawKind::Rect, x, y, w, h); }

// The quad is the oval's bounding box; the backend fills the inscribed ellipse.
void DrawOval(float x, float y, float w, float h) { DrawBox(DrawKind::Oval, x, y, w, h); }

void DrawLine(float x1, float y1, float x2, float y2) {
    if (!CurrentBackend().TakesDraws()) return;
    DrawCall c = ShapeCall(DrawKind::Line, x1, y1, x2, y2);
    const detail::DrawState& s = St();
    // Both ends go through handle, scale and rotation about the first point.
    float ax = -s.handleX * s.scaleX, ay = -s.handleY * s.scaleY;
    float bx = (x2 - x1 - s.handleX) * s.scaleX, by = (y2 - y1 - s.handleY) * s.scaleY;
    float px = x1 + s.originX + 0.5f, py = y1 + s.originY + 0.5f;  // through pixel centres
    float p1x = ax * s.cosR - ay * s.sinR + px, p1y = ax * s.sinR + ay * s.cosR + py;
    float p2x = bx * s.cosR - by * s.sinR + px, p2y = bx * s.sinR + by * s.cosR + py;
    float dx = p2x - p1x, dy = p2y - p1y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6f) {
        dx = 1;
        dy = 0;
    } else {
        dx /= len;
        dy /= len;
    }
    // One pixel wide, reaching half a pixel past both ends so both end pixels light.
    float ex = dx * 0.5f, ey = dy * 0.5f, nx = -dy * 0.5f, ny = dx * 0.5f;
    Quad q{};
    q.x[0] = p1x - ex + nx, q.y[0] = p1y - ey + ny;
    q.x[1] = p2x + ex + nx, q.y[1] = p2y + ey + ny;
    q.x[2] = p2x + ex - nx, q.y[2] = p2y + ey - ny;
    q.x[3] = p1x - ex - nx, q.y[3] = p1y - ey - ny;
    c.quads.push_back(q);
    Submit(c);
}

void Plot(float x, float y) {
    if (!CurrentBackend().TakesDraws()) return;
    DrawCall c = ShapeCall(DrawKind::Plot, x, y, 1, 1);
    const detail::DrawState& s = St();
    float px = x + s.originX, py = y + s.originY;
    Quad q{};
    q.x[0] = px, q.y[0] = py;
    q.x[1] = px + 1, q.y[1] = py;
    q.x[2] = px + 1, q.y[2] = py + 1;
    q.x[3] = px, q.y[3] = py + 1;
    c.quads.push_back(q);
    Submit(c);
}

}  // namespace pf
