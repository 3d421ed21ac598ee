// Text: whole-pixel advances at the loaded size, line height, the default font,
// and the glyph quads of a text draw.
#include "headless_display.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// A path that cannot be loaded makes LoadImageFont return 0, which is why most tests below assert
// a nonzero handle before they use a face.
const char* const kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

using Text = HeadlessDisplay;

// Width must be additive: the whole line must equal the sum of its characters measured one at a
// time, so advances are rounded to whole pixels before summing and no adjustment between
// neighbouring characters is applied.
TEST_F(Text, WidthIsTheSumOfWholePixelAdvances) {
    int font = pf::LoadImageFont(kSerif, 23);
    ASSERT_NE(font, 0);
    pf::SetImageFont(font);
    // Fractional advances would drift from the per-character sum over a long line.
    const std::string line = "The quick brown fox jumps over the lazy dog; WAVY Tiles! 0123456789 ivory";
    int sum = 0;
    // Each character is measured as its own one-character string.
    for (char c : line) sum += pf::TextWidth(std::string(1, c));
    EXPECT_EQ(pf::TextWidth(line), sum);
    EXPECT_EQ(pf::TextWidth(""), 0);
    EXPECT_GT(pf::TextWidth(" "), 0);
    // The W-versus-i check fails if every character gets the same advance, so the loaded
    // proportional face is really in use.
    EXPECT_GT(pf::TextWidth("W"), pf::TextWidth("i"));
    // Characters without a glyph add nothing.
    EXPECT_EQ(pf::TextWidth(std::string("A\x01\x1f") + "B"), pf::TextWidth("AB"));
}

// Width and height are compared between the same face loaded at 12 px and at 48 px, then measured
// again under a draw transform.
TEST_F(Text, MeasuredAtTheLoadedSizeWhateverTheScale) {
    int small = pf::LoadImageFont(kFace, 12), big = pf::LoadImageFont(kFace, 48);
    ASSERT_NE(small, 0);
    ASSERT_NE(big, 0);
    const std::string s = "Hopvane level select";
    pf::SetImageFont(small);
    int ws = pf::TextWidth(s), hs = pf::TextHeight(s);
    pf::SetImageFont(big);
    int wb = pf::TextWidth(s), hb = pf::TextHeight(s);
    // A size factor of 12 to 48 is 4, and 0.4 allows for whole-pixel rounding; for example, a 150
    // px small width accepts a big width from 540 to 660.
    EXPECT_NEAR(wb / static_cast<double>(ws), 4.0, 0.4);
    EXPECT_NEAR(hb / static_cast<double>(hs), 4.0, 0.4);
    // At 48 px the line height must lie between 1.0 and 1.5 times the loaded size.
    EXPECT_GE(hb, 48);
    EXPECT_LE(hb, 72);
    // Scale and rotation only affect drawing, so the widths and heights measured just before must
    // come back unchanged.
    pf::SetScale(3, 0.5f);
    pf::SetRotation(30);
    EXPECT_EQ(pf::TextWidth(s), wb);
    EXPECT_EQ(pf::TextHeight(s), hb);
    // An empty string still reports the full line height of the current font.
    EXPECT_EQ(pf::TextHeight(""), hb) << "height does not depend on the text";
}

// Handle 0 and a handle that holds no font both select the default font, and GetImageFont reports
// 0 for both.
TEST_F(Text, DefaultFontWhenNoneOrAnEmptyHandleIsSet) {
    pf::SetImageFont(0);
    EXPECT_EQ(pf::GetImageFont(), 0);
    int w = pf::TextWidth("Hello"), h = pf::TextHeight("Hello");
    EXPECT_GT(w, 0);
    EXPECT_GE(h, 16);
    // Selecting an unknown handle resets the selection to 0 rather than keeping the earlier font.
    pf::SetImageFont(4242);  // holds no font
    EXPECT_EQ(pf::GetImageFont(), 0);
    EXPECT_EQ(pf::TextWidth("Hello"), w);
    int font = pf::LoadImageFont(kFace, 16);
    pf::SetImageFont(font);
    // The same face loaded at 16 px measures exactly like the default, which ties the default to
    // this face and size.
    EXPECT_EQ(pf::TextWidth("Hello"), w) << "the default is this face at 16 px";
    // Freeing the selected font drops the selection back to 0, and measuring keeps working through
    // the default.
    pf::FreeImageFont(font);
    EXPECT_EQ(pf::GetImageFont(), 0);
    EXPECT_EQ(pf::TextWidth("Hello"), w);
}

