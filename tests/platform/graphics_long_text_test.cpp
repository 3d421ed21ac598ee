// Text that reaches past the screen: only the glyphs that can land on it are
// built, exactly as a draw without a screen to bound it would place them, and a
// long text costs what shows through its measure.
#include "headless_display.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// LoadImageFont returns 0 when this system font file is missing, and the ASSERT in SetUp then ends
// the test.
const char* const kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The same bounds serve both the reopen in Unbounded and the visibility test in Touches, so the
// two always agree.
constexpr float kScreenW = 800, kScreenH = 600;

class LongText : public HeadlessDisplay {
protected:
    void SetUp() override {
        HeadlessDisplay::SetUp();
        font = pf::LoadImageFont(kFace, 20);
        ASSERT_NE(font, 0);
        pf::SetImageFont(font);
    }

    // The quads of a draw on the 800 x 600 screen.
    std::vector<pf::Quad> Drawn(const std::string& text, float x, float y, const pf::TextMeasure* m = nullptr) {
        // With a measure the measured overload of DrawText is used; either way the quads of the
        // newest pending call are returned.
        if (m) pf::DrawText(text, x, y, *m);
        else pf::DrawText(text, x, y);
        return hl->Pending().back().quads;
    }

    // Every quad of the same draw with no display open, so no screen bounds it.
    std::vector<pf::Quad> Unbounded(const std::string& text, float x, float y) {
        // With the display closed no screen bounds the draw, so every glyph is built; the display
        // is then reopened at the same size and the font set again, and the caller's scale,
        // rotation, handle and origin must survive the reopen for Drawn to match.
        pf::EndGraphics();
        pf::DrawText(text, x, y);
        std::vector<pf::Quad> all = hl->Pending().back().quads;
        EXPECT_TRUE(pf::Graphics(static_cast<int>(kScreenW), static_cast<int>(kScreenH)));
        pf::SetImageFont(font);
        return all;
    }

    // Compares the axis-aligned bounds of the four corners with the screen using strict tests, so
    // a quad spanning x from -10 to 0 only touches the edge and does not count.
    static bool Touches(const pf::Quad& q) {
        const float x0 = std::min({q.x[0], q.x[1], q.x[2], q.x[3]}), x1 = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
        const float y0 = std::min({q.y[0], q.y[1], q.y[2], q.y[3]}), y1 = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
        return x1 > 0 && x0 < kScreenW && y1 > 0 && y0 < kScreenH;
    }

    // copy_if keeps the order of the quads, so ExpectSame can compare them index by index.
    static std::vector<pf::Quad> OnScreen(const std::vector<pf::Quad>& all) {
        std::vector<pf::Quad> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out), Touches);
        return out;
    }

    // Checks every corner plus u0 and v1 of each quad; the first mismatch ends the check through
    // ASSERT.
    static void ExpectSame(const std::vector<pf::Quad>& got, const std::vector<pf::Quad>& want, const std::string& what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < got.size(); ++i)
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(got[i].x[k], want[i].x[k]) << what << " quad " << i;
                ASSERT_EQ(got[i].y[k], want[i].y[k]) << what << " quad " << i;
                ASSERT_EQ(got[i].u0, want[i].u0) << what << " quad " << i;
                ASSERT_EQ(got[i].v1, want[i].v1) << what << " quad " << i;
            }
    }

    // Repeats the phrase of letters, digits and punctuation and cuts the result to exactly bytes
    // bytes.
    static std::string Sentence(size_t bytes) {
        const std::string words = "Ledgekid hops the vanes, WAVY tiles & 0123456789 spheres; ";
        std::string s;
        while (s.size() < bytes) s += words;
        s.resize(bytes);
        return s;
    }

    // Kept so Unbounded and the font test can set this font again.
    int font = 0;
};

// Text position plus the draw state for one case; the defaults are scale 1, no rotation and zero
// handle and origin, so a case lists only what it changes.
struct Placement {
    const char* what;
    float x, y;
    float sx = 1, sy = 1, rotation = 0;
    float hx = 0, hy = 0, ox = 0, oy = 0;
};

