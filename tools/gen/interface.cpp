// Interface pictures of the game folder: buttons, panels, the fuel gauge, the
// title logo, badges, intro stripes, clouds and the three backdrops.
#include <cstdio>

#include "parts.h"

namespace hv::gen {
namespace {

// The dark outline colour shared by the badges and the logo.
const Col kInk(0.12, 0.09, 0.16);

void Panel(cairo_t* cr, double x, double y, double w, double h, double r, const Col& top, const Col& bottom,
           const Col& edge, double edgeW) {
    RoundRect(cr, x, y, w, h, r);
    // Preserving the path lets the edge be stroked along the same rounded outline.
    FillVGrad(cr, y, y + h, top, bottom, true);
    Set(cr, edge);
    cairo_set_line_width(cr, edgeW);
    cairo_stroke(cr);
    // gloss on the upper half
    RoundRect(cr, x + edgeW + 2, y + edgeW + 1, w - 2 * edgeW - 4, h * 0.42, r * 0.8);
    FillVGrad(cr, y, y + h * 0.45, Col(1, 1, 1, 0.35), Col(1, 1, 1, 0.05));
}

void Gauge(cairo_t* cr, int g) {
    // The filled share falls from 1 at frame 0 to 0 at frame 72; from 72 on, only the faint ring
    // and ticks are drawn. Frame 18 gives 0.75, three quarters of the ring.
    double full = std::max(0.0, 1.0 - std::min(g, 72) / 72.0);
    Circle(cr, 16, 16, 12);
    Set(cr, Col(1, 1, 1, 0.22));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    if (full > 0) {
        // Starts a fresh path so the arc does not begin with a line from any leftover point.
        cairo_new_path(cr);
        // Angles start at the top (-π/2) and grow clockwise, because y points down.
        cairo_arc(cr, 16, 16, 12, -kPi / 2, -kPi / 2 + full * 2 * kPi);
        Set(cr, Col(1, 1, 1, 1));
        cairo_set_line_width(cr, 5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // tick marks every eighth
    for (int k = 0; k < 8; ++k) {
        // Eight ticks 45 degrees apart, between radius 6 and 8, inside the ring.
        double a = -kPi / 2 + k * kPi / 4;
        cairo_move_to(cr, 16 + std::cos(a) * 6, 16 + std::sin(a) * 6);
        cairo_line_to(cr, 16 + std::cos(a) * 8, 16 + std::sin(a) * 8);
    }
    Set(cr, Col(1, 1, 1, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Badge(cairo_t* cr, int k) {
    const uint32_t rims[4] = {0xCD7F32, 0xC0C8D0, 0xFFC830, 0x60D0FF};
    // In the 4-column sheet, k / 4 is the row and picks the rim colour, while k % 4 below is the
    // column and picks the emblem; k = 5 is row 1, column 1.
    Col rim = Col::Hex(rims[k / 4]);
    // A dark base tinted 15% toward the rim colour.
    Col face = Col::Hex(0x2A3550).Mix(rim, 0.15);
    // ribbon
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 32 + s * 4, 40);
        cairo_line_to(cr, 32 + s * 16, 62);
        cairo_line_to(cr, 32 + s * 10, 58);
        cairo_line_to(cr, 32 + s * 6, 63);
        cairo_line_to(cr, 32 + s * -4, 42);
        cairo_close_path(cr);
        FillStroke(cr, s < 0 ? Col::Hex(0xE04848) : Col::Hex(0x3A70E0), kInk, 1.5);
    }
    // 16 points with radii 22 and 26 give a scalloped rim; rot 0 puts the first outer tip at the
    // right.
    Star(cr, 32, 28, 22, 26, 16, 0);
    // The gradient centre sits up and left of the badge centre (26,22 against 32,28), so the lit
    // side is the top left.
    FillRadial(cr, 26, 22, 2, 28, rim.Light(0.5), rim.Dark(0.3), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Circle(cr, 32, 28, 17);
    FillRadial(cr, 28, 24, 1, 18, face.Light(0.3), face.Dark(0.2), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // emblem: one of four shapes, in four metals
    Col e = Col(1, 1, 1).Mix(rim, 0.3);
    // Each column uses one of four emblems, drawn in e, the rim colour mixed 30% into white.
    switch (k % 4) {
        case 0:
            Star(cr, 32, 29, 5, 11, 5);
            FillStroke(cr, e, kInk, 1.2);
            break;
        case 1:
            Circle(cr, 32, 28, 9);
            FillRadial(cr, 29, 25, 1, 10, Col(1, 1, 1), Col::Hex(0x30C8FF), true);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        case 2:  // a clock: speed
            Circle(cr, 32, 28, 10);
            FillStroke(cr, e, kInk, 1.2);
            cairo_move_to(cr, 32, 28);
            cairo_line_to(cr, 32, 21);
            cairo_move_to(cr, 32, 28);
            cairo_line_to(cr, 37, 31);
            Set(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        default:  // a heart: lives kept
            cairo_move_to(cr, 32, 38);
            cairo_curve_to(cr, 18, 28, 22, 16, 32, 23);
            cairo_curve_to(cr, 42, 16, 46, 28, 32, 38);
            cairo_close_path(cr);
            FillStroke(cr, Col::Hex(0xFF5A70), kInk, 1.2);
            break;
    }
}

void Logo(cairo_t* cr, int w, int h) {
    // "Hopvane" in the display face, with a weather vane over the "o"
    UseFont(cr, FontFile(kFontDisplay), 118);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Hopvane", &e);
    // Centres the ink horizontally and puts the baseline at 72% of the height.
    double x = (w - e.width) / 2 - e.x_bearing, y = h * 0.72;
    // A shadow copy at (+6, +8) in 35% black is drawn first, so the word covers it.
    cairo_move_to(cr, x + 6, y + 8);
    cairo_text_path(cr, "Hopvane");
    Set(cr, Col(0, 0, 0, 0.35));
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, "Hopvane");
    Set(cr, kInk);
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The 14-wide ink stroke is drawn first; the gradient fill on the preserved path then covers
    // its inner half, leaving a 7-pixel outline.
    cairo_stroke_preserve(cr);
    // The gradient runs from 90 above the baseline to 10 below it.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 90, 0, y + 10);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.6, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.92, 0.3, 0.15);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, Col(1, 1, 1, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the vane stands on the "o", turning in the wind
    cairo_text_extents_t eh, eo;
    cairo_text_extents(cr, "H", &eh);
    cairo_text_extents(cr, "o", &eo);
    // The centre of the second letter's ink: the first letter's advance, plus the second letter's
    // bearing, plus half its width.
    double vx = x + eh.x_advance + eo.x_bearing + eo.width / 2;
    // y_bearing is negative for ink above the baseline, so oTop lies above y.
    double oTop = y + eo.y_bearing;  // top of the "o"
    double vy = oTop - 46;           // the vane's axis
    // The pole reaches 4 pixels into the letter and 4 past the vane's axis, so neither end shows a
    // gap.
    cairo_move_to(cr, vx, oTop + 4);
    cairo_line_to(cr, vx, vy - 4);
    Set(cr, kInk);
    cairo_set_line_width(cr, 7);
    // Like Limb: a 7-wide ink stroke under a 3-wide gold one.
    cairo_stroke_preserve(cr);
    Set(cr, Col::Hex(0xFFD040));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // arrow head to the right, feathered tail to the left
    cairo_move_to(cr, vx - 46, vy - 4);
    cairo_line_to(cr, vx + 30, vy - 4);
    cairo_line_to(cr, vx + 22, vy - 18);
    cairo_line_to(cr, vx + 52, vy);
    cairo_line_to(cr, vx + 22, vy + 18);
    cairo_line_to(cr, vx + 30, vy + 4);
    cairo_line_to(cr, vx - 46, vy + 4);
    cairo_line_to(cr, vx - 60, vy + 20);
    cairo_line_to(cr, vx - 52, vy);
    cairo_line_to(cr, vx - 60, vy - 20);
    cairo_close_path(cr);
    // The path is copied because FillVGrad without preserve consumes it; appending the copy brings
    // it back for the highlight stroke.
    cairo_path_t* vane = cairo_copy_path(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 6);
    // Stroking before the fill lets the fill cover the inner half of the 6-wide ink line.
    cairo_stroke_preserve(cr);
    FillVGrad(cr, vy - 20, vy + 20, Col::Hex(0x6AF0DC), Col::Hex(0x149080));
    cairo_append_path(cr, vane);
    cairo_path_destroy(vane);
    Set(cr, Col(1, 1, 1, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Circle(cr, vx, vy, 7);
    FillStroke(cr, Col::Hex(0xFFD040), kInk, 3);
}

void Clouds(cairo_t* cr, int k) {
    Set(cr, Col(1, 1, 1));
    cairo_paint(cr);
    // A fixed seed per picture makes each cloud image the same on every run.
    Rng r(900 + k);
    // soft grey clouds that stay clear of the edges, so the pictures join
    int n = 3 + k % 2;
    for (int c = 0; c < n; ++c) {
        // Cloud centres lie between 130 and 382; puffs spread ±90 across and only ±35 down, so
        // clouds are flat.
        double cx = r.Range(130, 382), cy = r.Range(130, 382);
        double sc = r.Range(0.6, 1.0);
        for (int b = 0; b < 9; ++b) {
            double bx = cx + r.Range(-90, 90) * sc, by = cy + r.Range(-35, 35) * sc;
            double br = r.Range(40, 75) * sc;
            double shade = r.Range(0.86, 0.93);
            Circle(cr, bx, by, br);
            // Each puff fades from alpha 0.8 at a fifth of its radius to clear at its edge; the
            // blue is raised by 0.02.
            FillRadial(cr, bx, by, br * 0.2, br, Col(shade, shade, shade + 0.02, 0.8),
                       Col(shade, shade, shade, 0));
        }
    }
}

void Backdrop(cairo_t* cr, int set) {
    // Every Range call advances this one generator, so adding or reordering any draw changes every
    // later shape of that backdrop.
    Rng r(700 + set);
    // A seamless pattern: flat ground, every shape also drawn shifted by the
    // picture size. Play shows it at alpha 0.1 over black, so it is bright.
    auto wrap = [&](auto&& shape) {
        // Nine copies offset by the 512-pixel picture size make a shape crossing one edge reappear
        // at the opposite edge.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                cairo_save(cr);
                cairo_translate(cr, dx * 512, dy * 512);
                shape();
                cairo_restore(cr);
            }
    };
    // big soft patches of a second colour, wrapped like everything else
    auto Haze = [&](const Col& c) {
        for (int k = 0; k < 6; ++k) {
            double x = r.Range(0, 512), y = r.Range(0, 512), rad = r.Range(90, 180);
            // Six glows of radius 90 to 180, each wrapped.
            wrap([&] { Glow(cr, x, y, rad, c.Alpha(0.7)); });
        }
    };
    if (set == 0) {  // meadow: a soft sky with rolling leaves
        Set(cr, Col::Hex(0xA8DCF0));
        cairo_paint(cr);
        Haze(Col::Hex(0xC8F0C0));
        for (int k = 0; k < 40; ++k) {
            // a spans a full turn in radians.
            double x = r.Range(0, 512), y = r.Range(0, 512), s = r.Range(10, 26), a = r.Range(0, 6.28);
            Col c = Col::Hex(0x4FB84A).Light(r.Range(0, 0.4));
            wrap([&] {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a);
                cairo_move_to(cr, -s, 0);
                cairo_curve_to(cr, -s * 0.3, -s * 0.7, s * 0.5, -s * 0.5, s, 0);
                cairo_curve_to(cr, s * 0.5, s * 0.5, -s * 0.3, s * 0.7, -s, 0);
                // The path is stored in device space as it is built, so restoring the transform
                // before filling keeps the leaf rotated.
                cairo_restore(cr);
                Set(cr, c);
                cairo_fill(cr);
            });
        }
        for (int k = 0; k < 30; ++k) {
            double x = r.Range(0, 512), y = r.Range(0, 512), s = r.Range(3, 7);
            wrap([&] {
                Star(cr, x, y, s * 0.5, s, 5);
                Set(cr, Col::Hex(0xFFF4A0));
                cairo_fill(cr);
            });
        }
    } else if (set == 1) {  // frost: crystals on deep blue
        Set(cr, Col::Hex(0x6C9CE0));
        cairo_paint(cr);
        Haze(Col::Hex(0xA8D0FF));
        for (int k = 0; k < 36; ++k) {
            // a spans only up to 1 radian because the six-armed crystal repeats every π/3.
            double x = r.Range(0, 512), y = r.Range(0, 512), s = r.Range(8, 28), a = r.Range(0, 1);
            wrap([&] {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a);
                for (int arm = 0; arm < 6; ++arm) {
                    // Each arm is rotated π/3 further and has a spoke plus two side branches
                    // starting at 55% of its length.
                    cairo_rotate(cr, kPi / 3);
                    cairo_move_to(cr, 0, 0);
                    cairo_line_to(cr, s, 0);
                    cairo_move_to(cr, s * 0.55, 0);
                    cairo_line_to(cr, s * 0.8, s * 0.22);
                    cairo_move_to(cr, s * 0.55, 0);
                    cairo_line_to(cr, s * 0.8, -s * 0.22);
                }
                cairo_restore(cr);
                Set(cr, Col(0.85, 0.95, 1, 0.9));
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
            });
        }
    } else {  // ember: gears turning in a warm haze
        Set(cr, Col::Hex(0xC0583A));
        cairo_paint(cr);
        Haze(Col::Hex(0xF09048));
        for (int k = 0; k < 14; ++k) {
            double x = r.Range(0, 512), y = r.Range(0, 512), s = r.Range(24, 60);
            // Larger gears get more teeth: s of 24 gives 11, and 60 gives 15.
            int teeth = 8 + int(s / 8);
            wrap([&] {
                Star(cr, x, y, s * 0.82, s, teeth, 0);
                Circle(cr, x, y, s * 0.35);
                // Even-odd filling turns the inner circle into a hole; the rule is set back to
                // winding afterwards.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                Set(cr, Col::Hex(0xFFC060).Alpha(0.85));
                cairo_fill(cr);
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            });
        }
        for (int k = 0; k < 50; ++k) {
            double x = r.Range(0, 512), y = r.Range(0, 512), s = r.Range(2, 6);
            wrap([&] { Glow(cr, x, y, s * 2, Col(1, 0.8, 0.3, 0.9)); });
        }
    }
}

}  // namespace

void MakeInterface(Out& out) {
    {
        Sheet s(64, 32, 2, 1);
        s.Draw(0, [](cairo_t* cr) {
            Panel(cr, 2, 2, 60, 27, 9, Col(1, 1, 1), Col(0.72, 0.72, 0.76), Col(0.2, 0.2, 0.25), 2.5);
            // A dark strip along the bottom acts as the shadow under the raised button.
            RoundRect(cr, 3, 27, 58, 3, 1.5);
            Set(cr, Col(0, 0, 0, 0.3));
            cairo_fill(cr);
        });
        s.Draw(1, [](cairo_t* cr) {
            RoundRect(cr, 2, 4, 60, 26, 9);
            // The pressed state starts 2 pixels lower, with its gradient reversed so the top is
            // darker.
            FillVGrad(cr, 4, 30, Col(0.62, 0.62, 0.66), Col(0.9, 0.9, 0.92), true);
            Set(cr, Col(0.2, 0.2, 0.25));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        });
        Save(out, s, out.game, "button.png", 2);
    }
    {
        // Four 640 by 64 panels stacked in one column.
        Sheet s(640, 64, 1, 4);
        s.Draw(0, [](cairo_t* cr) {  // chosen: light, tinted by the game
            Panel(cr, 3, 3, 634, 58, 16, Col(1, 1, 1), Col(0.8, 0.82, 0.86), Col(1, 1, 1), 3);
        });
        s.Draw(1, [](cairo_t* cr) {  // plain entry: dark
            Panel(cr, 3, 3, 634, 58, 16, Col(0.24, 0.26, 0.34, 0.92), Col(0.12, 0.13, 0.18, 0.92),
                  Col(0.45, 0.48, 0.6), 2);
        });
        s.Draw(2, [](cairo_t* cr) {  // bottom button and tutorial panel
            Panel(cr, 3, 3, 634, 58, 22, Col::Hex(0x2E4A7A, 0.95), Col::Hex(0x18284A, 0.95),
                  Col::Hex(0xFFD040), 3);
        });
        s.Draw(3, [](cairo_t* cr) {  // hovered: light with a glow edge
            Panel(cr, 3, 3, 634, 58, 16, Col(0.95, 0.97, 1), Col(0.7, 0.74, 0.82), Col(1, 1, 0.7), 4);
        });
        Save(out, s, out.game, "recteranges.png", 4);
    }
    {
        Sheet s(32, 32, 16, 8);
        // 128 frames fill the 16 by 8 grid; as Gauge computes it, frames 72 to 127 show an empty
        // ring.
        for (int g = 0; g < 128; ++g) s.Draw(g, [&](cairo_t* cr) { Gauge(cr, g); });
        Save(out, s, out.game, "arc.png", 128);
    }
    {
        Sheet s(600, 220, 1, 1);
        s.Draw(0, [](cairo_t* cr) { Logo(cr, 600, 220); });
        Save(out, s, out.game, "logo.png", 1);
    }
    {
        // The title's pack panel: the pack's name, description and authors are
        // drawn on it in black, dark green, dark red and navy, so it is light, and
        // its inner line runs close to the edge, below the author at the foot.
        Sheet s(600, 260, 1, 1);
        // The shadow box is offset by 6, the panel gets a 5-wide gold edge, the thin inner line is
        // inset 5.5, and a gloss band covers the top 80 rows.
        s.Draw(0, [](cairo_t* cr) {
            RoundRect(cr, 10, 10, 584, 248, 28);
            Set(cr, Col(0, 0, 0, 0.35));
            cairo_fill(cr);
            RoundRect(cr, 4, 4, 584, 248, 28);
            FillVGrad(cr, 4, 252, Col::Hex(0xFFFAEC), Col::Hex(0xE8DCC0), true);
            Set(cr, Col::Hex(0xFFD040));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            RoundRect(cr, 9.5, 9.5, 573, 237, 23);
            Set(cr, Col::Hex(0xB08A30, 0.6));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            RoundRect(cr, 16, 12, 560, 80, 18);
            FillVGrad(cr, 12, 92, Col(1, 1, 1, 0.5), Col(1, 1, 1, 0));
        });
        Save(out, s, out.game, "bigerange.png", 1);
    }
    {
        Sheet s(64, 64, 4, 4);
        // 16 badges: four rim colours by row, four emblems by column.
        for (int k = 0; k < 16; ++k) s.Draw(k, [&](cairo_t* cr) { Badge(cr, k); });
        Save(out, s, out.game, "badges.png", 16);
    }
    {
        Sheet s(512, 16, 1, 4);
        for (int k = 0; k < 4; ++k)
            s.Draw(k, [&](cairo_t* cr) {
                // Alpha rises from clear at the top and bottom to a peak in the middle, 1 in even
                // frames and 0.7 in odd ones.
                cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 16);
                cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
                cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, k % 2 ? 0.7 : 1);
                cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
                cairo_set_source(cr, p);
                if (k < 2) {
                    cairo_rectangle(cr, 0, 0, 512, 16);
                } else {  // dashed bands
                    // Frames 2 and 3 have eight 48-wide bands with 16-pixel gaps: 4 to 52, 68 to
                    // 116, and so on.
                    for (int x = 0; x < 512; x += 64) cairo_rectangle(cr, x + 4, 0, 48, 16);
                }
                cairo_fill(cr);
                cairo_pattern_destroy(p);
            });
        Save(out, s, out.game, "stripes.png", 4);
    }
    for (int k = 0; k < 4; ++k) {
        Sheet s(512, 512, 1, 1);
        s.Draw(0, [&](cairo_t* cr) { Clouds(cr, k); });
        char name[32];
        // Pictures are named fluff1 to fluff4, and each Clouds call gets its own seed from k.
        std::snprintf(name, sizeof name, "fluff%d.png", k + 1);
        Save(out, s, out.game, name, 1);
    }
    for (int set = 0; set < 3; ++set) {
        Sheet s(512, 512, 1, 1);
        s.Draw(0, [&](cairo_t* cr) { Backdrop(cr, set); });
        char name[32];
        // Backdrops are named back_1 to back_3, one for each branch of Backdrop.
        std::snprintf(name, sizeof name, "back_%d.png", set + 1);
        Save(out, s, out.game, name, 1);
    }
}

}  // namespace hv::gen
