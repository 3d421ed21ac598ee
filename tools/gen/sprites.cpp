// Movers, flames, particle pieces and the small effect pictures of play.
#include "parts.h"

namespace hv::gen {
namespace {

const Col kInk(0.12, 0.09, 0.16);

// Both fins are offset by the same wob, because s * (8 + wob * s) equals 8s + wob; at k = 1, wob
// is about 2.17, so the fin tips sit near y 26.2 and 42.2 and the tail swings down together. The
// sine has period six, so frames 0 to 5 make one loop.
void Dart(cairo_t* cr, int k) {
    // pointing right; the fletching flutters from frame to frame
    double wob = std::sin(k * kPi / 3) * 2.5;
    cairo_move_to(cr, 8, 32);
    cairo_line_to(cr, 50, 32);
    Set(cr, kInk);
    cairo_set_line_width(cr, 5);
    // The wide ink stroke is kept as the path so the narrower wood stroke can go over it, leaving
    // a dark outline; the fins below use the same wide-then-narrow scheme through FillStroke.
    cairo_stroke_preserve(cr);
    Set(cr, Col::Hex(0xC89A60));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 60, 32);
    cairo_line_to(cr, 48, 26);
    cairo_line_to(cr, 51, 32);
    cairo_line_to(cr, 48, 38);
    cairo_close_path(cr);
    FillStroke(cr, Col::Hex(0xD8DCE8), kInk, 1.8);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 8, 32);
        cairo_line_to(cr, 4, 32 + s * (8 + wob * s));
        cairo_line_to(cr, 18, 32 + s * (7 + wob * s * 0.5));
        cairo_line_to(cr, 20, 32);
        cairo_close_path(cr);
        FillStroke(cr, Col::Hex(0xE8403A), kInk, 1.5);
    }
    // speed lines
    Set(cr, Col(1, 1, 1, 0.55));
    cairo_set_line_width(cr, 1.5);
    for (int s : {-1, 1}) {
        // The start x steps through 2, 0 and -2 with k % 3, so the streaks move between frames;
        // each line ends at x = -6.
        cairo_move_to(cr, 2 - (k % 3) * 2, 32 + s * 4);
        cairo_line_to(cr, -6, 32 + s * 4);
    }
    cairo_stroke(cr);
}

void FlamePuff(cairo_t* cr, int k) {
    // Seeding with 500 + k makes every frame repeatable and different from the others. Since each
    // point takes rr and then cr2 from the generator, changing that order reshapes every frame.
    Rng r(500 + k);
    // a few overlapping soft tongues, white-hot core to red edge
    for (int layer = 0; layer < 3; ++layer) {
        // Layers go from the widest red, radius 26, to the smallest pale core, radius 10, so each
        // later layer is painted over the one before.
        Col c = layer == 0 ? Col(1, 0.25, 0.05, 0.55) : layer == 1 ? Col(1, 0.6, 0.1, 0.7) : Col(1, 0.95, 0.6, 0.9);
        double rad = 26 - layer * 8;
        cairo_new_path(cr);
        int n = 7;
        // With n = 7, i runs to 7 and comes back to angle 2π with a fresh radius. close_path then
        // joins it to point 0 with a short straight edge.
        for (int i = 0; i <= n; ++i) {
            double a = i * 2 * kPi / n;
            double rr = rad * r.Range(0.7, 1.05);
            double x = 32 + std::cos(a) * rr, y = 32 + std::sin(a) * rr;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else {
                double am = a - kPi / n;
                // Both control points are the same point at the mid angle, so each segment bulges
                // outward or inward as a single tongue.
                double cr2 = rad * r.Range(0.8, 1.25);
                cairo_curve_to(cr, 32 + std::cos(am) * cr2, 32 + std::sin(am) * cr2,
                               32 + std::cos(am) * cr2, 32 + std::sin(am) * cr2, x, y);
            }
        }
        cairo_close_path(cr);
        // The gradient reaches zero alpha at 1.1 times the layer radius, so the tongue edges fade
        // out instead of ending hard.
        cairo_pattern_t* p = cairo_pattern_create_radial(32, 32, 0, 32, 32, rad * 1.1);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
        cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, c.a * 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void Swirl(cairo_t* cr) {
    // light arms, the game tints and spins them
    cairo_translate(cr, 32, 32);
    for (int arm = 0; arm < 5; ++arm) {
        // The rotation is undone after each arm, but cairo keeps path points in device space, so
        // all five arms stay in one path and are filled once below.
        cairo_save(cr);
        cairo_rotate(cr, arm * 2 * kPi / 5);
        cairo_move_to(cr, 0, 0);
        // The limit of 1.0001 makes sure t = 1 is still drawn even though adding 0.05 builds up
        // rounding error.
        for (double t = 0; t <= 1.0001; t += 0.05) {
            double a = t * 2.6, rr = t * 30;
            cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
        }
        for (double t = 1; t >= 0; t -= 0.05) {
            // The return edge trails the outer edge by 0.5 rad at the centre and 0.2 rad at the
            // tip, with radius 27 against 30, which gives each arm its width.
            double a = t * 2.6 + 0.5 * (1 - t * 0.6), rr = t * 27;
            cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr);
        }
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 31);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Glow(cr, 0, 0, 12, Col(1, 1, 1, 0.9));
}

}  // namespace

