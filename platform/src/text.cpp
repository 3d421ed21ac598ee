// TrueType fonts through FreeType: each loaded font rasterises its glyphs once
// into a glyph sheet, an ordinary image, so fonts survive a display reopen.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "internal.h"
#include "platform/graphics.h"

namespace pf {

namespace {

const char* const kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kDefaultFontSize = 16;
// Measure of the stand-in when not even the default face loads.
constexpr int kBoxAdvance = 8, kBoxHeight = 16;

struct Glyph {
    bool has = false;
    int advance = 0;
    int left = 0, top = 0;  // bitmap offset from the pen, top measured from the line top
    int w = 0, h = 0;
    int u = 0, v = 0;       // place in the sheet
};

// How far the glyphs of a font reach from their pen, over all its glyphs.
struct Reach {
    int left = 0, right = 0;   // from the pen
    int top = 0, bottom = 0;   // from the line top
    bool forward = true;       // no advance is negative: the pen never goes back
};

struct Font {
    int sheet = 0;
    int lineHeight = 0;
    bool box = false;  // stand-in: measures only
    Glyph glyphs[256];
    bool reachKnown = false;
    Reach reach;
};

struct Fonts {
    std::vector<std::unique_ptr<Font>> fonts{1};  // by handle, never reused
    std::unique_ptr<Font> fallback;
    int current = 0;
};
Fonts& F() {
    static Fonts f;
    return f;
}

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> cover;
};

std::unique_ptr<Font> Rasterise(const std::string& path, int size, int style) {
    FT_Library lib = Library();
    if (!lib || size <= 0 || size > 1000) return nullptr;
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec || bytes > uintmax_t(kMaxFontFileBytes)) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    const bool smooth = (style & SMOOTHFONT) != 0;
    auto font = std::make_unique<Font>();
    int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font->lineHeight = static_cast<int>((face->size->metrics.height + 32) >> 6);

    // A glyph reaching further than a few ems is left out before it is drawn: its
    // outline comes from the file, and would size its bitmap and the sheet. The
    // bound also keeps every glyph narrower than the sheet.
    const int maxGlyphSpan = 4 * size + 16;
    Bitmap bitmaps[256];
    for (int c = 32; c < 256; ++c) {
        // Bytes are Latin-1, which are the first 256 Unicode code points.
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, smooth ? FT_LOAD_DEFAULT : FT_LOAD_TARGET_MONO) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        if (style & BOLDFONT) FT_GlyphSlot_Embolden(slot);
        if (style & ITALICFONT) FT_GlyphSlot_Oblique(slot);
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_BBox box;
            FT_Outline_Get_CBox(&slot->outline, &box);
            if ((box.xMax - box.xMin) / 64 > maxGlyphSpan || (box.yMax - box.yMin) / 64 > maxGlyphSpan) continue;
        }
        if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) continue;
        if (slot->bitmap.width > unsigned(maxGlyphSpan) + 2 || slot->bitmap.rows > unsigned(maxGlyphSpan) + 2) continue;
        Glyph& g = font->glyphs[c];
        g.has = true;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = ascent - slot->bitmap_top;
        const FT_Bitmap& bm = slot->bitmap;
        Bitmap& out = bitmaps[c];
        out.w = static_cast<int>(bm.width);
        out.h = static_cast<int>(bm.rows);
        out.cover.assign(static_cast<size_t>(out.w) * out.h, 0);
        for (int y = 0; y < out.h; ++y) {
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < out.w; ++x) {
                uint8_t a = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                                                                : row[x];
                out.cover[static_cast<size_t>(y) * out.w + x] = a;
            }
        }
        g.w = out.w;
        g.h = out.h;
    }
    FT_Done_Face(face);

    // Shelf packing with a two-pixel gap so filtered sampling never bleeds.
    constexpr int kGap = 2;
    int sheetW = 256;
    while (sheetW < 4096 && sheetW < (size + kGap) * 16) sheetW *= 2;
    int x = kGap, y = kGap, shelf = 0;
    for (int c = 32; c < 256; ++c) {
        Glyph& g = font->glyphs[c];
        if (!g.has || g.w == 0 || g.h == 0) continue;
        if (x + g.w + kGap > sheetW) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        g.u = x;
        g.v = y;
        x += g.w + kGap;
        shelf = std::max(shelf, g.h);
    }
    int sheetH = std::max(1, y + shelf + kGap);

    auto img = std::make_unique<detail::ImageData>();
    img->width = sheetW;
    img->height = sheetH;
    img->frames = 1;
    img->flags = smooth ? FILTEREDIMAGE : 0;
    img->cols = 1;
    // White everywhere, coverage in alpha: tinting then works through the colour.
    // Only the coverage is stored, a byte a texel.
    img->coverage.assign(1, std::vector<uint8_t>(static_cast<size_t>(sheetW) * sheetH, 0));
    auto& px = img->coverage[0];
    for (int c = 32; c < 256; ++c) {
        const Glyph& g = font->glyphs[c];
        if (!g.has || g.w == 0 || g.h == 0) continue;
        const Bitmap& b = bitmaps[c];
        for (int yy = 0; yy < g.h; ++yy)
            std::memcpy(&px[static_cast<size_t>(g.v + yy) * sheetW + g.u], &b.cover[static_cast<size_t>(yy) * g.w],
                        static_cast<size_t>(g.w));
    }
    font->sheet = detail::AddImage(std::move(img));
    return font;
}

