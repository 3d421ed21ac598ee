// TrueType fonts through FreeType: each loaded font rasterises its glyphs once
// into a glyph sheet, an ordinary image, so fonts survive a display reopen.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstring>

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

struct Font {
    int sheet = 0;
    int lineHeight = 0;
    bool box = false;  // stand-in: measures only
    Glyph glyphs[256];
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

    Bitmap bitmaps[256];
    for (int c = 32; c < 256; ++c) {
        // Bytes are Latin-1, which are the first 256 Unicode code points.
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, smooth ? FT_LOAD_DEFAULT : FT_LOAD_TARGET_MONO) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        if (style & BOLDFONT) FT_GlyphSlot_Embolden(slot);
        if (style & ITALICFONT) FT_GlyphSlot_Oblique(slot);
        if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0) continue;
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
    img->pixels.assign(1, std::vector<uint32_t>(static_cast<size_t>(sheetW) * sheetH, 0x00ffffffu));
    auto& px = img->pixels[0];
    for (int c = 32; c < 256; ++c) {
        const Glyph& g = font->glyphs[c];
        if (!g.has || g.w == 0 || g.h == 0) continue;
        const Bitmap& b = bitmaps[c];
        for (int yy = 0; yy < g.h; ++yy)
            for (int xx = 0; xx < g.w; ++xx)
                px[static_cast<size_t>(g.v + yy) * sheetW + g.u + xx] =
                    (uint32_t(b.cover[static_cast<size_t>(yy) * g.w + xx]) << 24) | 0xffffffu;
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

int TextWidth(const std::string& text) {
    const Font* font = CurrentFont();
    if (font->box) return kBoxAdvance * static_cast<int>(text.size());
    int w = 0;
    for (unsigned char c : text)
        if (font->glyphs[c].has) w += font->glyphs[c].advance;
    return w;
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

void DrawText(const std::string& text, float x, float y) {
    const Font* font = CurrentFont();
    const detail::DrawState& s = detail::CurrentDrawState();
    DrawCall call;
    call.kind = DrawKind::Text;
    call.image = font->sheet;
    call.font = F().current;
    call.text = text;
    call.x = x;
    call.y = y;
    call.w = static_cast<float>(TextWidth(text));
    call.h = static_cast<float>(font->lineHeight);
    detail::StampState(call);
    if (!font->box) {
        int pen = 0;
        for (unsigned char c : text) {
            const Glyph& g = font->glyphs[c];
            if (!g.has) continue;
            if (g.w > 0 && g.h > 0) {
                Quad q;
                float x0 = static_cast<float>(pen + g.left) - s.handleX;
                float y0 = static_cast<float>(g.top) - s.handleY;
                detail::PlaceQuad(q, x0, y0, x0 + g.w, y0 + g.h, x, y);
                q.u0 = static_cast<float>(g.u);
                q.v0 = static_cast<float>(g.v);
                q.u1 = q.u0 + g.w;
                q.v1 = q.v0 + g.h;
                call.quads.push_back(q);
            }
            pen += g.advance;
        }
    }
    CurrentBackend().Draw(call);
}

}  // namespace pf
