/*
 * Implements the drawing helpers, font loading, cell sheets and PNG output declared in core.h. The
 * path helpers (RoundRect, Circle, Star) only add sub-paths, while the fill helpers consume the
 * current path, so callers build a path first and then fill or stroke it. A Sheet owns one ARGB32
 * surface, and Draw hands each cell a translated, clipped context. Save writes the whole surface
 * with WritePNG and then builds an enlarged review image of its cells with WriteContactSheet. Font
 * faces are loaded once per file path and cached for the whole run.
 */
#include "core.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace hv::gen {

void Set(cairo_t* cr, const Col& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Clamping the radius to half the shorter side keeps the corner arcs from overlapping; a 60 by
    // 27 box asked for radius 20 gets 13.5, so its short ends become half circles.
    r = std::min(r, std::min(w, h) / 2);
    // A new sub-path keeps the first arc from being joined by a line to any earlier point; the
    // arcs run clockwise from the top-right corner, and cairo adds the straight edges between
    // them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void FillStroke(cairo_t* cr, const Col& fill, const Col& line, double lw) {
    Set(cr, fill);
    // Preserving the path lets the stroke follow the same outline, and stroking after the fill
    // puts the whole line width on top.
    cairo_fill_preserve(cr);
    Set(cr, line);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

namespace {
// Fills the current path with a two-stop gradient and releases the pattern.
void FillGradient(cairo_t* cr, cairo_pattern_t* p, const Col& from, const Col& to, bool preserve) {
    // Stops 0 and 1 sit at the pattern's start and end points; the pattern can be destroyed
    // afterwards because cairo_set_source takes its own reference.
    cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
    cairo_set_source(cr, p);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}
}  // namespace

void FillVGrad(cairo_t* cr, double y0, double y1, const Col& top, const Col& bottom, bool preserve) {
    // Both x coordinates are 0, so the colour changes only with y; with cairo's default pad
    // extend, the fill keeps top above y0 and bottom below y1.
    FillGradient(cr, cairo_pattern_create_linear(0, y0, 0, y1), top, bottom, preserve);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r0, double r1, const Col& inner, const Col& outer,
                bool preserve) {
    // Both circles share one centre, so the colour runs outward from inner at radius r0 to outer
    // at r1.
    FillGradient(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), inner, outer, preserve);
}

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, const Col& fill, const Col& line) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Set(cr, line);
    // The outline is stroked 3 wider first and the fill stroke is drawn over the preserved path,
    // leaving a 1.5-pixel edge on each side.
    cairo_set_line_width(cr, w + 3);
    cairo_stroke_preserve(cr);
    Set(cr, fill);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    // A full turn from 0 to 2π; the new sub-path lets several circles share one path without
    // connecting lines.
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Glow(cairo_t* cr, double x, double y, double r, const Col& c) {
    Circle(cr, x, y, r);
    // The glow fades to the same colour at alpha 0 rather than to transparent black, so its edge
    // does not darken.
    FillRadial(cr, x, y, 0, r, c, c.Alpha(0));
}

