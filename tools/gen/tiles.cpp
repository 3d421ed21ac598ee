// The three tile sheets: 256 cells of 64 x 64, picture of tile code c in cell
// c - 1, with the stages that play steps through. The three sets draw the same
// shapes in three looks (meadow stone, frosted steel, ember brick), so a tile's
// role reads the same whichever set a level uses.
#include <cstdio>

#include "parts.h"

namespace hv::gen {
namespace {

// Outline colour for nearly every shape in the tiles. DrawKey and DrawDoor declare a local of the
// same name bound to kGreyInk, so inside those two the outlines use the grey ink instead.
const Col kInk(0.12, 0.09, 0.16);

// One look for a whole sheet. MakeTiles draws every cell of sheet n with kThemes[n], and each
// drawing function reads only the fields it needs. A tile's shapes therefore stay fixed while its
// colours and wall texture change from set to set.
struct Theme {
    const char* name;
    Col wall, wallLight, wallDark, mortar;
    // WallFill tests only for 0 and 1, so any other value falls through to the rough-block branch.
    int wallStyle;  // 0 bricks, 1 riveted plates, 2 rough blocks
    // Read only by WallCap, for its vertical gradient, its outline and its top highlight band.
    Col cap, capDark;  // the surface on a wall with open top
    // Floor bars, walkway slats, the see-saw plank and MovableBlock's crate wood all take their
    // colours from this trio.
    Col bar, barLight, barDark;
    Col metal, metalDark;
    Col vine, vineDark, leaf;
    Col ladder, ladderDark;
    // Theme accent, used in four places: the rough-block joints, the tint mixed into BlockPair and
    // OneWay, and the marks on Walkway's rail.
    Col glow;
};

const Theme kThemes[3] = {
    {"meadow", Col::Hex(0xC9A06A), Col::Hex(0xE9C993), Col::Hex(0x8E6A3F), Col::Hex(0x6E5232), 0,
     Col::Hex(0x5DC14A), Col::Hex(0x2F8A2E), Col::Hex(0xB9733A), Col::Hex(0xE0A060), Col::Hex(0x7A4620),
     Col::Hex(0xC8A24A), Col::Hex(0x7D6224), Col::Hex(0x3E9E3A), Col::Hex(0x1F5E22), Col::Hex(0x7FD65A),
     Col::Hex(0xB5793C), Col::Hex(0x6E441C), Col::Hex(0xFFE27A)},
    {"frost", Col::Hex(0x7D93B8), Col::Hex(0xB6C8E6), Col::Hex(0x4C5F85), Col::Hex(0x3A4868), 1,
     Col::Hex(0xF2F8FF), Col::Hex(0xA9C4E6), Col::Hex(0x8FA3BF), Col::Hex(0xD2E0F2), Col::Hex(0x4E6180),
     Col::Hex(0xBFD0E4), Col::Hex(0x5F7390), Col::Hex(0x2FA79A), Col::Hex(0x1A5F66), Col::Hex(0x7EE6D4),
     Col::Hex(0x9FB2C8), Col::Hex(0x56667E), Col::Hex(0x9EF0FF)},
    {"ember", Col::Hex(0x9C4A3C), Col::Hex(0xD27A5C), Col::Hex(0x5E2722), Col::Hex(0x3C1A18), 2,
     Col::Hex(0xFFB347), Col::Hex(0xD9661F), Col::Hex(0x6B5A55), Col::Hex(0x9C8880), Col::Hex(0x3B2E2C),
     Col::Hex(0xD08A4E), Col::Hex(0x7A4522), Col::Hex(0x8E5BC4), Col::Hex(0x4E2C7A), Col::Hex(0xC79AF0),
     Col::Hex(0x8A7B74), Col::Hex(0x4A3C38), Col::Hex(0xFFA040)},
};

// Walls -----------------------------------------------------------------------------

void WallFill(cairo_t* cr, const Theme& t, double x, double y, double w, double h, bool top = false) {
    // The brick, plate and block layouts below are fixed in cell coordinates 0..64 whatever x, y,
    // w and h are. Those four only set the clip, so a caller that wants the pattern somewhere else
    // must move it with a transform, as PopupWall does. Mortar is painted over the whole clip
    // first and shows through every gap the blocks leave.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Set(cr, t.mortar);
    cairo_paint(cr);
    if (t.wallStyle == 0) {  // staggered bricks
        for (int row = 0; row < 4; ++row) {
            double by = row * 16;
            // Odd rows start half a brick to the left, so bx runs 0, 32 on even rows and -16, 16,
            // 48 on odd ones. The clip trims the pieces that hang over the edges. The pattern
            // repeats every 64 px, so neighbouring wall cells meet brick to brick.
            double off = (row % 2) ? -16 : 0;
            for (double bx = off; bx < 64; bx += 32) {
                RoundRect(cr, bx + 1.5, by + 1.5, 29, 13, 3);
                // The outline is copied before the gradient fill and appended again afterwards so
                // the same rounded rectangle can be stroked in the dark wall colour. The plate and
                // block branches repeat this step.
                cairo_path_t* p = cairo_copy_path(cr);
                FillVGrad(cr, by, by + 16, t.wallLight, t.wall);
                cairo_append_path(cr, p);
                cairo_path_destroy(p);
                Set(cr, t.wallDark.Alpha(0.6));
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                // A short highlight stroke just under each brick's top edge, kept 4 px in from
                // each end.
                Set(cr, t.wallLight.Light(0.4).Alpha(0.7));
                cairo_move_to(cr, bx + 4, by + 3.5);
                cairo_line_to(cr, bx + 26, by + 3.5);
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
        }
    } else if (t.wallStyle == 1) {  // riveted steel plates
        // Four 32 x 32 plates, each inset by 1 px, so a 2 px line of mortar shows between
        // neighbouring plates.
        for (int py = 0; py < 2; ++py)
            for (int px = 0; px < 2; ++px) {
                double bx = px * 32, by = py * 32;
                RoundRect(cr, bx + 1, by + 1, 30, 30, 3);
                cairo_path_t* p = cairo_copy_path(cr);
                FillVGrad(cr, by, by + 32, t.wallLight, t.wall);
                cairo_append_path(cr, p);
                cairo_path_destroy(p);
                Set(cr, t.wallDark);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                for (int k = 0; k < 4; ++k) {
                    // k picks a corner: k % 2 chooses x 6 or 26, and k / 2 chooses y 6 or 26. For
                    // example, k = 3 puts the rivet at (bx + 26, by + 26).
                    double rx = bx + ((k % 2) ? 26 : 6), ry = by + ((k / 2) ? 26 : 6);
                    Circle(cr, rx, ry, 2.2);
                    FillRadial(cr, rx - 0.7, ry - 0.7, 0, 2.4, t.wallLight.Light(0.6), t.wallDark);
                }
                Set(cr, Col(1, 1, 1, 0.25));  // frost sheen
                cairo_move_to(cr, bx + 5, by + 18);
                cairo_line_to(cr, bx + 18, by + 5);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
    } else {  // rough hewn blocks
        // Block edges for each row. Every row starts at 0 and ends at 64, so each row has three
        // blocks whose widths differ from row to row; row 1, for instance, splits into 14, 26 and
        // 24. An edited row must keep four ascending values ending at 64, or the loop leaves a gap
        // or overlaps its blocks.
        const double xs[4][4] = {{0, 22, 44, 64}, {0, 14, 40, 64}, {0, 26, 50, 64}, {0, 18, 38, 64}};
        for (int row = 0; row < 4; ++row) {
            double by = row * 16;
            for (int k = 0; k < 3; ++k) {
                double bx = xs[row][k], bw = xs[row][k + 1] - bx;
                RoundRect(cr, bx + 1.2, by + 1.2, bw - 2.4, 13.6, 4);
                cairo_path_t* p = cairo_copy_path(cr);
                FillVGrad(cr, by, by + 16, t.wallLight, t.wall.Dark(0.1));
                cairo_append_path(cr, p);
                cairo_path_destroy(p);
                Set(cr, t.wallDark);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                Set(cr, t.glow.Alpha(0.35));  // embers glowing in the joints
                // The glow line runs 15.2 below the block's top, which is its bottom edge, where
                // it meets the row beneath.
                cairo_move_to(cr, bx + 2, by + 15.2);
                cairo_line_to(cr, bx + bw - 2, by + 15.2);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
        }
    }
    // Undoes the clip taken at the start, so whatever the caller draws next is not confined to the
    // wall rectangle.
    cairo_restore(cr);
    (void)top;
}

// A whole cell of wall. It is also drawn first under OpenTopWall, and into the faded group in
// PassableWall.
void Wall(cairo_t* cr, const Theme& t) { WallFill(cr, t, 0, 0, 64, 64); }

void WallCap(cairo_t* cr, const Theme& t) {
    // A surface to stand on: grass, snow or glowing slag, with a lip over the edge.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 64, 0);
    cairo_line_to(cr, 64, 10);
    // After the top edge, the outline runs down the right side to y 10. It then heads left in
    // eight scallops, each 8 px wide, that sag to about y 16 and come back to y 10. The last
    // scallop ends at (0, 10), and close_path joins it to the start.
    for (int k = 0; k < 8; ++k) {
        double x = 64 - k * 8;
        cairo_curve_to(cr, x - 2, 16, x - 6, 16, x - 8, 10);
    }
    cairo_close_path(cr);
    // The cap covers only the top 16 px, so it is meant to be laid over a wall that has already
    // been drawn, as OpenTopWall does.
    FillVGrad(cr, 0, 16, t.cap.Light(0.2), t.capDark, true);
    Set(cr, t.capDark.Dark(0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Set(cr, t.cap.Light(0.5));
    cairo_rectangle(cr, 0, 1, 64, 2.5);
    cairo_fill(cr);
}

// A floor bar along the top of the cell.
void Bar(cairo_t* cr, const Col& c, const Col& light, const Col& dark, double y0 = 2, double h = 18) {
    // The bar starts at -2 and is 68 px wide, so its left and right outline strokes fall outside
    // the cell. This leaves no dark seam where two bars sit side by side.
    cairo_rectangle(cr, -2, y0, 68, h);
    FillVGrad(cr, y0, y0 + h, light, c, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A light band near the top and a dark band near the bottom give the bar depth. Both span
    // exactly 0..64, so they also join across cells.
    Set(cr, light.Light(0.5));
    cairo_rectangle(cr, 0, y0 + 2.5, 64, 2.5);
    cairo_fill(cr);
    Set(cr, dark.Alpha(0.7));
    cairo_rectangle(cr, 0, y0 + h - 5, 64, 3.5);
    cairo_fill(cr);
}

void FloorBar(cairo_t* cr, const Theme& t) {
    Bar(cr, t.bar, t.barLight, t.barDark);
    // brackets under the bar say "ledge" rather than "wall"
    for (double x : {14.0, 50.0}) {
        // Each bracket is a triangle hanging from y 20 to a point at y 30. With Bar's defaults, y
        // 20 is the bar's lower edge (2 + 18).
        cairo_move_to(cr, x - 6, 20);
        cairo_line_to(cr, x + 6, 20);
        cairo_line_to(cr, x, 30);
        cairo_close_path(cr);
        FillStroke(cr, t.barDark, kInk, 1.5);
    }
    // Three bolts on the bar's centre line, at y 11 (2 + 18 / 2).
    for (double x : {8.0, 32.0, 56.0}) {
        Circle(cr, x, 11, 2);
        Set(cr, t.barDark);
        cairo_fill(cr);
    }
}

// Draws two rails at x 14 and 50 from y0 to y1, with rungs every 16 px starting 8 px below y0. For
// Ladder, a y0 of -4 gives rungs at 4, 20, 36 and 52. That layout repeats every 64 px, so ladder
// cells stacked vertically continue one another.
void LadderRails(cairo_t* cr, const Col& c, const Col& dark, double y0, double y1) {
    for (double x : {14.0, 50.0}) Limb(cr, x, y0, x, y1, 6, c, kInk);
    for (double y = y0 + 8; y < y1; y += 16) {
        if (y < y0 + 2) continue;
        // Butt caps stop each rung exactly at the rail centres instead of poking past them.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_move_to(cr, 14, y);
        cairo_line_to(cr, 50, y);
        Set(cr, kInk);
        cairo_set_line_width(cr, 7);
        // Each rung is stroked 7 px wide in ink, then 4 px wide in a lighter ladder colour on the
        // same path. This leaves a 1.5 px outline on each side.
        cairo_stroke_preserve(cr);
        Set(cr, c.Light(0.15));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (double x : {14.0, 50.0}) {  // rails drawn again over the rung ends
        // This second pass covers the inked ends of the rungs, so the rungs appear to run behind
        // the rails. The Limb calls above lie under the rungs and alone would leave the rung
        // outlines on top.
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
        Set(cr, c);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
        cairo_move_to(cr, x - 1.5, y0);
        cairo_line_to(cr, x - 1.5, y1);
        Set(cr, c.Light(0.45));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    (void)dark;
}

// The rails run from -4 to 68, past both cell edges, so stacked ladders join without a break.
void Ladder(cairo_t* cr, const Theme& t) { LadderRails(cr, t.ladder, t.ladderDark, -4, 68); }

void Spikes(cairo_t* cr, const Theme& t, int dir, double height = 1.0) {
    // Drawn pointing up, then turned: 0 up, 1 down, 2 right, 3 left.
    cairo_save(cr);
    // Rotates about the cell centre: translate there, turn, then translate back. In cairo's y-down
    // space a positive angle turns clockwise on screen, so π/2 makes the upward spikes point right
    // and -π/2 makes them point left. dir must be 0..3, since it indexes rot directly.
    cairo_translate(cr, 32, 32);
    const double rot[4] = {0, kPi, kPi / 2, -kPi / 2};
    cairo_rotate(cr, rot[dir]);
    cairo_translate(cr, -32, -32);
    // Sets the height of the tips. A height of 1 puts the tips at y 10, and SprungSpike's 0.3 and
    // 0.65 put them at 42.2 and 26.1. The spike bases always stay at y 58.
    double top = 64 - 8 - 46 * height;
    for (int k = 0; k < 4; ++k) {
        double x = k * 16;
        cairo_move_to(cr, x + 1, 58);
        cairo_line_to(cr, x + 8, top);
        cairo_line_to(cr, x + 15, 58);
        cairo_close_path(cr);
        // A horizontal gradient across each 16 px spike. It is created and destroyed once per
        // spike because its x range moves with the spike.
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 16, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.95, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.72, 0.74, 0.82);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.44, 0.55);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        Set(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // red tips say "danger"
        cairo_move_to(cr, x + 8, top);
        cairo_line_to(cr, x + 8 - 3, top + 9);
        cairo_line_to(cr, x + 8 + 3, top + 9);
        cairo_close_path(cr);
        Set(cr, Col::Hex(0xE8333A));
        cairo_fill(cr);
    }
    // The base strip is drawn last so it covers the spike bases. It runs from -1 across 66 px so
    // its edges reach past the cell, and it turns with the spikes.
    cairo_rectangle(cr, -1, 56, 66, 9);
    FillStroke(cr, t.metal, kInk, 2);
    cairo_restore(cr);
}

// solid true draws the filled block (tile 9) and false draws the dashed see-through one (tile 10).
// Both share the colour c, which is a fixed colour moved 15% toward the theme's glow. The pair
// therefore matches within each set.
void BlockPair(cairo_t* cr, const Theme& t, bool solid) {
    Col c = Col::Hex(0xB45CE0).Mix(t.glow, 0.15);
    if (solid) {
        RoundRect(cr, 3, 3, 58, 58, 6);
        FillVGrad(cr, 3, 61, c.Light(0.35), c.Dark(0.2), true);
        Set(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        RoundRect(cr, 11, 11, 42, 42, 4);
        Set(cr, c.Dark(0.35));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        Set(cr, Col(1, 1, 1, 0.45));
        cairo_move_to(cr, 8, 14);
        cairo_line_to(cr, 14, 8);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // a plus between the panels marks the switchable pair
        Set(cr, c.Light(0.7));
        cairo_rectangle(cr, 29, 20, 6, 24);
        cairo_rectangle(cr, 20, 29, 24, 6);
        cairo_fill(cr);
    } else {
        RoundRect(cr, 4, 4, 56, 56, 6);
        Set(cr, c.Alpha(0.25));
        // The preserve keeps the rounded rectangle for the dashed stroke. The dash is cleared
        // straight after, so later strokes on this context come out solid.
        cairo_fill_preserve(cr);
        double dash[] = {7, 5};
        cairo_set_dash(cr, dash, 2, 0);
        Set(cr, c.Light(0.5));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        Set(cr, c.Light(0.6).Alpha(0.8));
        cairo_rectangle(cr, 30, 22, 4, 20);
        cairo_rectangle(cr, 22, 30, 20, 4);
        cairo_fill(cr);
    }
}

// Takes plain colours rather than a theme, so MovableBlock and Tnt can give the crate different
// woods. Drawing order: the body, then plank lines, then an inner frame, then the X brace, and
// finally four corner plates on top.
void Crate(cairo_t* cr, const Col& wood, const Col& dark, const Col& metal) {
    RoundRect(cr, 2, 2, 60, 60, 4);
    FillVGrad(cr, 2, 62, wood.Light(0.2), wood, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The three plank lines are gathered into one path and stroked in a single call.
    for (double y : {16.0, 32.0, 48.0}) {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, 60, y);
    }
    Set(cr, dark.Alpha(0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 8, 48, 48);
    Set(cr, dark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 54, 54);
    cairo_move_to(cr, 54, 10);
    cairo_line_to(cr, 10, 54);
    Set(cr, dark);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {  // metal corners
        // k % 2 picks right or left and k / 2 picks bottom or top. The 10 px plates at 2 and 52
        // sit flush in the corners of the 60 px body.
        double x = (k % 2) ? 52 : 2, y = (k / 2) ? 52 : 2;
        RoundRect(cr, x, y, 10, 10, 2);
        FillStroke(cr, metal, kInk, 1.5);
    }
}

void MovableBlock(cairo_t* cr, const Theme& t) {
    // The wood is the theme's bar colour mixed halfway with a fixed colour, so crates vary between
    // sets but stay close to one another.
    Crate(cr, t.bar.Mix(Col::Hex(0xC88A4A), 0.5), t.barDark, t.metal);
    // arrows: this one can be pushed and pulled
    Set(cr, Col(1, 1, 1, 0.85));
    // One triangle on each side of the centre: s = -1 points left from x 24 to 14, and s = 1
    // points right from 40 to 50. Both are filled together.
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 32 + s * 8, 26);
        cairo_line_to(cr, 32 + s * 18, 32);
        cairo_line_to(cr, 32 + s * 8, 38);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// rising true draws the cable from bottom-left to top-right. false mirrors the whole tile about x
// = 32 with translate(64) and scale(-1), so every coordinate below is written for the rising case.
void Zipline(cairo_t* cr, const Theme& t, bool rising) {
    cairo_save(cr);
    if (!rising) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    // the cable runs corner to corner so neighbouring cells join up
    cairo_move_to(cr, -4, 68);
    cairo_line_to(cr, 68, -4);
    Set(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, -4, 68);
    cairo_line_to(cr, 68, -4);
    Set(cr, t.metal.Light(0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The same line is drawn three times, each pass narrower than the last: an ink outline, a
    // light metal core, then a dashed dark twist. The dash is reset afterwards so the trolley
    // strokes are solid.
    double dash[] = {3, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, -4, 68);
    cairo_line_to(cr, 68, -4);
    Set(cr, t.metalDark);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // the trolley the player grabs
    Circle(cr, 32, 32, 7);
    FillRadial(cr, 30, 30, 0, 8, t.metal.Light(0.5), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Limb(cr, 32, 32, 32, 48, 3, t.metal, kInk);
    cairo_move_to(cr, 22, 48);
    cairo_line_to(cr, 42, 48);
    Set(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    Set(cr, Col::Hex(0xE84A3A));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The barrel is centred on height y with half-height r and spans x 26 to 56. A taller muzzle block
// from 52 to 62 caps its end.
void Barrel(cairo_t* cr, const Theme& t, double y, double r) {
    // a barrel along the block's face with a flared muzzle at the right edge
    RoundRect(cr, 26, y - r, 30, 2 * r, 2);
    FillVGrad(cr, y - r, y + r, t.metal.Light(0.5), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundRect(cr, 52, y - r - 3, 10, 2 * r + 6, 2);
    FillVGrad(cr, y - r - 3, y + r + 3, t.metal.Light(0.6), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The save, scale and restore squash the circle to an ellipse 0.4 as wide. Cairo fixes path
    // coordinates when they are added, so the squash survives the restore, and the fill paints the
    // muzzle opening.
    cairo_save(cr);
    cairo_translate(cr, 60, y);
    cairo_scale(cr, 0.4, 1);
    Circle(cr, 0, 0, r);
    cairo_restore(cr);
    Set(cr, kInk);
    cairo_fill(cr);
}

// right false mirrors about x = 32, the same way Zipline does, and this includes the wall
// underneath. fast picks the striped two-barrel body (tiles 239, 240) over the single-barrel body
// (tiles 14, 15).
void DartThrower(cairo_t* cr, const Theme& t, bool right, bool fast) {
    cairo_save(cr);
    if (!right) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    // The thrower sits on a full wall cell. The wall is drawn first so the body, barrels and dart
    // cover it.
    WallFill(cr, t, 0, 0, 64, 64);
    RoundRect(cr, 4, 10, 30, 44, 5);
    FillVGrad(cr, 10, 54, t.metal.Light(0.3), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (fast) {
        for (int k = 0; k < 3; ++k) {  // hazard stripes: the quick one
            // Each stripe is a slanted parallelogram running from (6 + 10k, 52) up to (17 + 10k,
            // 12). All three are filled in one call.
            cairo_move_to(cr, 6 + k * 10, 52);
            cairo_line_to(cr, 11 + k * 10, 52);
            cairo_line_to(cr, 17 + k * 10, 12);
            cairo_line_to(cr, 12 + k * 10, 12);
            cairo_close_path(cr);
        }
        Set(cr, Col::Hex(0xF2C230).Alpha(0.85));
        cairo_fill(cr);
        // Two smaller barrels at y 22 and 42. The slow version has one barrel of radius 7 at
        // mid-height instead.
        Barrel(cr, t, 22, 5);
        Barrel(cr, t, 42, 5);
    } else {
        Barrel(cr, t, 32, 7);
    }
    // a dart painted on the body shows which way it shoots
    double y = fast ? 32 : 32;
    cairo_move_to(cr, 9, y);
    cairo_line_to(cr, 25, y);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 30, y);
    cairo_line_to(cr, 22, y - 5);
    cairo_line_to(cr, 22, y + 5);
    cairo_close_path(cr);
    Set(cr, Col::Hex(0xE8333A));
    cairo_fill_preserve(cr);
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Draws one strand from (x, y0) to (x, y1). It is a Bézier whose control points sit sway px to one
// side and then the other, so it bends in an S while both ends stay on x. The strand is stroked
// 5.5 wide in ink, then 3 wide in the vine colour, with leaves added every 11 px down its length.
void VineStrand(cairo_t* cr, const Theme& t, double x, double y0, double y1, double sway, int seed) {
    cairo_move_to(cr, x, y0);
    double midY = (y0 + y1) / 2;
    cairo_curve_to(cr, x + sway, y0 + (y1 - y0) * 0.25, x - sway, midY, x, y1);
    Set(cr, kInk);
    cairo_set_line_width(cr, 5.5);
    cairo_stroke_preserve(cr);
    Set(cr, t.vine);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The seed comes from the caller's constant and never from the theme, so the three sets use
    // the same seed for each strand.
    Rng r(seed);
    for (double y = y0 + 6; y < y1 - 2; y += 11) {
        // Leaves alternate sides by int(y) / 11. With y0 = -2: y = 4 gives 0 (left, s = -1), y =
        // 15 gives 1 (right), and y = 26 gives 2 (left). Each leaf is a circle squashed to 0.55
        // height and tilted 0.7 rad in the direction of s, and it keeps that shape after the
        // restore.
        double s = ((int(y) / 11) % 2) ? 1 : -1;
        double lx = x + s * 6 + r.Range(-1, 1), ly = y;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, s * 0.7);
        cairo_scale(cr, 1, 0.55);
        Circle(cr, 0, 0, 6);
        cairo_restore(cr);
        FillStroke(cr, t.leaf, t.vineDark, 1.3);
    }
}

// Three strands span -2 to 66, past both cell edges, so vine cells stacked vertically run on.
// Different sways and seeds keep the strands from looking copied.
void Vines(cairo_t* cr, const Theme& t) {
    VineStrand(cr, t, 12, -2, 66, 5, 1);
    VineStrand(cr, t, 32, -2, 66, -6, 2);
    VineStrand(cr, t, 52, -2, 66, 4, 3);
}

// left true puts the tuft near x 14, and false puts it at x 50. The mirroring comes from flipping
// the signs of the x offset and the sway, not from a transform. The two strands end at 46 and 34,
// above the bottom of the cell.
void SmallVine(cairo_t* cr, const Theme& t, bool left) {
    double x = left ? 14 : 50;
    // a tuft on a root knot at the top of the cell
    VineStrand(cr, t, x, 2, 46, left ? 4 : -4, left ? 7 : 8);
    VineStrand(cr, t, x + (left ? 9 : -9), 2, 34, left ? -3 : 3, left ? 9 : 10);
    cairo_save(cr);
    // The knot ellipse is drawn after the strands so it covers their upper ends.
    cairo_translate(cr, x + (left ? 4 : -4), 4);
    cairo_scale(cr, 1.6, 0.8);
    Circle(cr, 0, 0, 6);
    cairo_restore(cr);
    FillStroke(cr, t.vineDark, kInk, 2);
}

// stage runs 0..3 (tiles 17..20). It indexes missing and drives the tilt, the sag, the crack count
// and the crumb count. The stone colour is the wall colour mixed 30% toward the bar colour.
void Crumble(cairo_t* cr, const Theme& t, int stage) {
    Col stone = t.wall.Mix(t.bar, 0.3);
    // The seed depends only on stage and is the same for every theme.
    Rng r(77 + stage);
    // blocks of the platform; later stages lose pieces and crack more
    const int missing[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 1, 0}};
    for (int k = 0; k < 4; ++k) {
        // The row is chosen by stage: stage 2 drops block 1, and stage 3 drops blocks 0 and 2.
        if (missing[stage][k]) continue;
        // From stage 2, odd blocks sag by 2 * stage px and tilt 0.08 * stage rad, while even
        // blocks tilt -0.06 * stage rad. At stage 3 only blocks 1 and 3 remain, each sagging 6 px
        // and tilted 0.24 rad.
        double x = k * 16, drop = stage >= 2 ? (k % 2) * 2.0 * stage : 0;
        cairo_save(cr);
        // Each block is built around its own centre (x + 8, 13), so the rotation pivots there.
        cairo_translate(cr, x + 8, 13 + drop);
        cairo_rotate(cr, stage >= 2 ? (k % 2 ? 0.08 : -0.06) * stage : 0);
        RoundRect(cr, -8, -11, 16, 22, 3);
        FillVGrad(cr, -11, 11, stone.Light(0.35), stone.Dark(0.15), true);
        Set(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // cracks
    Set(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    // 2 + 2 * stage cracks, so 2, 4, 6 or 8 of them. Each crack starts at y 4 and takes three
    // steps of 4 to 7 px downward, wobbling sideways by up to 5 px. All cracks use the stroke
    // width set above.
    for (int c = 0; c < 2 + stage * 2; ++c) {
        double x = r.Range(4, 60), y = 4;
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 3; ++s) {
            x += r.Range(-5, 5);
            y += r.Range(4, 7);
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    // crumbs falling
    for (int c = 0; c < stage * 3; ++c) {
        double x = r.Range(6, 58), y = r.Range(28, 56);
        RoundRect(cr, x, y, 4, 4, 1);
        FillStroke(cr, stone, kInk, 1);
    }
}

// A metal plinth h tall resting on the bottom of the cell. The rounded rectangle runs 4 px past y
// 64, so only its top corners show as rounded.
void FloorBase(cairo_t* cr, const Theme& t, double x, double w, double h = 10) {
    RoundRect(cr, x, 64 - h, w, h + 4, 3);
    FillVGrad(cr, 64 - h, 64, t.metal.Light(0.2), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// pressed false (tile 22) leans the lever left and true (tile 23) leans it right. The knob and
// lamp colours follow the state, and the glow appears only when pressed.
void Switch(cairo_t* cr, const Theme& t, bool pressed) {
    FloorBase(cr, t, 10, 44, 12);
    double ang = pressed ? 0.6 : -0.6;
    // The knob sits 30 px from a pivot at (32, 56), at angle ang from vertical. For 0.6 this gives
    // bx ≈ 32 + 16.9 = 48.9 and by ≈ 56 - 24.8 = 31.2. For -0.6, x mirrors to about 15.1.
    double bx = 32 + std::sin(ang) * 30, by = 56 - std::cos(ang) * 30;
    Limb(cr, 32, 54, bx, by, 4, t.metal.Light(0.3), kInk);
    Circle(cr, bx, by, 6.5);
    Col knob = pressed ? Col::Hex(0xE8333A) : Col::Hex(0x3FD45A);
    FillRadial(cr, bx - 2, by - 2, 0, 7, knob.Light(0.6), knob.Dark(0.2), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // lamp on the base
    Circle(cr, 32, 58, 3);
    Set(cr, pressed ? Col::Hex(0xFF5040) : Col::Hex(0x40FF70));
    cairo_fill(cr);
    if (pressed) Glow(cr, 32, 58, 10, Col(1, 0.3, 0.2, 0.6));
}

// height is the coil length above baseY 58, so the pad sits at top = 58 - height. Tile 25's 40
// puts the pad at 18, and tile 26's 8 puts it at 50. big widens the coil's half-width from 14 to
// 20 and adds a fifth turn.
void Spring(cairo_t* cr, const Theme& t, double height, bool big) {
    // coil on a base plate, pad on top; height is the coil length
    double baseY = 58, top = baseY - height;
    double w = big ? 20 : 14;
    Col coil = big ? Col::Hex(0xF2C230) : Col::Hex(0x52C8F0);
    int turns = big ? 5 : 4;
    cairo_move_to(cr, 32 - w, baseY);
    // Each turn adds two points: one to the right at half-turn height and one back on the left at
    // full-turn height. The last turn ends on the left at exactly top. For height 40 with 5 turns,
    // the points go right at 54, left at 50, and so on up to left at 18.
    for (int k = 0; k < turns; ++k) {
        double y0 = baseY - height * k / turns, y1 = baseY - height * (k + 0.5) / turns;
        double y2 = baseY - height * (k + 1) / turns;
        cairo_line_to(cr, 32 + w, y1);
        cairo_line_to(cr, 32 - w, y2);
        (void)y0;
    }
    Set(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    Set(cr, coil);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The pad is 16 px wider than the coil and centred on top. The base is drawn last so it covers
    // the coil's lower end.
    RoundRect(cr, 32 - w - 8, top - 6, 2 * w + 16, 8, 3);
    FillVGrad(cr, top - 6, top + 2, Col::Hex(0xFF6A5A), Col::Hex(0xB8282A), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    FloorBase(cr, t, 32 - w - 6, 2 * w + 12, 7);
}

// The visible rod length is h = rodLen * (1 - 0.8 * press), so a full press keeps 20% of the rod.
// With rodLen 36, the cap is at y 12 when up and at 48 - 7.2 = 40.8 at press 1. ladderMark changes
// the cap colour, moves the lamp to x 22 and adds the ladder icon on the right.
void Plunger(cairo_t* cr, const Theme& t, double rodLen, double press, bool ladderMark = false) {
    // a button on a rod: press 0 up, 1 fully down
    double h = rodLen * (1 - press * 0.8);
    double baseTop = 48;
    double capY = baseTop - h;
    // The rod runs from the base top up to 4 px inside the cap's lower edge, so no gap shows under
    // the cap.
    Limb(cr, 32, baseTop, 32, capY + 4, 5, t.metal.Light(0.3), kInk);
    RoundRect(cr, 18, capY - 6, 28, 10, 4);
    Col cap = ladderMark ? Col::Hex(0x40B0FF) : Col::Hex(0xF04848);
    FillVGrad(cr, capY - 6, capY + 4, cap.Light(0.45), cap.Dark(0.2), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The base is drawn after the rod so it covers the rod's foot.
    RoundRect(cr, 12, baseTop, 40, 16, 4);
    FillVGrad(cr, baseTop, 64, t.metal.Light(0.25), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the lamp lights while the plunger is down
    Col lamp = press > 0 ? Col::Hex(0x7CFF6A) : Col::Hex(0x2C4030);
    Circle(cr, ladderMark ? 22 : 32, 56, 3.2);
    Set(cr, lamp);
    cairo_fill(cr);
    if (press > 0) Glow(cr, ladderMark ? 22 : 32, 56, 4 + 8 * press, Col(0.5, 1, 0.4, 0.7));
    if (ladderMark) {  // tiny ladder icon on the base
        Set(cr, Col(1, 1, 1, 0.9));
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 34, 51);
        cairo_line_to(cr, 34, 62);
        cairo_move_to(cr, 44, 51);
        cairo_line_to(cr, 44, 62);
        for (double y : {53.5, 57.0, 60.5}) {
            cairo_move_to(cr, 34, y);
            cairo_line_to(cr, 44, y);
        }
        cairo_stroke(cr);
    }
}

// stage runs 0..3 and indexes angle; stage 0 is the closed, flat walkway.
void Walkway(cairo_t* cr, const Theme& t, int stage) {
    // Slats hinged at their left ends tip down as the walkway opens; the rail
    // above stays so even an open walkway reads as one.
    const double angle[4] = {0, 0.12, 0.65, 1.15};
    // The rail spans -2 to 66, so adjoining walkway cells join without a gap.
    cairo_rectangle(cr, -2, 1, 68, 5);
    FillStroke(cr, t.metal, kInk, 1.8);
    for (int k = 0; k < 4; ++k) {
        // Slat k is hinged at hx = 16k + 1 and is 15 px wide. It turns about its own top-left
        // corner at y 8, and positive angles swing its free end down. At stage 3 (1.15 rad) the
        // slats hang steeply.
        double hx = k * 16 + 1;
        cairo_save(cr);
        cairo_translate(cr, hx, 8);
        cairo_rotate(cr, angle[stage]);
        RoundRect(cr, 0, 0, 15, 12, 2);
        FillVGrad(cr, 0, 12, t.barLight, t.bar, true);
        Set(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The hinge pin is drawn outside the save and restore, so it stays in place while the slat
        // turns.
        Circle(cr, hx + 1, 10, 2.4);
        FillStroke(cr, t.metal.Light(0.3), kInk, 1.2);
    }
    // chevrons painted on the rail
    Set(cr, t.glow.Alpha(0.9));
    // Four small marks on the rail, one above each slat, filled together in one call.
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, k * 16 + 6, 2.2, 5, 2.6);
    }
    cairo_fill(cr);
}

// A riveted metal block, drawn under FlameThrower and Flip.
void MetalBlock(cairo_t* cr, const Theme& t) {
    RoundRect(cr, 1.5, 1.5, 61, 61, 5);
    FillVGrad(cr, 0, 64, t.metal.Light(0.25), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        // The corner rivets sit at 8 or 56 on each axis, chosen by k % 2 and k / 2.
        double x = (k % 2) ? 56 : 8, y = (k / 2) ? 56 : 8;
        Circle(cr, x, y, 2.4);
        Set(cr, t.metalDark.Dark(0.3));
        cairo_fill(cr);
    }
}

// dir * π/2 turns clockwise on screen, so the right-firing drawing points down for 1, left for 2
// and up for 3. This order differs from Spikes' dir order. DrawTile's tiles 45..48 pass dir 0..3.
void FlameThrower(cairo_t* cr, const Theme& t, int dir) {
    // drawn firing right, turned for down (1), left (2), up (3)
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, dir * kPi / 2);
    cairo_translate(cr, -32, -32);
    MetalBlock(cr, t);
    for (int k = 0; k < 4; ++k) {  // hazard stripes
        cairo_move_to(cr, 6 + k * 11, 58);
        cairo_line_to(cr, 12 + k * 11, 58);
        cairo_line_to(cr, 18 + k * 11, 48);
        cairo_line_to(cr, 12 + k * 11, 48);
        cairo_close_path(cr);
    }
    Set(cr, Col::Hex(0xF2A020));
    cairo_fill(cr);
    // The nozzle box starts at x 40 and overhangs the right edge to 66. After rotation, the
    // overhang always pokes out on the firing side.
    RoundRect(cr, 40, 18, 26, 28, 4);
    FillVGrad(cr, 18, 46, t.metal.Light(0.4), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The mouth is at (54, 32), and its glow is centred 2 px further out along the firing
    // direction.
    Circle(cr, 54, 32, 8);
    FillRadial(cr, 54, 32, 0, 8, Col::Hex(0xFFF0A0), Col::Hex(0xE04010), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Glow(cr, 56, 32, 14, Col(1, 0.6, 0.1, 0.5));
    // a little flame icon on the body
    cairo_move_to(cr, 22, 40);
    cairo_curve_to(cr, 12, 36, 16, 26, 22, 16);
    cairo_curve_to(cr, 24, 24, 30, 26, 28, 36);
    cairo_curve_to(cr, 27, 40, 24, 41, 22, 40);
    FillStroke(cr, Col::Hex(0xFF8A20), kInk, 1.5);
    cairo_restore(cr);
}

// stage runs 0..3 (tiles 52..55). The body is mixed stage * 0.25 toward a fixed second colour.
// Once armed, the lamp changes colour and grows to radius 4 + 0.7 * stage. Its glow has radius 8 +
// 6 * stage and alpha 0.35 + 0.15 * stage, which reach 26 and 0.8 at stage 3.
void Mine(cairo_t* cr, int stage) {
    // a spiked ball on the floor; arming lights it up stage by stage
    double cx = 32, cy = 44;
    // Eight spikes, one every π/4. Each is a limb from radius 10 to 19, so the ball of radius 15
    // drawn next hides their inner ends.
    for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4;
        Limb(cr, cx + std::cos(a) * 10, cy + std::sin(a) * 10, cx + std::cos(a) * 19, cy + std::sin(a) * 19, 3,
             Col::Hex(0x8890A0), kInk);
    }
    Circle(cr, cx, cy, 15);
    Col body = Col::Hex(0x3A3F50).Mix(Col::Hex(0xC02020), stage * 0.25);
    FillRadial(cr, cx - 5, cy - 5, 1, 17, body.Light(0.5), body.Dark(0.3), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Col lamp = stage == 0 ? Col::Hex(0x60FF60) : Col::Hex(0xFF3020);
    Circle(cr, cx, cy - 4, 4 + stage * 0.7);
    FillRadial(cr, cx - 1, cy - 5, 0, 5, lamp.Light(0.7), lamp);
    if (stage > 0) Glow(cr, cx, cy - 4, 8 + stage * 6, Col(1, 0.2, 0.1, 0.35 + stage * 0.15));
    RoundRect(cr, 16, 59, 32, 5, 2);
    FillStroke(cr, Col::Hex(0x555A66), kInk, 1.5);
}

// stage runs 0..3 (tiles 57..60). The fuse length is len = 16 - 4 * stage, giving 16, 12, 8 and 4.
// The label is built as a text path on a cream plate and filled in one call.
void Tnt(cairo_t* cr, int stage) {
    Crate(cr, Col::Hex(0xD2382E), Col::Hex(0x7A1A14), Col::Hex(0x9AA0AA));
    RoundRect(cr, 10, 22, 44, 20, 3);
    FillStroke(cr, Col::Hex(0xF4E6C8), kInk, 2);
    Set(cr, Col::Hex(0x202020));
    UseFont(cr, FontFile(kFontDisplay), 16);
    TextPathCentred(cr, "TNT", 32, 32);
    cairo_fill(cr);
    // fuse on the top edge, shorter at each stage, with a spark
    double len = 16 - stage * 4;
    cairo_move_to(cr, 40, 20);
    // The fuse ends at (40 + len, 16 - 0.6 * len): (56, 6.4) at stage 0 and (44, 13.6) at stage 3.
    // sy is defined 2 above that end, and every use adds the 2 back, so the spark and its glow
    // land exactly on the fuse tip.
    cairo_curve_to(cr, 42, 14, 46, 14, 40 + len, 16 - len * 0.6);
    // Stage 0 is unlit and draws only the fuse. From stage 1 on, a spark is added whose glow
    // radius is 8 + 4 * stage, plus a wide faint glow over the crate with alpha 0.12 * stage.
    if (stage > 0) {
        Set(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        double sx = 40 + len, sy = 14 - len * 0.6;
        Glow(cr, sx, sy + 2, 8 + stage * 4, Col(1, 0.85, 0.3, 0.9));
        Set(cr, Col(1, 1, 0.8));
        Star(cr, sx, sy + 2, 2, 6 + stage, 6, stage * 15);
        cairo_fill(cr);
        Glow(cr, 32, 32, 22 + stage * 4, Col(1, 0.4, 0.1, 0.12 * stage));
    } else {
        Set(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// Ice does not depend on the theme: it is a Bar in fixed colours, with icicles hanging from the
// bar's bottom edge at y 20.
void IceBar(cairo_t* cr) {
    Col ice = Col::Hex(0xA8E8FF);
    Bar(cr, ice, ice.Light(0.6), Col::Hex(0x5CB0E0));
    for (int k = 0; k < 5; ++k) {  // icicles
        // Five icicles every 13 px from x 6, alternating in length between 8 and 15 px.
        double x = 6 + k * 13, l = 8 + (k % 2) * 7;
        cairo_move_to(cr, x - 4, 20);
        cairo_line_to(cr, x, 20 + l);
        cairo_line_to(cr, x + 4, 20);
        cairo_close_path(cr);
        FillStroke(cr, ice.Light(0.3), Col::Hex(0x3A80B0), 1.3);
    }
    Set(cr, Col(1, 1, 1, 0.9));
    cairo_move_to(cr, 8, 7);
    cairo_line_to(cr, 20, 7);
    cairo_move_to(cr, 36, 7);
    cairo_line_to(cr, 42, 7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A full cell of ice in fixed colours. The crack lines are one path stroked once, followed by two
// glints. The border is inset by 0.75 so that most of its width stays inside the cell.
void IceWall(cairo_t* cr) {
    Col ice = Col::Hex(0x8FD8F8);
    cairo_rectangle(cr, 0, 0, 64, 64);
    FillVGrad(cr, 0, 64, ice.Light(0.5), ice.Dark(0.1));
    Set(cr, Col::Hex(0x3A80B0));
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 24, 28);
    cairo_line_to(cr, 40, 14);
    cairo_line_to(cr, 64, 24);
    cairo_move_to(cr, 24, 28);
    cairo_line_to(cr, 30, 64);
    cairo_move_to(cr, 0, 48);
    cairo_line_to(cr, 28, 44);
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 46, 0);
    cairo_move_to(cr, 48, 64);
    cairo_line_to(cr, 52, 40);
    cairo_line_to(cr, 64, 44);
    cairo_stroke(cr);
    Set(cr, Col(1, 1, 1, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 6, 10);
    cairo_line_to(cr, 16, 4);
    cairo_move_to(cr, 40, 34);
    cairo_line_to(cr, 50, 28);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0.75, 0.75, 62.5, 62.5);
    Set(cr, Col::Hex(0x3A80B0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// dir is 1 or -1 (tiles 65..68 and 69..72), and phase is the frame, 0..3. Chevrons are 16 px apart
// and shift by dir * phase * 4. Phase 4 would equal phase 0 moved by one spacing, so the four
// frames loop without a jump.
void Travelator(cairo_t* cr, const Theme& t, int dir, int phase) {
    // belt along the top of the cell, chevrons moving one quarter period a frame
    RoundRect(cr, -6, 2, 76, 20, 8);
    FillVGrad(cr, 2, 22, Col::Hex(0x4A4A58), Col::Hex(0x22222C), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    // The clip keeps the chevrons on the belt face. k from -1 to 4 covers x -16 to 76, so the band
    // stays full for any shift of up to 12 either way.
    cairo_rectangle(cr, 0, 4, 64, 16);
    cairo_clip(cr);
    Set(cr, Col::Hex(0xF2C230));
    for (int k = -1; k < 5; ++k) {
        double x = k * 16 + dir * phase * 4;
        // s flips the x offsets, so the same six points make an arrow pointing right for 1 and
        // left for -1.
        double s = dir;  // chevron points the way the belt moves
        cairo_move_to(cr, x + 4 - 3 * s, 6);
        cairo_line_to(cr, x + 4 + 3 * s, 12);
        cairo_line_to(cr, x + 4 - 3 * s, 18);
        cairo_line_to(cr, x + 4, 18);
        cairo_line_to(cr, x + 4 + 6 * s, 12);
        cairo_line_to(cr, x + 4, 6);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    for (double x : {12.0, 32.0, 52.0}) {  // rollers under the belt
        Circle(cr, x, 27, 5);
        FillStroke(cr, t.metal, kInk, 1.8);
        // The spoke of each roller turns dir * phase * π/8, reaching 3π/8 at phase 3.
        double a = dir * phase * kPi / 8;
        cairo_move_to(cr, x + std::cos(a) * 4, 27 + std::sin(a) * 4);
        cairo_line_to(cr, x - std::cos(a) * 4, 27 - std::sin(a) * 4);
        Set(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// The wall rises from the bottom of the cell. h is 8, 24, 44 or 64 for stages 0..3, and y = 64 - h
// is its top.
void PopupWall(cairo_t* cr, const Theme& t, int stage) {
    // stage 0 lies flat, 1 and 2 rising, 3 up as a full wall
    double h = stage == 0 ? 8 : stage == 1 ? 24 : stage == 2 ? 44 : 64;
    double y = 64 - h;
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, 64, h);
    cairo_clip(cr);
    // Clips to the visible part, then shifts the full-cell wall down by y, so the top of the
    // pattern and the stripes stay at the visible top edge. At stage 1, y = 40, and rows 40..64
    // show the top 24 px of the wall.
    cairo_translate(cr, 0, y);
    WallFill(cr, t, 0, 0, 64, 64);
    // warning stripes across the top edge
    cairo_rectangle(cr, 0, 0, 64, 7);
    Set(cr, Col::Hex(0xF2C230));
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, k * 16, 7);
        cairo_line_to(cr, k * 16 + 7, 0);
        cairo_line_to(cr, k * 16 + 13, 0);
        cairo_line_to(cr, k * 16 + 6, 7);
        cairo_close_path(cr);
    }
    Set(cr, kInk);
    cairo_fill(cr);
    cairo_restore(cr);
    // The border is drawn after the restore, in cell coordinates, around the raised part only.
    cairo_rectangle(cr, 0.75, y + 0.75, 62.5, h - 1.5);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (stage == 0) {  // arrows: this one comes up behind you
        Set(cr, Col::Hex(0xF2C230).Alpha(0.85));
        for (double x : {16.0, 48.0}) {
            cairo_move_to(cr, x - 7, 48);
            cairo_line_to(cr, x, 38);
            cairo_line_to(cr, x + 7, 48);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }
}

void SeeSaw(cairo_t* cr, const Theme& t, int tilt) {
    // tilt -1 "/" (rising to the right), 0 flat, 1 "\"
    cairo_move_to(cr, 32, 36);
    cairo_line_to(cr, 20, 62);
    cairo_line_to(cr, 44, 62);
    cairo_close_path(cr);
    FillVGrad(cr, 36, 62, t.metal.Light(0.3), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, 34);
    // The plank turns 0.5 rad per unit of tilt about (32, 34), so -1 lifts the right end. The pin
    // drawn after the restore sits on that same pivot.
    cairo_rotate(cr, tilt * 0.5);
    RoundRect(cr, -34, -6, 68, 10, 3);
    FillVGrad(cr, -6, 4, t.barLight, t.bar, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    Circle(cr, 32, 34, 4);
    FillStroke(cr, t.metal.Light(0.4), kInk, 1.5);
}

// power scales the alpha of the glow, rings, star and pad. It is 1 when ready, then 0.15 + 0.14 *
// (stage - 1), running from 0.15 at stage 1 to 0.85 at stage 6. The beam colour is mixed halfway
// toward a second colour during every cooling stage.
void Teleporter(cairo_t* cr, const Theme& t, int stage) {
    // stage 0 ready, 1..6 cooling down (dim to bright again)
    double power = stage == 0 ? 1.0 : 0.15 + 0.14 * (stage - 1);
    Col beam = Col::Hex(0x40E0FF).Mix(Col::Hex(0xC070FF), stage == 0 ? 0 : 0.5);
    Glow(cr, 32, 34, 30, beam.Alpha(0.55 * power));
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    // The rings are drawn in a space stretched 1.3 times vertically, and the stroke happens inside
    // it, so their line width stretches too. Radii are 20, 14 and 8, getting lighter toward the
    // centre.
    cairo_scale(cr, 1, 1.3);
    for (int ring = 0; ring < 3; ++ring) {
        Circle(cr, 0, 0, 20 - ring * 6);
        Set(cr, beam.Light(0.3 * ring).Alpha(0.4 + 0.6 * power));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Set(cr, Col(1, 1, 1, 0.9 * power));
    Star(cr, 32, 30, 2, 7, 4, 45 + stage * 15);
    cairo_fill(cr);
    // pad
    cairo_save(cr);
    cairo_translate(cr, 32, 58);
    cairo_scale(cr, 1, 0.3);
    Circle(cr, 0, 0, 28);
    cairo_restore(cr);
    FillStroke(cr, t.metal, kInk, 2);
    cairo_save(cr);
    cairo_translate(cr, 32, 57);
    cairo_scale(cr, 1, 0.3);
    Circle(cr, 0, 0, 18);
    cairo_restore(cr);
    Set(cr, beam.Light(0.4).Alpha(0.4 + 0.6 * power));
    cairo_fill(cr);
}

// dir 1 (tile 90) points the arrows right and -1 (tile 91) mirrors them about x = 32, using the
// same translate-and-scale as Zipline.
void OneWay(cairo_t* cr, const Theme& t, int dir) {
    // a solid glassy panel: play fades it to alpha 0.3 while it lets the player through
    RoundRect(cr, 3, 3, 58, 58, 6);
    Col c = Col::Hex(0x50D0A0).Mix(t.glow, 0.2);
    FillVGrad(cr, 3, 61, c.Light(0.2).Alpha(0.9), c.Dark(0.35).Alpha(0.9), true);
    Set(cr, c.Dark(0.3));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    if (dir < 0) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    for (double x : {14.0, 34.0}) {
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x + 16, 32);
        cairo_line_to(cr, x, 48);
        cairo_line_to(cr, x + 6, 48 - 0.1);
        cairo_line_to(cr, x + 6, 48);
        cairo_move_to(cr, x, 16);
    }
    cairo_restore(cr);
    // Clears any path left over, so only the chevrons built next get stroked.
    cairo_new_path(cr);
    cairo_save(cr);
    if (dir < 0) {
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, -1, 1);
    }
    // Two open chevrons at x 12 and 32, each 14 px deep. They are stroked 8 wide in ink, then 5
    // wide in the panel's light colour, on the same path.
    for (double x : {12.0, 32.0}) {
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x + 14, 32);
        cairo_line_to(cr, x, 48);
    }
    Set(cr, kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    Set(cr, c.Light(0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// up true (tile 94) points the arrow up. false (tile 95) flips it with scale(1, -1) about the
// centre and uses a different disc colour.
void Flip(cairo_t* cr, const Theme& t, bool up) {
    MetalBlock(cr, t);
    Col c = up ? Col::Hex(0x60E8FF) : Col::Hex(0xFF70C0);
    Circle(cr, 32, 32, 22);
    FillRadial(cr, 32, 32, 2, 22, c.Light(0.6), c.Dark(0.25), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    if (!up) cairo_scale(cr, 1, -1);
    // a big arrow and a curved one: gravity turns over
    cairo_move_to(cr, -6, 14);
    cairo_line_to(cr, -6, -2);
    cairo_line_to(cr, -13, -2);
    cairo_line_to(cr, 0, -16);
    cairo_line_to(cr, 13, -2);
    cairo_line_to(cr, 6, -2);
    cairo_line_to(cr, 6, 14);
    cairo_close_path(cr);
    FillStroke(cr, Col(1, 1, 1), kInk, 2);
    cairo_restore(cr);
}

// The ladder stub from 30 to 52 is drawn first, then the box from y 44, which covers the stub's
// lower part.
void PushupBase(cairo_t* cr, const Theme& t) {
    LadderRails(cr, t.ladder, t.ladderDark, 30, 52);
    RoundRect(cr, 6, 44, 52, 20, 4);
    FillVGrad(cr, 44, 64, t.metal.Light(0.3), t.metalDark, true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Set(cr, Col(1, 1, 1, 0.9));
    for (double x : {20.0, 44.0}) {  // up arrows on the box
        cairo_move_to(cr, x - 6, 60);
        cairo_line_to(cr, x, 49);
        cairo_line_to(cr, x + 6, 60);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// stage runs 0..4 (tiles 102..106), and rails start at top - 4 with top = 13 * stage, so stage 4
// leaves rails from 48. Rungs start at top + 4, which at stage 0 gives 4, 20, 36 and 52, the same
// rungs as Ladder. From stage 1 on, a plate marks the cut end.
void PushupPiece(cairo_t* cr, const Theme& t, int stage) {
    // stage 0 a full piece; 1..4 folding away from the top
    double top = stage * 13;
    LadderRails(cr, t.ladder.Mix(t.metal, 0.35), t.ladderDark, top - 4, 68);
    if (stage > 0) {
        RoundRect(cr, 10, top - 3, 44, 6, 2);
        FillStroke(cr, t.metal, kInk, 1.5);
    }
}

// stage runs 0..2 (tiles 107..109). Stage 0 draws the tips first and the plate after, so only the
// tips between 47 and 52 show. Stages 1 and 2 hand over to Spikes at heights 0.3 and 0.65.
void SprungSpike(cairo_t* cr, const Theme& t, int stage) {
    // a plate with spikes lurking under it; stage 0 hidden, 1 and 2 coming up
    if (stage > 0) {
        Spikes(cr, t, 0, stage == 1 ? 0.3 : 0.65);
    } else {
        for (int k = 0; k < 4; ++k) {  // tips just showing through the slots
            double x = k * 16 + 8;
            cairo_move_to(cr, x - 4, 54);
            cairo_line_to(cr, x, 47);
            cairo_line_to(cr, x + 4, 54);
            cairo_close_path(cr);
            FillStroke(cr, Col::Hex(0xC8CCD8), kInk, 1.5);
        }
        RoundRect(cr, -2, 52, 68, 12, 2);
        FillVGrad(cr, 52, 64, t.metal.Light(0.2), t.metalDark, true);
        Set(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) {
            // Four dark slots in the plate, one under each tip, filled together.
            cairo_rectangle(cr, k * 16 + 4, 54, 8, 2);
        }
        Set(cr, kInk);
        cairo_fill(cr);
    }
}

// push_group draws the wall off-screen, then it is painted at alpha 0.72 as a single layer.
// Overlapping strokes inside the wall therefore don't build up darker than the rest, as they would
// if each shape had its own alpha.
void PassableWall(cairo_t* cr, const Theme& t) {
    // looks like a wall, but something is not quite right about it
    cairo_push_group(cr);
    Wall(cr, t);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.72);
    RoundRect(cr, 4, 4, 56, 56, 4);
    double dash[] = {5, 5};
    cairo_set_dash(cr, dash, 2, 0);
    Set(cr, Col(1, 1, 1, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The cap is drawn after the wall so it covers the wall's top 16 px.
void OpenTopWall(cairo_t* cr, const Theme& t) {
    Wall(cr, t);
    WallCap(cr, t);
}

// Three swirl layers, turned 2.1 rad apart. Inside each layer the π/2 rotations accumulate to give
// four arms, which are gathered into one path and stroked once. Each later layer has shorter arms,
// ending at 20 - 4k, and thinner lines (5 - k).
void Exit(cairo_t* cr) {
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, k * 2.1);
        for (int arm = 0; arm < 4; ++arm) {
            cairo_rotate(cr, kPi / 2);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 14, -4, 22, 8, 20 - k * 4, 22 - k * 4);
        }
        const Col cs[3] = {Col::Hex(0xFFE040), Col::Hex(0xFF8A20), Col::Hex(0x3080FF)};
        Set(cr, cs[k]);
        cairo_set_line_width(cr, 5 - k);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    Glow(cr, 32, 32, 20, Col(1, 1, 0.8, 0.9));
    UseFont(cr, FontFile(kFontDisplay), 14);
    // The label sits below the swirl. It is stroked 3 wide in ink and then filled white, so it
    // reads on any background.
    TextPathCentred(cr, "EXIT", 32, 56);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    Set(cr, Col(1, 1, 1));
    cairo_fill(cr);
}

// Draws frame 0 of DrawLedgekidFrame at 0.8 scale from (6, 4). The flag pole, flag and label are
// drawn in cell coordinates after the restore.
void StartMarker(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 6, 4);
    cairo_scale(cr, 0.8, 0.8);
    DrawLedgekidFrame(cr, 0);
    cairo_restore(cr);
    // flag
    Limb(cr, 52, 8, 52, 60, 2, Col::Hex(0xDDDDDD), kInk);
    cairo_move_to(cr, 52, 8);
    cairo_line_to(cr, 64, 13);
    cairo_line_to(cr, 52, 19);
    cairo_close_path(cr);
    FillStroke(cr, Col::Hex(0x40E060), kInk, 1.5);
    UseFont(cr, FontFile(kFontDisplay), 12);
    TextPathCentred(cr, "START", 30, 58);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    Set(cr, Col::Hex(0x70FF80));
    cairo_fill(cr);
}

void Cursor(cairo_t* cr) {
    // the editor's cell marker: bright corner brackets
    for (int k = 0; k < 4; ++k) {
        // Each bracket is built in a frame turned k * π/2 about the centre. Cairo keeps the path
        // in device space, so all four brackets survive the restore, and the two strokes below
        // draw them together.
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, k * kPi / 2);
        cairo_move_to(cr, -29, -14);
        cairo_line_to(cr, -29, -29);
        cairo_line_to(cr, -14, -29);
        cairo_restore(cr);
    }
    Set(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    Set(cr, Col(1, 1, 1));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // A faint fill over almost the whole cell, drawn after the brackets.
    cairo_rectangle(cr, 2, 2, 60, 60);
    Set(cr, Col(1, 1, 1, 0.12));
    cairo_fill(cr);
}

// Six tints. Codes 241..252 use them in pairs, one key and one door per tint.
const Col kDoorTints[6] = {Col(1.0, 0.2, 0.2), Col(1.0, 0.78, 0.2), Col(0.2, 1.0, 0.2),
                           Col(0.2, 0.73, 1.0), Col(0.25, 0.25, 1.0), Col(1.0, 0.2, 1.0)};

// Maps a tile code to its picture in the given theme. Codes with no case, and outside 241..252,
// draw nothing. HasPicture lists exactly the codes drawn here, so a new case here needs a matching
// change there.
void DrawTile(cairo_t* cr, const Theme& t, int code) {
    switch (code) {
        case 1: FloorBar(cr, t); break;
        case 2: Wall(cr, t); break;
        case 3: Ladder(cr, t); break;
        case 4: DrawSphere(cr, false); break;
        case 5: case 6: case 7: case 8: Spikes(cr, t, code - 5); break;
        case 9: BlockPair(cr, t, true); break;
        case 10: BlockPair(cr, t, false); break;
        case 11: MovableBlock(cr, t); break;
        case 12: Zipline(cr, t, true); break;
        case 13: Zipline(cr, t, false); break;
        case 14: DartThrower(cr, t, true, false); break;
        case 15: DartThrower(cr, t, false, false); break;
        case 16: Vines(cr, t); break;
        case 17: case 18: case 19: case 20: Crumble(cr, t, code - 17); break;
        case 21: SmallVine(cr, t, true); break;
        case 22: Switch(cr, t, false); break;
        case 23: Switch(cr, t, true); break;
        case 24: SmallVine(cr, t, false); break;
        // springs: 26 is fully down, then it recovers through 27 and 28
        case 25: Spring(cr, t, 40, true); break;
        case 26: Spring(cr, t, 8, true); break;
        case 27: Spring(cr, t, 18, true); break;
        case 28: Spring(cr, t, 29, true); break;
        case 29: Spring(cr, t, 24, false); break;
        case 30: Spring(cr, t, 6, false); break;
        case 31: Spring(cr, t, 10, false); break;
        case 32: Spring(cr, t, 17, false); break;
        // plungers: the highest stage is the deepest press
        case 33: Plunger(cr, t, 36, 0); break;
        case 34: Plunger(cr, t, 36, 0.33); break;
        case 35: Plunger(cr, t, 36, 0.66); break;
        case 36: Plunger(cr, t, 36, 1); break;
        case 37: Plunger(cr, t, 20, 0); break;
        case 38: Plunger(cr, t, 20, 0.33); break;
        case 39: Plunger(cr, t, 20, 0.66); break;
        case 40: Plunger(cr, t, 20, 1); break;
        case 41: case 42: case 43: case 44: Walkway(cr, t, code - 41); break;
        case 45: FlameThrower(cr, t, 0); break;
        case 46: FlameThrower(cr, t, 1); break;
        case 47: FlameThrower(cr, t, 2); break;
        case 48: FlameThrower(cr, t, 3); break;
        case 49: DrawKey(cr, Col(0.78, 0.78, 0.78)); break;
        case 50: DrawDoor(cr, Col(0.78, 0.78, 0.78)); break;
        case 51: DrawDropBlock(cr); break;
        case 52: case 53: case 54: case 55: Mine(cr, code - 52); break;
        case 56: PassableWall(cr, t); break;
        case 57: case 58: case 59: case 60: Tnt(cr, code - 57); break;
        case 61: IceBar(cr); break;
        case 62: IceWall(cr); break;
        case 63: DrawSphere(cr, true); break;
        case 64: OpenTopWall(cr, t); break;
        case 65: case 66: case 67: case 68: Travelator(cr, t, 1, code - 65); break;
        case 69: case 70: case 71: case 72: Travelator(cr, t, -1, code - 69); break;
        case 73: case 74: case 75: case 76: PopupWall(cr, t, code - 73); break;
        case 77: DrawJetpack(cr); break;
        case 78: SeeSaw(cr, t, -1); break;
        case 79: SeeSaw(cr, t, 0); break;
        case 80: SeeSaw(cr, t, 1); break;
        // Seven stages, 0..6, covering the ready state and six cooling steps.
        case 82: case 83: case 84: case 85: case 86: case 87: case 88: Teleporter(cr, t, code - 82); break;
        case 90: OneWay(cr, t, 1); break;
        case 91: OneWay(cr, t, -1); break;
        case 92: DrawBat(cr, 0.3); break;
        case 93: DrawJack(cr, 0, 0); break;
        case 94: Flip(cr, t, true); break;
        case 95: Flip(cr, t, false); break;
        case 97: Plunger(cr, t, 30, 0, true); break;
        case 98: Plunger(cr, t, 30, 0.33, true); break;
        case 99: Plunger(cr, t, 30, 0.66, true); break;
        case 100: Plunger(cr, t, 30, 1, true); break;
        case 101: PushupBase(cr, t); break;
        case 102: case 103: case 104: case 105: case 106: PushupPiece(cr, t, code - 102); break;
        case 107: case 108: case 109: SprungSpike(cr, t, code - 107); break;
        case 239: DartThrower(cr, t, true, true); break;
        case 240: DartThrower(cr, t, false, true); break;
        case 254: Exit(cr); break;
        case 255: StartMarker(cr); break;
        case 256: Cursor(cr); break;
        default:
            // Keys and doors alternate: even offsets from 241 are keys and odd offsets are doors,
            // with each pair sharing a tint. For example, 245 gives offset 4, tint 2 and a key,
            // and 246 gives offset 5, tint 2 and a door.
            if (code >= 241 && code <= 252) {
                const Col& c = kDoorTints[(code - 241) / 2];
                if ((code - 241) % 2 == 0)
                    DrawKey(cr, c);
                else
                    DrawDoor(cr, c);
            }
            break;
    }
}

// Returns true for exactly the codes DrawTile draws: 1..80, 82..88, 90..95, 97..109, 239..252 and
// 254..256. MakeTiles skips every other cell and gives it no label.
bool HasPicture(int code) {
    if (code >= 1 && code <= 80) return code != 81;
    if (code >= 82 && code <= 95) return code != 89;
    if (code >= 97 && code <= 109) return true;
    if (code == 239 || code == 240) return true;
    if (code >= 241 && code <= 252) return true;
    return code >= 254 && code <= 256;
}

}  // namespace

// Shared pictures -------------------------------------------------------------------

void DrawSphere(cairo_t* cr, bool mustCollect) {
    // mustCollect (tile 63) changes the colour and adds a ring and a star to the plain sphere
    // (tile 4). This function and the ones below sit outside the anonymous namespace, so other
    // files can call them.
    Col c = mustCollect ? Col::Hex(0xFFC020) : Col::Hex(0x30C8FF);
    Glow(cr, 32, 32, 28, c.Alpha(0.45));
    Circle(cr, 32, 32, 16);
    FillRadial(cr, 27, 26, 1, 19, c.Light(0.75), c.Dark(0.35), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A highlight ellipse in the upper left, built under the rotation and scale and filled after
    // the restore.
    cairo_save(cr);
    cairo_translate(cr, 26, 25);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 0.55);
    Circle(cr, 0, 0, 6);
    cairo_restore(cr);
    Set(cr, Col(1, 1, 1, 0.85));
    cairo_fill(cr);
    if (mustCollect) {  // a ring and a star: this one is required
        // The ring is a circle squashed to 0.32 height and tilted -0.35 rad. It is stroked 5 wide
        // in ink, then 2.5 wide in a fixed colour.
        cairo_save(cr);
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 1, 0.32);
        Circle(cr, 0, 0, 25);
        cairo_restore(cr);
        Set(cr, kInk);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        Set(cr, Col::Hex(0xFF5A3A));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        Star(cr, 32, 34, 3.5, 8, 5);
        FillStroke(cr, Col(1, 1, 1), kInk, 1.2);
    }
}

// Keys and doors are outlined in neutral black: the game tints them, so any
// colour of their own would show through the tint.
const Col kGreyInk(0.1, 0.1, 0.1);

void DrawKey(cairo_t* cr, const Col& tint) {
    // The local kInk takes the place of the file-level one, so every outline in this function uses
    // kGreyInk. The key is built in a space turned -0.5 rad about the centre.
    const Col& kInk = kGreyInk;
    Col c = tint, d = tint.Dark(0.45);
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, -0.5);
    // bow, shank and bit
    Circle(cr, -12, 0, 12);
    Circle(cr, -12, 0, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillRadial(cr, -15, -4, 1, 14, c.Light(0.6), c.Dark(0.1), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The shank and bit form one outline. The shank runs from x -1 to 24 between y -4 and 4, with
    // two teeth hanging below at x 19..24 and 10..14.
    cairo_move_to(cr, -1, -4);
    cairo_line_to(cr, 24, -4);
    cairo_line_to(cr, 24, 12);
    cairo_line_to(cr, 19, 12);
    cairo_line_to(cr, 19, 4);
    cairo_line_to(cr, 14, 4);
    cairo_line_to(cr, 14, 9);
    cairo_line_to(cr, 10, 9);
    cairo_line_to(cr, 10, 4);
    cairo_line_to(cr, -1, 4);
    cairo_close_path(cr);
    FillVGrad(cr, -4, 12, c.Light(0.5), c.Dark(0.1), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Set(cr, d);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
    // A sparkle at (20, 24), placed in cell coordinates after the restore.
    Glow(cr, 20, 24, 6, Col(1, 1, 1, 0.9));
}

// Uses the same kGreyInk substitution as DrawKey. Drawing order: the body, an inner panel, two
// bands, the keyhole plate, then the keyhole.
void DrawDoor(cairo_t* cr, const Col& tint) {
    const Col& kInk = kGreyInk;
    Col c = tint;
    RoundRect(cr, 3, 3, 58, 58, 5);
    FillVGrad(cr, 3, 61, c.Light(0.35), c.Dark(0.15), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundRect(cr, 9, 9, 46, 46, 3);
    Set(cr, c.Dark(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The bands at y 15 and 49 span the full door width, with light rivets at x 9 and 55 on each
    // band.
    for (double y : {15.0, 49.0}) {  // bands and rivets
        cairo_rectangle(cr, 3, y - 3, 58, 6);
        FillStroke(cr, c.Dark(0.2), kInk, 1.2);
        for (double x : {9.0, 55.0}) {
            Circle(cr, x, y, 1.8);
            Set(cr, c.Light(0.7));
            cairo_fill(cr);
        }
    }
    // keyhole plate
    Circle(cr, 32, 32, 11);
    FillRadial(cr, 29, 29, 1, 12, c.Light(0.7), c.Dark(0.05), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The keyhole is a circle plus a tapered slot, built as one path and filled once.
    Circle(cr, 32, 29, 3.5);
    cairo_move_to(cr, 29.5, 30);
    cairo_line_to(cr, 28, 39);
    cairo_line_to(cr, 36, 39);
    cairo_line_to(cr, 34.5, 30);
    cairo_close_path(cr);
    Set(cr, kInk);
    cairo_fill(cr);
}

// Uses fixed colours, independent of the theme. Two tanks at x 18 and 36, each with a nozzle, a
// flame and a strap band, then a centre frame between them and two highlight strips.
void DrawJetpack(cairo_t* cr) {
    Col body = Col::Hex(0xC8CED8), red = Col::Hex(0xE8403A);
    for (double x : {18.0, 36.0}) {
        RoundRect(cr, x, 12, 12, 34, 6);
        FillVGrad(cr, 12, 46, body.Light(0.5), body.Dark(0.3), true);
        Set(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 1, 46);
        cairo_line_to(cr, x + 11, 46);
        cairo_line_to(cr, x + 9, 52);
        cairo_line_to(cr, x + 3, 52);
        cairo_close_path(cr);
        FillStroke(cr, Col::Hex(0x555A66), kInk, 2);
        cairo_move_to(cr, x + 3, 53);
        cairo_curve_to(cr, x + 2, 58, x + 5, 61, x + 6, 63);
        cairo_curve_to(cr, x + 7, 61, x + 10, 58, x + 9, 53);
        cairo_close_path(cr);
        FillVGrad(cr, 53, 63, Col::Hex(0xFFF0A0), Col::Hex(0xFF6A10, 0.6));
        RoundRect(cr, x, 14, 12, 7, 3);
        FillStroke(cr, red, kInk, 1.5);
    }
    RoundRect(cr, 28, 20, 10, 20, 2);
    FillStroke(cr, Col::Hex(0x6A707C), kInk, 2);
    Set(cr, Col(1, 1, 1, 0.8));
    cairo_rectangle(cr, 21, 24, 2.5, 14);
    cairo_rectangle(cr, 39, 24, 2.5, 14);
    cairo_fill(cr);
}

void DrawDropBlock(cairo_t* cr) {
    // a heavy iron weight with a grumpy face and teeth underneath
    Col c = Col::Hex(0x6A7282);
    // The teeth are drawn first, spanning y 54 to 63, so the body from 2 to 56 covers their tops.
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, 4 + k * 12, 54);
        cairo_line_to(cr, 10 + k * 12, 63);
        cairo_line_to(cr, 16 + k * 12, 54);
        cairo_close_path(cr);
    }
    FillStroke(cr, Col::Hex(0xD8DCE4), kInk, 1.8);
    RoundRect(cr, 2, 2, 60, 54, 6);
    FillVGrad(cr, 2, 56, c.Light(0.35), c.Dark(0.35), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        Circle(cr, (k % 2) ? 54 : 10, (k / 2) ? 48 : 10, 2.5);
        Set(cr, c.Dark(0.5));
        cairo_fill(cr);
    }
    for (int s : {-1, 1}) {  // eyes under angry brows
        Circle(cr, 32 + s * 11, 28, 6);
        FillStroke(cr, Col(1, 1, 1), kInk, 2);
        Circle(cr, 32 + s * 10, 30, 2.8);
        Set(cr, kInk);
        cairo_fill(cr);
        // The brows slant from near the centre at y 20 up to y 15 at the outer end.
        cairo_move_to(cr, 32 + s * 4, 20);
        cairo_line_to(cr, 32 + s * 18, 15);
        Set(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 22, 46);
    cairo_line_to(cr, 42, 46);
    Set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// wing 0..1 maps to lift -1..1. Tile 92 passes 0.3, so lift = -0.4 and the wing tips, at y 26 - 16
// * lift, come to 32.4. Each wing is mirrored through s.
void DrawBat(cairo_t* cr, double wing) {
    Col body = Col::Hex(0x5A3A7A), membrane = Col::Hex(0x8A5AB8);
    double lift = (wing - 0.5) * 2;  // -1 wings down, 1 wings up
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 32 + s * 6, 30);
        cairo_curve_to(cr, 32 + s * 16, 30 - lift * 14, 32 + s * 24, 24 - lift * 18, 32 + s * 30, 26 - lift * 16);
        cairo_line_to(cr, 32 + s * 26, 34 - lift * 8);
        cairo_line_to(cr, 32 + s * 20, 32 - lift * 6);
        cairo_line_to(cr, 32 + s * 15, 38 - lift * 4);
        cairo_line_to(cr, 32 + s * 10, 35);
        cairo_close_path(cr);
        FillStroke(cr, membrane, kInk, 2);
    }
    cairo_save(cr);
    cairo_translate(cr, 32, 34);
    cairo_scale(cr, 1, 1.15);
    Circle(cr, 0, 0, 10);
    cairo_restore(cr);
    FillRadial(cr, 29, 30, 1, 13, body.Light(0.35), body.Dark(0.3), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {  // ears
        cairo_move_to(cr, 32 + s * 3, 25);
        cairo_line_to(cr, 32 + s * 8, 17);
        cairo_line_to(cr, 32 + s * 9, 27);
        cairo_close_path(cr);
        FillStroke(cr, body, kInk, 1.8);
    }
    // eyes look right: the way it flies
    for (int s : {-1, 1}) {
        Circle(cr, 34 + s * 4, 32, 3);
        Set(cr, Col::Hex(0xFFE040));
        cairo_fill(cr);
        Circle(cr, 35 + s * 4, 32, 1.3);
        Set(cr, kInk);
        cairo_fill(cr);
    }
    // A small white tooth under the body, filled without an outline.
    cairo_move_to(cr, 31, 39);
    cairo_line_to(cr, 32.5, 42);
    cairo_line_to(cr, 34, 39);
    Set(cr, Col(1, 1, 1));
    cairo_fill(cr);
}

// squash shortens the coil to 14 * (1 - 0.6 * squash) and makes the body shorter and wider. lift
// raises the coil's foot by 0.2 * lift. Tile 93 passes 0 and 0: coil 14, bodyY 48, and a body 30
// tall and 34 wide from y 18 to 48, with eyes at 48 - 18.6 = 29.4.
void DrawJack(cairo_t* cr, double squash, double lift) {
    // a spring-legged box creature that hops toward the player
    double y = 40 - lift;
    double coil = 14 * (1 - squash * 0.6);
    cairo_move_to(cr, 26, 62 - lift * 0.2);
    for (int k = 0; k < 4; ++k) {
        // Four zigzag points alternating between x 38 and 26, each a quarter of the coil higher.
        // The last point lands on bodyY, where the body rests.
        cairo_line_to(cr, k % 2 ? 26 : 38, 62 - lift * 0.2 - coil * (k + 1) / 4);
    }
    Set(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    Set(cr, Col::Hex(0xC8CCD8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    double bodyY = 62 - lift * 0.2 - coil;
    double h = 30 * (1 + squash * -0.15), w = 34 * (1 + squash * 0.12);
    RoundRect(cr, 32 - w / 2, bodyY - h, w, h, 8);
    Col c = Col::Hex(0x3CB050);
    FillVGrad(cr, bodyY - h, bodyY, c.Light(0.4), c.Dark(0.25), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    double ey = bodyY - h * 0.62;
    for (int s : {-1, 1}) {
        Circle(cr, 33 + s * 7, ey, 5);
        FillStroke(cr, Col(1, 1, 1), kInk, 1.5);
        Circle(cr, 35 + s * 7, ey + 1, 2.2);
        Set(cr, kInk);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 24, bodyY - h * 0.28);
    cairo_curve_to(cr, 30, bodyY - h * 0.12, 38, bodyY - h * 0.12, 44, bodyY - h * 0.3);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // a little propeller cap
    Limb(cr, 32, bodyY - h, 32, bodyY - h - 5, 2, Col::Hex(0x888888), kInk);
    cairo_save(cr);
    cairo_translate(cr, 32, bodyY - h - 6);
    cairo_scale(cr, 1, 0.35);
    Circle(cr, 0, 0, 9);
    cairo_restore(cr);
    FillStroke(cr, Col::Hex(0xF04848), kInk, 1.5);
    (void)y;
}

// The seed is a constant. Nine rotated quadrilaterals, each of size 5 to 10 and lightened by up to
// 0.3, are scattered within x 12..52 and y 14..52.
void DrawRubble(cairo_t* cr) {
    Rng r(9);
    for (int k = 0; k < 9; ++k) {
        double x = r.Range(12, 52), y = r.Range(14, 52), s = r.Range(5, 10);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.Range(0, 3));
        cairo_move_to(cr, -s, -s * 0.5);
        cairo_line_to(cr, s * 0.3, -s);
        cairo_line_to(cr, s, s * 0.2);
        cairo_line_to(cr, -s * 0.2, s);
        cairo_close_path(cr);
        cairo_restore(cr);
        Col c = Col(0.75, 0.72, 0.68).Light(r.Range(0, 0.3));
        FillStroke(cr, c, kInk, 1.5);
    }
}

// Runs once per theme and saves a separate sheet for each. Cell frame always holds tile code frame
// + 1, and cells for codes without a picture are never drawn into.
void MakeTiles(Out& out) {
    for (int set = 0; set < 3; ++set) {
        Sheet sheet(64, 64, 16, 16);
        for (int frame = 0; frame < 256; ++frame) {
            int code = frame + 1;
            if (!HasPicture(code)) continue;
            sheet.Draw(frame, [&](cairo_t* cr) { DrawTile(cr, kThemes[set], code); });
        }
        char name[32];
        // Builds the names bg_1-1.png, bg_2-1.png and bg_3-1.png from the set number.
        std::snprintf(name, sizeof name, "bg_%d-1.png", set + 1);
        Save(out, sheet, out.game, name, 256, [](int f) {
            int code = f + 1;
            // Frames with a picture up to code 255 get the label "c" plus their code, such as
            // "c17". Frame 255 (code 256, the cursor) and frames without a picture get an empty
            // string.
            return HasPicture(code) && code <= 255 ? "c" + std::to_string(code) : std::string();
        });
    }
}

}  // namespace hv::gen