// The font of a handle, or the built-in default when the handle holds none.
Font* FontAt(int handle) {
    Fonts& f = F();
    if (handle > 0 && handle < static_cast<int>(f.fonts.size()) && f.fonts[static_cast<size_t>(handle)])
        return f.fonts[static_cast<size_t>(handle)].get();
    if (!f.fallback) {
        f.fallback = Rasterise(kDefaultFontPath, kDefaultFontSize, SMOOTHFONT);
        if (!f.fallback) {
            f.fallback = std::make_unique<Font>();
            f.fallback->box = true;
            f.fallback->lineHeight = kBoxHeight;
        }
    }
    return f.fallback.get();
}

Font* CurrentFont() { return FontAt(F().current); }

}  // namespace

namespace detail {
void ResetFonts() {
    Fonts& f = F();
    for (auto& p : f.fonts) p.reset();
    f.fallback.reset();
    f.current = 0;
}
}  // namespace detail

int LoadImageFont(const std::string& path, int size, int style) {
    auto font = Rasterise(path, size, style);
    if (!font) return 0;
    F().fonts.push_back(std::move(font));
    return static_cast<int>(F().fonts.size() - 1);
}

void FreeImageFont(int font) {
    Fonts& f = F();
    if (font <= 0 || font >= static_cast<int>(f.fonts.size()) || !f.fonts[static_cast<size_t>(font)]) return;
    FreeImage(f.fonts[static_cast<size_t>(font)]->sheet);
    f.fonts[static_cast<size_t>(font)].reset();
    if (f.current == font) f.current = 0;
}

void SetImageFont(int font) {
    Fonts& f = F();
    bool valid = font > 0 && font < static_cast<int>(f.fonts.size()) && f.fonts[static_cast<size_t>(font)];
    f.current = valid ? font : 0;
}

int GetImageFont() { return F().current; }