void Star(cairo_t* cr, double cx, double cy, double r0, double r1, int points, double rot) {
    cairo_new_sub_path(cr);
    // 2*points vertices spaced 180/points degrees apart, even ones at r1 and odd ones at r0; rot
    // is in degrees, and the default of -90 puts the first tip straight up. With 5 points there
    // are 10 vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        double a = (rot + i * 180.0 / points) * kPi / 180;
        double r = (i % 2 == 0) ? r1 : r0;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

namespace {
// Indexed by FontId; its three entries match the enum's three values.
std::string g_fontFiles[3];
// Initialised lazily, on the first font path not yet in the cache.
FT_Library g_ft = nullptr;
// Keyed by file path; a null entry records a failed load so the file is not tried again.
std::map<std::string, cairo_font_face_t*> g_faces;
}  // namespace

void SetFontFile(FontId id, const std::string& path) { g_fontFiles[id] = path; }
const std::string& FontFile(FontId id) { return g_fontFiles[id]; }

void UseFont(cairo_t* cr, const std::string& ttf, double size) {
    auto it = g_faces.find(ttf);
    cairo_font_face_t* face = nullptr;
    if (it != g_faces.end()) {
        face = it->second;
    } else {
        // If initialisation fails, g_ft stays null, no face is made, and the cairo fallback below
        // is used.
        if (!g_ft) FT_Init_FreeType(&g_ft);
        FT_Face ftf = nullptr;
        if (g_ft && FT_New_Face(g_ft, ttf.c_str(), 0, &ftf) == 0) face = cairo_ft_font_face_create_for_ft_face(ftf, 0);
        g_faces[ttf] = face;  // faces live for the whole run
    }
    if (face)
        cairo_set_font_face(cr, face);
    else
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

void TextPathCentred(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The extents' bearings are offsets from the current point to the ink box, so subtracting half
    // the size plus the bearing centres the ink; width 40, x_bearing 2 and cx 100 start at x 78,
    // and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

Sheet::Sheet(int cellW, int cellH, int cols, int rows) : cw_(cellW), ch_(cellH), cols_(cols), rows_(rows) {
    // All cells share this one surface; frame f sits at column f % cols and row f / cols.
    surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cw_ * cols_, ch_ * rows_);
}

Sheet::~Sheet() { cairo_surface_destroy(surf_); }

void Sheet::Draw(int frame, const std::function<void(cairo_t*)>& draw) {
    // Frames outside the sheet are ignored, and draw is never called for them.
    if (frame < 0 || frame >= Frames()) return;
    cairo_t* cr = cairo_create(surf_);
    // With 32-pixel cells in 16 columns, frame 18 is column 2, row 1, so its origin is at (64,
    // 32).
    cairo_translate(cr, (frame % cols_) * cw_, (frame / cols_) * ch_);
    cairo_rectangle(cr, 0, 0, cw_, ch_);
    // The clip keeps strokes and paints from spilling into neighbouring cells.
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
}

void Sheet::CopyCell(int from, int to) {
    // Flushing before raw access makes pending drawing reach memory, and mark_dirty afterwards
    // makes cairo reread the changed pixels.
    cairo_surface_flush(surf_);
    unsigned char* d = cairo_image_surface_get_data(surf_);
    int stride = cairo_image_surface_get_stride(surf_);
    int fx = (from % cols_) * cw_, fy = (from / cols_) * ch_;
    int tx = (to % cols_) * cw_, ty = (to / cols_) * ch_;
    for (int y = 0; y < ch_; ++y)
        std::memcpy(d + (ty + y) * stride + tx * 4, d + (fy + y) * stride + fx * 4, size_t(cw_) * 4);
    cairo_surface_mark_dirty(surf_);
}

bool WritePNG(cairo_surface_t* surf, const std::string& path, int level) {
    cairo_surface_flush(surf);
    int w = cairo_image_surface_get_width(surf), h = cairo_image_surface_get_height(surf);
    int stride = cairo_image_surface_get_stride(surf);
    const unsigned char* data = cairo_image_surface_get_data(surf);
    std::vector<unsigned char> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so reading
        // whole words makes the shifts below independent of byte order.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        unsigned char* o = rgba.data() + size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Cairo stores premultiplied colour; dividing by alpha with a/2 added for rounding
            // restores the straight value. For a=128 and stored r=64: (16320+64)/128 = 128, and
            // min caps results at 255.
            if (a != 0 && a != 255) {  // straight alpha, rounded
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            } else if (a == 0) {
                // Fully transparent pixels are written with zero colour.
                r = g = b = 0;
            }
            o[x * 4 + 0] = (unsigned char)r;
            o[x * 4 + 1] = (unsigned char)g;
            o[x * 4 + 2] = (unsigned char)b;
            o[x * 4 + 3] = (unsigned char)a;
        }
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports later errors by jumping back here, so creation failures and any error while
    // writing both free the structs, close the file and return false.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    // Each row is w*4 bytes of 8-bit RGBA with no padding, matching the buffer built above.
    for (int y = 0; y < h; ++y) png_write_row(png, rgba.data() + size_t(y) * w * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Success depends on fclose too, so a failed final flush counts as a failure.
    return std::fclose(f) == 0;
}

bool WriteContactSheet(const Sheet& sheet, int frames, const std::string& title, const LabelFn& label,
                       const std::string& path, const std::string& fontPath) {
    int cw = sheet.CellW(), ch = sheet.CellH();
    double s = 1;
    while (std::min(cw, ch) * s < 48) s *= 2;
    // Cells wider than 600 pixels are halved instead, overriding the doubling.
    if (cw > 600) s = 0.5;
    int dw = int(cw * s), dh = int(ch * s);
    // Each slot is at least 56 wide for its label, plus 8 of padding, and has 24 extra rows for
    // the label line.
    int slotW = std::max(dw, 56) + 8, slotH = dh + 24;
    // Columns fit within 1600 pixels, never exceed the frame count, and are at least one. 32 by 32
    // gauge cells give dw 64 and slotW 72, so 22 columns and 6 rows for 128 frames.
    int cols = std::max(1, std::min(frames, 1600 / slotW));
    int rows = (frames + cols - 1) / cols;
    // 40 extra rows hold the title band at the top.
    int W = cols * slotW + 8, H = rows * slotH + 40;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    UseFont(cr, fontPath, 18);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 8, 24);
    cairo_show_text(cr, title.c_str());
    UseFont(cr, fontPath, 11);
    for (int f = 0; f < frames; ++f) {
        // Each image is centred in its slot horizontally and starts below the 36-pixel title band.
        double x = 4 + (f % cols) * slotW + (slotW - dw) / 2.0, y = 36 + (f / cols) * slotH;
        for (int cy = 0; cy < dh; cy += 8)  // checkerboard shows the transparency
            for (int cx = 0; cx < dw; cx += 8) {
                bool odd = ((cx / 8) + (cy / 8)) % 2;
                cairo_set_source_rgb(cr, odd ? 0.55 : 0.68, odd ? 0.55 : 0.68, odd ? 0.58 : 0.7);
                cairo_rectangle(cr, x + cx, y + cy, std::min(8, dw - cx), std::min(8, dh - cy));
                cairo_fill(cr);
            }
        cairo_save(cr);
        cairo_rectangle(cr, x, y, dw, dh);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        // The offset is in cell pixels because the scale is already applied; it moves frame f's
        // cell to the slot origin, and nearest filtering keeps the enlarged pixels as sharp
        // blocks.
        cairo_set_source_surface(cr, sheet.Surface(), -(f % sheet.Cols()) * cw, -(f / sheet.Cols()) * ch);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        std::string text = std::to_string(f);
        if (label) {
            std::string extra = label(f);
            if (!extra.empty()) text += " " + extra;
        }
        cairo_set_source_rgb(cr, 1, 0.95, 0.6);
        cairo_move_to(cr, x, y + dh + 13);
        cairo_show_text(cr, text.c_str());
    }
    cairo_destroy(cr);
    // Level 1 is zlib's fastest compression.
    bool ok = WritePNG(out, path, 1);
    cairo_surface_destroy(out);
    return ok;
}

bool MakeDirs(const std::string& path) {
    std::string cur;
    // i runs one past the end so the last component is created even without a trailing slash;
    // "a/b/c" makes "a", "a/b" and "a/b/c" in turn.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            // Skipping the empty prefix and "/" lets absolute paths start with their leading
            // slash.
            if (!cur.empty() && cur != "/") {
                // Folders that already exist are not errors, so the call can be repeated.
                if (mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
            }
        }
        if (i < path.size()) cur += path[i];
    }
    return true;
}

void Save(Out& out, const Sheet& sheet, const std::string& dir, const std::string& name, int frames,
          const LabelFn& label) {
    if (!WritePNG(sheet.Surface(), dir + name)) {
        std::fprintf(stderr, "hopvane-gen: cannot write %s%s\n", dir.c_str(), name.c_str());
        out.ok = false;
        return;
    }
    ++out.written;
    // Drops a four-character extension: "button.png" becomes "button".
    std::string base = name.substr(0, name.size() - 4);
    std::string where = dir == out.common ? "Common" : "117";
    // A file saved into out.game gets the contact sheet "117_button.png" with the title
    // "117/button.png".
    WriteContactSheet(sheet, frames, where + "/" + name, label, out.sheets + where + "_" + base + ".png",
                      out.mainFont);
}

}  // namespace hv::gen
