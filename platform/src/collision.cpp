// Pixel-exact collision of two image frames, laid out exactly as a draw would
// place them, on what the CPU keeps of their alpha.
#include <algorithm>
#include <cmath>

#include "internal.h"
#include "platform/graphics.h"

namespace pf {

namespace {

struct Placed {
    const detail::ImageData* img;
    detail::SolidView px;
    float tx, ty;         // where the handle lands
    float minX, minY, maxX, maxY;  // screen bounds
};

bool Place(int image, float x, float y, int frame, Placed& p) {
    detail::ImageData* img = detail::GetImage(image);
    if (!img || frame < 0 || frame >= img->frames) return false;
    const detail::DrawState& s = detail::CurrentDrawState();
    if (s.scaleX == 0 || s.scaleY == 0) return false;  // nothing covers any pixel
    Quad q;
    detail::PlaceQuad(q, -img->handleX, -img->handleY, img->width - img->handleX, img->height - img->handleY, x, y);
    p.img = img;
    p.px = detail::FrameSolid(*img, frame);
    if (!p.px.argb && !p.px.coverage && !p.px.bits && !p.px.none) return false;
    p.tx = x + s.originX;
    p.ty = y + s.originY;
    p.minX = std::min({q.x[0], q.x[1], q.x[2], q.x[3]});
    p.maxX = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
    p.minY = std::min({q.y[0], q.y[1], q.y[2], q.y[3]});
    p.maxY = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
    return true;
}

// Is the frame's texel under screen point (sx, sy) solid?
bool SolidAt(const Placed& p, const detail::DrawState& s, double sx, double sy) {
    if (p.px.none) return false;
    // Undo the move, the clockwise turn and the scale, then add the handle back.
    double dx = sx - p.tx, dy = sy - p.ty;
    double c = s.cosR, n = s.sinR;
    double lx = (dx * c + dy * n) / s.scaleX + p.img->handleX;
    double ly = (-dx * n + dy * c) / s.scaleY + p.img->handleY;
    double fx = std::floor(lx), fy = std::floor(ly);
    if (fx < 0 || fy < 0 || fx >= p.img->width || fy >= p.img->height) return false;
    return p.px.At(static_cast<size_t>(fy) * p.img->width + static_cast<size_t>(fx));
}

}  // namespace

bool ImagesCollide(int image1, float x1, float y1, int frame1, int image2, float x2, float y2, int frame2) {
    Placed a, b;
    if (!Place(image1, x1, y1, frame1, a) || !Place(image2, x2, y2, frame2, b)) return false;
    if (a.px.none || b.px.none) return false;
    // Screen pixels whose centres can lie inside both frames.
    double left = std::max(a.minX, b.minX), right = std::min(a.maxX, b.maxX);
    double top = std::max(a.minY, b.minY), bottom = std::min(a.maxY, b.maxY);
    if (left >= right || top >= bottom) return false;
    long long px0 = static_cast<long long>(std::floor(left - 0.5)), px1 = static_cast<long long>(std::ceil(right - 0.5));
    long long py0 = static_cast<long long>(std::floor(top - 0.5)), py1 = static_cast<long long>(std::ceil(bottom - 0.5));
    const detail::DrawState& s = detail::CurrentDrawState();
    for (long long py = py0; py <= py1; ++py) {
        double cy = static_cast<double>(py) + 0.5;
        if (cy < top || cy > bottom) continue;
        for (long long px = px0; px <= px1; ++px) {
            double cx = static_cast<double>(px) + 0.5;
            if (cx < left || cx > right) continue;
            if (SolidAt(a, s, cx, cy) && SolidAt(b, s, cx, cy)) return true;
        }
    }
    return false;
}

}  // namespace pf