// For every placement the quads drawn on the screen must equal, in order, the unbounded draw
// filtered to those touching it; more than 500 unbounded quads shows the whole 700-byte text was
// built. In the last case hx 400, hy 10, ox -200 and oy 30.
TEST_F(LongText, TheGlyphsBuiltAreThoseOfTheWholeDrawThatReachTheScreen) {
    const std::string text = Sentence(700);
    const Placement cases[] = {
        {"left edge inside", 10, 20},
        {"started far left", -3000, 300},
        {"running off both sides", -1200, 580},
        {"hanging over the top", 40, -10},
        {"below the screen", 10, 650},
        {"right of the screen", 820, 10},
        {"scaled up", -900, 100, 3, 3},
        {"mirrored", 700, 200, -1, 1},
        {"upside down", 790, 590, 1, -2},
        {"turned a quarter", 400, -2000, 1, 1, 90},
        {"turned on the diagonal", -300, -100, 2, 1, 45},
        {"turned back", 780, 300, 1, 1, 180},
        {"handle and origin", 50, 50, 1, 1, 0, 400, 10, -200, 30},
    };
    for (const Placement& c : cases) {
        pf::SetScale(c.sx, c.sy);
        pf::SetRotation(c.rotation);
        pf::SetHandle(c.hx, c.hy);
        pf::SetOrigin(c.ox, c.oy);
        const std::vector<pf::Quad> all = Unbounded(text, c.x, c.y);
        ASSERT_GT(all.size(), 500u) << c.what;
        ExpectSame(Drawn(text, c.x, c.y), OnScreen(all), c.what);
    }
}

// A zero scale on either axis records no quads.
TEST_F(LongText, NothingDrawnAtZeroScale) {
    pf::SetScale(0, 1);
    EXPECT_TRUE(Drawn("Flat", 10, 10).empty());
    pf::SetScale(1, 0);
    EXPECT_TRUE(Drawn("Flat", 10, 10).empty());
}

// A text of kLongText bytes still counts as short, so its record holds the whole text, its full
// width and the given x even far off screen.
TEST_F(LongText, AShortTextIsRecordedWholeWhereverItIsDrawn) {
    const std::string text = Sentence(pf::kLongText);
    pf::DrawText(text, -5000, 10);
    const pf::DrawCall& c = hl->Pending().back();
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(c.w, pf::TextWidth(text));
    EXPECT_FLOAT_EQ(c.x, -5000);
}

// A long text's record holds the stretch whose glyphs were drawn, and the
// width up to its end.
TEST_F(LongText, ALongTextIsRecordedByTheStretchThatWasDrawn) {
    // Of a 1 MiB text at (10, 10) only a stretch from its start is recorded, between 40 and 200
    // glyphs, with a width equal to that stretch's own.
    const std::string text = Sentence(1 << 20);
    pf::DrawText(text, 10, 10);
    const pf::DrawCall& c = hl->Pending().back();
    EXPECT_LT(c.quads.size(), 200u);
    EXPECT_GT(c.quads.size(), 40u);
    ASSERT_LT(c.text.size(), 200u);
    EXPECT_EQ(text.compare(0, c.text.size(), c.text), 0) << "the stretch from the start";
    EXPECT_EQ(c.w, pf::TextWidth(c.text));
    EXPECT_FLOAT_EQ(c.x, 10);

    // Drawn below the screen, the record holds neither quads nor text.
    pf::DrawText(text, 10, 700);  // below the screen: nothing
    EXPECT_TRUE(hl->Pending().back().quads.empty());
    EXPECT_TRUE(hl->Pending().back().text.empty());
}

// Centred as the game centres its banners: through the measure the scan starts
// near the screen, and builds what a scan from the first byte builds.
TEST_F(LongText, AMeasureTakesTheDrawToTheScreenWithoutChangingIt) {
    // The mark count rounds up, so a partial last block gets a mark of its own; marks[1] equals
    // the width of the first kMarkEvery bytes.
    const std::string text = Sentence(64 * 1024 + 3);
    pf::TextMeasure m;
    pf::MeasureText(text, m);
    EXPECT_EQ(m.width, pf::TextWidth(text));
    ASSERT_EQ(m.marks.size(), (text.size() + pf::TextMeasure::kMarkEvery - 1) / pf::TextMeasure::kMarkEvery);
    EXPECT_EQ(m.marks[1], pf::TextWidth(text.substr(0, pf::TextMeasure::kMarkEvery)));
    // Centred, ending at x 10, starting at 10, starting near the right edge, and ending at x 3 so
    // only its last 3 pixels can reach the screen.
    const float offsets[] = {400.0f - m.width / 2, 10.0f - m.width, 10, 790, static_cast<float>(-m.width + 3)};
    for (float x : offsets) {
        const std::string at = " at " + std::to_string(x);
        const std::vector<pf::Quad> measured = Drawn(text, x, 100, &m);
        EXPECT_LT(hl->Pending().back().text.size(), 200u) << at;
        EXPECT_LT(measured.size(), 200u) << at;
        // Each measured draw must match both the draw without a measure and the filtered unbounded
        // draw.
        ExpectSame(measured, Drawn(text, x, 100), "from the first byte" + at);
        ExpectSame(measured, OnScreen(Unbounded(text, x, 100)), "the whole draw" + at);
    }
}