namespace {

int CurrentHandle() {
    Fonts& f = F();
    return f.current > 0 && f.current < static_cast<int>(f.fonts.size()) && f.fonts[static_cast<size_t>(f.current)]
               ? f.current
               : 0;
}

int Advance(const Font& font, unsigned char c) {
    if (font.box) return kBoxAdvance;
    return font.glyphs[c].has ? font.glyphs[c].advance : 0;
}

int Saturated(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

const Reach& ReachOf(Font& font) {
    if (font.reachKnown) return font.reach;
    Reach r;
    bool any = false;
    for (const Glyph& g : font.glyphs) {
        if (!g.has) continue;
        if (g.advance < 0) r.forward = false;
        if (g.w <= 0 || g.h <= 0) continue;
        r.left = any ? std::min(r.left, g.left) : g.left;
        r.right = any ? std::max(r.right, g.left + g.w) : g.left + g.w;
        r.top = any ? std::min(r.top, g.top) : g.top;
        r.bottom = any ? std::max(r.bottom, g.top + g.h) : g.top + g.h;
        any = true;
    }
    font.reach = r;
    font.reachKnown = true;
    return font.reach;
}

// Where a glyph must lie to land on the virtual screen, in the text's own
// pixels (the pen along x, the line top at y 0, both less the handle): the
// screen's corners taken back through the scale, rotation and origin in force.
struct Window {
    bool bounded = false;  // false: no screen to bound by, every glyph is built
    bool empty = false;    // nothing drawn at this scale can show
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    float vw = 0, vh = 0;
};

Window ScreenWindow(float x, float y) {
    Window w;
    w.vw = VirtualResolutionWidth();
    w.vh = VirtualResolutionHeight();
    if (!GraphicsOpen() || !(w.vw > 0) || !(w.vh > 0)) return w;
    w.bounded = true;
    const detail::DrawState& s = detail::CurrentDrawState();
    const double tx = static_cast<double>(x) + s.originX, ty = static_cast<double>(y) + s.originY;
    if (!std::isfinite(tx) || !std::isfinite(ty) || !std::isfinite(s.cosR) || !std::isfinite(s.sinR) ||
        !std::isfinite(s.scaleX) || !std::isfinite(s.scaleY) || s.scaleX == 0 || s.scaleY == 0) {
        w.empty = true;  // no area, or no place on the screen
        return w;
    }
    const double cx[4] = {0, w.vw, w.vw, 0}, cy[4] = {0, 0, w.vh, w.vh};
    for (int i = 0; i < 4; ++i) {
        const double dx = cx[i] - tx, dy = cy[i] - ty;
        const double lx = (dx * s.cosR + dy * s.sinR) / s.scaleX;
        const double ly = (-dx * s.sinR + dy * s.cosR) / s.scaleY;
        w.x0 = i == 0 ? lx : std::min(w.x0, lx);
        w.x1 = i == 0 ? lx : std::max(w.x1, lx);
        w.y0 = i == 0 ? ly : std::min(w.y0, ly);
        w.y1 = i == 0 ? ly : std::max(w.y1, ly);
    }
    // The quads are placed in float: a margin beyond its rounding. Each quad built
    // is tested once more where it landed.
    const double margin = 4 + 1e-5 * std::max({std::fabs(w.x0), std::fabs(w.x1), std::fabs(w.y0), std::fabs(w.y1)});
    w.x0 -= margin;
    w.x1 += margin;
    w.y0 -= margin;
    w.y1 += margin;
    return w;
}

bool OnScreen(const Quad& q, const Window& w) {
    if (!w.bounded) return true;
    const float minX = std::min({q.x[0], q.x[1], q.x[2], q.x[3]}), maxX = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
    const float minY = std::min({q.y[0], q.y[1], q.y[2], q.y[3]}), maxY = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
    return maxX > 0 && minX < w.vw && maxY > 0 && minY < w.vh;
}

// The stretch of a text whose glyphs were drawn, and the pen at its end.
struct Drawn {
    size_t from = 0, to = 0;
    int64_t penTo = 0;
};

// Builds the quads of the glyphs from byte `start` on (the pen there at `pen`)
// that can land on the screen; stops once no later glyph can.
Drawn PlaceGlyphs(Font& font, const std::string& text, size_t start, int64_t pen, float x, float y,
                  const Window& win, std::vector<Quad>& quads) {
    Drawn d{start, start, pen};
    const detail::DrawState& s = detail::CurrentDrawState();
    const Reach& r = ReachOf(font);
    if (win.bounded && (win.empty || r.bottom - s.handleY < win.y0 || r.top - s.handleY > win.y1)) return d;
    bool any = false;
    for (size_t i = start; i < text.size(); ++i) {
        const Glyph& g = font.glyphs[static_cast<unsigned char>(text[i])];
        if (!g.has) continue;
        const double at = static_cast<double>(pen) - s.handleX;
        if (win.bounded && r.forward && at + r.left > win.x1) break;
        if (g.w > 0 && g.h > 0 && (!win.bounded || (at + g.left + g.w >= win.x0 && at + g.left <= win.x1))) {
            Quad q;
            const float x0 = static_cast<float>(pen + g.left) - s.handleX;
            const float y0 = static_cast<float>(g.top) - s.handleY;
            detail::PlaceQuad(q, x0, y0, x0 + g.w, y0 + g.h, x, y);
            if (OnScreen(q, win)) {
                q.u0 = static_cast<float>(g.u);
                q.v0 = static_cast<float>(g.v);
                q.u1 = q.u0 + g.w;
                q.v1 = q.v0 + g.h;
                quads.push_back(q);
                if (!any) d.from = i;
                any = true;
                d.to = i + 1;
                d.penTo = pen + g.advance;
            }
        }
        pen += g.advance;
    }
    if (!any) {
        d.from = d.to = start;
        d.penTo = pen;
    }
    return d;
}

bool Holds(const TextMeasure& m, const std::string& text) {
    return m.font == CurrentHandle() && m.data == text.data() && m.size == text.size();
}

void Draw(const std::string& text, float x, float y, const TextMeasure* m) {
    if (!CurrentBackend().TakesDraws()) return;
    Font* font = CurrentFont();
    DrawCall call;
    call.kind = DrawKind::Text;
    call.image = font->sheet;
    call.font = F().current;
    call.x = x;
    call.y = y;
    call.h = static_cast<float>(font->lineHeight);
    detail::StampState(call);
    Drawn d;
    if (!font->box) {
        const Window win = ScreenWindow(x, y);
        size_t start = 0;
        int64_t pen = 0;
        const Reach& r = ReachOf(*font);
        if (m && Holds(*m, text) && win.bounded && r.forward && !m->marks.empty()) {
            // The last mark before which every glyph ends left of the screen.
            const double limit = win.x0 - (r.right - detail::CurrentDrawState().handleX);
            const auto past = std::upper_bound(m->marks.begin(), m->marks.end(), limit,
                                               [](double v, int64_t mark) { return v <= static_cast<double>(mark); });
            if (past != m->marks.begin()) {
                const size_t k = static_cast<size_t>(past - m->marks.begin()) - 1;
                start = k * TextMeasure::kMarkEvery;
                pen = m->marks[k];
            }
        }
        d = PlaceGlyphs(*font, text, start, pen, x, y, win, call.quads);
    }
    if (text.size() <= kLongText) {
        call.text = text;
        call.w = static_cast<float>(TextWidth(text));
    } else {
        call.text = text.substr(d.from, d.to - d.from);
        call.w = static_cast<float>(Saturated(d.penTo));
    }
    CurrentBackend().Draw(call);
}

}  // namespace

int TextWidth(const std::string& text) {
    const Font* font = CurrentFont();
    int64_t w = 0;
    for (unsigned char c : text) w += Advance(*font, c);
    return Saturated(w);
}

bool TextWiderThan(const std::string& text, int limit) {
    if (limit < 0) return true;
    const Font* font = CurrentFont();
    int64_t w = 0;
    for (unsigned char c : text)
        if ((w += Advance(*font, c)) > limit) return true;
    return false;
}

size_t TextShownBytes(const std::string& text, float x, float y, int64_t pen) {
    Font* font = CurrentFont();
    const Window win = ScreenWindow(x, y);
    if (font->box || !win.bounded) return text.size();
    const Reach& r = ReachOf(*font);
    const float hx = detail::CurrentDrawState().handleX, hy = detail::CurrentDrawState().handleY;
    if (win.empty || r.bottom - hy < win.y0 || r.top - hy > win.y1) return 0;
    if (!r.forward) return text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = font->glyphs[static_cast<unsigned char>(text[i])];
        if (!g.has) continue;
        if (static_cast<double>(pen) - hx + r.left > win.x1) return i;
        pen += g.advance;
    }
    return text.size();
}

