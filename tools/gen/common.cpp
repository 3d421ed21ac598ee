// Files/Common: the 16 x 16 icon set and the two logos shown on the splash.
// Icons are light on a dark outline, since the overlay tints them.
#include "parts.h"

namespace hv::gen {
namespace {

// Dark outline colour shared by every icon helper; light shapes get this rim so they stay readable
// once the overlay tints them.
const Col kInk(0.08, 0.08, 0.12);
const Col kW(1, 1, 1);

void Ln(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Strokes the path twice: a dark rim, then the light line.
void Ink(cairo_t* cr, double w = 1.6) {
    Set(cr, kInk);
    cairo_set_line_width(cr, w + 1.6);
    cairo_stroke_preserve(cr);
    Set(cr, kW);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Fills the current path with c and outlines it in the dark ink; light colours are passed in for
// tinted parts.
void Solid(cairo_t* cr, const Col& c = kW) { FillStroke(cr, c, kInk, 1.1); }

// Draws a speaker body filled light, then up to two sound arcs centred on (9, 8). Values above 2
// are clamped, so the radii are 3 and 5.8, spanning ±0.9 rad. With 0 no arcs are drawn.
void Speaker(cairo_t* cr, int waves) {
    cairo_move_to(cr, 2, 6);
    cairo_line_to(cr, 5, 6);
    cairo_line_to(cr, 9, 2.5);
    cairo_line_to(cr, 9, 13.5);
    cairo_line_to(cr, 5, 10);
    cairo_line_to(cr, 2, 10);
    cairo_close_path(cr);
    Solid(cr);
    for (int k = 0; k < std::min(waves, 2); ++k) {
        // Starts a fresh path so the arc does not join on to whatever point Solid left current.
        cairo_new_path(cr);
        cairo_arc(cr, 9, 8, 3 + k * 2.8, -0.9, 0.9);
        Ink(cr, 1.1);
    }
}

// Places n light dots along the bottom edge at y 14.2, spaced 2.6 apart: n = 5 puts them at x 2.5,
// 5.1, 7.7, 10.3, 12.9. With n = 0 nothing is drawn.
void Dots(cairo_t* cr, int n) {
    for (int k = 0; k < n; ++k) {
        Circle(cr, 2.5 + k * 2.6, 14.2, 0.9);
        Set(cr, kW);
        cairo_fill(cr);
    }
}

// Draws a monitor centred on (8, 7). For example w 11, h 8.5 gives a screen from (2.5, 2.75), a
// stand down to y 13.25 and a base line at y 13.75.
void Screen(cairo_t* cr, double w, double h) {
    double x = 8 - w / 2, y = 7 - h / 2;
    cairo_rectangle(cr, x, y, w, h);
    Solid(cr, Col(0.75, 0.85, 1));
    Ln(cr, 8, y + h, 8, y + h + 2);
    Ln(cr, 5, y + h + 2.5, 11, y + h + 2.5);
    Ink(cr, 1.2);
}

// Three film frames on a strip; with skip set, the middle frame (k == 1) is filled dark instead of
// light.
void Film(cairo_t* cr, bool skip) {
    cairo_rectangle(cr, 1.5, 3, 13, 10);
    Solid(cr, Col(0.8, 0.8, 0.85));
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, 2.7 + k * 4.2, 5, 3.2, 6);
        Set(cr, skip && k == 1 ? Col(0.2, 0.2, 0.25) : kW);
        cairo_fill(cr);
    }
    // The ten sprocket holes (five on top, five below) are added as one path, so the single fill
    // after the loop paints them all in ink.
    for (int k = 0; k < 5; ++k) {
        cairo_rectangle(cr, 2.5 + k * 2.6, 3.5, 1.2, 1);
        cairo_rectangle(cr, 2.5 + k * 2.6, 11.5, 1.2, 1);
    }
    Set(cr, kInk);
    cairo_fill(cr);
}

// Builds the arrow pointing right (tip at +6, 0) around the icon centre, then rotates it. Cairo
// keeps the path in device space, so restoring before Solid leaves the shape rotated while its
// outline is stroked with the plain matrix. The angles used are 0 for right, -π/2 for up, π/2 for
// down and π for left.
void Arrow(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -5, -2);
    cairo_line_to(cr, 0, -2);
    cairo_line_to(cr, 0, -5.5);
    cairo_line_to(cr, 6, 0);
    cairo_line_to(cr, 0, 5.5);
    cairo_line_to(cr, 0, 2);
    cairo_line_to(cr, -5, 2);
    cairo_close_path(cr);
    cairo_restore(cr);
    Solid(cr);
}

// Draws frame k of the icon sheet. Every stroke in a frame gets round caps, and an index with no
// case leaves the frame empty.
void Icon(cairo_t* cr, int k) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (k) {
        case 0:  // info
            Circle(cr, 8, 8, 6.5);
            Solid(cr, Col(0.6, 0.8, 1));
            Ln(cr, 8, 7, 8, 11.5);
            // The ink colour set here is still current for the dot fill below, so the fill needs
            // no second Set.
            Set(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            Circle(cr, 8, 4.6, 1.1);
            cairo_fill(cr);
            break;
        case 1:  // gear
            Star(cr, 8, 8, 5, 7, 8, 0);
            Circle(cr, 8, 8, 2.2);
            // Even-odd filling makes the inner circle cut a hole through the gear. The fill rule
            // goes back to cairo's default winding rule right after.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Solid(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case 2: Speaker(cr, 2); break;
        case 3:  // a key cap: key binding
            RoundRect(cr, 2, 2.5, 12, 11, 2.5);
            Solid(cr, Col(0.92, 0.92, 0.95));
            RoundRect(cr, 4, 4, 8, 6.5, 1.5);
            Set(cr, Col(0.65, 0.65, 0.7));
            cairo_fill(cr);
            break;
        case 4:  // note
            Circle(cr, 5.5, 12, 2.4);
            Solid(cr);
            Ln(cr, 7.6, 12, 7.6, 3);
            Ln(cr, 7.6, 3, 12, 5);
            Ink(cr, 1.3);
            break;
        case 5: Star(cr, 8, 8.5, 3, 7, 5); Solid(cr, Col(1, 0.95, 0.6)); break;
        case 6:
            cairo_move_to(cr, 8, 14);
            cairo_curve_to(cr, 0, 8, 3, 1, 8, 5);
            cairo_curve_to(cr, 13, 1, 16, 8, 8, 14);
            cairo_close_path(cr);
            Solid(cr, Col(1, 0.7, 0.75));
            break;
        case 7:  // graph point
            Circle(cr, 8, 8, 4.5);
            FillRadial(cr, 7, 7, 0, 5, kW, Col(0.85, 0.85, 0.85), true);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        case 8:  // joystick hat: a cross pad
            cairo_move_to(cr, 6, 1.5);
            cairo_line_to(cr, 10, 1.5);
            cairo_line_to(cr, 10, 6);
            cairo_line_to(cr, 14.5, 6);
            cairo_line_to(cr, 14.5, 10);
            cairo_line_to(cr, 10, 10);
            cairo_line_to(cr, 10, 14.5);
            cairo_line_to(cr, 6, 14.5);
            cairo_line_to(cr, 6, 10);
            cairo_line_to(cr, 1.5, 10);
            cairo_line_to(cr, 1.5, 6);
            cairo_line_to(cr, 6, 6);
            cairo_close_path(cr);
            Solid(cr);
            Circle(cr, 8, 8, 1.3);
            Set(cr, kInk);
            cairo_fill(cr);
            break;
        case 9:  // joystick axis: a stick on a base
            // The y scale of 0.4 flattens the circle into a base ellipse 13 wide and about 5.2
            // tall. Restoring before Solid keeps the outline width from being squashed too.
            cairo_save(cr);
            cairo_translate(cr, 8, 13);
            cairo_scale(cr, 1, 0.4);
            Circle(cr, 0, 0, 6.5);
            cairo_restore(cr);
            Solid(cr, Col(0.75, 0.75, 0.8));
            Ln(cr, 8, 12, 10, 5);
            Ink(cr, 1.6);
            Circle(cr, 10.3, 4, 2.6);
            Solid(cr, Col(1, 0.6, 0.6));
            break;
        case 10:  // joystick button
            Circle(cr, 8, 8, 6);
            Solid(cr, Col(0.8, 0.8, 0.85));
            Circle(cr, 8, 7.2, 3.8);
            Solid(cr, Col(1, 0.55, 0.55));
            break;
        case 11: Screen(cr, 11, 8.5); break;
        case 12: Screen(cr, 14, 7.5); break;
        case 13:  // windowed: a window with a title bar
            cairo_rectangle(cr, 2, 3, 12, 10);
            Solid(cr, Col(0.75, 0.85, 1));
            cairo_rectangle(cr, 2, 3, 12, 2.6);
            Solid(cr);
            break;
        case 14:  // full screen: arrows to the corners
            cairo_rectangle(cr, 1.5, 1.5, 13, 13);
            Solid(cr, Col(0.75, 0.85, 1));
            Ln(cr, 4, 4, 12, 12);
            Ln(cr, 12, 4, 4, 12);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            break;
        case 15:
            cairo_move_to(cr, 3, 8.5);
            cairo_line_to(cr, 6.5, 12);
            cairo_line_to(cr, 13, 4);
            Ink(cr, 2);
            break;
        case 16:
            Ln(cr, 4, 4, 12, 12);
            Ln(cr, 12, 4, 4, 12);
            Ink(cr, 2);
            break;
        case 17: Arrow(cr, 0); break;
        case 18: Film(cr, false); break;
        case 19: Film(cr, true); break;
        case 20:  // clock
            Circle(cr, 8, 8, 6.5);
            Solid(cr);
            Ln(cr, 8, 8, 8, 4);
            Ln(cr, 8, 8, 11, 9.5);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
            break;
        case 21:  // slider track, left half (runs on into frame 22)
            // The track is 20 wide from x 2, so its rounded right end lies at x 22, past the
            // 16-pixel frame. Only the left end shows, and the track meets the right half at the
            // seam.
            RoundRect(cr, 2, 6, 20, 4, 2);
            Solid(cr, Col(0.85, 0.85, 0.9));
            break;
        case 22:  // slider track, right half
            // Starting at -6 puts the rounded left end off the frame, so together the two frames
            // show one bar with a single round cap at each end.
            RoundRect(cr, -6, 6, 20, 4, 2);
            Solid(cr, Col(0.85, 0.85, 0.9));
            break;
        case 23:  // slider knob
            RoundRect(cr, 4, 2, 8, 12, 3);
            FillVGrad(cr, 2, 14, kW, Col(0.75, 0.75, 0.8), true);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            Ln(cr, 6.5, 8, 9.5, 8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        case 24: case 25: case 26: case 27: case 28: case 29:  // audio drivers 0..5
            // Frames 24..29 show 0..5 dots for the driver number. The last frame has a speaker
            // with no waves and a cross in place of the arcs.
            Speaker(cr, k == 29 ? 0 : 2);
            Dots(cr, k - 24);
            if (k == 29) {  // the silent driver
                Ln(cr, 11, 5, 15, 11);
                Ln(cr, 15, 5, 11, 11);
                Ink(cr, 1.2);
            }
            break;
        case 30:  // folder
            cairo_move_to(cr, 1.5, 4);
            cairo_line_to(cr, 6, 4);
            cairo_line_to(cr, 7.5, 5.5);
            cairo_line_to(cr, 14.5, 5.5);
            cairo_line_to(cr, 14.5, 13);
            cairo_line_to(cr, 1.5, 13);
            cairo_close_path(cr);
            Solid(cr, Col(1, 0.9, 0.6));
            break;
        case 31:  // disk
            cairo_rectangle(cr, 2, 2, 12, 12);
            Solid(cr, Col(0.7, 0.8, 1));
            cairo_rectangle(cr, 4.5, 2, 7, 4.5);
            Solid(cr);
            cairo_rectangle(cr, 4, 9, 8, 5);
            Solid(cr);
            break;
        case 32: Arrow(cr, -kPi / 2); break;
        case 33: Arrow(cr, kPi / 2); break;
        case 34: Arrow(cr, kPi); break;
        case 35:  // plus
            Ln(cr, 8, 3, 8, 13);
            Ln(cr, 3, 8, 13, 8);
            Ink(cr, 2.4);
            break;
        case 36:
            Ln(cr, 3, 8, 13, 8);
            Ink(cr, 2.4);
            break;
        case 37:  // trophy
            cairo_move_to(cr, 4, 2.5);
            cairo_line_to(cr, 12, 2.5);
            cairo_curve_to(cr, 12, 8, 10, 9.5, 8, 9.5);
            cairo_curve_to(cr, 6, 9.5, 4, 8, 4, 2.5);
            cairo_close_path(cr);
            Solid(cr, Col(1, 0.85, 0.3));
            cairo_rectangle(cr, 5, 12, 6, 2.5);
            Solid(cr, Col(1, 0.85, 0.3));
            Ln(cr, 8, 9.5, 8, 12);
            Ink(cr, 1.3);
            break;
        case 38: case 39:  // lock, unlocked
            cairo_new_path(cr);
            // For the closed lock the shackle is a half circle from π to 2π. The open lock stops
            // at 1.7π, leaving a gap on the right. The body is filled afterwards so it covers the
            // shackle's feet at y 7.
            cairo_arc(cr, 8, 7, 3.3, kPi, k == 38 ? 2 * kPi : 1.7 * kPi);
            Ink(cr, 1.5);
            cairo_rectangle(cr, 3.5, 7, 9, 7);
            Solid(cr, Col(1, 0.9, 0.5));
            break;
        case 40:  // pencil
            cairo_move_to(cr, 3, 13);
            cairo_line_to(cr, 4, 10);
            cairo_line_to(cr, 11, 3);
            cairo_line_to(cr, 13, 5);
            cairo_line_to(cr, 6, 12);
            cairo_close_path(cr);
            Solid(cr, Col(1, 0.85, 0.4));
            break;
        case 41:  // bin
            cairo_rectangle(cr, 4, 5, 8, 9);
            Solid(cr, Col(0.8, 0.8, 0.85));
            Ln(cr, 3, 4, 13, 4);
            Ln(cr, 6.5, 2.5, 9.5, 2.5);
            Ink(cr, 1.3);
            break;
        case 42:  // eye
            cairo_move_to(cr, 1.5, 8);
            cairo_curve_to(cr, 5, 3, 11, 3, 14.5, 8);
            cairo_curve_to(cr, 11, 13, 5, 13, 1.5, 8);
            cairo_close_path(cr);
            Solid(cr);
            Circle(cr, 8, 8, 2.2);
            Set(cr, kInk);
            cairo_fill(cr);
            break;
        case 43:  // pause
            cairo_rectangle(cr, 4, 3, 3, 10);
            cairo_rectangle(cr, 9, 3, 3, 10);
            Solid(cr);
            break;
        case 44:  // play
            cairo_move_to(cr, 4, 2.5);
            cairo_line_to(cr, 13, 8);
            cairo_line_to(cr, 4, 13.5);
            cairo_close_path(cr);
            Solid(cr);
            break;
        case 45:  // stop
            cairo_rectangle(cr, 3.5, 3.5, 9, 9);
            Solid(cr);
            break;
        case 46:  // camera: screenshot
            RoundRect(cr, 1.5, 5, 13, 8.5, 1.5);
            Solid(cr, Col(0.8, 0.8, 0.85));
            cairo_rectangle(cr, 5.5, 3, 5, 2.5);
            Solid(cr);
            Circle(cr, 8, 9.2, 2.5);
            Solid(cr);
            break;
        case 47:  // question
            Circle(cr, 8, 8, 6.5);
            Solid(cr, Col(1, 0.9, 0.5));
            cairo_new_path(cr);
            cairo_arc(cr, 8, 6.3, 2.2, kPi, 2.4 * kPi);
            cairo_line_to(cr, 8, 10);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            Circle(cr, 8, 12, 0.9);
            cairo_fill(cr);
            break;
        case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55:  // tile set and level marks
            RoundRect(cr, 2, 2, 12, 12, 2.5);
            // The tint moves evenly from blue toward orange: the factor (k - 48) / 7 runs 0 for
            // frame 48 up to 1 for frame 55.
            Solid(cr, Col(0.75, 0.85, 1).Mix(Col(1, 0.8, 0.5), (k - 48) / 7.0));
            Dots(cr, 0);
            // Dot count is (k - 48) % 4 + 1, so it repeats 1..4 over the eight frames. For example
            // frame 51 shows 4 dots and frame 52 shows 1 again.
            for (int d = 0; d <= (k - 48) % 4; ++d) {
                Circle(cr, 4.5 + d * 2.4, 8, 1);
                Set(cr, kInk);
                cairo_fill(cr);
            }
            break;
        case 56: case 57: case 58: case 59: case 60: case 61: case 62: {  // bars: levels of something
            // n runs 1..7 for frames 56..62 and counts how many of the seven bars are lit. Bar
            // heights rise by 1.6 from 2 to 11.6, all standing on y 14.
            int n = k - 55;
            for (int b = 0; b < 7; ++b) {
                double h = 2 + b * 1.6;
                cairo_rectangle(cr, 1.5 + b * 1.9, 14 - h, 1.4, h);
                Set(cr, b < n ? kW : Col(0.35, 0.35, 0.4));
                cairo_fill(cr);
            }
            break;
        }
        case 63:  // the pointer, its tip on the top-left pixel
            // The tip sits at a pixel centre, so the 1-wide outline covers exactly the top-left
            // pixel and the hot spot needs no offset.
            cairo_move_to(cr, 0.5, 0.5);
            cairo_line_to(cr, 0.5, 13);
            cairo_line_to(cr, 4, 9.8);
            cairo_line_to(cr, 6.5, 15);
            cairo_line_to(cr, 8.8, 14);
            cairo_line_to(cr, 6.5, 9);
            cairo_line_to(cr, 11, 9);
            cairo_close_path(cr);
            Set(cr, kW);
            cairo_fill_preserve(cr);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        default: break;
    }
}

void EngineLogo(cairo_t* cr) {
    // a cog holding a rising arrow: the engine that runs things
    cairo_translate(cr, 128, 128);
    Glow(cr, 0, 0, 124, Col(0.4, 0.7, 1, 0.35));
    Star(cr, 0, 0, 88, 108, 12, 0);
    Circle(cr, 0, 0, 52);
    // Even-odd filling turns the toothed outline and the 52-radius circle into a ring with a hole
    // in the middle.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The path is copied before the gradient fill and appended back afterwards, so the same ring
    // outline can then be stroked. The copy is destroyed once appended.
    cairo_path_t* p = cairo_copy_path(cr);
    FillVGrad(cr, -108, 108, Col::Hex(0x8FD0FF), Col::Hex(0x2A5AA8));
    cairo_append_path(cr, p);
    cairo_path_destroy(p);
    Set(cr, Col(0.08, 0.1, 0.2));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Back to winding for the arrow, a single non-crossing outline.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, -34, 34);
    cairo_line_to(cr, 14, -14);
    cairo_line_to(cr, -2, -14);
    cairo_line_to(cr, 34, -40);
    cairo_line_to(cr, 26, 2);
    cairo_line_to(cr, 18, -8);
    cairo_line_to(cr, -24, 44);
    cairo_close_path(cr);
    FillStroke(cr, Col::Hex(0xFFD040), Col(0.08, 0.1, 0.2), 5);
}

void QuabbitLogo(cairo_t* cr) {
    // a round rabbit face with one ear flopped, over the community's name
    cairo_translate(cr, 160, 140);
    Col fur = Col::Hex(0xF4EEE4), ink(0.15, 0.1, 0.2);
    // s = -1 and s = 1 draw the left and right ears. The right ear turns 0.85 rad against the
    // left's -0.25, which makes it the flopped one. Both ears are drawn before the head so the
    // face covers their bases.
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, s * 26, -50);
        cairo_rotate(cr, s * 0.25 + (s > 0 ? 0.6 : 0));
        // The same transform is rebuilt for the inner ear because restore dropped it. The inner
        // ear uses a narrower 0.22 x scale and sits inside the outer one.
        cairo_scale(cr, 0.45, 1.3);
        Circle(cr, 0, -30, 30);
        cairo_restore(cr);
        FillStroke(cr, fur, ink, 5);
        cairo_save(cr);
        cairo_translate(cr, s * 26, -50);
        cairo_rotate(cr, s * 0.25 + (s > 0 ? 0.6 : 0));
        cairo_scale(cr, 0.22, 1.0);
        Circle(cr, 0, -34, 26);
        cairo_restore(cr);
        Set(cr, Col::Hex(0xFF9AB0));
        cairo_fill(cr);
    }
    // The radial fill's light centre at (-20, -20) places the highlight toward the upper left of
    // the 62-radius face.
    Circle(cr, 0, 0, 62);
    FillRadial(cr, -20, -20, 5, 70, Col(1, 1, 1), fur.Dark(0.1), true);
    Set(cr, ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        Circle(cr, s * 22, -6, 8);
        Set(cr, ink);
        cairo_fill(cr);
        // Each eye's white glint is offset 3 right and 3 up from the pupil centre.
        Circle(cr, s * 22 + 3, -9, 2.5);
        Set(cr, Col(1, 1, 1));
        cairo_fill(cr);
    }
    cairo_move_to(cr, -7, 12);
    cairo_line_to(cr, 7, 12);
    cairo_line_to(cr, 0, 20);
    cairo_close_path(cr);
    FillStroke(cr, Col::Hex(0xFF7A90), ink, 2);
    // Both mouth curves start at the nose tip (0, 20) and mirror out to x ±16. They are two
    // subpaths stroked in one pass.
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, -2, 30, -12, 32, -16, 26);
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, 2, 30, 12, 32, 16, 26);
    Set(cr, ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    UseFont(cr, FontFile(kFontDisplay), 56);
    TextPathCentred(cr, "Quabbit", 0, 110);
    Set(cr, ink);
    cairo_set_line_width(cr, 8);
    // The 8-wide outline is stroked first and kept as a path, so the gradient fill on top hides
    // its inner half. About 4 of outline then shows around each letter.
    cairo_stroke_preserve(cr);
    FillVGrad(cr, 85, 135, Col::Hex(0x9AE860), Col::Hex(0x3AA040));
}

}  // namespace

// Renders each image on its own sheet and saves it into the common output folder. Each block
// scopes its Sheet so it is released once saved.
void MakeCommon(Out& out) {
    {
        Sheet s(16, 16, 8, 8);
        // Frames 0..63 are drawn in order, one Icon call each, matching the count of 64 passed to
        // Save.
        for (int k = 0; k < 64; ++k) s.Draw(k, [&](cairo_t* cr) { Icon(cr, k); });
        Save(out, s, out.common, "icons.png", 64);
    }
    {
        // The single-cell sheets hold one logo each, sized to the extents their drawing functions
        // translate into.
        Sheet s(256, 256, 1, 1);
        s.Draw(0, EngineLogo);
        Save(out, s, out.common, "logo.png", 1);
    }
    {
        Sheet s(320, 290, 1, 1);
        s.Draw(0, QuabbitLogo);
        Save(out, s, out.common, "Quabbit.png", 1);
    }
}

}  // namespace hv::gen
