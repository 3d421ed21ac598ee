/*
 * Checks the hv drawing helpers against the draw calls that the pf headless backend records. Each
 * test begins with Fresh(), sets hv or pf draw state, calls a helper and then inspects the
 * recorded calls or the pf getters. Take is called before an action to discard older draws and
 * after it to collect only that action's calls, and Images narrows those to image draws. Budget
 * and skipping globals such as DrawMax, DrawCount, Options[7] and SkipDraw are written directly by
 * the tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_frame_support.h"

namespace {

using frametest::Fresh;

// The draws made since the last look.
std::vector<pf::DrawCall> Take(pf::Headless& h) {
    // The pending list is copied before Flip(0), so the caller keeps these calls while the next
    // Take sees only draws made after this one.
    std::vector<pf::DrawCall> out = h.Pending();
    pf::Flip(0);
    return out;
}

// Only image draws are kept, so text, clear and other kinds of call do not affect the counts the
// tests compare.
std::vector<pf::DrawCall> Images(const std::vector<pf::DrawCall>& calls) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == pf::DrawKind::Image) out.push_back(c);
    return out;
}

// On each axis, alignment code 0 puts the text at the point, 1 centres it using integer halves (w
// / 2) and 2 makes it end at the point. Any other code, such as 7 or -1, behaves like 0.
TEST(DrawHelpers, TextAlignmentShiftsByTheUnscaledSize) {
    pf::Headless& h = Fresh();
    const std::string s = "Hopvane!";
    int w = pf::TextWidth(s), th = pf::TextHeight(s);
    ASSERT_GT(w, 0);
    struct Case {
        int ax, ay;
        float x, y;
    };
    const Case cases[] = {
        {0, 0, 100.0f, 50.0f},
        {1, 1, 100.0f - w / 2, 50.0f - th / 2},
        {2, 2, 100.0f - w, 50.0f - th},
        {7, -1, 100.0f, 50.0f},
    };
    for (const Case& c : cases) {
        // Discards whatever the previous iteration left, so TextCalls sees only this iteration's
        // single draw.
        Take(h);
        hv::Text(100, 50, s, c.ax, c.ay);
        auto calls = frametest::TextCalls(Take(h), s);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FLOAT_EQ(calls[0].x, c.x) << c.ax;
        EXPECT_FLOAT_EQ(calls[0].y, c.y) << c.ay;
    }
    // Under scale 2 the shift is still half the unscaled width.
    hv::SetSize(2);
    hv::Text(100, 50, s, 1, 0);
    auto calls = frametest::TextCalls(Take(h), s);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].x, 100.0f - w / 2);
}

// With one argument both axes take it. A second factor sets y alone, but a negative one is not
// used, and y falls back to the first factor, 3.
TEST(DrawHelpers, SetSizeWithAndWithoutTheSecondFactor) {
    Fresh();
    float sx, sy;
    hv::SetSize(2);
    pf::GetScale(sx, sy);
    EXPECT_EQ(sx, 2.0f);
    EXPECT_EQ(sy, 2.0f);
    hv::SetSize(2, 0.5f);
    pf::GetScale(sx, sy);
    EXPECT_EQ(sy, 0.5f);
    hv::SetSize(3, -37171648.0f);
    pf::GetScale(sx, sy);
    EXPECT_EQ(sy, 3.0f);
}

// Each channel is clamped to 0..255 and truncated, so 127.9 becomes 127, and a NaN red ends up 0.
// Alpha is clamped to 0..1 and keeps its earlier value when the fourth argument is left out.
TEST(DrawHelpers, SetColClampsAndKeepsAlphaWhenLeftOut) {
    Fresh();
    pf::SetAlpha(0.3f);
    hv::SetCol(300, -5, 127.9f);
    int r, g, b;
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 127);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.3f);
    hv::SetCol(0, 0, 0, 1.5f);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 1.0f);
    hv::SetCol(0, 0, 0, -0.2f);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.0f);
    hv::SetCol(NAN, 10, 10, 0.5f);
    pf::GetColor(r, g, b);
    EXPECT_EQ(r, 0);
    // When low (8) is above high (2), LimitF returns 8, so the lower bound wins.
    EXPECT_FLOAT_EQ(hv::LimitF(300.5f, 0, 255), 255.0f);
    EXPECT_FLOAT_EQ(hv::LimitF(5, 8, 2), 8.0f);
}

// Blend numbers 0 to 3 select the four pf modes, and out-of-range numbers such as 4 and -1 leave
// the last mode in place. ResetDraw restores rotation 0, scale 1, white (255 per channel, 765 in
// total), alpha 1 and alpha blending.
TEST(DrawHelpers, BlendNumbersAndResetDraw) {
    Fresh();
    const std::pair<int, int> modes[] = {{0, pf::SOLIDBLEND}, {1, pf::ALPHABLEND}, {2, pf::SHADEBLEND}, {3, pf::LIGHTBLEND}};
    for (auto [n, mode] : modes) {
        hv::Blend(n);
        EXPECT_EQ(pf::GetBlend(), mode) << n;
    }
    hv::Blend(4);
    hv::Blend(-1);
    EXPECT_EQ(pf::GetBlend(), pf::LIGHTBLEND);
    hv::SetRot(33);
    hv::SetSize(4);
    hv::SetCol(1, 2, 3, 0.1f);
    hv::ResetDraw();
    float sx, sy;
    pf::GetScale(sx, sy);
    int r, g, b;
    pf::GetColor(r, g, b);
    EXPECT_EQ(pf::GetRotation(), 0.0f);
    EXPECT_EQ(sx, 1.0f);
    EXPECT_EQ(sy, 1.0f);
    EXPECT_EQ(r + g + b, 765);
    EXPECT_EQ(pf::GetAlpha(), 1.0f);
    EXPECT_EQ(pf::GetBlend(), pf::ALPHABLEND);
}

// The point passed to drawimg is the top-left corner, so a mid-handled 64x32 image is recorded
// half its scaled size further on. At scale 1 that gives 100 + 32 = 132 and 50 + 16 = 66; at scale
// 0.5 it gives 100 + 16 = 116 and 50 + 8 = 58.
TEST(DrawHelpers, DrawimgPlacesByTopLeftCorner) {
    pf::Headless& h = Fresh();
    pf::AutoMidHandle(true);
    int img = pf::CreateImage(64, 32);
    pf::MidHandleImage(img);
    Take(h);
    hv::drawimg(img, 100, 50, 0, 1);
    hv::SetSize(0.5f);
    hv::drawimg(img, 100, 50, 0, 1);
    auto calls = Images(Take(h));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].x, 132);
    EXPECT_FLOAT_EQ(calls[0].y, 66);
    EXPECT_FLOAT_EQ(calls[1].x, 116);
    EXPECT_FLOAT_EQ(calls[1].y, 58);
}

// DrawMax[n] caps image draws in category n, and DrawCount[n] counts them. CLS3d resets the
// counts, and only argument 1 also clears the screen, as the first call of the batch.
TEST(DrawHelpers, BudgetsCapEachCategoryUntilCls3d) {
    pf::Headless& h = Fresh();
    int img = pf::CreateImage(8, 8);
    hv::DrawMax[1] = 3;
    hv::CLS3d(1);
    Take(h);
    // Six draws against a cap of 3: the first three are drawn and counted, and the rest are
    // dropped.
    for (int i = 0; i < 6; ++i) hv::drawimg(img, i, 0, 0, 1);
    EXPECT_EQ(Images(Take(h)).size(), 3u);
    EXPECT_EQ(hv::DrawCount[1], 3);
    hv::drawimg(img, 0, 0, 0, 3);  // another category still draws
    EXPECT_EQ(Images(Take(h)).size(), 1u);
    // Categories outside the tables draw nothing and touch nothing.
    hv::drawimg(img, 0, 0, 0, 20);
    hv::drawimg(img, 0, 0, 0, -1);
    EXPECT_TRUE(Images(Take(h)).empty());
    hv::CLS3d(0);
    EXPECT_EQ(hv::DrawCount[1], 0);
    EXPECT_EQ(hv::DrawCount[3], 0);
    // One counted draw gives CLS3d(2) a non-zero count to reset.
    hv::drawimg(img, 0, 0, 0, 1);
    hv::CLS3d(2);
    EXPECT_EQ(hv::DrawCount[1], 0);
    // Neither 0 nor 2 clears the screen.
    for (const auto& c : Take(h)) EXPECT_NE(c.kind, pf::DrawKind::Cls);
    hv::CLS3d(1);
    auto calls = Take(h);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, pf::DrawKind::Cls);
}

// While Options[7] enables skipping and SkipDraw is 1, neither drawimg nor GlowImg records a call.
// Both the image count (1) and the glow count (2) stay at zero.
TEST(DrawHelpers, SkippedFramesDrawNothingAndCountNothing) {
    pf::Headless& h = Fresh();
    int img = pf::CreateImage(8, 8);
    hv::Options[7] = 1;
    hv::SkipDraw = 1;
    Take(h);
    hv::SetSize(2);
    hv::drawimg(img, 0, 0, 0, 1);
    hv::GlowImg(img, 0, 0, 0, 0, 1.1f, 1);
    EXPECT_TRUE(Take(h).empty());
    EXPECT_EQ(hv::DrawCount[1], 0);
    EXPECT_EQ(hv::DrawCount[2], 0);
    // With frame skipping off every frame draws.
    hv::Options[7] = 0;
    // SkipDraw is still 1 here, so Options[7] alone decides whether the skip applies.
    hv::drawimg(img, 0, 0, 0, 1);
    EXPECT_EQ(Images(Take(h)).size(), 1u);
}

// GlowImg draws the main image in category 1 with the current state. It then draws the glow image
// in category 2 at 1.1 times the size, with alpha times 0.8 and light blending. Afterwards it
// restores size, alpha and blend.
TEST(DrawHelpers, GlowImgDrawsEachHalfWithinItsOwnBudgetAndRestoresState) {
    pf::Headless& h = Fresh();
    pf::AutoMidHandle(true);
    int img = pf::CreateImage(16, 16, 4);
    int glow = pf::CreateImage(16, 16, 4);
    pf::MidHandleImage(img);
    pf::MidHandleImage(glow);
    hv::SetSize(3);
    pf::SetAlpha(0.5f);
    hv::Blend(2);
    Take(h);
    hv::GlowImg(img, 10, 20, 2, glow, 1.1f, 0.8f);
    auto calls = Images(Take(h));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].image, img);
    EXPECT_EQ(calls[0].frame, 2);
    // Both images are 16x16 with mid handles, so at scale 3 the corner (10, 20) is recorded as (10
    // + 24, 20 + 24) = (34, 44). The glow is at scale 3 * 1.1 = 3.3 and alpha 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(calls[0].x, 34);
    EXPECT_FLOAT_EQ(calls[0].scaleX, 3);
    EXPECT_EQ(calls[1].image, glow);
    EXPECT_FLOAT_EQ(calls[1].x, 34);
    EXPECT_FLOAT_EQ(calls[1].y, 44);
    EXPECT_NEAR(calls[1].scaleX, 3.3f, 1e-5);
    EXPECT_NEAR(calls[1].alpha, 0.4f, 1e-6);
    EXPECT_EQ(calls[1].blend, pf::LIGHTBLEND);
    float sx, sy;
    pf::GetScale(sx, sy);
    EXPECT_EQ(sx, 3.0f);
    EXPECT_FLOAT_EQ(pf::GetAlpha(), 0.5f);
    EXPECT_EQ(pf::GetBlend(), pf::SHADEBLEND);

    // Glow image 0 is the image itself; a spent main budget still lets the glow draw.
    hv::DrawMax[1] = 0;
    hv::GlowImage(img, 10, 20, 1, 0, 1.1f, 1);
    calls = Images(Take(h));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image, img);
    EXPECT_EQ(calls[0].blend, pf::LIGHTBLEND);
    // And the other way round.
    hv::DrawMax[1] = 100;
    hv::DrawMax[2] = 0;
    hv::GlowImg(img, 10, 20, 1, glow, 1.1f, 1);
    calls = Images(Take(h));
    ASSERT_EQ(calls.size(), 1u);
    // With the glow budget at 0, only the main image draws, using the SHADEBLEND set earlier by
    // Blend(2).
    EXPECT_EQ(calls[0].blend, pf::SHADEBLEND);
}

// Mousein gives 1 only for points strictly inside x, y, w, h. For (10, 0, 100, 100) that means 10
// < mx < 110 and 0 < my < 100, so any point on an edge gives 0.
TEST(DrawHelpers, MouseinIsStrictlyInside) {
    Fresh();
    struct Case {
        float x, y;
        int in;
    };
    const Case cases[] = {{10, 20, 0}, {11, 1, 1}, {110, 50, 0}, {109, 99, 1}, {50, 100, 0}, {50, 0, 0}};
    for (const Case& c : cases) {
        hv::mx = c.x;
        hv::my = c.y;
        EXPECT_EQ(hv::Mousein(10, 0, 100, 100), c.in) << c.x << "," << c.y;
    }
    hv::mx = 5;
    hv::my = 5;
    // A 1x1 box at (4, 4) has no point strictly inside it, and (5, 5) lies on its far edge.
    EXPECT_EQ(hv::Mousein(4, 4, 1, 1), 0);
}

}  // namespace