// MeasureText takes a fresh measure when the font differs (m.font records it) or the length
// differs; a change in place that keeps the length needs Forget first.
TEST_F(LongText, AMeasureIsKeptForItsTextAndFontAndTakenAgainOtherwise) {
    std::string text = Sentence(pf::kLongText + 1);
    pf::TextMeasure m;
    const int first = pf::MeasureText(text, m).width;
    EXPECT_EQ(first, pf::TextWidth(text));
    const int other = pf::LoadImageFont(kFace, 31);
    pf::SetImageFont(other);
    EXPECT_EQ(pf::MeasureText(text, m).width, pf::TextWidth(text)) << "another font";
    EXPECT_EQ(m.font, other);
    pf::SetImageFont(font);
    text[0] = 'W';
    m.Forget();
    EXPECT_EQ(pf::MeasureText(text, m).width, pf::TextWidth(text)) << "forgotten after a change in place";
    text.pop_back();
    EXPECT_EQ(pf::MeasureText(text, m).width, pf::TextWidth(text)) << "another length";
    // A measure of another text is not used for drawing.
    pf::TextMeasure stale;
    pf::MeasureText(Sentence(pf::kLongText + 500), stale);
    // Drawing with a stale measure of another text must give the same quads as drawing with none.
    ExpectSame(Drawn(text, -2000, 10, &stale), Drawn(text, -2000, 10), "a measure of another text");
}

// A line cut where TextShownBytes says, with a cursor after it, shows what the
// whole line with its cursor shows.
TEST_F(LongText, ALineCutWhereItStopsShowingShowsTheSame) {
    const std::string label = "Title : ", text = Sentence(3000), cursor = "_";
    const Placement cases[] = {
        {"from the left edge", 8, 890},       {"from far left", -20000, 100}, {"from the middle", 400, 100},
        {"below the screen", 8, 700},         {"scaled", 8, 40, 2, 2},         {"turned", 100, 100, 1, 1, 30},
        {"mirrored", 790, 100, -1, 1},
    };
    for (const Placement& c : cases) {
        pf::SetScale(c.sx, c.sy);
        pf::SetRotation(c.rotation);
        // The label width tells TextShownBytes where the text starts; it must count far enough
        // that the cursor drawn after the cut lands off screen, just as it does after the whole
        // line.
        const size_t shown = pf::TextShownBytes(text, c.x, c.y, pf::TextWidth(label));
        ASSERT_LE(shown, text.size()) << c.what;
        ExpectSame(Drawn(label + text.substr(0, shown) + cursor, c.x, c.y), Drawn(label + text + cursor, c.x, c.y),
                   c.what);
    }
    pf::SetScale(1, 1);
    pf::SetRotation(0);
    // Unscaled from x 8 fewer than 200 bytes can show, none below the screen, and a short text
    // shows all 5 of its bytes.
    EXPECT_LT(pf::TextShownBytes(text, 8, 100, pf::TextWidth(label)), 200u);
    EXPECT_EQ(pf::TextShownBytes(text, 8, 700), 0u) << "nothing of a line below the screen";
    EXPECT_EQ(pf::TextShownBytes("short", 8, 100), 5u);
}

// A width equal to the limit is not wider, one pixel less is; empty text (width 0) is wider than
// -1 but not 0, and a 1 MiB text must be found wider than 800.
TEST_F(LongText, WiderThanReadsNoFurtherThanItNeeds) {
    const std::string text = "Hopvane";
    const int w = pf::TextWidth(text);
    struct Case { int limit; bool wider; };
    for (const Case& c : {Case{w, false}, Case{w - 1, true}, Case{0, true}, Case{-1, true}, Case{w * 3, false}})
        EXPECT_EQ(pf::TextWiderThan(text, c.limit), c.wider) << c.limit;
    EXPECT_FALSE(pf::TextWiderThan("", 0));
    EXPECT_TRUE(pf::TextWiderThan("", -1));
    EXPECT_TRUE(pf::TextWiderThan(Sentence(1 << 20), 800));
}

}  // namespace
