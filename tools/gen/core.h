// Shared pieces of the data-tree generator: colours, a seeded random source,
// Cairo sheets cut into cells, PNG writing and contact sheets.
#pragma once
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hv::gen {

constexpr double kPi = 3.14159265358979323846;

// A fixed-seed generator of our own, so output never depends on the library's
// distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t NextU() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double Next() { return (NextU() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Range(double a, double b) { return a + (b - a) * Next(); }
    int Int(int a, int b) { return a + int(NextU() % uint64_t(b - a + 1)); }  // a..b inclusive

private:
    uint64_t s_;
};

struct Col {
    double r = 1, g = 1, b = 1, a = 1;
    Col() = default;
    constexpr Col(double r_, double g_, double b_, double a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static Col Hex(uint32_t rgb, double a = 1) {
        return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
    }
    Col Mix(const Col& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Col Light(double t) const { return Mix({1, 1, 1, a}, t); }
    Col Dark(double t) const { return Mix({0, 0, 0, a}, t); }
    Col Alpha(double na) const { return {r, g, b, na}; }
    Col Grey() const {
        double v = 0.3 * r + 0.59 * g + 0.11 * b;
        return {v, v, v, a};
    }
};

// Drawing helpers over a cairo context.
void Set(cairo_t* cr, const Col& c);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with `fill`, then strokes it with `line` at width lw.
void FillStroke(cairo_t* cr, const Col& fill, const Col& line, double lw);
// A vertical linear gradient fill of the current path, top to bottom.
void FillVGrad(cairo_t* cr, double y0, double y1, const Col& top, const Col& bottom, bool preserve = false);
void FillRadial(cairo_t* cr, double cx, double cy, double r0, double r1, const Col& inner, const Col& outer,
                bool preserve = false);
// A thick limb: a round-capped line with an outline.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, const Col& fill, const Col& line);
void Circle(cairo_t* cr, double x, double y, double r);
// A soft glow: radial fade from c to transparent.
void Glow(cairo_t* cr, double x, double y, double r, const Col& c);
void Star(cairo_t* cr, double cx, double cy, double r0, double r1, int points, double rot = -90);

// The copied font files, known once the fonts part ran.
enum FontId { kFontMain, kFontTitle, kFontDisplay };
void SetFontFile(FontId id, const std::string& path);
const std::string& FontFile(FontId id);

// Text in one of the copied fonts (path of a TrueType file); size in pixels.
// Falls back to Cairo's own face when the file cannot be read.
void UseFont(cairo_t* cr, const std::string& ttf, double size);
// Puts the text path centred on (cx, cy) (baseline centred by its ink extents).
void TextPathCentred(cairo_t* cr, const std::string& text, double cx, double cy);

// A picture made of equal cells laid out row by row, as the loader cuts them.
class Sheet {
public:
    Sheet(int cellW, int cellH, int cols, int rows);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    int CellW() const { return cw_; }
    int CellH() const { return ch_; }
    int Cols() const { return cols_; }
    int Frames() const { return cols_ * rows_; }
    int Width() const { return cw_ * cols_; }
    int Height() const { return ch_ * rows_; }
    cairo_surface_t* Surface() const { return surf_; }
    // Runs draw with a fresh context whose origin is the cell's top-left and
    // whose clip is the cell.
    void Draw(int frame, const std::function<void(cairo_t*)>& draw);
    // Copies one cell into another (same sheet).
    void CopyCell(int from, int to);

private:
    int cw_, ch_, cols_, rows_;
    cairo_surface_t* surf_;
};

// Writes a Cairo ARGB32 surface (premultiplied) as straight-alpha RGBA PNG.
// level is zlib's: review sheets use a fast one.
bool WritePNG(cairo_surface_t* surf, const std::string& path, int level = 6);

// Labels for a contact sheet: text under frame f, or empty for no label.
using LabelFn = std::function<std::string(int frame)>;
// A review sheet: every frame enlarged to a readable size on a checkerboard,
// numbered, with an extra label (the tile code) where label gives one.
bool WriteContactSheet(const Sheet& sheet, int frames, const std::string& title, const LabelFn& label,
                       const std::string& path, const std::string& fontPath);

// Folders: creates every missing folder of path.
bool MakeDirs(const std::string& path);

// The paths of one run.
struct Out {
    std::string common;   // <tree>/Files/Common/
    std::string game;     // <tree>/Files/117/
    std::string music;    // <tree>/Files/117/music/
    std::string sheets;   // <builddir>/contact-sheets/
    std::string mainFont; // copied fonts, used for labels and logos
    std::string titleFont;
    std::string displayFont;
    int written = 0;
    bool ok = true;
};

// Saves a sheet into dir/name and writes its contact sheet.
void Save(Out& out, const Sheet& sheet, const std::string& dir, const std::string& name, int frames,
          const LabelFn& label = {});

}  // namespace hv::gen