// A missing file and a zero size fail in the same way, with handle 0.
TEST_F(Text, BadFontsLoadAsZero) {
    EXPECT_EQ(pf::LoadImageFont("/no/such/font.ttf", 16), 0);
    EXPECT_EQ(pf::LoadImageFont(kFace, 0), 0);
}

// A text draw records one DrawCall holding the string, font, position, colour and alpha current at
// the call, the glyph sheet image, and one quad for each character that has a picture.
TEST_F(Text, DrawRecordsTheTextAndOneQuadPerVisibleGlyph) {
    int font = pf::LoadImageFont(kFace, 20);
    pf::SetImageFont(font);
    pf::SetColor(200, 100, 50);
    pf::SetAlpha(0.5f);
    pf::DrawText("Hi there", 40, 30);
    const pf::DrawCall& c = hl->Pending().back();
    EXPECT_EQ(c.kind, pf::DrawKind::Text);
    EXPECT_EQ(c.text, "Hi there");
    EXPECT_EQ(c.font, font);
    EXPECT_EQ(c.x, 40);
    EXPECT_EQ(c.y, 30);
    EXPECT_EQ(c.r, 200);
    EXPECT_FLOAT_EQ(c.alpha, 0.5f);
    EXPECT_TRUE(pf::ImageExists(c.image)) << "the glyph sheet is an ordinary image";
    // "Hi there" has 8 characters; the space advances the pen but has no quad, which leaves 7.
    ASSERT_EQ(c.quads.size(), 7u);  // the space has no picture
    int w = pf::TextWidth("Hi there"), h = pf::TextHeight("Hi there");
    for (const pf::Quad& q : c.quads)
        for (int i = 0; i < 4; ++i) {
            // Every quad corner must fall inside the measured box at the draw point, with 2 px of
            // slack across and 1 px down.
            EXPECT_GE(q.x[i], 40 - 2);
            EXPECT_LE(q.x[i], 40 + w + 2);
            EXPECT_GE(q.y[i], 30 - 1);
            EXPECT_LE(q.y[i], 30 + h + 1);
        }
    // Glyphs run left to right.
    for (size_t i = 1; i < c.quads.size(); ++i) EXPECT_GT(c.quads[i].x[0], c.quads[i - 1].x[0]);
}

// Transforms turn the glyphs about the draw point (100,100): scaling multiplies each corner's
// offset, and a 90 degree rotation maps an offset (dx,dy) to (-dy,dx).
TEST_F(Text, ScaleAndRotationTurnTheGlyphsAboutTheTextOrigin) {
    pf::DrawText("MM", 100, 100);
    pf::DrawCall plain = hl->Pending().back();
    pf::SetScale(2, 2);
    pf::DrawText("MM", 100, 100);
    pf::DrawCall scaled = hl->Pending().back();
    // Scale is reset before rotating, so the third draw shows rotation alone.
    pf::SetScale(1, 1);
    pf::SetRotation(90);
    pf::DrawText("MM", 100, 100);
    pf::DrawCall turned = hl->Pending().back();
    ASSERT_EQ(plain.quads.size(), 2u);
    ASSERT_EQ(scaled.quads.size(), 2u);
    ASSERT_EQ(turned.quads.size(), 2u);
    for (size_t g = 0; g < 2; ++g)
        for (int i = 0; i < 4; ++i) {
            // Offsets come from the untransformed draw; for example, a corner at (110,95) has
            // dx=10 and dy=-5, so it lands at (120,90) when scaled by 2 and at (105,110) when
            // turned.
            float dx = plain.quads[g].x[i] - 100, dy = plain.quads[g].y[i] - 100;
            EXPECT_NEAR(scaled.quads[g].x[i], 100 + 2 * dx, 1e-3);
            EXPECT_NEAR(scaled.quads[g].y[i], 100 + 2 * dy, 1e-3);
            EXPECT_NEAR(turned.quads[g].x[i], 100 - dy, 1e-3);
            EXPECT_NEAR(turned.quads[g].y[i], 100 + dx, 1e-3);
        }
    // Texels are the same whatever the transform.
    EXPECT_EQ(scaled.quads[1].u0, plain.quads[1].u0);
    // Texture coordinates come from the glyph sheet and stay the same under any transform.
    EXPECT_EQ(turned.quads[1].v1, plain.quads[1].v1);
}

// SetHandle(10,4) moves every quad by -10 in x and -4 in y relative to the draw point.
TEST_F(Text, HandleShiftsTheText) {
    pf::DrawText("A", 50, 50);
    pf::DrawCall plain = hl->Pending().back();
    pf::SetHandle(10, 4);
    pf::DrawText("A", 50, 50);
    pf::DrawCall moved = hl->Pending().back();
    EXPECT_NEAR(moved.quads[0].x[0], plain.quads[0].x[0] - 10, 1e-4);
    EXPECT_NEAR(moved.quads[0].y[0], plain.quads[0].y[0] - 4, 1e-4);
}