int TextHeight(const std::string&) { return CurrentFont()->lineHeight; }

std::vector<InkBox> GlyphInk(int font, const std::string& text) {
    const Font* f = FontAt(font);
    std::vector<InkBox> out;
    int pen = 0;
    for (unsigned char c : text) {
        const Glyph& g = f->glyphs[c];
        if (!g.has) continue;
        if (g.w > 0 && g.h > 0) out.push_back({pen + g.left, g.top, pen + g.left + g.w, g.top + g.h});
        pen += g.advance;
    }
    return out;
}

InkBox TextInk(int font, const std::string& text) {
    const std::vector<InkBox> glyphs = GlyphInk(font, text);
    if (glyphs.empty()) return {};
    InkBox box = glyphs.front();
    for (const InkBox& g : glyphs)
        box = {std::min(box.left, g.left), std::min(box.top, g.top), std::max(box.right, g.right),
               std::max(box.bottom, g.bottom)};
    return box;
}

const TextMeasure& MeasureText(const std::string& text, TextMeasure& m) {
    if (text.size() > kLongText && Holds(m, text)) return m;
    const Font* font = CurrentFont();
    m.font = CurrentHandle();
    m.data = text.data();
    m.size = text.size();
    m.marks.clear();
    m.marks.reserve(text.size() / TextMeasure::kMarkEvery + 1);
    int64_t pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i % TextMeasure::kMarkEvery == 0) m.marks.push_back(pen);
        pen += Advance(*font, static_cast<unsigned char>(text[i]));
    }
    m.width = Saturated(pen);
    return m;
}

void DrawText(const std::string& text, float x, float y) { Draw(text, x, y, nullptr); }

void DrawText(const std::string& text, float x, float y, const TextMeasure& m) { Draw(text, x, y, &m); }

}  // namespace pf