void MakeSprites(Out& out) {
    {
        Sheet s(64, 64, 8, 8);
        for (int k = 0; k < 6; ++k) s.Draw(k, [&](cairo_t* cr) { Dart(cr, k); });
        s.Draw(6, [](cairo_t* cr) { DrawDropBlock(cr); });
        for (int k = 0; k < 4; ++k) {
            // For k from 0 to 3, wing comes out as 1, 0.5, 0 and 0.5, so the bats flap open, half,
            // closed and half. Cells 12 to 15 mirror the same frames across x = 32.
            double wing = 0.5 + 0.5 * std::cos(k * kPi / 2);
            s.Draw(8 + k, [&](cairo_t* cr) { DrawBat(cr, wing); });
            s.Draw(12 + k, [&](cairo_t* cr) {
                cairo_translate(cr, 64, 0);
                cairo_scale(cr, -1, 1);
                DrawBat(cr, wing);
            });
        }
        // Jack: 24..26 bobbing on the spot, 27..29 the hop
        const double squash[6] = {0, 0.5, 1, 0.8, 0, 0.3};
        const double lift[6] = {0, 0, 0, 8, 14, 6};
        for (int k = 0; k < 6; ++k) s.Draw(24 + k, [&](cairo_t* cr) { DrawJack(cr, squash[k], lift[k]); });
        Save(out, s, out.game, "sprites.png", 64);
    }
    {
        Sheet s(64, 64, 4, 4);
        for (int k = 0; k < 16; ++k) s.Draw(k, [&](cairo_t* cr) { FlamePuff(cr, k); });
        Save(out, s, out.game, "flame.png", 16);
    }
    {
        // eight 64 x 64 pictures stacked, cut into 8 x 8 pieces by the loader
        Sheet pics(64, 64, 1, 8);
        pics.Draw(0, [](cairo_t* cr) { DrawSphere(cr, false); });
        pics.Draw(1, [](cairo_t* cr) { DrawKey(cr, Col(0.85, 0.85, 0.85)); });
        pics.Draw(2, [](cairo_t* cr) { DrawDoor(cr, Col(0.85, 0.85, 0.85)); });
        pics.Draw(3, [](cairo_t* cr) { DrawRubble(cr); });
        pics.Draw(4, [](cairo_t* cr) { DrawJetpack(cr); });
        pics.Draw(5, [](cairo_t* cr) { DrawSphere(cr, true); });
        Sheet cells(8, 8, 8, 64);
        cairo_t* cr = cairo_create(cells.Surface());
        cairo_set_source_surface(cr, pics.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        Save(out, cells, out.game, "ball.png", 512);
    }
    {
        Sheet s(64, 64, 1, 1);
        s.Draw(0, Swirl);
        Save(out, s, out.game, "swirly.png", 1);
    }
    {
        Sheet s(32, 32, 1, 1);
        s.Draw(0, [](cairo_t* cr) {
            Circle(cr, 16, 16, 16);
            cairo_pattern_t* p = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.75);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        });
        Save(out, s, out.game, "white.png", 1);
    }
    {
        Sheet s(64, 64, 1, 1);
        s.Draw(0, [](cairo_t* cr) {
            Glow(cr, 32, 32, 30, Col(1, 1, 1, 0.5));
            Star(cr, 32, 32, 4, 30, 4, -90);
            FillRadial(cr, 32, 32, 0, 30, Col(1, 1, 1, 1), Col(1, 1, 1, 0));
            Glow(cr, 32, 32, 8, Col(1, 1, 1, 1));
        });
        Save(out, s, out.game, "star.png", 1);
    }
    {
        Sheet s(256, 256, 1, 1);
        s.Draw(0, [](cairo_t* cr) {
            Glow(cr, 128, 128, 110, Col(1, 1, 0.9, 0.6));
            // The fill uses up the path, so the same star is built again to be stroked in white.
            Star(cr, 128, 128, 62, 126, 14, -90);
            FillRadial(cr, 128, 128, 30, 126, Col(1, 1, 1, 1), Col(1, 1, 0.9, 0.55));
            Star(cr, 128, 128, 62, 126, 14, -90);
            Set(cr, Col(1, 1, 1, 0.9));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            Circle(cr, 128, 128, 64);
            FillRadial(cr, 128, 128, 0, 64, Col(1, 1, 1, 1), Col(1, 1, 0.95, 0.9));
        });
        Save(out, s, out.game, "starburst.png", 1);
    }
}

}  // namespace hv::gen