// The font handle, the current selection, the metrics and the glyph sheet image all persist
// through EndGraphics and Graphics, so the draw after the reopen reuses the same sheet.
TEST_F(Text, FontsSurviveADisplayReopen) {
    int font = pf::LoadImageFont(kFace, 18, pf::SMOOTHFONT | pf::BOLDFONT);
    ASSERT_NE(font, 0);
    pf::SetImageFont(font);
    int w = pf::TextWidth("Survivor");
    pf::DrawText("Survivor", 0, 0);
    int sheet = hl->Pending().back().image;
    // The display is reopened at 640x480, a different size from the fixture's.
    pf::EndGraphics();
    ASSERT_TRUE(pf::Graphics(640, 480));
    EXPECT_EQ(pf::GetImageFont(), font);
    EXPECT_EQ(pf::TextWidth("Survivor"), w);
    EXPECT_TRUE(pf::ImageExists(sheet));
    pf::DrawText("Survivor", 0, 0);
    EXPECT_EQ(hl->Pending().back().image, sheet);
    // "Survivor" has 8 characters and no spaces, so there are 8 quads.
    EXPECT_EQ(hl->Pending().back().quads.size(), 8u);
}

// BOLDFONT must widen the measured text, while dropping SMOOTHFONT (flags 0) keeps the width
// within 4 px of the smoothed face.
TEST_F(Text, BoldIsWiderThanRegular) {
    int regular = pf::LoadImageFont(kFace, 24, pf::SMOOTHFONT);
    int bold = pf::LoadImageFont(kFace, 24, pf::SMOOTHFONT | pf::BOLDFONT);
    int sharp = pf::LoadImageFont(kFace, 24, 0);
    pf::SetImageFont(regular);
    int wr = pf::TextWidth("Bold words");
    pf::SetImageFont(bold);
    EXPECT_GT(pf::TextWidth("Bold words"), wr);
    pf::SetImageFont(sharp);
    EXPECT_NEAR(pf::TextWidth("Bold words"), wr, 4);
}

// Glyphs are white with their coverage as alpha, whatever the sheet stores.
TEST_F(Text, GlyphSheetsAreWhiteCoverage) {
    int font = pf::LoadImageFont(kFace, 18, pf::SMOOTHFONT);
    ASSERT_NE(font, 0);
    pf::SetImageFont(font);
    pf::DrawText("W", 0, 0);
    const pf::DrawCall& c = hl->Pending().back();
    ASSERT_EQ(c.quads.size(), 1u);
    const pf::Quad& q = c.quads[0];
    // Every texel inside the W's rectangle, from u0 to u1 and v0 to v1, is sorted by its alpha in
    // the top byte: fully opaque, fully clear, or in between.
    int solid = 0, clear = 0, other = 0;
    for (int y = static_cast<int>(q.v0); y < static_cast<int>(q.v1); ++y)
        for (int x = static_cast<int>(q.u0); x < static_cast<int>(q.u1); ++x) {
            const uint32_t p = pf::ReadPixel(c.image, 0, x, y);
            // The low 24 colour bits must be pure white in every texel, whatever the alpha.
            EXPECT_EQ(p & 0xffffffu, 0xffffffu) << x << "," << y;
            (p >> 24 == 255 ? solid : p >> 24 == 0 ? clear : other)++;
        }
    // More than 10 opaque and more than 10 clear texels show the rectangle really holds the glyph
    // and not a uniform fill.
    EXPECT_GT(solid, 10);
    EXPECT_GT(clear, 10);
    EXPECT_GT(other, 0) << "smoothed edges";
    // The locked buffer is read row by row: row v0 times the image width plus column u0 gives the
    // quad's top-left texel, which must still be white.
    uint32_t* px = pf::LockImage(c.image, 0);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px[static_cast<size_t>(q.v0) * pf::ImageWidth(c.image) + static_cast<size_t>(q.u0)] & 0xffffffu, 0xffffffu)
        << "opened for writing, still white";
}

// The box of a text's glyph quads as drawn: what a layout test compares.
pf::TextPlaced Bounds(const pf::DrawCall& c) {
    // QuadBounds gives the box around all quad corners of the call; the per-glyph list is left
    // empty because only the overall box is compared.
    const auto b = testing_support::QuadBounds(c);
    return {c.text, c.font, c.alpha, b.x0, b.y0, b.x1, b.y1, {}};
}

