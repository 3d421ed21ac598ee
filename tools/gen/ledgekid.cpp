// Ledgekid: 256 cells of 64 x 64, facing right (the game mirrors for left).
// Each frame is a pose of a small jointed figure: a kid in an orange hoodie
// with a teal cap that carries a little weather vane. Feet rest on the bottom
// edge of the cell, which is the top of the floor tile below.
#include "parts.h"

namespace hv::gen {
namespace {

const Col kInk(0.12, 0.09, 0.16);
const Col kSkin = Col::Hex(0xFFD2A8);
const Col kHood = Col::Hex(0xFF8A2A);
const Col kPants = Col::Hex(0x3A6AD0);
const Col kCap = Col::Hex(0x22B8A8);
const Col kShoe = Col::Hex(0xE8403A);

// Angles are in degrees from straight down; positive swings forward (right).
struct Limb2 {
    double upper = 0, lower = 0;  // lower is relative to upper
};

struct Pose {
    double hipX = 32, hipY = 44;
    double lean = 0;      // torso, degrees, positive leans forward
    double face = 1;      // 1 right profile, 0 front, -1 left, 2 from behind
    Limb2 armB, armF, legB, legF;
    int mood = 0;         // 0 plain, 1 knocked out, 2 happy, 3 straining, 4 surprised
    double squashY = 1;   // flattened when crushed
    bool soot = false;
    double headTilt = 0;
};

struct P2 {
    double x, y;
};

P2 Along(P2 p, double deg, double len) {
    double a = deg * kPi / 180;
    return {p.x + std::sin(a) * len, p.y + std::cos(a) * len};
}

Col Shade(const Col& c, bool back, bool soot) {
    Col r = back ? c.Dark(0.25) : c;
    return soot ? r.Mix(Col(0.2, 0.18, 0.2), 0.65) : r;
}

void DrawLimb(cairo_t* cr, P2 root, const Limb2& l, double len1, double len2, double w, const Col& c,
              const Col& end, double endR, bool shoe, double facing) {
    P2 mid = Along(root, l.upper, len1);
    P2 tip = Along(mid, l.upper + l.lower, len2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, root.x, root.y);
    cairo_line_to(cr, mid.x, mid.y);
    cairo_line_to(cr, tip.x, tip.y);
    Set(cr, kInk);
    cairo_set_line_width(cr, w + 3);
    cairo_stroke_preserve(cr);
    Set(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    if (shoe) {
        // a shoe pointing the way the figure faces, along the foot
        double dir = l.upper + l.lower + 90 * (facing >= 0 ? 1.0 : -1.0);
        if (std::fabs(facing) < 0.3 || facing > 1.5) dir = l.upper + l.lower;
        P2 toe = Along(tip, dir, std::fabs(facing) < 0.3 || facing > 1.5 ? 2.0 : 5.0);
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, toe.x, toe.y);
        Set(cr, kInk);
        cairo_set_line_width(cr, 8.5);
        cairo_stroke_preserve(cr);
        Set(cr, end);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
    } else {
        Circle(cr, tip.x, tip.y, endR);
        FillStroke(cr, end, kInk, 1.5);
    }
}

void DrawHead(cairo_t* cr, P2 c, const Pose& p, const Col& skin) {
    double f = p.face;
    bool back = f > 1.5;
    double fx = back ? 0 : f;  // how far the features sit toward the right
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, p.headTilt * kPi / 180);
    // head
    Circle(cr, 0, 0, 11.5);
    FillRadial(cr, -3 + fx * 2, -4, 1, 13, skin.Light(0.3), skin.Dark(0.08), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // cap: a dome over the top with a brim toward the face
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 11.5, kPi * 1.04, kPi * 1.96);
    cairo_close_path(cr);
    Col cap = p.soot ? kCap.Mix(Col(0.2, 0.2, 0.2), 0.6) : kCap;
    FillVGrad(cr, -12, 0, cap.Light(0.35), cap.Dark(0.1), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (!back) {
        double bw = 7 + 5 * std::fabs(fx);
        cairo_move_to(cr, fx * 6 - bw * 0.5 + fx * 5, -1.5);
        cairo_line_to(cr, fx * 6 + bw * 0.5 + fx * 5 + 2 * fx, -1.5);
        Set(cr, kInk);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke_preserve(cr);
        Set(cr, cap.Dark(0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        // from behind: hair under the cap
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 10.3, 0.05 * kPi, 0.95 * kPi);
        cairo_close_path(cr);
        Set(cr, Col::Hex(0x7A4A2A));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 11.5, 0, kPi);
        Set(cr, kInk);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // the vane on top of the cap
    cairo_move_to(cr, 0, -11);
    cairo_line_to(cr, 0, -19);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    double vd = back ? 1 : (fx >= 0 ? 1.0 : -1.0);
    double vs = back ? 0.4 : std::max(0.35, std::fabs(fx));
    cairo_move_to(cr, -5 * vs * vd, -19);
    cairo_line_to(cr, 7 * vs * vd, -19);
    cairo_line_to(cr, 3 * vs * vd, -22.5);
    cairo_move_to(cr, 7 * vs * vd, -19);
    cairo_line_to(cr, 3 * vs * vd, -15.5);
    cairo_set_line_width(cr, 2);
    Set(cr, kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, -5 * vs * vd, -21.5);
    cairo_line_to(cr, -5 * vs * vd, -16.5);
    cairo_stroke(cr);
    Circle(cr, 0, -19, 1.6);
    Set(cr, Col::Hex(0xFFD040));
    cairo_fill(cr);
    if (!back) {
        // eyes: two tall ovals, shifted and narrowed toward the facing side
        double ex = fx * 5.5, gap = 4.2 - std::fabs(fx) * 1.0;
        for (int s : {-1, 1}) {
            double x = ex + s * gap, y = 3;
            if (p.mood == 1) {  // knocked out: crosses
                cairo_move_to(cr, x - 2.2, y - 2.2);
                cairo_line_to(cr, x + 2.2, y + 2.2);
                cairo_move_to(cr, x + 2.2, y - 2.2);
                cairo_line_to(cr, x - 2.2, y + 2.2);
                Set(cr, kInk);
                cairo_set_line_width(cr, 1.8);
                cairo_stroke(cr);
                continue;
            }
            if (p.mood == 2) {  // happy: closed arcs
                cairo_new_path(cr);
                cairo_arc(cr, x, y + 1, 2.3, kPi * 1.1, kPi * 1.9);
                Set(cr, kInk);
                cairo_set_line_width(cr, 1.8);
                cairo_stroke(cr);
                continue;
            }
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 0.8, p.mood == 3 ? 0.7 : 1.1);
            Circle(cr, 0, 0, 2.6);
            cairo_restore(cr);
            Set(cr, Col(1, 1, 1));
            cairo_fill_preserve(cr);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            Circle(cr, x + fx * 0.9, y + 0.3, 1.4);
            Set(cr, kInk);
            cairo_fill(cr);
        }
        // mouth
        double mx = fx * 5;
        if (p.mood == 2) {
            cairo_new_path(cr);
            cairo_arc(cr, mx, 7.5, 2.8, 0.1, kPi - 0.1);
            cairo_close_path(cr);
            FillStroke(cr, Col::Hex(0xC83040), kInk, 1.2);
        } else if (p.mood == 3 || p.mood == 4) {
            Circle(cr, mx, 8.5, p.mood == 4 ? 1.8 : 1.2);
            Set(cr, kInk);
            cairo_fill(cr);
        } else if (p.mood == 1) {
            cairo_move_to(cr, mx - 2.5, 9);
            cairo_curve_to(cr, mx - 1, 7.5, mx + 1, 10.5, mx + 2.5, 9);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        } else {
            cairo_new_path(cr);
            cairo_arc(cr, mx, 7, 2.2, 0.3, kPi - 0.3);
            Set(cr, kInk);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        }
        // cheek
        Circle(cr, fx * 2 + (fx >= 0 ? -3.5 : 3.5) * (1 - std::fabs(fx) * 0.3), 7, 1.8);
        Set(cr, Col(1, 0.45, 0.45, 0.45));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawPose(cairo_t* cr, const Pose& p) {
    cairo_save(cr);
    // the figure is built 64 px tall; shrink it about the feet so the vane fits
    cairo_translate(cr, 32, 63);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -32, -63);
    if (p.squashY != 1) {
        cairo_translate(cr, 32, 63);
        cairo_scale(cr, 1 + (1 - p.squashY) * 0.6, p.squashY);
        cairo_translate(cr, -32, -63);
    }
    P2 hip{p.hipX, p.hipY};
    P2 neck = Along(hip, 180 - p.lean, 15);     // torso goes up from the hip
    P2 shoulder = Along(hip, 180 - p.lean, 12);
    P2 head = Along(hip, 180 - p.lean, 26);
    bool back = p.face > 1.5;
    bool front = std::fabs(p.face) < 0.3;
    double side = back ? 0 : p.face;
    Col hood = Shade(kHood, false, p.soot), pants = Shade(kPants, false, p.soot);
    Col skin = p.soot ? kSkin.Mix(Col(0.25, 0.22, 0.22), 0.7) : kSkin;
    // limbs away from the viewer first (for a front or back view, both sides show)
    double shoulderSpread = (front || back) ? 7.0 : 2.5 * (1 - std::fabs(side));
    double hipSpread = (front || back) ? 4.5 : 1.5;
    P2 shB{shoulder.x - shoulderSpread * (side >= 0 ? 1.0 : -1.0), shoulder.y};
    P2 shF{shoulder.x + shoulderSpread * (side >= 0 ? 1.0 : -1.0), shoulder.y};
    P2 hpB{hip.x - hipSpread, hip.y};
    P2 hpF{hip.x + hipSpread, hip.y};
    if (front || back) {
        shB = {shoulder.x - 7, shoulder.y};
        shF = {shoulder.x + 7, shoulder.y};
    }
    // a raised arm stretches, so hands overhead clear the big head
    double stretchB = std::fabs(p.armB.upper) > 120 ? 1.3 : 1.0;
    double stretchF = std::fabs(p.armF.upper) > 120 ? 1.3 : 1.0;
    double armF1 = 9.5 * stretchF, armF2 = 9 * stretchF;
    DrawLimb(cr, shB, p.armB, 9.5 * stretchB, 9 * stretchB, 6.5, Shade(kHood, true, p.soot), skin.Dark(0.1), 3.2, false, side);
    DrawLimb(cr, hpB, p.legB, 9.5, 9, 8, Shade(kPants, true, p.soot), Shade(kShoe, true, p.soot), 0, true, side);
    if (front || back) DrawLimb(cr, hpF, p.legF, 9.5, 9, 8, pants, Shade(kShoe, false, p.soot), 0, true, side);
    // torso: a rounded hoodie
    cairo_save(cr);
    cairo_translate(cr, (hip.x + neck.x) / 2, (hip.y + neck.y) / 2);
    cairo_rotate(cr, p.lean * kPi / 180);
    double tw = (front || back) ? 22.0 : 18.0;
    RoundRect(cr, -tw / 2, -9, tw, 19, 6.5);
    FillVGrad(cr, -9, 10, hood.Light(0.25), hood.Dark(0.12), true);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (!back) {  // pocket and zip
        cairo_move_to(cr, side * 4, -7);
        cairo_line_to(cr, side * 4, 8);
        Set(cr, hood.Dark(0.35));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        RoundRect(cr, side * 3 - 6, 2, 12, 5, 2);
        Set(cr, hood.Dark(0.2));
        cairo_fill(cr);
    } else {  // the hood lies on the back
        cairo_new_path(cr);
        cairo_arc(cr, 0, -6, 6.5, 0, kPi);
        Set(cr, hood.Dark(0.2));
        cairo_fill(cr);
    }
    // belt line
    cairo_rectangle(cr, -tw / 2 + 1, 6.5, tw - 2, 3.5);
    Set(cr, pants);
    cairo_fill(cr);
    cairo_restore(cr);
    if (!(front || back)) DrawLimb(cr, hpF, p.legF, 9.5, 9, 8, pants, Shade(kShoe, false, p.soot), 0, true, side);
    DrawHead(cr, head, p, skin);
    DrawLimb(cr, shF, p.armF, armF1, armF2, 6.5, hood, skin, 3.2, false, side);
    cairo_restore(cr);
}

Pose Stand() {
    Pose p;
    p.armB = {-12, 8};
    p.armF = {12, 10};
    p.legB = {-6, 3};
    p.legF = {6, -3};
    return p;
}

Pose Walk(int k) {
    // four frames of a stride; k 0..3
    const double swing[4] = {28, 10, -24, -8};
    Pose p = Stand();
    double s = swing[k];
    p.legF = {s, s < 0 ? 30.0 : 2.0};
    p.legB = {-s, -s < 0 ? 30.0 : 2.0};
    p.armF = {-s * 1.1, 20};
    p.armB = {s * 1.1, 20};
    p.hipY = 44 - (k % 2 ? 1.5 : 0);
    if (s > 0) p.hipY += 2.0;
    p.lean = 6;
    return p;
}

Pose Climb(int k) {
    // seen from behind, reaching up hand over hand (left arm is B, right is F)
    Pose p;
    p.face = 2;
    bool left = k % 2 == 0;
    p.armB = left ? Limb2{-165, -5} : Limb2{-115, -45};
    p.armF = left ? Limb2{115, 45} : Limb2{165, 5};
    p.legB = left ? Limb2{-8, -4} : Limb2{-30, 55};
    p.legF = left ? Limb2{30, -55} : Limb2{8, 4};
    p.hipY = 44 + (left ? 0.0 : -2.0);
    if (k == 2) {  // both hands up: also the zipline hold
        p.armB = {-162, -6};
        p.armF = {162, 6};
        p.legB = {-6, 2};
        p.legF = {6, -2};
    }
    return p;
}

Pose Push(int k) {
    Pose p;
    p.lean = 28;
    p.hipX = 28;
    p.hipY = 45;
    p.armF = {-92, 6};
    p.armB = {-84, 12};
    const double sw[4] = {-30, -14, 0, -20};
    double s = sw[k];
    p.legF = {14 + s * 0.3, -4};
    p.legB = {-36 - s * 0.4, 8};
    if (k % 2) std::swap(p.legF.upper, p.legB.upper);
    p.mood = 3;
    return p;
}

Pose Pull(int k) {
    // walking right, leaning into the stride, hands behind gripping the block
    Pose p;
    p.lean = 22;
    p.hipX = 34;
    p.armF = {-60, -45};
    p.armB = {-70, -40};
    const double sw[4] = {24, 8, -18, -4};
    double s = sw[k];
    p.legF = {s, s < 0 ? 28.0 : 0.0};
    p.legB = {-s - 10, 10};
    p.mood = 3;
    p.headTilt = -8;
    return p;
}

Pose HangVine() {
    Pose p;
    p.hipY = 40;
    p.armF = {170, 0};
    p.armB = {-20, 15};
    p.legF = {10, 10};
    p.legB = {-4, 20};
    p.lean = -6;
    p.face = 0.6;
    return p;
}

Pose Turn(double face) {
    Pose p = Stand();
    p.face = face;
    if (std::fabs(face) < 0.3) {
        p.armB = {-18, -6};
        p.armF = {18, 6};
        p.legB = {-5, 0};
        p.legF = {5, 0};
    }
    return p;
}

Pose HangGrip(double face, int k) {
    // hanging from a grip above the cell, hands at the top edge
    Pose p;
    p.face = face;
    p.hipY = 40;
    p.armB = {178, 0};
    p.armF = {148, 22};  // reaching ahead of the face, so the face shows
    p.legB = {-8, 30};
    p.legF = {6, 22};
    if (k > 0) {  // hand over hand along the grip
        bool a = k % 2;
        p.armF = a ? Limb2{128, 38} : Limb2{150, 20};
        p.armB = a ? Limb2{178, 0} : Limb2{160, 12};
        double s = (k - 2) * 12;
        p.legF = {s, 14};
        p.legB = {-s, 10};
        p.hipX = 32 + (k - 2) * 1.5;
    }
    if (std::fabs(face) < 0.3) {
        p.armB = {-160, -5};
        p.armF = {160, 5};
    }
    return p;
}

Pose Jump(int frame) {
    Pose p = Stand();
    p.mood = 4;
    if (frame == 48) {  // springing off: stretched up
        p.face = 0;
        p.armB = {-155, -10};
        p.armF = {155, 10};
        p.legB = {-4, 0};
        p.legF = {4, 0};
        p.hipY = 42;
        p.mood = 2;
    } else if (frame <= 51) {  // rising with knees tucked
        double t = (frame - 49) / 2.0;
        p.hipY = 40 - t * 2;
        p.lean = 10;
        p.armF = {140, 20};
        p.armB = {120, 30};
        p.legF = {70, -100};
        p.legB = {40, -80};
    } else if (frame <= 55) {  // across, arms up: also the spring rise
        double t = (frame - 52) / 3.0;
        p.hipY = 40;
        p.lean = 8;
        p.armF = {160 - t * 20, 10};
        p.armB = {-160 + t * 10, -10};
        p.legF = {30 - t * 10, -30};
        p.legB = {-10, -20 + t * 10};
    } else if (frame <= 59) {  // coming down, legs reaching for the ground
        double t = (frame - 56) / 3.0;
        p.hipY = 40 + t * 3;
        p.lean = 4;
        p.armF = {110 - t * 30, 30};
        p.armB = {-100 + t * 20, -20};
        p.legF = {20 - t * 10, -10 + t * 5};
        p.legB = {-12, 15};
        p.mood = 0;
    } else {  // landing crouch
        p.hipY = 49;
        p.lean = 14;
        p.armF = {50, 30};
        p.armB = {30, 40};
        p.legF = {60, -100};
        p.legB = {40, -90};
        p.mood = 0;
    }
    return p;
}

Pose Cheer() {
    Pose p;
    p.face = 0;
    p.armB = {-140, -20};
    p.armF = {140, 20};
    p.legB = {-12, 4};
    p.legF = {12, -4};
    p.mood = 2;
    return p;
}

Pose IceSlide() {
    Pose p;
    p.lean = -12;
    p.hipX = 30;
    p.armF = {-110, 30};
    p.armB = {110, -20};
    p.legF = {22, -6};
    p.legB = {-14, 6};
    p.mood = 4;
    return p;
}

void Sparkles(cairo_t* cr, int seed, int n, const Col& c) {
    Rng r(seed);
    for (int k = 0; k < n; ++k) {
        double x = r.Range(6, 58), y = r.Range(4, 60), s = r.Range(2, 5);
        Glow(cr, x, y, s * 2.2, c.Alpha(0.6));
        Set(cr, Col(1, 1, 1));
        Star(cr, x, y, s * 0.3, s, 4, 45 * (k % 2));
        cairo_fill(cr);
    }
}

void Teleport(cairo_t* cr, int k) {
    // the figure breaks into bright slices
    cairo_push_group(cr);
    DrawPose(cr, Stand());
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fig = cairo_get_source(cr);
    cairo_pattern_reference(fig);
    Rng r(300 + k);
    for (int y = 0; y < 64; y += 4) {
        double dx = r.Range(-6, 6) * (k + 1) / 3.0;
        cairo_save(cr);
        cairo_rectangle(cr, 0, y, 64, 3);
        cairo_clip(cr);
        cairo_translate(cr, dx, 0);
        cairo_set_source(cr, fig);
        cairo_paint_with_alpha(cr, 0.9 - 0.1 * k);
        cairo_restore(cr);
    }
    cairo_pattern_destroy(fig);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Set(cr, Col(0.4, 0.95, 1, 0.45));
    cairo_paint(cr);
    cairo_restore(cr);
    Sparkles(cr, 40 + k, 4, Col(0.5, 1, 1));
}

}  // namespace

void DrawLedgekidFrame(cairo_t* cr, int frame) {
    if (frame == 0) return DrawPose(cr, Stand());
    if (frame >= 1 && frame <= 4) return DrawPose(cr, Walk(frame - 1));
    if (frame >= 5 && frame <= 8) return DrawPose(cr, Climb(frame - 5));
    if (frame >= 16 && frame <= 19) return DrawPose(cr, Pull(frame - 16));
    if (frame >= 20 && frame <= 23) return DrawPose(cr, Push(frame - 20));
    if (frame == 24) return DrawPose(cr, HangVine());
    if (frame == 25) {  // crushed or burnt: flat and sooty, with smoke
        Pose p = Stand();
        p.face = 0;
        p.mood = 1;
        p.squashY = 0.45;
        p.soot = true;
        p.armB = {-70, 0};
        p.armF = {70, 0};
        DrawPose(cr, p);
        for (int k = 0; k < 3; ++k) Glow(cr, 22 + k * 10, 26 - k * 5, 7, Col(0.35, 0.35, 0.38, 0.7));
        return;
    }
    if (frame == 26) {  // spiked or hit: knocked flat on the back, stars overhead
        cairo_save(cr);
        // lying on the back along the floor, head to the left
        cairo_translate(cr, 32, 54);
        cairo_rotate(cr, -kPi / 2);
        cairo_translate(cr, -32, -36);
        Pose p = Stand();
        p.face = 0;
        p.mood = 1;
        p.armB = {-40, 20};
        p.armF = {50, -20};
        p.legB = {-10, 10};
        p.legF = {14, -6};
        DrawPose(cr, p);
        cairo_restore(cr);
        for (int k = 0; k < 3; ++k) {
            double x = 18 + k * 9, y = 30 - (k % 2) * 5;
            Star(cr, x, y, 2, 4.5, 5);
            FillStroke(cr, Col::Hex(0xFFE040), kInk, 1);
        }
        return;
    }
    if (frame >= 32 && frame <= 38) return DrawPose(cr, Turn(1 - (frame - 32) / 3.0));
    if (frame >= 42 && frame <= 47) return DrawPose(cr, HangGrip(1 - (frame - 42) / 3.0, 0));
    if (frame >= 48 && frame <= 60) return DrawPose(cr, Jump(frame));
    if (frame == 67) {  // reached the exit
        Sparkles(cr, 67, 5, Col(1, 0.9, 0.4));
        return DrawPose(cr, Cheer());
    }
    if (frame >= 64 && frame <= 68) return Teleport(cr, frame - 64 - (frame > 67 ? 1.0 : 0.0));
    if (frame >= 69 && frame <= 72) return DrawPose(cr, HangGrip(0.8, frame - 69));
    if (frame == 73) return DrawPose(cr, IceSlide());
}

void MakeLedgekid(Out& out) {
    Sheet sheet(64, 64, 16, 16);
    for (int f = 0; f <= 73; ++f) sheet.Draw(f, [&](cairo_t* cr) { DrawLedgekidFrame(cr, f); });
    Save(out, sheet, out.game, "ledgekid.png", 256);
}

}  // namespace hv::gen