// The recorded TextPlaced box must match the drawn quads for plain, unevenly scaled, turned, and
// combined scale, turn and handle cases, so the recorded box follows every transform and not the
// bare metrics.
TEST_F(Text, InkCoversTheGlyphsAsDrawn) {
    int font = pf::LoadImageFont(kFace, 30);
    ASSERT_NE(font, 0);
    pf::SetImageFont(font);
    struct Case {
        float sx, sy, turn, hx, hy;
    };
    const Case cases[] = {{1, 1, 0, 0, 0}, {2, 0.5f, 0, 0, 0}, {1, 1, 90, 0, 0}, {1.5f, 1.5f, 30, 7, 3}};
    for (const Case& k : cases) {
        pf::SetScale(k.sx, k.sy);
        pf::SetRotation(k.turn);
        pf::SetHandle(k.hx, k.hy);
        // "Hg jy!" mixes a capital, descenders and a space, so the box reaches above and below the
        // baseline while the space adds no glyph box.
        pf::DrawText("Hg jy!", 120, 80);
        const pf::TextPlaced want = Bounds(hl->Pending().back());
        ASSERT_FALSE(hl->PendingTexts().empty());
        const pf::TextPlaced& got = hl->PendingTexts().back();
        EXPECT_EQ(got.text, "Hg jy!");
        EXPECT_EQ(got.font, font);
        EXPECT_NEAR(got.x0, want.x0, 1e-3) << k.sx << " " << k.turn;
        EXPECT_NEAR(got.y0, want.y0, 1e-3) << k.sx << " " << k.turn;
        EXPECT_NEAR(got.x1, want.x1, 1e-3) << k.sx << " " << k.turn;
        EXPECT_NEAR(got.y1, want.y1, 1e-3) << k.sx << " " << k.turn;
        // Glyph boxes line up with the quads index for index; x0 is a quad's smallest corner x and
        // y1 its largest corner y.
        ASSERT_EQ(got.glyphs.size(), hl->Pending().back().quads.size()) << "one box per glyph that shows";
        for (size_t g = 0; g < got.glyphs.size(); ++g) {
            const pf::Quad& q = hl->Pending().back().quads[g];
            EXPECT_NEAR(got.glyphs[g].x0, *std::min_element(q.x, q.x + 4), 1e-3);
            EXPECT_NEAR(got.glyphs[g].y1, *std::max_element(q.y, q.y + 4), 1e-3);
        }
    }
}

// TextInk measures the inked box of a string for a font handle passed in directly, so the current
// selection does not matter.
TEST_F(Text, InkReachesBelowTheBaselineOnlyForDescenders) {
    int font = pf::LoadImageFont(kFace, 40);
    pf::SetImageFont(0);  // measuring does not depend on the current font
    const pf::InkBox a = pf::TextInk(font, "ace"), g = pf::TextInk(font, "age"), h = pf::TextInk(font, "Hace");
    // Adding the descender g raises the bottom by more than 4 px over "ace", and adding the
    // capital H lowers the top by more than 4 px.
    EXPECT_GT(g.bottom, a.bottom + 4);
    EXPECT_LT(h.top, a.top - 4);
    pf::SetImageFont(font);
    // The ink may run past the advance width by at most 2 px on the right.
    EXPECT_LE(a.right, pf::TextWidth("ace") + 2);
    // Empty and all-space strings have no ink, and handle 0 measures with the default font.
    EXPECT_TRUE(pf::TextInk(font, "").Empty());
    EXPECT_TRUE(pf::TextInk(font, "   ").Empty());
    EXPECT_FALSE(pf::TextInk(0, "x").Empty()) << "the default font measures too";
}

// PendingTexts collects the placed texts of the current frame: Cls drops those drawn before it,
// and Flip moves the rest into LastTexts and empties the pending list.
TEST_F(Text, PlacedTextsFollowTheFrames) {
    pf::DrawText("gone", 10, 10);
    pf::Cls();
    pf::DrawText("kept", 10, 10);
    // A lone space draws no glyph, so it records no placed text.
    pf::DrawText(" ", 10, 40);  // nothing to see: no box
    pf::DrawText("far left", -900, 10);
    pf::Flip(0);
    ASSERT_EQ(hl->LastTexts().size(), 2u);
    EXPECT_EQ(hl->LastTexts()[0].text, "kept");
    // Drawn at x = -900, the text lies off screen but is still recorded, with its box left
    // unclipped.
    EXPECT_LT(hl->LastTexts()[1].x1, 0) << "a text off the screen keeps its whole box";
    EXPECT_TRUE(hl->PendingTexts().empty());
}

}  // namespace
